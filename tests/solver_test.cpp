#include "support/solvefixture.h"

#include "form/form.h"

#include <gtest/gtest.h>

namespace {

// The computer solves fixture mazes of every small wall size; the checker reads the picture.
class ComputerSolve : public testing::TestWithParam<int>
{
};

TEST_P(ComputerSolve, TrailIsTheSolutionPath)
{
    const int wall = GetParam();
    for (unsigned seed : {1u, 2u, 3u}) {
        Harness h(200, 150);
        Form& f = h.f;
        setUpMaze(f, wall, seed);
        setUpSolve(f);
        const QImage before = f.surface.persistentImage();
        QImage after;
        h.when([&] { return f.mode == Mode::Solved; }, [&] { after = f.surface.persistentImage(); });
        ASSERT_EQ(runDirect(h, [&] { f.solver.solvingmaze(); }), LoopEnd::ScriptDone) << "seed " << seed;
        EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(computer has solved maze)"));
        EXPECT_TRUE(trailSolvesMaze(solvedPicture(f, before, after))) << "wall " << wall << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(WallSizes, ComputerSolve, testing::Values(5, 6, 10));

} // namespace

namespace {

// "(1)-Computer finds largest solution from start": placing hides the finish and hands over to
// the solver, whose tour puts it at the end of the longest path and leaves no trail behind.
class FinishSearch : public testing::TestWithParam<int>
{
};

TEST_P(FinishSearch, FinishEndsTheLongestPathAndNoTrailIsLeft)
{
    const int wall = GetParam();
    // Starts inside the maze too: the tour's last step back into the start may come from any side.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        Harness h(200, 150);
        Form& f = h.f;
        const PaintedMaze maze = setUpMaze(f, wall, seed);
        if (seed > 1)
            placeStart(f, maze, int(seed * 7) % maze.cols, int(seed * 3) % maze.rows);
        f.endpointmode = 1;
        f.finishfound = 0;
        ASSERT_EQ(runDirect(h, [&] { f.solver.placesandf(); }), LoopEnd::Returned);
        EXPECT_EQ(f.mode, Mode::Solving);
        EXPECT_EQ(f.finishx1, -100);
        setUpSolve(f);
        const QImage before = f.surface.persistentImage();
        ASSERT_EQ(runDirect(h, [&] { f.solver.solvingmaze(); }), LoopEnd::Returned) << "seed " << seed;
        EXPECT_EQ(f.mode, Mode::EndPoints);
        EXPECT_EQ(f.finishfound, 1);
        std::vector<Colour> passable = mazeColours(f);
        passable.push_back(f.startcolor);
        EXPECT_TRUE(
            finishIsFarthest(before, wall, passable, QPoint(f.startx1, f.starty1), QPoint(f.finishx1, f.finishy1)))
            << "wall " << wall << ", seed " << seed;
        EXPECT_EQ(pixelsOf(f.surface.persistentImage(), f.startcolor), 0) << "wall " << wall << ", seed " << seed;
        EXPECT_EQ(f.colorunderfinish, f.maze(1));
    }
}

INSTANTIATE_TEST_SUITE_P(WallSizes, FinishSearch, testing::Values(5, 6, 10));

} // namespace

namespace {

int arrowTowards(const MazeGraph& graph, int from, int to)
{
    const QPoint a = graph.corner(from), b = graph.corner(to);
    if (b.x() > a.x())
        return Qt::Key_Right;
    if (b.x() < a.x())
        return Qt::Key_Left;
    return b.y() > a.y() ? Qt::Key_Down : Qt::Key_Up;
}

// The user walks the solution with the arrow keys, one key per pass, in easy and hard play.
TEST(Play, ArrowKeysAlongThePathSolveTheMaze)
{
    for (const char* levelName : {"easymode", "hardmode"}) {
        Harness h(200, 150);
        Form& f = h.f;
        setUpMaze(f, 10, 5);
        MenuItem& level = QByteArray(levelName) == "easymode" ? h.ui.easymode : h.ui.hardmode;
        h.ui.playmodeoff.setChecked(false);
        level.setChecked(true);
        setUpSolve(f);
        const QImage before = f.surface.persistentImage();
        const MazeGraph graph = graphOf(f, before);
        const std::vector<int> path =
            graph.path(graph.cellAt(QPoint(f.startx1, f.starty1)), graph.cellAt(QPoint(f.finishx1, f.finishy1)));
        ASSERT_GE(path.size(), 2u);
        for (size_t k = 1; k < path.size(); ++k)
            h.then([&h, key = arrowTowards(graph, path[k - 1], path[k])] { h.key(key); });
        QImage after;
        h.when([&] { return f.mode == Mode::Solved; }, [&] { after = f.surface.persistentImage(); });
        ASSERT_EQ(runDirect(h, [&] { f.solver.solvingmaze(); }), LoopEnd::ScriptDone) << levelName;
        EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(user has solved maze)")) << levelName;
        EXPECT_TRUE(trailSolvesMaze(solvedPicture(f, before, after))) << levelName;
    }
}

} // namespace

namespace {

// A played solve on a fixture maze, ready for keys: the level ticked, the trail option set.
struct PlayFixture
{
    PlayFixture(MenuItem Controls::*levelItem, bool trail) : h(200, 150), f(h.f)
    {
        setUpMaze(f, 10, 5);
        h.ui.playmodeoff.setChecked(false);
        (h.ui.*levelItem).setChecked(true);
        f.notrail = trail ? 0 : 1;
        f.solvenotrail = int(f.notrail);
        setUpSolve(f);
        before = f.surface.persistentImage();
        const MazeGraph graph = graphOf(f, before);
        path = graph.path(graph.cellAt(QPoint(f.startx1, f.starty1)), graph.cellAt(QPoint(f.finishx1, f.finishy1)));
        for (size_t k = 1; k < path.size(); ++k)
            keys.push_back(arrowTowards(graph, path[k - 1], path[k]));
        cornerOf = [graph](int cell) { return graph.corner(cell); };
    }
    QPoint head() const { return QPoint(f.cellx1, f.celly1); }
    // One key per pass, then a pass for the loop to draw it.
    void press(int key)
    {
        h.then([this, key] { h.key(key); });
        h.then({});
    }

    Harness h;
    Form& f;
    QImage before;
    std::vector<int> path;
    std::vector<int> keys;
    std::function<QPoint(int)> cornerOf;
};

int opposite(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return Qt::Key_Right;
    case Qt::Key_Right:
        return Qt::Key_Left;
    case Qt::Key_Up:
        return Qt::Key_Down;
    default:
        return Qt::Key_Up;
    }
}

TEST(Play, HardPlayStepBackSendsThePlayerToTheStart)
{
    PlayFixture play(&Controls::hardmode, true);
    ASSERT_GE(play.keys.size(), 2u);
    play.press(play.keys[0]);
    play.press(play.keys[1]);
    QPoint beforeBack;
    play.h.then([&] { beforeBack = play.head(); });
    play.press(opposite(play.keys[1]));
    QPoint afterBack;
    QImage picture;
    play.h.then([&] {
        afterBack = play.head();
        picture = play.f.surface.persistentImage();
    });
    ASSERT_EQ(runDirect(play.h, [&] { play.f.solver.solvingmaze(); }), LoopEnd::ScriptDone);
    EXPECT_EQ(beforeBack, play.cornerOf(play.path[2]));
    EXPECT_EQ(afterBack, QPoint(play.f.startx1, play.f.starty1));
    EXPECT_EQ(picture, play.before) << "the trail is wiped";
}

TEST(Play, EasyPlayStepBackShortensTheTrail)
{
    PlayFixture play(&Controls::easymode, true);
    ASSERT_GE(play.keys.size(), 2u);
    play.press(play.keys[0]);
    play.press(play.keys[1]);
    play.press(opposite(play.keys[1]));
    QPoint head;
    int trail = 0;
    play.h.then([&] {
        head = play.head();
        trail = pixelsOf(play.f.surface.persistentImage(), play.f.startcolor);
    });
    ASSERT_EQ(runDirect(play.h, [&] { play.f.solver.solvingmaze(); }), LoopEnd::ScriptDone);
    EXPECT_EQ(head, play.cornerOf(play.path[1]));
    // The start square and one segment of a wall size: from centre to centre.
    EXPECT_EQ(trail, 8 * 8 + 10 - 4);
}

TEST(Play, WithoutTrailOnlyTheSquareMoves)
{
    PlayFixture play(&Controls::easymode, false);
    ASSERT_GE(play.keys.size(), 2u);
    play.press(play.keys[0]);
    play.press(play.keys[1]);
    QImage shown, persistent;
    play.h.then([&] {
        shown = play.f.surface.windowImage();
        persistent = play.f.surface.persistentImage();
    });
    ASSERT_EQ(runDirect(play.h, [&] { play.f.solver.solvingmaze(); }), LoopEnd::ScriptDone);
    const QPoint at = play.cornerOf(play.path[2]), was = play.cornerOf(play.path[1]);
    const Colour start = play.f.startcolor;
    EXPECT_EQ(fromQRgb(shown.pixel(at + QPoint(3, 3))), start);
    EXPECT_EQ(fromQRgb(shown.pixel(was + QPoint(3, 3))), int(play.f.maze(1)));
    EXPECT_EQ(fromQRgb(shown.pixel(QPoint(play.f.startx1, play.f.starty1))), start) << "the start stays shown";
    // The square and the start live on the temporary layer: the picture keeps no trail.
    EXPECT_EQ(pixelsOf(persistent, start), 0);
}

TEST(Play, ArrowTowardAWallOnlyAsksForAnUnderpass)
{
    PlayFixture play(&Controls::easymode, true);
    // The start is the top-left cell: above it lies the margin.
    QPoint head;
    int walky = 0, movedy = 0;
    play.h.then([&] { play.h.key(Qt::Key_Up); });
    play.h.then([&] {
        head = play.head();
        walky = play.f.walky;
        movedy = play.f.movedy;
    });
    ASSERT_EQ(runDirect(play.h, [&] { play.f.solver.solvingmaze(); }), LoopEnd::ScriptDone);
    EXPECT_EQ(head, QPoint(play.f.startx1, play.f.starty1));
    EXPECT_EQ(walky, 0) << "the walk request lasts one pass";
    EXPECT_EQ(movedy, -1);
}

TEST(Play, ArrowsDoNothingWhileTheComputerSolves)
{
    Harness h(200, 150);
    setUpMaze(h.f, 10, 5);
    h.f.mode = Mode::Solving;
    h.f.playlevel = 0;
    h.f.cellx1 = 11;
    h.f.walkx = 0;
    h.f.drawing.Form_KeyDown(39, 0);
    EXPECT_EQ(h.f.cellx1, 11);
    EXPECT_EQ(h.f.walkx, 0);
}

} // namespace

namespace {

// "(0)-off" or "Reset all maze settings" during a player's walk: the computer takes over and
// solves, from the start square when the player left no trail.
TEST(Play, ComputerTakesOverFromThePlayer)
{
    struct Case
    {
        bool trail;
        bool reset;
    };
    for (const Case c : {Case{true, false}, Case{false, false}, Case{false, true}, Case{true, true}}) {
        PlayFixture play(&Controls::easymode, c.trail);
        play.press(play.keys[0]);
        play.press(play.keys[1]);
        QPoint walker;
        play.h.then([&] { (c.reset ? play.h.ui.resetsettings : play.h.ui.playmodeoff).trigger(); });
        play.h.then([&] { walker = QPoint(play.f.walkx, play.f.walky); });
        QImage after;
        play.h.when([&] { return play.f.mode == Mode::Solved; }, [&] { after = play.f.surface.persistentImage(); });
        ASSERT_EQ(runDirect(play.h, [&] { play.f.solver.solvingmaze(); }), LoopEnd::ScriptDone);
        const QPoint from = c.trail ? play.cornerOf(play.path[2]) : QPoint(play.f.startx1, play.f.starty1);
        // Set off one pixel in from the left edge, and one step taken since.
        EXPECT_EQ(walker, from + QPoint(2, 0)) << "trail " << c.trail << ", reset " << c.reset;
        EXPECT_EQ(play.h.ui.caption(), QStringLiteral("The Orvendel-(computer has solved maze)"));
        EXPECT_TRUE(trailSolvesMaze(solvedPicture(play.f, play.before, after)))
            << "trail " << c.trail << ", reset " << c.reset;
    }
}

} // namespace

namespace {

// With auto-minimize on, a computer solve minimises the window once and brings it back solved.
TEST(AutoMinimize, ComputerSolveMinimisesOnceAndRestoresWhenSolved)
{
    Harness h(200, 150);
    Form& f = h.f;
    setUpMaze(f, 10, 2);
    f.automin = 1;
    setUpSolve(f);
    int whileSolving = -1;
    h.when([&] { return f.mode == Mode::Solving && f.pathlength > 5; }, [&] { whileSolving = h.platform.minimizes; });
    h.when([&] { return f.mode == Mode::Solved; });
    ASSERT_EQ(runDirect(h, [&] { f.solver.solvingmaze(); }), LoopEnd::ScriptDone);
    EXPECT_EQ(whileSolving, 1);
    EXPECT_EQ(h.platform.minimizes, 1);
    EXPECT_EQ(h.platform.maximizes, 1);
}

// A player's solve is not minimised.
TEST(AutoMinimize, PlayIsNotMinimised)
{
    Harness h(200, 150);
    Form& f = h.f;
    setUpMaze(f, 10, 2);
    f.automin = 1;
    h.ui.playmodeoff.setChecked(false);
    h.ui.easymode.setChecked(true);
    setUpSolve(f);
    h.then({});
    h.then({});
    runDirect(h, [&] { f.solver.solvingmaze(); });
    EXPECT_EQ(h.platform.minimizes, 0);
}

// An end-point option chosen during a solve sends it back to placing, on the maze as it was.
TEST(SolvingLoop, ChangedEndPointOptionLeavesForPlacing)
{
    Harness h(200, 150);
    Form& f = h.f;
    setUpMaze(f, 10, 2);
    setUpSolve(f);
    const QImage before = f.surface.persistentImage();
    h.when([&] { return f.pathlength > 5; }, [&] { h.ui.largestsolution.trigger(); });
    h.when([] { return false; });
    ASSERT_EQ(runDirect(h, [&] { f.solver.solvingmaze(); }), LoopEnd::Returned);
    EXPECT_EQ(f.mode, Mode::EndPoints);
    EXPECT_EQ(f.finishfound, 0);
    // The finish was shown, so it is painted over for the search.
    QImage expected = before;
    for (int y = f.savefinishy1; y <= f.savefinishy2; ++y)
        for (int x = f.savefinishx1; x <= f.savefinishx2; ++x)
            expected.setPixel(x, y, toQRgb(f.maze(1)));
    EXPECT_EQ(f.surface.persistentImage(), expected);
}

} // namespace
