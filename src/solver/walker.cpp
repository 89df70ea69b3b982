#include "solver.h"

#include "form/form.h"

// The computer's walker: one pixel per pass along the wall on its left, with the head following
// in whole wall sizes.
void Solver::walkerStep()
{
    int x = f.walkx, y = f.walky, dx = f.movedx, dy = f.movedy;
    // A horizontal direction turns down, a vertical one right; a flip turns down into up and
    // right into left.
    const auto turn = [&] {
        dx = dx == 0 ? 1 : 0;
        dy = dy == 0 ? 1 : 0;
    };
    const auto flip = [&] {
        if (dy == 1)
            dy = -1;
        if (dx == 1)
            dx = -1;
    };
    const auto openAround = [&](int px, int py) {
        return passableAt(px, py) && passableAt(px - 1, py) && passableAt(px + 1, py) && passableAt(px, py - 1) &&
               passableAt(px, py + 1);
    };

    x += dx;
    y += dy;
    if (!passableAt(x + dx, y + dy)) {
        turn();
        if (!passableAt(x + dx, y + dy))
            flip();
    }
    // All open around: the wall it followed has ended, so it turns into the opening.
    if (openAround(x, y)) {
        turn();
        if (openAround(x + dx, y + dy))
            flip();
    }
    f.walkx = x;
    f.walky = y;
    f.movedx = dx;
    f.movedy = dy;

    const int cw = f.cellw, ch = f.cellh;
    if (x > f.cellx2) {
        f.cellx1 += cw;
        f.cellx2 += cw;
    }
    if (x < f.cellx1) {
        f.cellx1 -= cw;
        f.cellx2 -= cw;
    }
    if (y > f.celly2) {
        f.celly1 += ch;
        f.celly2 += ch;
    }
    if (y < f.celly1) {
        f.celly1 -= ch;
        f.celly2 -= ch;
    }
}
