#include "trailchecker.h"

#include <algorithm>
#include <deque>
#include <set>

namespace {
Colour pixel(const QImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return -1;
    return fromQRgb(image.pixel(x, y));
}
} // namespace

MazeGraph::MazeGraph(const QImage& image, int wallSize, std::vector<Colour> passableColours)
    : picture(image), wall(wallSize), passable(std::move(passableColours))
{
    cols = 0;
    while (wall + 1 + cols * wall + wall - 3 < picture.width())
        ++cols;
    rows = 0;
    while (wall + 1 + rows * wall + wall - 3 < picture.height())
        ++rows;
    onMaze.assign(size_t(cols) * size_t(rows), 0);
    for (int cell = 0; cell < cols * rows; ++cell) {
        const QPoint c = corner(cell);
        onMaze[size_t(cell)] = passableAt(c.x(), c.y()) ? 1 : 0;
    }
}

bool MazeGraph::passableAt(int x, int y) const
{
    const Colour c = pixel(picture, x, y);
    return std::find(passable.begin(), passable.end(), c) != passable.end();
}

int MazeGraph::cellAt(QPoint p) const
{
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
    return corner(cell) + QPoint(wall / 2 - 1, wall / 2 - 1);
}

bool MazeGraph::joined(int a, int b) const
{
    if (a > b)
        std::swap(a, b);
    if (!onMaze[size_t(a)] || !onMaze[size_t(b)])
        return false;
    const QPoint c = corner(a);
    if (b == a + 1 && (a + 1) % cols != 0)
        return passableAt(c.x() + wall - 2, c.y()) && passableAt(c.x() + wall - 1, c.y());
    if (b == a + cols)
        return passableAt(c.x(), c.y() + wall - 2) && passableAt(c.x(), c.y() + wall - 1);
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
    return out;
}

std::vector<int> MazeGraph::distances(int from) const
{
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
    std::vector<Colour> passable = s.mazeColours;
    passable.push_back(s.trail);
    passable.push_back(s.finish);
    const MazeGraph maze(s.before, s.wall, passable);
    const int start = maze.cellAt(s.startCorner), finish = maze.cellAt(s.finishCorner);
    if (start < 0 || finish < 0)
        return testing::AssertionFailure() << "the start or the finish is not on the maze";

    // Every trail pixel lies on passage.
    std::set<std::pair<int, int>> trail;
    for (int y = 0; y < s.after.height(); ++y)
        for (int x = 0; x < s.after.width(); ++x)
            if (pixel(s.after, x, y) == s.trail) {
                if (!maze.passableAt(x, y))
                    return testing::AssertionFailure() << "trail pixel (" << x << ", " << y << ") off the passages";
                trail.emplace(x, y);
            }

    // The trail joins the start to the finish: along its cells, each segment drawn in full.
    const auto segment = [&](int a, int b) {
        std::vector<std::pair<int, int>> pixels;
        const QPoint p = maze.centre(a), q = maze.centre(b);
        for (int y = std::min(p.y(), q.y()); y <= std::max(p.y(), q.y()); ++y)
            for (int x = std::min(p.x(), q.x()); x <= std::max(p.x(), q.x()); ++x)
                pixels.emplace_back(x, y);
        return pixels;
    };
    const auto drawn = [&](int a, int b) {
        for (const auto& p : segment(a, b))
            if (!trail.count(p))
                return false;
        return true;
    };
    std::deque<int> queue{start};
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

    // Without loops there is one path, and the trail is exactly that path.
    if (maze.isTree(start)) {
        std::set<std::pair<int, int>> expected;
        const QPoint sc = s.startCorner;
        for (int y = sc.y(); y <= sc.y() + s.wall - 3; ++y)
            for (int x = sc.x(); x <= sc.x() + s.wall - 3; ++x)
                expected.emplace(x, y);
        const std::vector<int> cells = maze.path(start, finish);
        for (size_t k = 1; k < cells.size(); ++k)
            for (const auto& p : segment(cells[k - 1], cells[k]))
                expected.insert(p);
        for (const auto& p : expected)
            if (!trail.count(p))
                return testing::AssertionFailure()
                       << "the solution path is not drawn at (" << p.first << ", " << p.second << ")";
        for (const auto& p : trail)
            if (!expected.count(p))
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
    const std::vector<int> distance = maze.distances(start);
    const int farthest = *std::max_element(distance.begin(), distance.end());
    if (distance[size_t(finish)] != farthest)
        return testing::AssertionFailure() << "the finish is " << distance[size_t(finish)]
                                           << " cells from the start, the farthest cell " << farthest;
    return testing::AssertionSuccess();
}
