#include "support/solvefixture.h"

#include "surface/form.h"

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
        h.when([&] { return f.mode == 4; }, [&] { after = f.surface.persistentImage(); });
        ASSERT_EQ(runDirect(h, [&] { f.solver.solvingmaze(); }), LoopEnd::ScriptDone) << "seed " << seed;
        EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(computer has solved maze)"));
        EXPECT_TRUE(trailSolvesMaze(solvedPicture(f, before, after))) << "wall " << wall << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(WallSizes, ComputerSolve, testing::Values(5, 6, 10));

} // namespace
