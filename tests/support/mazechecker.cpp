/*
 * Judges a finished maze from two pictures alone: the one it grew on and the finished one. Checker
 * first finds the cell grid from where passage pixels gather. It then marks each cell of both
 * pictures as free or passage and tests every changed pixel against the grid. Two disjoint-set
 * forests follow: one joins cells into regions through gaps open in the base picture, the other
 * joins passage cells through passage gaps and, for tunnel mazes, through the underpasses
 * readTunnels finds. Faults are kept as text, at most three places per kind, and the counts go
 * into the MazeReport.
 */
#include "mazechecker.h"

#include "tunnelreader.h"

#include "form/form.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_set>

MazeColours MazeColours::of(const Form& f)
{
    MazeColours c;
    // Sixteen background and sixteen maze colours, then backextra as a seventeenth background
    // colour.
    for (int k = 1; k <= 16; ++k) {
        c.background.push_back(f.back(k));
        c.maze.push_back(f.maze(k));
    }
    c.background.push_back(f.backextra);
    return c;
}

QString MazeReport::describe() const
{
    QString text = QStringLiteral("%1 cells, %2 corridors, %3 tunnels, %4 trees in %5 regions")
                       .arg(cells)
                       .arg(corridors)
                       .arg(tunnels)
                       .arg(trees)
                       .arg(regions);
    for (const QString& fault : faults)
        text += QStringLiteral("\n  ") + fault;
    return text;
}

namespace {

class Picture
{
public:
    // Converting to RGB32 lets each scan line be read as QRgb values; at masks off the alpha byte.
    explicit Picture(const QImage& image) : img(image.convertToFormat(QImage::Format_RGB32)) {}
    int width() const { return img.width(); }
    int height() const { return img.height(); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < img.width() && y < img.height(); }
    Colour at(int x, int y) const
    {
        return inside(x, y) ? fromQRgb(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] & 0xFFFFFFu) : -1;
    }

private:
    QImage img;
};

// Union-find over cell indices. unite returns false when both are already in one set, which the
// callers take as a loop.
struct DisjointSets
{
    explicit DisjointSets(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), size_t(0)); }
    size_t find(size_t a)
    {
        while (parent[a] != a)
            a = parent[a] = parent[parent[a]];
        return a;
    }
    bool unite(size_t a, size_t b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return false;
        parent[b] = a;
        return true;
    }
    std::vector<size_t> parent;
};

int positiveMod(int a, int m)
{
    // C++ % keeps the dividend's sign, so -3 % 10 is -3; this gives 7.
    return ((a % m) + m) % m;
}

enum class Kind
{
    Regular,
    ThreeD,
    Pipe
};

class Checker
{
public:
    Checker(const QImage& base, const QImage& finished, int wallSize, const MazeColours& colours,
            Kind mazeKind = Kind::Regular, bool longTunnels = false)
        : before(base), after(finished), w(wallSize), background(colours.background.begin(), colours.background.end()),
          maze(colours.maze.begin(), colours.maze.end()), kind(mazeKind), sideLines(longTunnels)
    {}

    MazeReport run();

private:
    bool isBackground(Colour c) const { return background.count(c) != 0; }
    bool isMaze(Colour c) const { return maze.count(c) != 0; }
    void fault(const QString& what, int x, int y);

    // Cells by column and row; a cell's square starts at (ox + i·w, oy + j·w).
    int squareX(int i) const { return ox + i * w; }
    int squareY(int j) const { return oy + j * w; }
    size_t index(int i, int j) const { return size_t(j) * size_t(cols) + size_t(i); }
    template <typename Test> bool all(const Picture& p, int x1, int y1, int x2, int y2, Test test) const
    {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (!p.inside(x, y) || !test(p.at(x, y)))
                    return false;
        return true;
    }
    // Free as the program means it: the square grown by one pixel is all background, no passage.
    bool freeCell(const Picture& p, int i, int j) const
    {
        // all fails off the picture, so a cell whose grown square leaves the picture is never
        // free.
        return all(p, squareX(i) - 1, squareY(j) - 1, squareX(i) + w - 2, squareY(j) + w - 2,
                   [this](Colour c) { return isBackground(c) && !isMaze(c); });
    }
    bool passageSquare(const Picture& p, int i, int j) const
    {
        return all(p, squareX(i), squareY(j), squareX(i) + w - 3, squareY(j) + w - 3,
                   [this](Colour c) { return isMaze(c); });
    }
    // The gap right of cell (i, j) when across, below it otherwise; all passage or all test.
    template <typename Test> bool gapAll(const Picture& p, int i, int j, bool across, Test test) const
    {
        if (across)
            return all(p, squareX(i) + w - 2, squareY(j), squareX(i) + w - 1, squareY(j) + w - 3, test);
        return all(p, squareX(i), squareY(j) + w - 2, squareX(i) + w - 3, squareY(j) + w - 1, test);
    }

    // Long underpasses paint the gap line beside a square of the tunnel: the whole line, beside a
    // square of the maze. u (v) is the column (row) of the pixel within its grid step.
    bool sideLine(int i, int j, bool across, int offset) const
    {
        // offset is w − 2 or w − 1, the two gap lines. The nearer line (w − 2) lies beside cell
        // (i, j), the farther one beside the next cell, and that cell's square must be passage.
        const bool nearFirst = offset == w - 2;
        const int si = across && !nearFirst ? i + 1 : i, sj = !across && !nearFirst ? j + 1 : j;
        if (si >= cols || sj >= rows || !passageSquare(after, si, sj))
            return false;
        const auto isPassage = [this](Colour c) { return isMaze(c); };
        if (across) {
            const int x = squareX(i) + offset;
            return all(after, x, squareY(j), x, squareY(j) + w - 3, isPassage);
        }
        const int y = squareY(j) + offset;
        return all(after, squareX(i), y, squareX(i) + w - 3, y, isPassage);
    }

    Picture before, after;
    int w;
    std::unordered_set<Colour> background, maze;
    Kind kind;
    bool sideLines;
    int ox = 0, oy = 0, cols = 0, rows = 0;
    std::map<QString, int> faultCounts;
    MazeReport report;
};

void Checker::fault(const QString& what, int x, int y)
{
    // A few places of each kind are enough to find the fault.
    if (++faultCounts[what] <= 3)
        report.faults << QStringLiteral("%1 at (%2, %3)").arg(what).arg(x).arg(y);
}

MazeReport Checker::run()
{
    // With w below 3 a square has no pixels.
    if (before.width() != after.width() || before.height() != after.height() || w < 3) {
        report.faults << QStringLiteral("pictures of different sizes or a wall size below 3");
        return report;
    }
    // Squares are w - 2 pixels wide and gaps 2: the two neighbouring columns (and rows) of the
    // grid that hold the fewest passage pixels are the gaps, which only corridors cross.
    std::vector<long> columns(size_t(w), 0), rowsSeen(size_t(w), 0);
    long passage = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (isMaze(after.at(x, y))) {
                ++columns[size_t(x % w)];
                ++rowsSeen[size_t(y % w)];
                ++passage;
            }
    if (passage == 0) {
        report.faults << QStringLiteral("no passage at all");
        return report;
    }
    // Finds the pair of neighbouring grid columns with the fewest passage pixels and puts the
    // square just after them. With w = 10 and gaps at 8 and 9, best is 8 and the square starts at
    // (8 + 2) % 10 = 0. Strict < keeps the first of equal pairs.
    auto squareStart = [this](const std::vector<long>& counts) {
        int best = 0;
        for (int u = 1; u < w; ++u)
            if (counts[size_t(u)] + counts[size_t((u + 1) % w)] < counts[size_t(best)] + counts[size_t((best + 1) % w)])
                best = u;
        return (best + 2) % w;
    };
    ox = squareStart(columns);
    oy = squareStart(rowsSeen);
    // Columns and rows whose square grown by one pixel lies on the picture.
    cols = (after.width() - ox + 1) / w;
    rows = (after.height() - oy + 1) / w;
    if (cols <= 0 || rows <= 0) {
        report.faults << QStringLiteral("no whole cell on the picture");
        return report;
    }

    std::vector<char> freeBefore(size_t(cols * rows)), mazeBefore(size_t(cols * rows)), cell(size_t(cols * rows));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            freeBefore[index(i, j)] = freeCell(before, i, j);
            mazeBefore[index(i, j)] = passageSquare(before, i, j);
            cell[index(i, j)] = passageSquare(after, i, j);
        }
    auto cellAt = [&](int i, int j) { return i >= 0 && j >= 0 && i < cols && j < rows && cell[index(i, j)]; };
    // Cells the maze could take: free in the base picture or already passage there. The bounds
    // test must come first, since i and j can be -1 or past the grid.
    auto grownOn = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < cols && j < rows && (freeBefore[index(i, j)] || mazeBefore[index(i, j)]);
    };

    // Every changed pixel: passage painted on background, in a square of a free cell or in the gap
    // between two such squares.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const Colour was = before.at(x, y), now = after.at(x, y);
            if (was == now)
                continue;
            if (!isMaze(now))
                fault(QStringLiteral("painted in a colour that is no passage"), x, y);
            if (!isBackground(was))
                fault(QStringLiteral("painted over something that was not background"), x, y);
            // u and v are the pixel's place within its grid step; the subtraction leaves a whole
            // multiple of w, so i and j are exact even left of the grid. With ox 3, w 10 and x 1,
            // u is 8 and i is -1.
            const int u = positiveMod(x - ox, w), v = positiveMod(y - oy, w);
            const int i = (x - ox - u) / w, j = (y - oy - v) / w;
            const bool inSquareX = u <= w - 3, inSquareY = v <= w - 3;
            if (inSquareX && inSquareY) {
                if (!grownOn(i, j) || !freeBefore[index(i, j)])
                    fault(QStringLiteral("painted in the square of a cell that was not free"), x, y);
                else if (!cell[index(i, j)])
                    fault(QStringLiteral("square partly painted"), x, y);
            } else if (inSquareY || inSquareX) {
                // A pixel in the square's rows but a gap column lies in the gap to the right, so
                // the neighbour is (i + 1, j); otherwise it is below, (i, j + 1).
                const int i2 = inSquareY ? i + 1 : i, j2 = inSquareY ? j : j + 1;
                const bool joins = grownOn(i, j) && grownOn(i2, j2) && cellAt(i, j) && cellAt(i2, j2) &&
                                   gapAll(after, i, j, inSquareY, [this](Colour c) { return isMaze(c); });
                // A gap pixel that joins no two cells is accepted only as part of a long
                // underpass's side line.
                if (!joins && !(sideLines && sideLine(i, j, inSquareY, inSquareY ? u : v)))
                    fault(QStringLiteral("painted in a gap that does not join two cells of the maze"), x, y);
            } else {
                // Both u and v fall in a gap, so the pixel lies where four cells' gaps meet.
                fault(QStringLiteral("painted in the corner between four cells"), x, y);
            }
        }

    // Pipes: the cells lie on the parity of the grid that holds the most passage squares; the
    // squares between four cells are never painted.
    int pi = 0, pj = 0;
    if (kind == Kind::Pipe) {
        // Passage squares counted by column and row parity; ties keep the earlier pair, starting
        // from (0, 0).
        int counts[2][2] = {};
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i)
                counts[i % 2][j % 2] += cell[index(i, j)];
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                if (counts[a][b] > counts[pi][pj]) {
                    pi = a;
                    pj = b;
                }
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i)
                if (i % 2 != pi && j % 2 != pj && cell[index(i, j)])
                    fault(QStringLiteral("passage between four pipe cells"), squareX(i), squareY(j));
    }

    // Nothing free is left: in a 3d-maze a cell no side can join may stay free.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            if ((kind == Kind::Regular || (kind == Kind::Pipe && i % 2 == pi && j % 2 == pj)) && freeCell(after, i, j))
                fault(QStringLiteral("free cell left"), squareX(i), squareY(j));

    // Regions of the picture the maze grew on: cells it could hold, joined by background gaps.
    DisjointSets regions(size_t(cols * rows)), trees(size_t(cols * rows));
    // A gap is open when it is all free background or all passage in the base picture.
    auto gapOpen = [&](int i, int j, bool across) {
        return gapAll(before, i, j, across, [this](Colour c) { return isBackground(c) && !isMaze(c); }) ||
               gapAll(before, i, j, across, [this](Colour c) { return isMaze(c); });
    };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            if (!grownOn(i, j))
                continue;
            // Only the right and lower neighbours are joined, so each pair of cells is tested
            // once.
            if (grownOn(i + 1, j) && gapOpen(i, j, true))
                regions.unite(index(i, j), index(i + 1, j));
            if (grownOn(i, j + 1) && gapOpen(i, j, false))
                regions.unite(index(i, j), index(i, j + 1));
        }

    // The maze: cells joined by passage gaps, with every gap either passage or untouched.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            if (!cell[index(i, j)])
                continue;
            ++report.cells;
            for (const bool across : {true, false}) {
                const int i2 = across ? i + 1 : i, j2 = across ? j : j + 1;
                if (!cellAt(i2, j2))
                    continue;
                // A gap only partly passage is skipped here; the changed-pixel pass above reports
                // it.
                if (!gapAll(after, i, j, across, [this](Colour c) { return isMaze(c); }))
                    continue;
                ++report.corridors;
                // The two cells are already joined, so this corridor closes a loop.
                if (!trees.unite(index(i, j), index(i2, j2)))
                    fault(QStringLiteral("corridors form a loop"), squareX(i), squareY(j));
            }
        }

    // Underpasses join the trees further; each is read from both ends and joins once.
    if (kind != Kind::Regular) {
        const TunnelGrid grid{cols, rows, [&](int i, int j) { return cell[index(i, j)] != 0; },
                              [&](int i, int j, bool across) {
                                  return gapAll(after, i, j, across, [this](Colour c) { return isMaze(c); });
                              }};
        QStringList tunnelFaults;
        for (const Tunnel& t : readTunnels(grid, &tunnelFaults)) {
            // Each underpass is listed from both ends; only the copy from the lower cell index is
            // counted, so each is counted once.
            if (t.from > t.to)
                continue;
            ++report.tunnels;
            if (!trees.unite(size_t(t.from), size_t(t.to)))
                fault(QStringLiteral("a tunnel closes a loop"), squareX(t.from % cols), squareY(t.from / cols));
        }
        // The reader's own faults are added as they come, without the three-per-kind limit.
        report.faults << tunnelFaults;
    }

    // One tree per region that holds maze.
    std::map<size_t, std::unordered_set<size_t>> treesByRegion;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            if (cell[index(i, j)]) {
                // Such cells are left out of every region's group.
                if (!grownOn(i, j)) {
                    fault(QStringLiteral("passage cell outside every region"), squareX(i), squareY(j));
                    continue;
                }
                // Each region root gathers the distinct tree roots of its passage cells; more than
                // one root means a split maze.
                treesByRegion[regions.find(index(i, j))].insert(trees.find(index(i, j)));
            }
    report.regions = int(treesByRegion.size());
    for (const auto& [region, roots] : treesByRegion) {
        report.trees += int(roots.size());
        if (roots.size() > 1) {
            // The region key is a cell index, decoded back to its column and row.
            const int i = int(region % size_t(cols)), j = int(region / size_t(cols));
            fault(QStringLiteral("region split into %1 separate mazes").arg(roots.size()), squareX(i), squareY(j));
        }
    }
    return report;
}

} // namespace

MazeReport checkRegularMaze(const QImage& base, const QImage& finished, int wallSize, const MazeColours& colours)
{
    return Checker(base, finished, wallSize, colours).run();
}

MazeReport checkTunnelMaze(const QImage& base, const QImage& finished, int wallSize, TunnelKind kind, bool longTunnels,
                           const MazeColours& colours)
{
    return Checker(base, finished, wallSize, colours, kind == TunnelKind::Pipe ? Kind::Pipe : Kind::ThreeD, longTunnels)
        .run();
}
