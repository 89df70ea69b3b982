#include "support/mazepainter.h"
#include "support/tunnelmaze.h"

#include "form/form.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour yellow = 0x00FFFF, navy = 0x800000, white = 0xFFFFFF;

Colour at(const QImage& image, int x, int y)
{
    return fromQRgb(image.pixel(x, y) & 0xFFFFFF);
}

// One row of free cells (y 30 to 39) in a yellow border. A pipe strip may have free ground
// above and below its row of cells, where no pipe cell fits.
std::function<void(Surface&)> strip(int margin = 0)
{
    return [margin](Surface& s) {
        s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
        s.fillbox(10, 30 - margin, 189, 39 + margin, navy);
    };
}

// Vertical white paths of an earlier maze across the strip: the head starts at the left end and
// can reach the right only by passing under them. Each path runs from row 20 to row 49 with its
// squares joined, x1 being its squares' left column.
std::function<void(Surface&)> paths(std::vector<int> x1s)
{
    return [x1s](Surface& s) {
        for (int x1 : x1s)
            s.fillbox(x1, 21, x1 + 7, 48, white);
    };
}

// The head carves along the strip and meets the paths: it passes under them when the level
// allows, else it hops onto them while wandering and carves on from there.
struct StripCase
{
    const char* name;
    int kind;
    std::vector<int> paths;
    const char* byLevel; // T the maze goes on beyond the paths through a tunnel, H by hopping
};

void PrintTo(const StripCase& c, std::ostream* os)
{
    *os << c.name;
}

class StripUnderPaths : public testing::TestWithParam<StripCase>
{
};

TEST_P(StripUnderPaths, TunnelsByLevel)
{
    const StripCase& c = GetParam();
    for (int level = 1; level <= 6; ++level) {
        Harness h(200, 70, 3);
        const TunnelMazeRequest r{c.kind, false, level, 1, 10, strip(), {}, paths(c.paths)};
        requestTunnelMaze(h, r).when([&h] { return h.f.mode == Mode::EndPoints; });
        ASSERT_EQ(h.run(200'000), Harness::Outcome::ScriptDone) << "level " << level;
        const MazeReport report = checkSavedTunnelMaze(h, r);
        EXPECT_EQ(report.tunnels, c.byLevel[level - 1] == 'T' ? 1 : 0)
            << "level " << level << ": " << report.describe().toStdString();
        // The paths are mazes of their own, which the new maze joins only by carving off them.
        EXPECT_FALSE(report.faults.join(' ').contains(QLatin1String("tunnel")))
            << "level " << level << ": " << report.describe().toStdString();
    }
}

const StripCase stripCases[] = {
    {"ThreeDUnderOnePath", MazeType::Maze3d, {71}, "TTTTTT"},
    {"ThreeDUnderTwoPathsSideBySide", MazeType::Maze3d, {71, 81}, "HHTTTT"},
    {"PipeUnderOnePath", MazeType::Pipe3d, {91}, "TTTTTT"},
};

INSTANTIATE_TEST_SUITE_P(Pictures, StripUnderPaths, testing::ValuesIn(stripCases),
                         [](const testing::TestParamInfo<StripCase>& p) { return std::string(p.param.name); });

// What the dive paints along the strip's middle row: the crossed path keeps its colour and the
// gaps beside it stay free; with long underpasses a side line fills the near gap pixel at each
// end. Columns: the gap before the approach square, the two gap pixels on each side of the path.
struct DiveCase
{
    const char* name;
    int kind;
    bool longTunnels;
    std::vector<int> paths;
    std::vector<std::pair<int, Colour>> row;
};

void PrintTo(const DiveCase& c, std::ostream* os)
{
    *os << c.name;
}

class Dive : public testing::TestWithParam<DiveCase>
{
};

TEST_P(Dive, PaintsAroundTheCrossedPath)
{
    const DiveCase& c = GetParam();
    Harness h(200, 70, 3);
    const TunnelMazeRequest r{c.kind, c.longTunnels, 4, 1, 10, strip(c.kind == MazeType::Pipe3d ? 10 : 0),
                              {},     paths(c.paths)};
    requestTunnelMaze(h, r).when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(200'000), Harness::Outcome::ScriptDone);
    const QImage maze = h.picture(QStringLiteral("drawing3.bmp"));
    for (const auto& [x, colour] : c.row)
        EXPECT_EQ(at(maze, x, 35), colour) << "x " << x;
    EXPECT_EQ(checkSavedTunnelMaze(h, r).tunnels, 1);
}

const DiveCase diveCases[] = {
    // Head 51, approach 61, path 71, landing 81, then 91: all joined but the path.
    {"ThreeD",
     MazeType::Maze3d,
     false,
     {71},
     {{60, white}, {68, white}, {69, navy}, {70, navy}, {71, white}, {79, navy}, {80, navy}, {81, white}, {90, white}}},
    {"ThreeDUnderTwoPaths",
     MazeType::Maze3d,
     false,
     {71, 81},
     {{68, white}, {69, navy}, {79, navy}, {89, navy}, {90, navy}, {91, white}, {100, white}}},
    // Pipes: head 71, approach connector 81, path cell 91, landing connector 101, then cell 111.
    {"PipeShort",
     MazeType::Pipe3d,
     false,
     {91},
     {{80, white}, {88, white}, {89, navy}, {90, navy}, {99, navy}, {100, navy}, {101, white}, {110, white}}},
    {"PipeLong",
     MazeType::Pipe3d,
     true,
     {91},
     {{80, white}, {88, white}, {89, white}, {90, navy}, {99, navy}, {100, white}, {101, white}, {110, white}}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, Dive, testing::ValuesIn(diveCases),
                         [](const testing::TestParamInfo<DiveCase>& p) { return std::string(p.param.name); });

// A white blob over the left part of the square after the landing: the dive's own pixel rule
// would take it for another path and paint on under it, but the drawing ends where the
// underpass test landed.
TEST(DiveLanding, EndsWhereTheUnderpassTestLanded)
{
    Harness h(200, 70, 3);
    const TunnelMazeRequest r{MazeType::Maze3d,
                              false,
                              4,
                              1,
                              10,
                              [](Surface& s) {
                                  strip()(s);
                                  s.fillbox(110, 30, 189, 39, yellow);
                              },
                              {},
                              [](Surface& s) {
                                  paths({71})(s);
                                  s.fillbox(101, 31, 104, 38, white);
                              }};
    requestTunnelMaze(h, r).when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(200'000), Harness::Outcome::ScriptDone);
    const QImage maze = h.picture(QStringLiteral("drawing3.bmp"));
    EXPECT_EQ(at(maze, 81, 35), white);
    EXPECT_EQ(at(maze, 98, 35), white);
    EXPECT_EQ(at(maze, 99, 35), navy);
    EXPECT_EQ(at(maze, 100, 35), navy);
    EXPECT_EQ(at(maze, 106, 35), navy);
}

// A refused dive (the path ahead is a square joined to nothing): with normal paths the head
// wanders at once; with large paths it first tries the codes 1 to 5 from the same square.
TEST(RefusedDive, LargePathsWatchTheSquareFirst)
{
    for (const int pathsize : {1, 2}) {
        Harness h(200, 70, 3);
        const TunnelMazeRequest r{MazeType::Maze3d,
                                  false,
                                  4,
                                  pathsize,
                                  10,
                                  strip(),
                                  {},
                                  [](Surface& s) { s.fillbox(71, 31, 78, 38, white); }};
        std::vector<int> counts;
        int markx = 0, marky = 0;
        requestTunnelMaze(h, r);
        h.when([&] {
            if (h.f.mode == Mode::Making && h.f.upwatch == 1 && (counts.empty() || counts.back() != h.f.upwatchcount)) {
                counts.push_back(h.f.upwatchcount);
                markx = h.f.markx;
                marky = h.f.marky;
            }
            return h.f.mode == Mode::EndPoints;
        });
        ASSERT_EQ(h.run(200'000), Harness::Outcome::ScriptDone);
        if (pathsize == 1) {
            EXPECT_TRUE(counts.empty());
            continue;
        }
        ASSERT_GE(counts.size(), 6u);
        EXPECT_EQ(std::vector<int>(counts.begin(), counts.begin() + 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(markx, 51);
        EXPECT_EQ(marky, 31);
    }
}

// A pipe that runs from one region into another takes the new region's passage colour from the
// square between the cells on.
TEST(PipeRecolouring, EachRegionKeepsItsPassageColour)
{
    constexpr Colour black = 0x000000, red = 0x0000FF;
    Harness h(200, 70, 3);
    const TunnelMazeRequest r{MazeType::Pipe3d,
                              false,
                              4,
                              1,
                              10,
                              [](Surface& s) {
                                  s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
                                  s.fillbox(10, 30, 99, 39, navy);
                                  s.fillbox(100, 30, 189, 39, black);
                              },
                              [](Form& f) { f.maze(1) = red; }};
    requestTunnelMaze(h, r).when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(200'000), Harness::Outcome::ScriptDone);
    const QImage maze = h.picture(QStringLiteral("drawing3.bmp"));
    for (int x = 11; x < 180; x += 10)
        EXPECT_EQ(at(maze, x, 35), x < 100 ? white : red) << "square at " << x;
}

// A head on cell (i, j) of a small painted map at wall size 10, while making.
struct HeadOnMap
{
    HeadOnMap(int mazetype, const QStringList& map, int i, int j, int backok) : h(200, 120)
    {
        h.beginPalette();
        f.mazetype = mazetype;
        f.cellw = 10;
        f.cellh = 10;
        f.imported = 1;
        f.backok = backok;
        f.surface.setPersistent(true);
        paintMap(f.surface, 10, map, {f.color(2), f.maze(1), f.color(15)});
        f.cellx1 = 11 + 10 * i;
        f.celly1 = 11 + 10 * j;
        f.cellx2 = f.cellx1 + 7;
        f.celly2 = f.celly1 + 7;
    }
    // Moving right: the step and the leading edge.
    void right()
    {
        f.movecode = MoveCode::Right;
        f.movedx = 10;
        f.movedy = 0;
        f.edgex = int(f.cellx2);
        f.edgey = int(f.celly1);
    }

    Harness h;
    Form& f = h.f;
};

// Three sides of the head at (4, 2) closed by border cells, one or two wall sizes out: a carving
// pipe head turns wanderer either way, a 3d-maze head only at one wall size; two closed sides
// leave it carving. A pipe side closed at either reach is closed: the way on needs both.
TEST(HemmedIn, PipesLookTwoWallSizesOut)
{
    const QString free = QStringLiteral(". . . . . . . . ."), none;
    const QStringList near = {free, none, ". . . . X . . . .", none, ". . . X # X . . .", none, free, none, free};
    const QStringList far = {". . . . X . . . .", none, free, none, ". . X . # . X . .", none, free, none, free};
    const QStringList twoFar = {free, none, free, none, ". . X . # . X . .", none, free, none, free};
    // Closed at one wall size on the right and below, at two on the left and below; the way back
    // up is open.
    const QStringList eitherReach = {
        ". . . . # . . . .", //
        "        |",         //
        ". . . . # . . . .", //
        "        |",         //
        ". . X . # X # . .", //
        none,                //
        ". . . . X . . . .", //
        none,                //
        ". . . . X . . . .", //
    };
    const struct
    {
        const char* name;
        int mazetype;
        QStringList map;
        int backok;
    } cases[] = {
        {"PipeNear", 1, near, -1},
        {"ThreeDNear", 2, near, -1},
        {"PipeFar", 1, far, -1},
        {"ThreeDFar", 2, far, 1},
        {"PipeTwoFar", 1, twoFar, 1},
        {"PipeEitherReach", 1, eitherReach, -1},
        {"ThreeDEitherReach", 2, eitherReach, 1},
    };
    for (const auto& c : cases) {
        HeadOnMap m(c.mazetype, c.map, 4, 2, 1);
        m.f.generator.hemmedIn();
        EXPECT_EQ(m.f.backok, c.backok) << c.name;
    }
}

// A wandering pipe head facing right from (2, 1): free ground at the connector and the cell
// ahead lets it carve again, but only when both squares, grown by one pixel, hold nothing else.
TEST(PipeWanderTest, BothSquaresAheadMustBeFree)
{
    const struct
    {
        const char* name;
        int speckAt; // a border pixel in the middle of this cell of row 1, or -1
        int backok;
    } cases[] = {
        {"Free", -1, 1},
        {"SpeckInTheConnector", 3, -1},
        {"SpeckInTheCell", 4, -1},
    };
    for (const auto& c : cases) {
        HeadOnMap m(1, {". . . . . . .", "", ". #-# . . . .", "", ". . . . . . ."}, 2, 1, -1);
        m.right();
        if (c.speckAt >= 0)
            m.f.surface.pset(11 + 10 * c.speckAt + 3, 24, m.f.color(15));
        bool moveOn = false;
        m.f.generator.pipeWanderTest(moveOn);
        EXPECT_EQ(m.f.backok, c.backok) << c.name;
        EXPECT_TRUE(moveOn) << c.name;
    }
}

} // namespace
