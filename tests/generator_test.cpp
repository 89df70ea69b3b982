#include "support/harness.h"
#include "support/mazechecker.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr Colour black = 0x000000, navy = 0x800000, grey = 0x808080, white = 0xFFFFFF, red = 0x0000FF;

using Painter = std::function<void(Surface&)>;

// Paints on the drawing as the brush does: into the persistent picture.
void paint(Surface& s, const Painter& painter)
{
    const bool was = s.persistent();
    s.setPersistent(true);
    painter(s);
    s.setPersistent(was);
}

void setWallSize(Form& f, int wall)
{
    f.cellw = wall;
    f.cellh = wall;
    f.stepx = wall;
    f.stepy = wall;
}

// From the title: a drawing of the given wall size, the computer chosen to make mazes, then
// "New maze " once the picture is painted.
Harness& drawAndRequest(Harness& h, int wall, const Painter& painter, const std::function<void(Form&)>& setup = {})
{
    h.begin();
    h.then([&h, wall, painter, setup] {
        setWallSize(h.f, wall);
        paint(h.surface, painter);
        if (setup)
            setup(h.f);
        h.ui.cgenerate.trigger();
    });
    return h.then([&h] { h.ui.newmaze.trigger(); });
}

QImage picture(const Harness& h, const QString& file)
{
    return QImage(h.path(file));
}

MazeReport checkFiles(const Harness& h, const QString& base, const QString& maze)
{
    return checkRegularMaze(picture(h, base), picture(h, maze), h.f.cellw, MazeColours::of(h.f));
}

struct Fixture
{
    const char* name;
    int width, height, wall;
    unsigned seed;
    Painter painter;
    int regions;
    std::function<void(Form&)> setup = {};
};

class FinishedMaze : public ::testing::TestWithParam<Fixture>
{
};

TEST_P(FinishedMaze, PassesTheChecker)
{
    const Fixture& fx = GetParam();
    Harness h(fx.width, fx.height, fx.seed);
    drawAndRequest(h, fx.wall, fx.painter, fx.setup).when([&h] { return h.f.mode == 2; });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.f.imported, 0);
    const MazeReport report = checkFiles(h, QStringLiteral("drawing1b.bmp"), QStringLiteral("drawing3.bmp"));
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    EXPECT_EQ(report.regions, fx.regions) << report.describe().toStdString();
    EXPECT_EQ(report.trees, fx.regions) << report.describe().toStdString();
    EXPECT_GT(report.cells, 2);
}

const Fixture fixtures[] = {
    {"Rectangle", 200, 150, 10, 1, [](Surface& s) { s.fillbox(20, 20, 179, 129, navy); }, 1},
    {"TwoColoursSideBySide", 200, 150, 10, 2,
     [](Surface& s) {
         s.fillbox(10, 10, 99, 139, navy);
         s.fillbox(100, 10, 189, 139, black);
     },
     1, [](Form& f) { f.maze(1) = red; }},
    {"OneCellChannel", 200, 150, 10, 3,
     [](Surface& s) {
         s.fillbox(10, 10, 79, 139, navy);
         s.fillbox(80, 70, 119, 79, navy);
         s.fillbox(120, 10, 189, 139, navy);
     },
     1},
    // The right half is reached only by hopping the line onto the maze cell beyond it.
    {"OneCellBorderLine", 200, 150, 10, 4,
     [](Surface& s) {
         s.fillbox(10, 10, 189, 139, navy);
         s.fillbox(100, 10, 109, 139, grey);
         s.fillbox(111, 71, 118, 78, white);
     },
     2},
    {"WallSize5", 200, 150, 5, 5, [](Surface& s) { s.fillbox(10, 10, 189, 139, navy); }, 1},
    {"WallSize50", 400, 300, 50, 6, [](Surface& s) { s.fillbox(50, 50, 349, 249, navy); }, 1},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, FinishedMaze, ::testing::ValuesIn(fixtures),
                         [](const ::testing::TestParamInfo<Fixture>& p) { return std::string(p.param.name); });

// True once the given number of event passes has gone by since the condition was first asked.
std::function<bool()> after(Harness& h, long passes)
{
    auto start = std::make_shared<long>(-1);
    return [&h, passes, start] {
        if (*start < 0)
            *start = h.platform.passes;
        return h.platform.passes - *start >= passes;
    };
}

bool sameImage(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

Colour pixelOf(const QImage& image, int x, int y)
{
    return fromQRgb(image.pixel(x, y) & 0xFFFFFF);
}

void rectangle(Surface& s)
{
    s.fillbox(20, 20, 179, 129, navy);
}

TEST(NewMaze, ThreeTimesGivesThreeDifferentMazes)
{
    Harness h(200, 150, 7);
    std::vector<QImage> mazes;
    auto keep = [&h, &mazes] { mazes.push_back(picture(h, QStringLiteral("drawing3.bmp"))); };
    drawAndRequest(h, 10, rectangle).when([&h] { return h.f.mode == 2; }, keep);
    for (int k = 0; k < 2; ++k)
        h.then([&h] { h.ui.newmaze.trigger(); }).when([&h] { return h.f.mode == 2; }, keep);
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    ASSERT_EQ(mazes.size(), 3u);
    const QImage base = picture(h, QStringLiteral("drawing1b.bmp"));
    for (const QImage& maze : mazes) {
        const MazeReport report = checkRegularMaze(base, maze, 10, MazeColours::of(h.f));
        EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    }
    EXPECT_FALSE(sameImage(mazes[0], mazes[1]));
    EXPECT_FALSE(sameImage(mazes[1], mazes[2]));
    EXPECT_FALSE(sameImage(mazes[0], mazes[2]));
}

TEST(Making, ShowsItsCaptionAndMenus)
{
    Harness h(200, 150, 1);
    QString caption;
    bool backShown = false, solveShown = true, keysShown = false;
    drawAndRequest(h, 10, rectangle).when(after(h, 50), [&] {
        caption = h.ui.caption();
        backShown = h.ui.backtodrawing.visible();
        solveShown = h.ui.solvemaze.visible();
        keysShown = h.ui.keysmaze.visible() && !h.ui.keysdrawing.visible();
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(caption, QStringLiteral("The Orvendel-(creating 2d-maze)"));
    EXPECT_TRUE(backShown);
    EXPECT_FALSE(solveShown);
    EXPECT_TRUE(keysShown);
    EXPECT_TRUE(h.ui.cgenerate.checked());
    EXPECT_FALSE(h.ui.ugenerate.checked());
}

TEST(Making, GoBackToDrawingShowsTheDrawingWithoutTheMaze)
{
    Harness h(200, 150, 1);
    int modeBefore = 0;
    drawAndRequest(h, 10, rectangle)
        .when(after(h, 300),
              [&h, &modeBefore] {
                  modeBefore = h.f.mode;
                  h.ui.backtodrawing.trigger();
              })
        .when([&h] { return h.f.mode == 0; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(modeBefore, 1);
    EXPECT_TRUE(sameImage(h.surface.persistentImage(), picture(h, QStringLiteral("drawing1.bmp"))));
    EXPECT_FALSE(QFile::exists(h.path(QStringLiteral("drawing3.bmp"))));
    EXPECT_EQ(h.f.imported, 0);
}

TEST(Making, KeptMazeIsInEveryLaterMazeUntilThePictureIsRefreshed)
{
    Harness h(200, 150, 3);
    QImage kept;
    std::vector<MazeReport> reports;
    auto check = [&h, &reports](const QString& base) {
        reports.push_back(checkFiles(h, base, QStringLiteral("drawing3.bmp")));
    };
    drawAndRequest(h, 10, rectangle)
        .when(after(h, 400), [&h] { h.ui.mpdrawing.trigger(); })
        .then([&h, &kept] {
            kept = picture(h, QStringLiteral("drawing1b.bmp"));
            // While making, "New maze " starts again in place from the picture with the kept maze.
            h.ui.newmaze.trigger();
        })
        .when([&h] { return h.f.mode == 2; }, [&] { check(QStringLiteral("drawing1b.bmp")); })
        .then([&h] { h.ui.newmaze.trigger(); })
        .when([&h] { return h.f.mode == 2; }, [&] { check(QStringLiteral("drawing1b.bmp")); })
        .then([&h] { h.ui.nrefresh.trigger(); })
        .when([&h] { return h.f.mode == 2; }, [&] { check(QStringLiteral("drawing1.bmp")); });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    ASSERT_EQ(reports.size(), 3u);
    for (const MazeReport& report : reports)
        EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    // The kept maze is part of the base picture of the first two, and the checker allows no
    // change to anything but background.
    const MazeColours colours = MazeColours::of(h.f);
    int keptPassage = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            if (std::count(colours.maze.begin(), colours.maze.end(), pixelOf(kept, x, y)))
                ++keptPassage;
    EXPECT_GT(keptPassage, 100);
    EXPECT_TRUE(sameImage(picture(h, QStringLiteral("drawing1b.bmp")), picture(h, QStringLiteral("drawing1.bmp"))));
    EXPECT_FALSE(h.ui.nrefresh.visible());
    EXPECT_EQ(h.f.mazepart, 0);
}

TEST(Making, GoBackToMazeContinuesTheLastMaze)
{
    Harness h(200, 150, 1);
    QImage first;
    drawAndRequest(h, 10, rectangle)
        .when([&h] { return h.f.mode == 2; },
              [&h, &first] {
                  first = picture(h, QStringLiteral("drawing3.bmp"));
                  // The end-point pass offers the item.
                  h.ui.backtomaze.setVisible(true);
                  h.ui.backtomaze.trigger();
              })
        .when([&h] { return h.f.mode == 1; })
        .when([&h] { return h.f.mode == 2; });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    // The maze was complete: one more scan finds nothing to add.
    EXPECT_TRUE(sameImage(first, picture(h, QStringLiteral("drawing3.bmp"))));
    EXPECT_EQ(h.f.resumemaze, 0);
    EXPECT_EQ(h.f.keeppicture, 0);
}

TEST(Making, TheUserCarvesAStripToTheFinishWithTheArrowKeys)
{
    Harness h(200, 150, 1);
    h.begin();
    h.then([&h] {
        setWallSize(h.f, 10);
        paint(h.surface, [](Surface& s) { s.fillbox(10, 10, 109, 19, navy); });
        h.ui.newmaze.trigger();
    });
    Colour cursor = 0;
    h.when([&h] { return h.f.mode == 1; }, [&h, &cursor] { cursor = h.surface.point(h.f.cellx1, h.f.celly1); });
    // The head starts out wandering, when a key is the next step; once it carves, a key picks the
    // one-step pattern of its direction.
    for (int step = 0; step < 9; ++step)
        h.when([&h, step] { return h.f.mode == 1 && h.f.patuse != 1 && h.f.cellx1 == 11 + 10 * step; },
               [&h] { h.key(Qt::Key_Right); });
    h.when([&h] { return h.f.mode == 2; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(cursor, 0x000003);
    EXPECT_EQ(h.f.finishx1, 101);
    const MazeReport report = checkFiles(h, QStringLiteral("drawing1b.bmp"), QStringLiteral("drawing3.bmp"));
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    EXPECT_EQ(report.cells, 10);
    EXPECT_EQ(report.corridors, 9);
}

TEST(Making, AnAreaTheHeadCannotReachKeepsItMakingUntilTheUserLeaves)
{
    Harness h(200, 150, 1);
    int modeWhileWaiting = 0;
    drawAndRequest(h, 10,
                   [](Surface& s) {
                       s.fillbox(10, 10, 79, 139, navy);
                       s.fillbox(120, 10, 189, 139, navy);
                   })
        .when(after(h, 60'000),
              [&h, &modeWhileWaiting] {
                  modeWhileWaiting = h.f.mode;
                  h.ui.backtodrawing.trigger();
              })
        .when([&h] { return h.f.mode == 0; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(modeWhileWaiting, 1);
}

TEST(Making, MakeMazeOnlyUntilStartAndFinishAreReached)
{
    Harness h(200, 150, 2);
    h.when([&h] { return h.f.mode == -5; }, [&h] { h.ui.Command2.press(); });
    h.when([&h] { return h.f.mode == 0 && h.f.drawnbefore == 1; }, [&h] { h.ui.stopfinish.trigger(); });
    h.then([&h] {
        setWallSize(h.f, 10);
        paint(h.surface, rectangle);
        h.ui.cgenerate.trigger();
    });
    h.then([&h] { h.ui.newmaze.trigger(); }).when([&h] { return h.f.mode == 2; });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.f.stoptofinish, 1);
    EXPECT_TRUE(h.ui.stopfinish.checked());
    const QImage maze = picture(h, QStringLiteral("drawing3.bmp"));
    EXPECT_EQ(pixelOf(maze, h.f.startx1, h.f.starty1), white);
    EXPECT_EQ(pixelOf(maze, h.f.finishx1, h.f.finishy1), white);
    // Making stopped early: only free cells are wrong with it.
    const MazeReport report = checkFiles(h, QStringLiteral("drawing1b.bmp"), QStringLiteral("drawing3.bmp"));
    EXPECT_FALSE(report.ok());
    for (const QString& fault : report.faults)
        EXPECT_TRUE(fault.startsWith(QLatin1String("free cell left"))) << fault.toStdString();
}

} // namespace
