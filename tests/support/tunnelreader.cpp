/*
 * Reads a maze's tunnels from a grid of squares using only what a picture shows. Reader answers
 * questions about the grid: whether a square is on the maze, whether a corridor joins two
 * neighbours, whether a square is walled across a direction, and whether it is a tunnel mouth;
 * follow walks square by square from a mouth until it lands. readTunnels visits every square on
 * the maze and tries both directions of each axis. It accepts a tunnel only when following back
 * from the landing returns to the mouth, and collects faults for mouths that fail.
 */
#include "tunnelreader.h"

namespace {

struct Reader
{
    const TunnelGrid& g;

    bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < g.cols && j < g.rows; }
    bool on(int i, int j) const { return inside(i, j) && g.onMaze(i, j); }
    // A corridor between two neighbouring squares, in any direction.
    bool corridor(int i, int j, int dx, int dy) const
    {
        const int i2 = i + dx, j2 = j + dy;
        if (!on(i, j) || !on(i2, j2))
            return false;
        if (dx != 0)
            return g.joined(std::min(i, i2), j, true);
        return g.joined(i, std::min(j, j2), false);
    }
    bool walledAcross(int i, int j, int dx, int dy) const
    {
        // Swapping dx and dy gives the crosswise direction: for (1, 0) it checks (0, 1) and (0,
        // -1), the squares below and above.
        return !corridor(i, j, dy, dx) && !corridor(i, j, -dy, -dx);
    }
    bool isMouth(int i, int j, int dx, int dy) const
    {
        // Both squares are on the maze, they are not joined ahead, and no corridor leaves the
        // mouth to either side.
        return on(i, j) && on(i + dx, j + dy) && !corridor(i, j, dx, dy) && walledAcross(i, j, dx, dy);
    }

    enum class End
    {
        Landed,
        OffMaze,
        OffPicture
    };
    // Follows the tunnel from the mouth (i, j); the landing square in (li, lj).
    End follow(int i, int j, int dx, int dy, int& li, int& lj, int& crossed) const
    {
        int count = 1;
        crossed = 0;
        for (int k = 1;; ++k) { // a square further on each time; the picture's edge ends it
            const int si = i + k * dx, sj = j + k * dy;
            if (!inside(si, sj))
                return End::OffPicture;
            if (!on(si, sj))
                return End::OffMaze;
            // A square open across the tunnel is a crossed path above it; the tunnel passes under
            // it and counts it.
            if (!walledAcross(si, sj, dx, dy)) {
                ++crossed;
                continue;
            }
            const bool farWall = !corridor(si, sj, dx, dy), nearWall = !corridor(si, sj, -dx, -dy);
            // count tracks nesting. Example: from 1, a square joined behind but walled ahead
            // raises it to 2; the next square walled behind and open ahead lowers it to 1 and is
            // passed; a second such square brings it to 0 and is the landing. A square walled at
            // both ends leaves count as it is, except at 1, where it becomes the landing.
            count += (farWall ? 1 : 0) - (nearWall ? 1 : 0);
            if (farWall && nearWall && count == 1)
                count = 0;
            if (count < 1) {
                li = si;
                lj = sj;
                return End::Landed;
            }
            // Walled squares that do not end the tunnel are counted in crossed as well.
            ++crossed;
        }
    }
};

} // namespace

std::vector<Tunnel> readTunnels(const TunnelGrid& grid, QStringList* faults)
{
    const Reader r{grid};
    std::vector<Tunnel> tunnels;
    // At most 12 faults are kept, and none are kept when faults is null.
    const auto fault = [faults](const QString& text, int i, int j) {
        if (faults && faults->size() < 12)
            *faults << QStringLiteral("tunnel from square (%1, %2) %3").arg(i).arg(j).arg(text);
    };
    // The tunnel from a mouth, when it passes under something to a landing that leads back.
    const auto read = [&](int i, int j, int dx, int dy, Tunnel& t, QString& why) {
        int li = 0, lj = 0, crossed = 0;
        const Reader::End end = r.follow(i, j, dx, dy, li, lj, crossed);
        if (end != Reader::End::Landed) {
            why = end == Reader::End::OffPicture ? QStringLiteral("runs off the picture")
                                                 : QStringLiteral("runs off the maze");
            return false;
        }
        // Landing on the very next square means nothing lies above the tunnel.
        if (crossed == 0) {
            why = QStringLiteral("passes under nothing");
            return false;
        }
        int bi = 0, bj = 0, back = 0;
        // The landing must itself be a mouth facing back, and following from it must land on (i,
        // j) again, so readings from the two ends agree.
        if (!r.isMouth(li, lj, -dx, -dy) || r.follow(li, lj, -dx, -dy, bi, bj, back) != Reader::End::Landed ||
            bi != i || bj != j) {
            why = QStringLiteral("does not lead back from its landing (%1, %2)").arg(li).arg(lj);
            return false;
        }
        // Cells are numbered row by row: square (3, 2) on 10 columns is cell 23.
        t = {j * grid.cols + i, lj * grid.cols + li, dx, dy, crossed};
        return true;
    };

    // Left, right, up, down: axis 0 uses the first pair and axis 1 the second.
    constexpr int ways[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int j = 0; j < grid.rows; ++j)
        for (int i = 0; i < grid.cols; ++i) {
            if (!r.on(i, j))
                continue;
            // An island between two tunnels is walled on all four sides: only the axis its
            // tunnels run along leads anywhere, both ways.
            const bool island = r.walledAcross(i, j, 1, 0) && r.walledAcross(i, j, 0, 1);
            bool axisFound = false;
            for (int axis = 0; axis < 2; ++axis) {
                Tunnel found[2];
                QString why[2];
                bool ok[2] = {false, false}, mouth[2] = {false, false};
                for (int side = 0; side < 2; ++side) {
                    const int dx = ways[2 * axis + side][0], dy = ways[2 * axis + side][1];
                    mouth[side] = r.isMouth(i, j, dx, dy);
                    if (mouth[side])
                        ok[side] = read(i, j, dx, dy, found[side], why[side]);
                }
                // On an island, an axis whose two sides do not both read as tunnels is skipped
                // without a fault, since the other axis may be the one; a fault is raised below
                // only when neither axis works.
                if (island && !(ok[0] && ok[1]))
                    continue;
                axisFound = axisFound || island;
                // Each tunnel is pushed from both of its ends, because both mouths are visited.
                for (int side = 0; side < 2; ++side) {
                    if (ok[side])
                        tunnels.push_back(found[side]);
                    else if (mouth[side])
                        fault(why[side], i, j);
                }
            }
            if (island && !axisFound)
                fault(QStringLiteral("is an island no tunnel passes through"), i, j);
        }
    return tunnels;
}
