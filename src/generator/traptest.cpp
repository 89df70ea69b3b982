#include "turnhelpers.h"

#include <array>

namespace {

// The four sides in the order they are examined: left, right, up, down.
struct Side
{
    int dx, dy;
};
constexpr Side sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

} // namespace

// A carving head whose four neighbours are all closed to carving is finished off and wanders.
void Generator::notrap1()
{
    const int x1 = f.cellx1, y1 = f.celly1, x2 = f.cellx2, y2 = f.celly2;
    const int w = f.cellw, h = f.cellh;
    auto P = [this](int x, int y) { return f.surface.point(x, y); };

    if (f.mazetype == MazeType::Pipe3d) {
        // Pipe mazes: a far cell that is already maze does not close a side by itself; only a
        // painted or border connector does.
        int closed = 0;
        for (const Side& s : sides) {
            const uint8_t far = f.classesOf(P(x1 + 2 * s.dx * w, y1 + 2 * s.dy * h));
            const uint8_t connector = f.classesOf(P(x1 + s.dx * w, y1 + s.dy * h));
            if (!(far & (ColourClassTable::Maze | ColourClassTable::Background)) ||
                (connector & (ColourClassTable::Maze | ColourClassTable::Border)))
                ++closed;
        }
        if (closed == 4)
            f.backok = -1;
        return;
    }
    if (f.backok != 1)
        return;

    // The pixel just outside the head on each side.
    const int besideX[] = {x1 - 1, x2 + 1, x1, x1};
    const int besideY[] = {y1, y1, y1 - 1, y2 + 1};

    // 3-d mazes: a flanking maze cell beside the neighbour that no passage leads into closes the
    // side. For the first and the second flanking cell of each side: its corner pixel, then the
    // two pixels a passage into it would cross. Made only for a 3-d maze: a turn of the others
    // would pay for it all the same.
    struct Probe
    {
        int x, y;
    };
    using Flank = std::array<std::array<Probe, 3>, 2>;
    const auto flank = [&](int k) -> Flank {
        switch (k) {
        case 0:
            return {{{{{x1 - w, y1 - h}, {x1 - w - 1, y1 - h}, {x2 - w + 1, y1 - h}}},
                     {{{x1 - w, y2 + h}, {x1 - w - 1, y2 + h}, {x2 - w + 1, y2 + h}}}}};
        case 1:
            return {{{{{x2 + w, y1 - h}, {x1 + w - 1, y1 - h}, {x2 + w + 1, y1 - h}}},
                     {{{x2 + w, y2 + h}, {x1 + w - 1, y2 + h}, {x2 + w + 1, y2 + h}}}}};
        case 2:
            return {{{{{x1 - w, y1 - h}, {x1 - w, y1 - h - 1}, {x1 - w, y2 - h + 1}}},
                     {{{x2 + w, y1 - h}, {x2 + w, y1 - h - 1}, {x2 + w, y2 - h + 1}}}}};
        default:
            return {{{{{x1 - w, y2 + h}, {x1 - w, y1 + h - 1}, {x1 - w, y2 + h + 1}}},
                     {{{x2 + w, y2 + h}, {x2 + w, y1 + h - 1}, {x2 + w, y2 + h + 1}}}}};
        }
    };

    f.hitflag = 0;
    for (int k = 0; k < 4; ++k) {
        const Side& s = sides[k];
        const int nx1 = x1 + s.dx * w, ny1 = y1 + s.dy * h, nx2 = x2 + s.dx * w, ny2 = y2 + s.dy * h;
        bool closed = !freeSquare(nx1 - 1, ny1 - 1, nx2 + 1, ny2 + 1);
        if (!closed) {
            const Colour beside = P(besideX[k], besideY[k]);
            closed = f.isMaze(beside) || f.isBorder(beside);
        }
        if (!closed && f.mazetype == MazeType::Maze3d) {
            // On the right side a border beside the flanking cell counts as a connection too.
            const bool rightSide = k == 1;
            auto connects = [&](Colour c) { return f.isMaze(c) || (rightSide && f.isBorder(c)); };
            for (const auto& cell : flank(k)) {
                if (f.isMaze(P(cell[0].x, cell[0].y)) && !connects(P(cell[1].x, cell[1].y)) &&
                    !connects(P(cell[2].x, cell[2].y))) {
                    closed = true;
                    break;
                }
            }
        }
        if (closed)
            f.hitflag += 1;
    }
    if (f.hitflag > 3) {
        paintHead(f.mazecolor);
        f.backok = -1;
    }
}
