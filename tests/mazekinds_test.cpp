#include "support/tunnelmaze.h"

#include "form/form.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour yellow = 0x00FFFF, navy = 0x800000, grey = 0x808080;

// The drawing stage, reached as the user reaches it; handlers are then called directly.
void toDrawing(Harness& h)
{
    h.begin();
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    h.f.clicklock = 0;
}

void navyBlock(Surface& s)
{
    s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
    s.fillbox(10, 10, s.width() - 11, s.height() - 11, navy);
}

// "3d-mazes" and "3d-pipe-mazes" under "New Orvendel Drawing": a blank canvas for the kind.
TEST(NewKindDrawing, StartsABlankCanvasForTheKind)
{
    const struct
    {
        MenuItem Controls::*item;
        int kind, stepx;
        const char* caption;
        bool regularOffered, lengthShown;
    } cases[] = {
        {&Controls::mazes3d1, MazeType::Maze3d, 10, "The Orvendel-(drawing picture for '3d-mazes')", true, false},
        {&Controls::mazes3d, MazeType::Pipe3d, 20, "The Orvendel-(drawing picture for '3d-pipe-mazes')", false, true},
    };
    for (const auto& c : cases) {
        Harness h(200, 150);
        toDrawing(h);
        Form& f = h.f;
        h.surface.setPersistent(true);
        navyBlock(h.surface);
        f.startx1 = 21;
        (h.ui.*c.item).trigger();
        EXPECT_EQ(f.mazetype, c.kind);
        EXPECT_EQ(f.stepx, c.stepx);
        EXPECT_EQ(h.ui.caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(h.surface.point(100, 75), yellow);
        EXPECT_EQ(f.startx1, 0);
        EXPECT_EQ(f.creator, -1);
        EXPECT_EQ(f.imported, 0);
        EXPECT_EQ(f.clicklock, 1);
        EXPECT_EQ(h.ui.createreg.enabled(), c.regularOffered);
        EXPECT_EQ(h.ui.create3d.enabled(), c.regularOffered);
        EXPECT_FALSE(h.ui.create3dpipe.enabled());
        EXPECT_FALSE(h.ui.changewallsize.enabled());
        EXPECT_TRUE(h.ui.mazemode1.visible());
        EXPECT_EQ(h.ui.lengthp.visible(), c.lengthShown);
        // Both base pictures are the blank canvas.
        EXPECT_EQ(h.picture(QStringLiteral("drawing1.bmp")).pixel(100, 75), toQRgb(yellow) | 0xFF000000u);
        EXPECT_EQ(h.picture(QStringLiteral("drawing1b.bmp")).pixel(100, 75), toQRgb(yellow) | 0xFF000000u);
    }
}

// A window colour that mazes grow on would make the whole canvas ground: the first border slot
// that is a real colour and no passage colour takes its place.
TEST(NewKindDrawing, LeavesAWindowColourThatMazesGrowOn)
{
    Harness h(200, 150);
    toDrawing(h);
    h.surface.setBackColour(yellow);
    h.ui.Check(15).setValue(1);
    h.f.palette.beginpalette();
    h.ui.mazes3d1.trigger();
    EXPECT_EQ(h.surface.backColour(), grey);
    EXPECT_EQ(h.surface.point(100, 75), grey);
    EXPECT_EQ(h.f.drawcolor, grey);
}

TEST(CreateInDrawing, OnlyChoosesTheKind)
{
    Harness h(200, 150);
    toDrawing(h);
    Form& f = h.f;
    f.imported = 1;
    f.underpass.create3dpipe_Click();
    EXPECT_EQ(f.mazetype, MazeType::Pipe3d);
    EXPECT_EQ(f.stepx, 20);
    EXPECT_TRUE(h.ui.create3dpipe.checked());
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(drawing picture for '3d-pipe-mazes')"));
    f.clicklock = 0;
    f.nostroke = 0;
    f.underpass.create3d_Click();
    EXPECT_EQ(f.mazetype, MazeType::Maze3d);
    EXPECT_EQ(f.stepx, 10);
    EXPECT_EQ(f.nostroke, 1);
    EXPECT_TRUE(h.ui.create3d.checked());
    EXPECT_FALSE(h.ui.create3dpipe.checked());
    EXPECT_FALSE(h.ui.createreg.checked());
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(drawing picture for '3d-mazes')"));
    EXPECT_EQ(f.mode, Mode::Drawing);
}

// The cursor square keeps its place when its edges start and end pipe cells, and the start and
// the finish stay only on the pipe grid.
TEST(CreateInDrawing, PipesPutTheCursorAndTheEndsOnThePipeGrid)
{
    const struct
    {
        int x1, y1, x2, y2, ex1, ey1, ex2, ey2;
    } cursors[] = {
        {20, 10, 29, 19, 10, 10, 19, 19},
        {30, 10, 39, 19, 30, 10, 39, 19},
        {10, 10, 39, 39, 10, 10, 39, 39},
        {10, 10, 29, 29, 10, 10, 19, 19},
    };
    for (const auto& c : cursors) {
        Harness h(200, 150);
        toDrawing(h);
        Form& f = h.f;
        f.imported = 1;
        f.cellx1 = c.x1;
        f.celly1 = c.y1;
        f.cellx2 = c.x2;
        f.celly2 = c.y2;
        f.startx1 = 11;
        f.starty1 = 11;
        f.finishx1 = 21;
        f.finishy1 = 11;
        f.underpass.create3dpipe_Click();
        EXPECT_EQ(QRect(QPoint(f.cellx1, f.celly1), QPoint(f.cellx2, f.celly2)),
                  QRect(QPoint(c.ex1, c.ey1), QPoint(c.ex2, c.ey2)))
            << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        EXPECT_EQ(f.startx1, 11);
        EXPECT_EQ(f.finishx1, -10);
        EXPECT_EQ(f.finishy2, -10);
    }
}

// From the placing stage of a finished maze: the maze goes, the accepted drawing comes back as
// the base picture and a maze of the new kind grows from the start square.
TEST(CreateConversion, TurnsTheCurrentPictureIntoTheNewKind)
{
    const struct
    {
        int from, to;
        MenuItem Controls::*command;
        const char* caption;
    } cases[] = {
        {MazeType::Pipe3d, MazeType::Maze3d, &Controls::create3d, "The Orvendel-(creating 3d-maze)"},
        {MazeType::Maze3d, MazeType::Pipe3d, &Controls::create3dpipe, "The Orvendel-(creating 3d-pipe-maze)"},
    };
    for (const auto& c : cases) {
        Harness h(200, 150, 5);
        const TunnelMazeRequest r{c.from, false, 4, 1, 10, navyBlock};
        QString makingCaption;
        int modeAfter = 0, headOnStart = 0;
        QImage base, drawing;
        requestTunnelMaze(h, r)
            .when([&h] { return h.f.mode == Mode::EndPoints && h.ui.caption().contains(QLatin1String("placing")); },
                  [&] { (h.ui.*c.command).trigger(); })
            .then([&] {
                modeAfter = h.f.mode;
                makingCaption = h.ui.caption();
                headOnStart = h.f.cellx1 == h.f.startx1 && h.f.celly1 == h.f.starty1;
                base = h.picture(QStringLiteral("drawing1b.bmp"));
                drawing = h.picture(QStringLiteral("drawing1.bmp"));
            })
            .when([&h] { return h.f.mode == Mode::EndPoints; });
        ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
        EXPECT_EQ(modeAfter, Mode::Making);
        EXPECT_EQ(makingCaption, QString::fromLatin1(c.caption));
        EXPECT_TRUE(headOnStart);
        EXPECT_EQ(base, drawing);
        EXPECT_EQ(h.f.mazetype, c.to);
        EXPECT_EQ(h.f.stepx, c.to == MazeType::Pipe3d ? 20 : 10);
        const TunnelMazeRequest converted{c.to, false, 4, 1, 10, navyBlock};
        const MazeReport report = checkSavedTunnelMaze(h, converted);
        EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    }
}

// Pipes to a 3d-maze and back: the pipe start and finish come back; the same kind again, or
// pipes on a picture with too few pipe cells, change nothing.
TEST(CreateConversion, PipeEndsComeBackAndRefusalsChangeNothing)
{
    Harness h(200, 150);
    toDrawing(h);
    Form& f = h.f;
    f.mode = Mode::EndPoints;
    f.mazetype = MazeType::Pipe3d;
    h.ui.create3dpipe.setChecked(true);
    f.startx1 = 11, f.starty1 = 11, f.startx2 = 18, f.starty2 = 18;
    f.finishx1 = 171, f.finishy1 = 131, f.finishx2 = 178, f.finishy2 = 138;
    h.f.saveSnapshot(QStringLiteral("drawing1.bmp"));
    f.underpass.create3d_Click();
    EXPECT_EQ(f.mazetype, MazeType::Maze3d);
    EXPECT_EQ(f.mode, Mode::Making);
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(creating 3d-maze)"));
    EXPECT_EQ(f.pipefinishx1, 171);
    // Placing moved the ends onto the 3d-maze.
    f.startx1 = 21, f.startx2 = 28, f.finishx1 = 161, f.finishx2 = 168;

    f.clicklock = 0;
    f.mode = Mode::EndPoints;
    f.underpass.create3d_Click(); // the kind in hand
    EXPECT_EQ(f.mode, Mode::EndPoints);
    EXPECT_EQ(f.clicklock, 1);

    f.clicklock = 0;
    f.nopipe = 1;
    f.underpass.create3dpipe_Click();
    EXPECT_EQ(f.mazetype, MazeType::Maze3d);
    EXPECT_EQ(f.clicklock, 0);

    f.nopipe = 0;
    f.underpass.create3dpipe_Click();
    EXPECT_EQ(f.mazetype, MazeType::Pipe3d);
    EXPECT_EQ(f.mode, Mode::Making);
    EXPECT_EQ(f.startx1, 11);
    EXPECT_EQ(f.finishx1, 171);
    EXPECT_EQ(f.genx1, 11);
    EXPECT_EQ(f.cellx1, 11);
}

// A pipe finish one column short of the last 3-d column, where the ground runs on to the frame:
// the cell beyond it touches the maze only through the finish.
TEST(CreateConversion, APipeMazeTurnedIntoA3dMazeWhilePlacingIsFinished)
{
    for (const unsigned seed : {2u, 5u, 6u, 11u}) {
        Harness h(300, 200, seed);
        const TunnelMazeRequest r{1, false, 4, 1, 10, [](Surface& s) {
                                      s.fillbox(0, 0, s.width() - 1, s.height() - 1, grey);
                                      s.fillbox(10, 10, s.width() - 11, s.height() - 11, navy);
                                  }};
        requestTunnelMaze(h, r)
            .when([&h] { return h.f.mode == Mode::EndPoints; }, [&h] { h.ui.create3d.trigger(); })
            .when([&h] { return h.f.mode == Mode::Making; })
            .when([&h] { return h.f.mode == Mode::EndPoints; });
        ASSERT_EQ(h.run(400'000), Harness::Outcome::ScriptDone) << "seed " << seed;
        const TunnelMazeRequest converted{2, false, 4, 1, 10, r.painter};
        const MazeReport report = checkSavedTunnelMaze(h, converted);
        EXPECT_TRUE(report.ok()) << "seed " << seed << ": " << report.describe().toStdString();
    }
}

// As with a regular maze, the user carves a strip one cell high to its finish with the arrow
// keys, on a new drawing for the kind.
TEST(UserMaking, TheUserSteersBoth3dKindsWithTheArrowKeys)
{
    const struct
    {
        int kind;
        MenuItem Controls::*newDrawing;
        int pitch, steps, squares; // a pipe step carves a pipe cell and the square before it
    } cases[] = {{2, &Controls::mazes3d1, 10, 9, 10}, {1, &Controls::mazes3d, 20, 4, 9}};
    for (const auto& c : cases) {
        Harness h(200, 150, 1);
        h.begin();
        h.then([&] { (h.ui.*c.newDrawing).trigger(); });
        h.then([&h] {
            h.surface.setPersistent(true);
            h.surface.fillbox(10, 10, 109, 19, navy);
            h.surface.setPersistent(false);
            h.ui.newmaze.trigger();
        });
        // Each key once the head stands on the next cell and waits for one, after more turns than
        // a whole completion scan takes, as a user would.
        for (int step = 0; step < c.steps; ++step)
            h.when([&h, &c, step] {
                 return h.f.mode == Mode::Making && h.f.patuse != 1 && h.f.cellx1 == 11 + c.pitch * step;
             }).when(afterPasses(h, 1000), [&h] { h.key(Qt::Key_Right); });
        h.when([&h] { return h.f.mode == Mode::EndPoints; });
        ASSERT_EQ(h.run(200'000), Harness::Outcome::ScriptDone) << "kind " << c.kind;
        EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(placing start and finish)"));
        const TunnelMazeRequest r{c.kind, false, 4, 1, 10, {}};
        const MazeReport report = checkSavedTunnelMaze(h, r);
        EXPECT_TRUE(report.ok()) << "kind " << c.kind << ": " << report.describe().toStdString();
        EXPECT_EQ(report.cells, c.squares) << "kind " << c.kind;
    }
}

TEST(Settings3d, LevelsPathSizeAndLength)
{
    Harness h(200, 150);
    toDrawing(h);
    Form& f = h.f;
    MenuItem* const levels[] = {&h.ui.mode1, &h.ui.mode2, &h.ui.mode3, &h.ui.mode4, &h.ui.mode5, &h.ui.mode6};
    for (int k = 1; k <= 6; ++k) {
        f.clicklock = 0;
        levels[k - 1]->trigger();
        EXPECT_EQ(f.difficulty, k);
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(levels[n - 1]->checked(), n == k);
    }
    for (int twice = 0; twice < 2; ++twice) {
        f.clicklock = 0;
        h.ui.plarge.trigger();
        EXPECT_EQ(f.pathsize, 2);
        EXPECT_TRUE(h.ui.plarge.checked());
        EXPECT_FALSE(h.ui.pnormal.checked());
    }
    // The length lives only in its ticks.
    f.clicklock = 0;
    f.shortunderpass = 1;
    h.ui.pthin.trigger();
    EXPECT_TRUE(h.ui.pthin.checked());
    EXPECT_FALSE(h.ui.pthick.checked());
    EXPECT_EQ(f.shortunderpass, 1);
    // A second click in the same loop turn is dropped.
    h.ui.pthick.trigger();
    EXPECT_TRUE(h.ui.pthin.checked());

    f.clicklock = 0;
    h.ui.resetsettings.trigger();
    EXPECT_EQ(f.difficulty, 4);
    EXPECT_TRUE(h.ui.mode4.checked());
    EXPECT_EQ(f.pathsize, 1);
    EXPECT_TRUE(h.ui.pnormal.checked());
    EXPECT_TRUE(h.ui.pthick.checked());
    EXPECT_FALSE(h.ui.pthin.checked());
}

// "Long" chosen while a short pipe maze is made leaves it short; the next maze has long
// underpasses. A 3d-maze always has short ones.
TEST(Settings3d, LongUnderpassesStartWithTheNextPipeMaze)
{
    for (const int kind : {MazeType::Pipe3d, MazeType::Maze3d}) {
        Harness h(200, 150, 2);
        const TunnelMazeRequest r{kind, false, 4, 1, 10, navyBlock};
        int whileMaking = -1;
        requestTunnelMaze(h, r)
            .when([&h] { return h.f.mode == Mode::Making && h.ui.caption().contains(QLatin1String("creating")); },
                  [&h] { h.ui.pthin.trigger(); })
            .then([&] {
                whileMaking = h.f.shortunderpass;
                h.ui.newmaze.trigger();
            })
            .then([] {});
        ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
        EXPECT_EQ(whileMaking, 1);
        EXPECT_EQ(h.f.shortunderpass, kind == MazeType::Pipe3d ? 0 : 1) << kind;
    }
}

} // namespace
