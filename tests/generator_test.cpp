#include "support/harness.h"
#include "support/mazechecker.h"

#include <QFile>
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

} // namespace
