/*
 * Tests the trail checker on a real solve. A fixture paints a maze, starts the solve, keeps the
 * persistent picture from before the solve and captures it again once the form reaches Solved
 * mode. The true picture must pass, and copies carrying one injected fault (a trail pixel on a
 * wall, a gap in the path, a stub into a side cell) must fail. A second test reads a painted maze
 * back through MazeGraph and checks that it covers the whole grid as a tree.
 */
#include "support/solvefixture.h"

#include "form/form.h"

#include <gtest/gtest.h>

namespace {

// The checker itself on a solved fixture: the true picture passes, each kind of fault fails.
struct CheckerFixture
{
    CheckerFixture(int wall) : h(200, 150)
    {
        maze = setUpMaze(h.f, wall, 7);
        setUpSolve(h.f);
        before = h.f.surface.persistentImage();
        // The capture is registered before the solve runs, so the picture is taken during the run
        // at the moment the mode reads Solved.
        h.when([this] { return h.f.mode == Mode::Solved; }, [this] { after = h.f.surface.persistentImage(); });
        runDirect(h, [this] { h.f.solver.solvingmaze(); });
    }
    SolvedPicture solved() const { return solvedPicture(h.f, before, after); }

    Harness h;
    PaintedMaze maze;
    QImage before, after;
};

class TrailChecker : public testing::TestWithParam<int>
{
};

TEST_P(TrailChecker, TellsTheSolutionFromFaults)
{
    CheckerFixture fixture(GetParam());
    // A null picture here means Solved mode was never reached, so the capture never ran.
    ASSERT_FALSE(fixture.after.isNull());
    SolvedPicture solved = fixture.solved();
    ASSERT_TRUE(trailSolvesMaze(solved));

    const QRgb trail = toQRgb(solved.trail);
    std::vector<Colour> passable = mazeColours(fixture.h.f);
    // The trail and finish colours count as passable so that the start and finish squares, painted
    // in those colours in the before picture, are still read as maze cells.
    passable.push_back(solved.trail);
    passable.push_back(solved.finish);
    const MazeGraph graph(solved.before, solved.wall, passable);
    const int start = graph.cellAt(solved.startCorner), finish = graph.cellAt(solved.finishCorner);
    const std::vector<int> path = graph.path(start, finish);
    // Three cells are needed so that the middle cell for the gap test is neither end, and so that
    // path[1] is not the finish.
    ASSERT_GE(path.size(), 3u);

    { // a trail pixel on a wall
        SolvedPicture faulty = solved;
        // Pixel (0, 0) lies before the first square, which starts at wall + 1, so it is wall.
        faulty.after.setPixel(0, 0, trail);
        EXPECT_FALSE(trailSolvesMaze(faulty));
    }
    { // a gap in the middle of the path
        SolvedPicture faulty = solved;
        const QPoint c = graph.centre(path[path.size() / 2]);
        faulty.after.setPixel(c, toQRgb(fixture.h.f.maze(1)));
        EXPECT_FALSE(trailSolvesMaze(faulty));
    }
    { // a stub into a dead end beside the path
        SolvedPicture faulty = solved;
        bool drawn = false;
        for (int cell : path) {
            for (int next : graph.neighbours(cell))
                if (std::find(path.begin(), path.end(), next) == path.end()) {
                    const QPoint a = graph.centre(cell), b = graph.centre(next);
                    // The rectangle spans both centres. The cells are grid neighbours, so it is a
                    // straight strip along one axis, running from the path into the cell off it.
                    for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
                        for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x)
                            faulty.after.setPixel(x, y, trail);
                    drawn = true;
                    break;
                }
            if (drawn)
                break;
        }
        ASSERT_TRUE(drawn);
        EXPECT_FALSE(trailSolvesMaze(faulty));
    }
    { // the finish search: only the farthest cell passes
        const std::vector<int> distance = graph.distances(start);
        // Unreachable cells hold -1 and so never win; ties go to the lowest cell index.
        const int farthest = int(std::max_element(distance.begin(), distance.end()) - distance.begin());
        EXPECT_TRUE(finishIsFarthest(solved.before, solved.wall, passable, solved.startCorner, graph.corner(farthest)));
        // path[1] lies at distance 1 from the start, nearer than the finish, which is at least 2
        // steps away on a path of three or more cells.
        EXPECT_FALSE(finishIsFarthest(solved.before, solved.wall, passable, solved.startCorner, graph.corner(path[1])));
    }
}

// The whole check runs at each wall size, odd and even alike.
INSTANTIATE_TEST_SUITE_P(WallSizes, TrailChecker, testing::Values(5, 6, 10));

// The painter's maze read back by the checker is a tree over the whole grid.
TEST(MazePainter, PaintsAPerfectMazeOverTheGrid)
{
    for (int wall : {5, 6, 10}) {
        Harness h(200, 150);
        const PaintedMaze maze = setUpMaze(h.f, wall, 3);
        const MazeGraph graph(h.f.surface.persistentImage(), wall, mazeColours(h.f));
        const std::vector<int> distance = graph.distances(0);
        // All cells are reachable from cell 0, there is no loop, and there are cols * rows - 1
        // passages: together these say the maze spans the grid as a tree.
        EXPECT_EQ(std::count_if(distance.begin(), distance.end(), [](int d) { return d >= 0; }), maze.cols * maze.rows);
        EXPECT_TRUE(graph.isTree(0));
        EXPECT_EQ(int(maze.passages.size()), maze.cols * maze.rows - 1);
    }
}

} // namespace
