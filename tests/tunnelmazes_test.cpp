#include "support/tunnelmaze.h"

#include "form/form.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour yellow = 0x00FFFF, navy = 0x800000, black = 0x000000, red = 0x0000FF, grey = 0x808080;

struct Fixture
{
    std::string name;
    TunnelMazeRequest request;
    int width, height;
};

void PrintTo(const Fixture& c, std::ostream* os)
{
    *os << c.name;
}

// Every kind, every level, short and long underpasses, at wall sizes 5 and 10: a navy block at
// wall size 5, a navy and a black block side by side with passage colours of their own at 10.
std::vector<Fixture> fixtures()
{
    std::vector<Fixture> all;
    const struct
    {
        const char* name;
        int kind;
        bool longTunnels;
    } kinds[] = {{"ThreeD", MazeType::Maze3d, false},
                 {"PipeShort", MazeType::Pipe3d, false},
                 {"PipeLong", MazeType::Pipe3d, true}};
    for (const auto& kind : kinds)
        for (int level = 1; level <= 6; ++level)
            for (const int wall : {5, 10}) {
                TunnelMazeRequest r{kind.kind, kind.longTunnels, level, 1, wall, {}};
                if (wall == 5) {
                    r.painter = [](Surface& s) {
                        s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
                        s.fillbox(5, 5, s.width() - 6, s.height() - 6, navy);
                    };
                } else {
                    r.painter = [](Surface& s) {
                        s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
                        s.fillbox(10, 10, s.width() / 2 - 1, s.height() - 11, navy);
                        s.fillbox(s.width() / 2, 10, s.width() - 11, s.height() - 11, black);
                    };
                    r.setup = [](Form& f) { f.maze(1) = red; };
                }
                all.push_back(
                    {std::string(kind.name) + "_Level" + std::to_string(level) + "_Wall" + std::to_string(wall), r,
                     wall == 5 ? 150 : 240, wall == 5 ? 110 : 160});
            }
    // Random identical patterns, walked on the pattern canvas by the same underpass rules.
    for (const auto& kind : kinds) {
        TunnelMazeRequest r{kind.kind, kind.longTunnels, 5, 1, 10, all.front().request.painter};
        r.setup = [](Form& f) { f.rndpatmode = 5; };
        all.push_back({std::string(kind.name) + "_RandomPatterns", r, 240, 160});
    }
    return all;
}

class TunnelMaze : public testing::TestWithParam<Fixture>
{
};

// The finished maze passes the checker, and the computer's solve draws its trail from the start
// to the finish through the tunnels.
TEST_P(TunnelMaze, PassesTheCheckerAndIsSolved)
{
    const Fixture& fx = GetParam();
    Harness h(fx.width, fx.height, unsigned(fx.request.level * 7 + fx.request.wall));
    MazeReport report;
    requestTunnelMaze(h, fx.request)
        .when([&h] { return h.f.mode == Mode::EndPoints; },
              [&] {
                  report = checkSavedTunnelMaze(h, fx.request);
                  h.ui.solvemaze.trigger();
              })
        .when([&h] { return h.f.mode == Mode::Solved; });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    EXPECT_EQ(report.trees, report.regions) << report.describe().toStdString();
    EXPECT_GT(report.cells, 10);
    EXPECT_GE(report.tunnels, 1);
    EXPECT_TRUE(trailSolvesMaze(solvedTunnelMaze(h, fx.request)));
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(computer has solved maze)"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TunnelMaze, testing::ValuesIn(fixtures()),
                         [](const testing::TestParamInfo<Fixture>& p) { return p.param.name; });

// Ground that runs off the surface leaves a free cell beyond the finish, in the last column, that
// touches the maze only through the finish; the head never carves on from there.
TEST(GroundToTheEdge, The3dMazeIsFinished)
{
    const struct
    {
        const char* name;
        int level;
        std::function<void(Surface&)> painter;
        std::vector<unsigned> seeds;
    } cases[] = {
        {"BandAcrossTheWholeWidth",
         4,
         [](Surface& s) {
             s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
             s.fillbox(0, 60, s.width() - 1, 180, navy);
         },
         {1, 4, 8}},
        {"FramedOnTheTopAndLeftOnly",
         6,
         [](Surface& s) {
             s.fillbox(0, 0, s.width() - 1, s.height() - 1, navy);
             s.fillbox(0, 0, s.width() - 1, 9, grey);
             s.fillbox(0, 0, 9, s.height() - 1, grey);
         },
         {2, 6}},
    };
    for (const auto& c : cases)
        for (const unsigned seed : c.seeds) {
            Harness h(320, 240, seed);
            const TunnelMazeRequest r{2, false, c.level, 1, 10, c.painter};
            requestTunnelMaze(h, r).when([&h] { return h.f.mode == Mode::EndPoints; });
            ASSERT_EQ(h.run(400'000), Harness::Outcome::ScriptDone) << c.name << ", seed " << seed;
            const MazeReport report = checkSavedTunnelMaze(h, r);
            EXPECT_TRUE(report.ok()) << c.name << ", seed " << seed << ": " << report.describe().toStdString();
        }
}

} // namespace
