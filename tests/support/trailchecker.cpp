/*
 * Reads a maze picture back into a graph of cells and checks solved pictures against it. MazeGraph
 * finds the grid from the picture size and marks a cell as on the maze when its square's top-left
 * pixel has a passable colour. It joins neighbours whose gap pixels are passable and adds the
 * tunnels readTunnels finds. distances, path and isTree are breadth-first searches over
 * neighbours. trailSolvesMaze builds the graph from the picture before solving and tests the after
 * picture's trail pixels against it, while finishIsFarthest tests where the finish was placed.
 */
#include "trailchecker.h"

#include "tunnelreader.h"

#include <algorithm>
#include <deque>
#include <set>

namespace {
Colour pixel(const QImage& image, int x, int y)
{
    // Pixels outside the image answer -1, so callers can probe beside a square without checking
    // bounds.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return -1;
    return fromQRgb(image.pixel(x, y));
}
} // namespace

MazeGraph::MazeGraph(const QImage& image, int wallSize, std::vector<Colour> passableColours, Tunnels kind)
    : picture(image), wall(wallSize), passable(std::move(passableColours))
{
    cols = 0;
    // Counts the columns whose whole square lies inside the picture. With width 60 and wall 10, 11
    // + 10c + 7 < 60 holds for c up to 4, so cols is 5.
    while (wall + 1 + cols * wall + wall - 3 < picture.width())
        ++cols;
    rows = 0;
    while (wall + 1 + rows * wall + wall - 3 < picture.height())
        ++rows;
    onMaze.assign(size_t(cols) * size_t(rows), 0);
    for (int cell = 0; cell < cols * rows; ++cell) {
        const QPoint c = corner(cell);
        // Only the top-left pixel of each square is sampled to decide whether the cell is on the
        // maze.
        onMaze[size_t(cell)] = passableAt(c.x(), c.y()) ? 1 : 0;
    }
    if (kind == Tunnels::None)
        return;
    // The grid's lambdas capture this and are called by readTunnels inside the constructor; across
    // asks about cell + 1, otherwise about cell + cols.
    const TunnelGrid grid{cols, rows, [this](int i, int j) { return onMaze[size_t(j * cols + i)] != 0; },
                          [this](int i, int j, bool across) {
                              const int cell = j * cols + i;
                              return joined(cell, across ? cell + 1 : cell + cols);
                          }};
    for (const Tunnel& t : readTunnels(grid, nullptr))
        tunnels.push_back({t.from, t.to, t.dx, t.dy});
}

int MazeGraph::tunnelEnd(int cell, int dx, int dy) const
{
    // A linear search over the tunnel list, answering -1 when no tunnel leaves the cell in
    // direction (dx, dy).
    for (const TunnelEnd& t : tunnels)
        if (t.from == cell && t.dx == dx && t.dy == dy)
            return t.to;
    return -1;
}

bool MazeGraph::passableAt(int x, int y) const
{
    const Colour c = pixel(picture, x, y);
    return std::find(passable.begin(), passable.end(), c) != passable.end();
}

int MazeGraph::cellAt(QPoint p) const
{
    // Accepts only a point that is exactly the top-left corner of an on-maze cell's square. With
    // wall 10, (31, 21) gives i 2 and j 1 and matches, while (32, 21) gives the same i and j but
    // misses the corner, so the answer is -1. The explicit checks for points above or left of the
    // grid matter because integer division rounds negative values toward zero.
    const int i = (p.x() - wall - 1) / wall, j = (p.y() - wall - 1) / wall;
    if (p.x() < wall + 1 || p.y() < wall + 1 || i >= cols || j >= rows || corner(j * cols + i) != p)
        return -1;
    return onMaze[size_t(j * cols + i)] ? j * cols + i : -1;
}

QPoint MazeGraph::corner(int cell) const
{
    return {wall + 1 + (cell % cols) * wall, wall + 1 + (cell / cols) * wall};
}

QPoint MazeGraph::centre(int cell) const
{
    // With wall 10 the offset is 4, so the square from 11 to 18 has its centre at 15.
    return corner(cell) + QPoint(wall / 2 - 1, wall / 2 - 1);
}

bool MazeGraph::joined(int a, int b) const
{
    // Ordering the pair lets one test cover both directions, with b to the right of a or below it.
    if (a > b)
        std::swap(a, b);
    if (!onMaze[size_t(a)] || !onMaze[size_t(b)])
        return false;
    const QPoint c = corner(a);
    // A right neighbour counts only when a is not in the last column, so cell + 1 cannot wrap to
    // the next row. Both gap pixels on the square's top row must be passable: with corner x 11 and
    // wall 10, that is x 19 and x 20.
    if (b == a + 1 && (a + 1) % cols != 0)
        return passableAt(c.x() + wall - 2, c.y()) && passableAt(c.x() + wall - 1, c.y());
    if (b == a + cols)
        return passableAt(c.x(), c.y() + wall - 2) && passableAt(c.x(), c.y() + wall - 1);
    // Any other pair is not joined, including cells linked by a tunnel; tunnels reach neighbours
    // through the tunnel list instead.
    return false;
}

std::vector<int> MazeGraph::neighbours(int cell) const
{
    std::vector<int> out;
    const int i = cell % cols, j = cell / cols;
    if (i > 0 && joined(cell, cell - 1))
        out.push_back(cell - 1);
    if (i + 1 < cols && joined(cell, cell + 1))
        out.push_back(cell + 1);
    if (j > 0 && joined(cell, cell - cols))
        out.push_back(cell - cols);
    if (j + 1 < rows && joined(cell, cell + cols))
        out.push_back(cell + cols);
    for (const TunnelEnd& t : tunnels)
        if (t.from == cell)
            out.push_back(t.to);
    return out;
}

std::vector<int> MazeGraph::distances(int from) const
{
    // -1 marks every cell not reached from `from`.
    std::vector<int> distance(onMaze.size(), -1);
    std::deque<int> queue{from};
    distance[size_t(from)] = 0;
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        for (int next : neighbours(cell))
            if (distance[size_t(next)] < 0) {
                distance[size_t(next)] = distance[size_t(cell)] + 1;
                queue.push_back(next);
            }
    }
    return distance;
}

std::vector<int> MazeGraph::path(int from, int to) const
{
    // Distances are measured from `to`, so each step from `from` takes a neighbour one step
    // nearer. Where several neighbours qualify, the first in neighbours' order (left, right, up,
    // down, then tunnels) wins.
    const std::vector<int> distance = distances(to);
    if (distance[size_t(from)] < 0)
        return {};
    std::vector<int> cells{from};
    while (cells.back() != to) // each step comes one nearer to the end
        for (int next : neighbours(cells.back()))
            if (distance[size_t(next)] == distance[size_t(cells.back())] - 1) {
                cells.push_back(next);
                break;
            }
    return cells;
}

bool MazeGraph::isTree(int from) const
{
    // Counts only the part reachable from `from`. Each corridor appears in the neighbour lists of
    // both its cells, so halving the total gives the joins. The snake's 12 cells give 22 entries,
    // which is 11 joins and a tree; one more corridor makes 12 joins and no tree.
    const std::vector<int> distance = distances(from);
    int cells = 0, edges = 0;
    for (size_t cell = 0; cell < distance.size(); ++cell)
        if (distance[cell] >= 0) {
            ++cells;
            edges += int(neighbours(int(cell)).size());
        }
    return edges / 2 == cells - 1;
}

testing::AssertionResult trailSolvesMaze(const SolvedPicture& s)
{
    // The trail and finish colours count as passage, so end squares already painted in them stay
    // on the maze.
    std::vector<Colour> passable = s.mazeColours;
    passable.push_back(s.trail);
    passable.push_back(s.finish);
    const MazeGraph maze(s.before, s.wall, passable, s.tunnels);
    const int start = maze.cellAt(s.startCorner), finish = maze.cellAt(s.finishCorner);
    if (start < 0 || finish < 0)
        return testing::AssertionFailure() << "the start or the finish is not on the maze";

    // Every trail pixel lies on passage.
    std::set<std::pair<int, int>> trail;
    // Every trail-coloured pixel of the after picture must be passage in the before picture; all
    // of them are kept for the segment tests.
    for (int y = 0; y < s.after.height(); ++y)
        for (int x = 0; x < s.after.width(); ++x)
            if (pixel(s.after, x, y) == s.trail) {
                if (!maze.passableAt(x, y))
                    return testing::AssertionFailure() << "trail pixel (" << x << ", " << y << ") off the passages";
                trail.emplace(x, y);
            }

    using Pixels = std::vector<std::pair<int, int>>;
    // Fills the inclusive rectangle between p and q, which is a straight line when the points
    // share a row or a column.
    const auto line = [](QPoint p, QPoint q, Pixels& pixels) {
        for (int y = std::min(p.y(), q.y()); y <= std::max(p.y(), q.y()); ++y)
            for (int x = std::min(p.x(), q.x()); x <= std::max(p.x(), q.x()); ++x)
                pixels.emplace_back(x, y);
    };
    // From a cell to the next: centre to centre through a corridor; through an underpass from
    // each centre to the cell's edge on the tunnel's side.
    const int reach = s.tunnels == Tunnels::Long ? 1 : 0;
    // reach lets long tunnels draw one pixel past the square, into the side line paintMap draws
    // with '<' or '>'. Take a tunnel from corner (21, 21) to corner (41, 21) with wall 10: short
    // tunnels give x 25 to 28 and x 41 to 45 on row 25, and long ones give x 25 to 29 and x 40 to
    // 45.
    const auto segment = [&](int a, int b) {
        Pixels pixels;
        const QPoint p = maze.centre(a), q = maze.centre(b);
        if (maze.joined(a, b)) {
            line(p, q, pixels);
            return pixels;
        }
        const QPoint ca = maze.corner(a), cb = maze.corner(b);
        // dx and dy are the signs of the step from a to b, so each edge point lies on the side
        // facing the other cell.
        const int dx = (cb.x() > ca.x()) - (cb.x() < ca.x()), dy = (cb.y() > ca.y()) - (cb.y() < ca.y());
        const auto edge = [&](QPoint corner, QPoint centre, int sx, int sy) {
            const int x = sx < 0 ? corner.x() - reach : sx > 0 ? corner.x() + s.wall - 3 + reach : centre.x();
            const int y = sy < 0 ? corner.y() - reach : sy > 0 ? corner.y() + s.wall - 3 + reach : centre.y();
            return QPoint(x, y);
        };
        line(p, edge(ca, p, dx, dy), pixels);
        line(q, edge(cb, q, -dx, -dy), pixels);
        return pixels;
    };
    // A segment counts as drawn only when every one of its pixels is trail.
    const auto drawn = [&](int a, int b) {
        for (const auto& p : segment(a, b))
            if (!trail.count(p))
                return false;
        return true;
    };

    // The trail joins the start to the finish: along its cells, each segment drawn in full.
    std::deque<int> queue{start};
    // A breadth-first walk from the start that follows only fully drawn segments; reaching the
    // finish this way shows the trail joins the two.
    bool joinsFinish = false;
    std::set<int> seen{start};
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        if (cell == finish)
            joinsFinish = true;
        for (int next : maze.neighbours(cell))
            if (!seen.count(next) && drawn(cell, next)) {
                seen.insert(next);
                queue.push_back(next);
            }
    }
    if (!joinsFinish)
        return testing::AssertionFailure() << "the trail does not join the start to the finish";

    // Without loops there is one path, and the trail is exactly that path; through underpasses
    // it may also reach the edges of the path's own cells.
    if (maze.isTree(start)) {
        // Only in a tree is the solution unique, so with loops only the joining test above
        // applies. expected holds the start square and every segment along the path. within holds
        // each path cell's square widened by reach, and stays empty without tunnels, in which case
        // the trail must match expected exactly.
        std::set<std::pair<int, int>> expected, within;
        const QPoint sc = s.startCorner;
        for (int y = sc.y(); y <= sc.y() + s.wall - 3; ++y)
            for (int x = sc.x(); x <= sc.x() + s.wall - 3; ++x)
                expected.emplace(x, y);
        const std::vector<int> cells = maze.path(start, finish);
        for (size_t k = 0; k < cells.size(); ++k) {
            if (k > 0)
                for (const auto& p : segment(cells[k - 1], cells[k]))
                    expected.insert(p);
            if (s.tunnels == Tunnels::None)
                continue;
            const QPoint c = maze.corner(cells[k]);
            for (int y = c.y() - reach; y <= c.y() + s.wall - 3 + reach; ++y)
                for (int x = c.x() - reach; x <= c.x() + s.wall - 3 + reach; ++x)
                    within.emplace(x, y);
        }
        // Both directions are tested: every expected pixel must be drawn, and every trail pixel
        // must lie in expected or within.
        for (const auto& p : expected)
            if (!trail.count(p))
                return testing::AssertionFailure()
                       << "the solution path is not drawn at (" << p.first << ", " << p.second << ")";
        for (const auto& p : trail)
            if (!expected.count(p) && !within.count(p))
                return testing::AssertionFailure()
                       << "trail pixel (" << p.first << ", " << p.second << ") off the solution path";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult finishIsFarthest(const QImage& picture, int wall, const std::vector<Colour>& passable,
                                          QPoint startCorner, QPoint finishCorner)
{
    const MazeGraph maze(picture, wall, passable);
    const int start = maze.cellAt(startCorner), finish = maze.cellAt(finishCorner);
    if (start < 0 || finish < 0)
        return testing::AssertionFailure() << "the start or the finish is not on the maze";
    // Unreached cells give -1, below the start's 0, so they never set the farthest distance.
    const std::vector<int> distance = maze.distances(start);
    const int farthest = *std::max_element(distance.begin(), distance.end());
    // Ties pass: the finish only has to be as far as the farthest cell, not the only cell that
    // far.
    if (distance[size_t(finish)] != farthest)
        return testing::AssertionFailure() << "the finish is " << distance[size_t(finish)]
                                           << " cells from the start, the farthest cell " << farthest;
    return testing::AssertionSuccess();
}
