#include "support/solvefixture.h"

#include "form/form.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(SolvePass, SolveMazeShowsTheComputerSolvingThenSolved)
{
    Harness h(200, 150);
    toPlacing(h);
    h.then([&h] { h.ui.solvemaze.trigger(); });
    QString solving;
    h.when([&h] { return h.f.mode == Mode::Solving; }, [&] { solving = h.ui.caption(); });
    QImage solved;
    h.when([&h] { return h.f.mode == Mode::Solved; }, [&] { solved = h.surface.persistentImage(); });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(solving, QStringLiteral("The Orvendel-(computer is solving maze)"));
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(computer has solved maze)"));
    EXPECT_TRUE(trailSolvesMaze(solvedPicture(h.f, h.picture(QStringLiteral("drawing2.bmp")), solved)));
    EXPECT_FALSE(h.ui.solvemaze.visible());
    EXPECT_TRUE(h.ui.sandf.visible());
}

TEST(SolvePass, LargestSolutionPlacesTheFinishAtTheEndOfTheLongestPath)
{
    Harness h(200, 150);
    toPlacing(h);
    h.then([&h] { h.ui.largestsolution.trigger(); });
    QString searching;
    h.when([&h] { return h.f.mode == Mode::Solving; }, [&] { searching = h.ui.caption(); });
    h.when([&h] { return h.f.mode == Mode::EndPoints && h.f.finishfound == 1; });
    QImage placed;
    h.then([&] { placed = h.surface.persistentImage(); });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(searching, QStringLiteral("The Orvendel-(searching for finish)"));
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(placing start and finish)"));
    EXPECT_TRUE(h.ui.largestsolution.checked());
    EXPECT_FALSE(h.ui.userplace.checked());
    const QImage maze = h.picture(QStringLiteral("drawing3.bmp"));
    EXPECT_TRUE(finishIsFarthest(maze, 10, mazeColours(h.f), QPoint(h.f.startx1, h.f.starty1),
                                 QPoint(h.f.finishx1, h.f.finishy1)));
    // Placing shows the found finish, and the start; no trail is left.
    EXPECT_EQ(fromQRgb(placed.pixel(h.f.finishx1, h.f.finishy1)), int(h.f.endcolor));
    EXPECT_EQ(fromQRgb(placed.pixel(h.f.startx1, h.f.starty1)), h.f.startcolor);
    int trail = 0;
    for (int y = 0; y < placed.height(); ++y)
        for (int x = 0; x < placed.width(); ++x)
            trail += fromQRgb(placed.pixel(x, y)) == h.f.startcolor ? 1 : 0;
    EXPECT_EQ(trail, 8 * 8);
}

TEST(SolvePass, HardPlayWithTheArrowKeysReachesTheFinish)
{
    Harness h(200, 150);
    toPlacing(h);
    h.then([&h] { h.ui.hardmode.trigger(); });
    h.then([&h] { h.ui.solvemaze.trigger(); });
    QString solving;
    // Once the solve runs, the keys along the path from start to finish, one per pass.
    h.when([&h] { return h.f.mode == Mode::Solving; },
           [&] {
               solving = h.ui.caption();
               const MazeGraph graph = graphOf(h.f, h.picture(QStringLiteral("drawing2.bmp")));
               const std::vector<int> path = graph.path(graph.cellAt(QPoint(h.f.startx1, h.f.starty1)),
                                                        graph.cellAt(QPoint(h.f.finishx1, h.f.finishy1)));
               for (size_t k = 1; k < path.size(); ++k) {
                   const QPoint a = graph.corner(path[k - 1]), b = graph.corner(path[k]);
                   const int key = b.x() > a.x()   ? Qt::Key_Right
                                   : b.x() < a.x() ? Qt::Key_Left
                                   : b.y() > a.y() ? Qt::Key_Down
                                                   : Qt::Key_Up;
                   h.platform.script.push_back({{}, [&h, key] { h.key(key); }});
               }
               h.platform.script.push_back({[&h] { return h.f.mode == Mode::Solved; }, {}});
           });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(solving, QStringLiteral("The Orvendel-(user is solving maze)"));
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(user has solved maze)"));
}

// After solving, "Place start and finish" goes back to placing on the maze without its trail.
TEST(SolvePass, PlaceStartAndFinishAfterSolvingRemovesTheTrail)
{
    Harness h(200, 150);
    toPlacing(h);
    h.then([&h] { h.ui.solvemaze.trigger(); });
    h.when([&h] { return h.f.mode == Mode::Solved; }, [&h] { h.ui.sandf.trigger(); });
    h.when([&h] {
        return h.f.mode == Mode::EndPoints &&
               h.ui.caption() == QStringLiteral("The Orvendel-(placing start and finish)");
    });
    QImage placed;
    h.then([&] { placed = h.surface.persistentImage(); });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(placed, h.picture(QStringLiteral("drawing2.bmp")).convertToFormat(placed.format()));
    EXPECT_TRUE(h.ui.solvemaze.visible());
    EXPECT_FALSE(h.ui.sandf.visible());
}

// The colours of the end points are one unit off their palette entry while they are on the
// screen, and back on it after placing and after solving.
TEST(ColourShift, EverySixteenEntryShiftsOffAndBack)
{
    Harness h(200, 150);
    setUpMaze(h.f, 10, 1);
    for (int k = 1; k <= 16; ++k) {
        const Colour c = h.f.color(k);
        const Colour shifted = h.f.app.shiftOff(c);
        EXPECT_EQ(shifted, k <= 12 ? c + 1 : c - 1) << "entry " << k;
        EXPECT_EQ(shifted >> 8, c >> 8) << "only red changes, entry " << k;
        for (int j = 1; j <= 16; ++j)
            EXPECT_NE(shifted, h.f.color(j)) << "entry " << k;
        EXPECT_EQ(h.f.app.shiftBack(shifted), c) << "entry " << k;
    }
    EXPECT_EQ(h.f.app.shiftOff(0x123456), 0x123456);
    EXPECT_EQ(h.f.app.shiftBack(0x123456), 0x123456);
}

TEST(ColourShift, NewMazeWhilePlacingUndoesTheShift)
{
    Harness h(200, 150);
    toPlacing(h);
    Colour placingStart = 0, placingEnd = 0;
    h.then([&] {
        placingStart = h.f.startcolor;
        placingEnd = h.f.endcolor;
        h.f.mode = Mode::Making;
    });
    Colour makingStart = 0, makingEnd = 0;
    h.when([&h] { return makingLoopRuns(h); },
           [&] {
               makingStart = h.f.startcolor;
               makingEnd = h.f.endcolor;
           });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(placingStart, h.f.app.shiftOff(makingStart));
    EXPECT_EQ(placingEnd, h.f.app.shiftOff(makingEnd));
    EXPECT_NE(placingStart, makingStart);
}

} // namespace

namespace {

// A placing stage on a hand-painted picture: black ground, white squares where asked.
struct Placing
{
    Placing(int mazetype = MazeType::Regular) : h(200, 150), f(h.f)
    {
        setUpMaze(f, 10, 1);
        f.mazetype = mazetype;
        f.stepx = mazetype == MazeType::Pipe3d ? 20 : 10;
        f.stepy = f.stepx;
        h.surface.fillbox(0, 0, 199, 149, f.color(1));
        f.mode = Mode::EndPoints;
    }
    void cell(int x1, int y1, Colour c = -1)
    {
        h.surface.fillbox(x1, y1, x1 + 7, y1 + 7, c == -1 ? int(f.maze(1)) : c);
    }
    void key(int code)
    {
        f.clicklock = 0;
        f.drawing.Form_KeyDown(code, 0);
    }
    QRect finish() const { return QRect(QPoint(f.finishx1, f.finishy1), QPoint(f.finishx2, f.finishy2)); }
    QRect start() const { return QRect(QPoint(f.startx1, f.starty1), QPoint(f.startx2, f.starty2)); }
    void setFinish(int x1, int y1)
    {
        f.finishx1 = x1;
        f.finishy1 = y1;
        f.finishx2 = x1 + 7;
        f.finishy2 = y1 + 7;
    }
    void setStart(int x1, int y1)
    {
        f.startx1 = x1;
        f.starty1 = y1;
        f.startx2 = x1 + 7;
        f.starty2 = y1 + 7;
    }

    Harness h;
    Form& f;
};

QRect squareAt(int x1, int y1)
{
    return QRect(QPoint(x1, y1), QPoint(x1 + 7, y1 + 7));
}

TEST(PlacingKeys, FinishMovesAlongTheMazeOrOverOneWall)
{
    const Colour other = 0xC0C0C0;
    struct Case
    {
        const char* name;
        int key;
        std::vector<QPoint> maze;
        QRect moved;
    };
    const Case cases[] = {
        {"left onto a maze cell", 37, {{41, 51}}, squareAt(41, 51)},
        {"left over a wall", 37, {{31, 51}}, squareAt(31, 51)},
        {"left with nothing to go to", 37, {}, squareAt(51, 51)},
        {"right", 39, {{61, 51}}, squareAt(61, 51)},
        {"down over a wall", 40, {{51, 71}}, squareAt(51, 71)},
        {"up", 38, {{51, 41}}, squareAt(51, 41)},
    };
    for (const Case& c : cases) {
        Placing p;
        p.setFinish(51, 51);
        for (QPoint at : c.maze)
            p.cell(at.x(), at.y());
        p.f.colorunderfinishnew = other;
        p.key(c.key);
        EXPECT_EQ(p.finish(), c.moved) << c.name;
        EXPECT_EQ(int(p.f.colorunderfinishnew), c.maze.empty() ? other : int(p.f.maze(1))) << c.name;
        EXPECT_EQ(p.start(), squareAt(11, 11)) << c.name;
    }
}

TEST(PlacingKeys, JLIKMoveTheStart)
{
    const std::pair<int, QRect> cases[] = {
        {74, squareAt(41, 51)}, {76, squareAt(61, 51)}, {73, squareAt(51, 41)}, {75, squareAt(51, 61)}};
    for (const auto& [key, moved] : cases) {
        Placing p;
        p.setStart(51, 51);
        for (QPoint at : {QPoint(41, 51), QPoint(61, 51), QPoint(51, 41), QPoint(51, 61)})
            p.cell(at.x(), at.y());
        p.key(key);
        EXPECT_EQ(p.start(), moved) << "key " << key;
        EXPECT_EQ(int(p.f.colorunderstartnew), int(p.f.maze(1)));
    }
}

// Up reads the pixel near the bottom of the cell above, and records the colour at its corner.
TEST(PlacingKeys, UpProbesTheBottomOfTheCellAbove)
{
    Placing p;
    p.setFinish(51, 51);
    p.h.surface.pset(51, 48, p.f.maze(1)); // (x1, y2 - stepy): the only maze pixel above
    p.key(38);
    EXPECT_EQ(p.finish(), squareAt(51, 41));
    EXPECT_EQ(int(p.f.colorunderfinishnew), p.f.color(1)) << "the colour comes from the corner's row";
}

// On a 3d-pipe maze a square right next to the other end point passes over it.
TEST(PlacingKeys, PipeSquarePassesOverTheOtherEndPoint)
{
    Placing p(MazeType::Pipe3d);
    p.setStart(51, 51);
    p.setFinish(31, 51);
    p.cell(51, 51, p.f.startcolor);
    p.cell(71, 51);
    p.key(39);
    EXPECT_EQ(p.finish(), squareAt(71, 51));
    // The finish's down arrow goes on past the start after a plain step.
    Placing q(MazeType::Pipe3d);
    q.setFinish(51, 31);
    q.setStart(51, 71);
    q.cell(51, 51);
    q.cell(51, 71, q.f.startcolor);
    q.cell(51, 91);
    q.key(40);
    EXPECT_EQ(q.finish(), squareAt(51, 91));
}

TEST(PlacingKeys, ColourKeysStepThroughTheBorderColours)
{
    Placing p;
    // Borders are entries 9 to 16; 16 (white) is the maze colour and is skipped.
    p.f.startcolor = p.f.app.shiftOff(p.f.color(9));
    p.key(88); // X
    EXPECT_EQ(p.f.startcolor, p.f.color(10) + 1);
    EXPECT_EQ(p.f.redrawstart, 1);
    p.key(90); // Z
    EXPECT_EQ(p.f.startcolor, p.f.color(9) + 1);
    p.key(90); // Z again: entries 1 to 8 are backgrounds, nothing below
    EXPECT_EQ(p.f.startcolor, p.f.color(9) + 1);

    p.f.endcolor = p.f.app.shiftOff(p.f.color(15));
    p.f.redrawfinish = 0;
    p.key(77); // M: entry 16 is the maze colour, the finish keeps its colour
    EXPECT_EQ(int(p.f.endcolor), p.f.color(15) - 1);
    EXPECT_EQ(p.f.redrawfinish, 1);
    p.key(78); // N
    EXPECT_EQ(int(p.f.endcolor), p.f.color(14) - 1);
    p.f.endcolor = p.f.app.shiftOff(p.f.color(12));
    p.key(77); // from entry 12 (+1) to entry 13 (-1)
    EXPECT_EQ(int(p.f.endcolor), p.f.color(13) - 1);
}

// The placing loop repaints what moved: the maze colour back under the old place.
TEST(PlacingLoop, MovedFinishIsRepaintedWithTheMazeUnderIt)
{
    Harness h(200, 150);
    Form& f = h.f;
    const PaintedMaze maze = setUpMaze(f, 10, 2);
    const QRect old(QPoint(f.finishx1, f.finishy1), QPoint(f.finishx2, f.finishy2));
    QImage first, moved;
    h.then([&] { first = h.surface.persistentImage(); });
    h.then([&] { h.key(Qt::Key_Left); });
    h.then([&] {
        moved = h.surface.persistentImage();
        h.ui.solvemaze.trigger();
    });
    h.when([] { return false; }); // the loop itself returns on "Solve maze"
    ASSERT_EQ(runDirect(h, [&] { f.solver.placesandf(); }), LoopEnd::Returned);
    EXPECT_EQ(f.mode, Mode::Solving);
    EXPECT_EQ(fromQRgb(first.pixel(old.topLeft())), int(f.endcolor));
    EXPECT_EQ(fromQRgb(first.pixel(f.startx1, f.starty1)), f.startcolor);
    EXPECT_EQ(fromQRgb(moved.pixel(old.topLeft())), int(f.maze(1)));
    EXPECT_EQ(fromQRgb(moved.pixel(f.finishx1, f.finishy1)), int(f.endcolor));
    EXPECT_EQ(f.finishx1, maze.x1(maze.cols - 2));
    EXPECT_EQ(f.savefinishx1, f.finishx1) << "the placed finish is the user's finish";
}

} // namespace

namespace {

// "Reset end-points" while placing: the start to the first maze cell from the top-left, the finish
// to the scan's first from the bottom-right, both repainted, the new finish the user's.
TEST(EndPointCommands, ResetEndPointsWhilePlacing)
{
    Harness h(200, 150);
    Form& f = h.f;
    const PaintedMaze maze = setUpMaze(f, 10, 3);
    placeStart(f, maze, 5, 5);
    placeFinish(f, maze, 7, 7);
    h.surface.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, f.startcolor);
    h.surface.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.endcolor));
    f.mode = Mode::EndPoints;
    f.clicklock = 0;
    h.ui.rfinish.trigger();
    EXPECT_EQ(QPoint(f.startx1, f.starty1), QPoint(maze.x1(0), maze.y1(0)));
    // The scan starts in the second-to-last column of the last row.
    EXPECT_EQ(QPoint(f.finishx1, f.finishy1), QPoint(maze.x1(maze.cols - 2), maze.y1(maze.rows - 1)));
    EXPECT_EQ(QPoint(f.genx1, f.geny1), QPoint(f.startx1, f.starty1));
    EXPECT_EQ(QPoint(f.savefinishx1, f.savefinishy1), QPoint(f.finishx1, f.finishy1));
    Surface& s = h.surface;
    EXPECT_EQ(s.point(maze.x1(5), maze.y1(5)), int(f.maze(1))) << "the old start is erased";
    EXPECT_EQ(s.point(maze.x1(7), maze.y1(7)), int(f.maze(1))) << "the old finish is erased";
    EXPECT_EQ(s.point(f.startx1, f.starty1), f.startcolor);
    EXPECT_EQ(s.point(f.finishx1, f.finishy1), int(f.endcolor));
}

TEST(EndPointCommands, ResetEndPointsWhileDrawingOnlyForgetsTheSquares)
{
    Harness h(200, 150);
    Form& f = h.f;
    setUpMaze(f, 10, 3);
    f.mode = Mode::Drawing;
    f.clicklock = 0;
    h.ui.rfinish.trigger();
    EXPECT_EQ(QRect(QPoint(f.startx1, f.starty1), QPoint(f.startx2, f.starty2)), QRect(QPoint(-1, -1), QPoint(-1, -1)));
    EXPECT_EQ(QRect(QPoint(f.finishx1, f.finishy1), QPoint(f.finishx2, f.finishy2)),
              QRect(QPoint(-1, -1), QPoint(-1, -1)));
}

// While making, placing needs three cells of maze; the head's cell counts.
TEST(EndPointCommands, PlaceStartAndFinishWhileMakingNeedsThreeCells)
{
    for (int cells : {2, 3}) {
        Harness h(200, 150);
        Form& f = h.f;
        setUpMaze(f, 10, 3);
        h.surface.fillbox(0, 0, 199, 149, f.color(1));
        f.cellx1 = 11;
        f.celly1 = 11;
        for (int k = 1; k < cells; ++k)
            h.surface.fillbox(11 + 10 * k, 11, 18 + 10 * k, 18, f.maze(1));
        f.mode = Mode::Making;
        f.clicklock = 0;
        h.ui.sandf.trigger();
        EXPECT_EQ(f.mode, cells == 3 ? Mode::EndPoints : Mode::Making) << cells << " cells";
        EXPECT_EQ(f.prevmode, cells == 3 ? Mode::Making : Mode::Drawing) << cells << " cells";
    }
}

// Choosing option 1 while placing erases the shown finish; choosing it again changes nothing;
// (0) keeps the finish where it is.
TEST(EndPointCommands, EndPointOptionsWhilePlacing)
{
    Harness h(200, 150);
    Form& f = h.f;
    setUpMaze(f, 10, 3);
    Surface& s = h.surface;
    f.setLastFinish(f.finish());
    s.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.endcolor));
    f.finishfound = 1;
    f.clicklock = 0;
    h.ui.largestsolution.trigger();
    EXPECT_EQ(f.endpointmode, 1);
    EXPECT_EQ(f.finishfound, 0);
    EXPECT_EQ(s.point(f.finishx1, f.finishy1), int(f.maze(1)));
    EXPECT_TRUE(h.ui.largestsolution.checked());
    EXPECT_FALSE(h.ui.userplace.checked());

    s.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.endcolor));
    f.finishfound = 1;
    f.clicklock = 0;
    h.ui.largestsolution.trigger();
    EXPECT_EQ(f.finishfound, 1) << "the option in force changes nothing";
    EXPECT_EQ(s.point(f.finishx1, f.finishy1), int(f.endcolor));

    f.clicklock = 0;
    h.ui.userplace.trigger();
    EXPECT_EQ(f.endpointmode, 0);
    EXPECT_EQ(f.finishfound, 0);
    EXPECT_TRUE(h.ui.userplace.checked());
    EXPECT_FALSE(h.ui.largestsolution.checked());
    EXPECT_EQ(s.point(f.finishx1, f.finishy1), int(f.endcolor));
}

// A start with no way out: the search finds no square, so the finish stays on the maze, on the
// start's own cell, and "Solve maze" ends at once instead of walking forever.
TEST(FinishFallback, SearchFromAClosedStartKeepsTheFinishOnTheMaze)
{
    Harness h(200, 150);
    Form& f = h.f;
    const PaintedMaze maze = setUpMaze(f, 10, 3);
    placeStart(f, maze, 4, 4);
    // Walls all round the start's cell.
    const int x1 = f.startx1, y1 = f.starty1;
    h.surface.fillbox(x1 - 2, y1 - 2, x1 + 9, y1 - 1, f.color(1));
    h.surface.fillbox(x1 - 2, y1 + 8, x1 + 9, y1 + 9, f.color(1));
    h.surface.fillbox(x1 - 2, y1, x1 - 1, y1 + 7, f.color(1));
    h.surface.fillbox(x1 + 8, y1, x1 + 9, y1 + 7, f.color(1));
    f.endpointmode = 1;
    f.finishfound = 0;
    ASSERT_EQ(runDirect(h, [&] { f.solver.placesandf(); }), LoopEnd::Returned);
    setUpSolve(f);
    ASSERT_EQ(runDirect(
                  h, [&] { f.solver.solvingmaze(); }, 10'000),
              LoopEnd::Returned);
    EXPECT_EQ(f.finishfound, 1);
    EXPECT_EQ(QPoint(f.finishx1, f.finishy1), QPoint(f.startx1, f.starty1));

    setUpSolve(f);
    h.when([&] { return f.mode == Mode::Solved; });
    EXPECT_EQ(runDirect(
                  h, [&] { f.solver.solvingmaze(); }, 10'000),
              LoopEnd::ScriptDone);
}

// Where the scan from the bottom-right finds no cell (the maze lies in the last column only), the
// finish goes to the far end of the maze from the start.
TEST(FinishFallback, FailedScanPutsTheFinishOnTheMaze)
{
    Harness h(200, 150);
    Form& f = h.f;
    const PaintedMaze maze = setUpMaze(f, 10, 3);
    Surface& s = h.surface;
    s.fillbox(0, 0, 199, 149, f.color(1));
    const int last = maze.cols - 1;
    s.fillbox(maze.x1(last), maze.y1(0), maze.x1(last) + 7, maze.y1(maze.rows - 1) + 7, f.maze(1));
    placeStart(f, maze, last, 2);
    f.finishx1 = -10;
    f.finishy1 = -10;
    f.finishx2 = -10;
    f.finishy2 = -10;
    f.mode = Mode::EndPoints;
    f.clicklock = 0;
    h.ui.rfinish.trigger();
    EXPECT_EQ(QPoint(f.startx1, f.starty1), QPoint(maze.x1(last), maze.y1(0)));
    EXPECT_EQ(QPoint(f.finishx1, f.finishy1), QPoint(maze.x1(last), maze.y1(maze.rows - 1)));
    EXPECT_GE(f.finishx2, 0);
    EXPECT_EQ(s.point(f.finishx1, f.finishy1), int(f.endcolor));
}

} // namespace

namespace {

// The whole road with the real generator: draw, the computer makes the maze, "Solve maze".
TEST(SolvePass, ComputerMadeMazeIsSolved)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        Harness h(200, 150, seed);
        h.begin();
        drawPicture(h);
        h.then([&h] { h.ui.cgenerate.trigger(); });
        h.then([&h] { h.ui.newmaze.trigger(); });
        h.when([&h] { return h.ui.caption() == QStringLiteral("The Orvendel-(placing start and finish)"); },
               [&h] { h.ui.solvemaze.trigger(); });
        QImage solved;
        h.when([&h] { return h.f.mode == Mode::Solved; }, [&] { solved = h.surface.persistentImage(); });
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone) << "seed " << seed;
        EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(computer has solved maze)"));
        EXPECT_TRUE(trailSolvesMaze(solvedPicture(h.f, h.picture(QStringLiteral("drawing2.bmp")), solved)))
            << "seed " << seed;
    }
}

} // namespace
