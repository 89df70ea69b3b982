#include "generator.h"

#include "form/form.h"

#include <utility>

void Generator::scanRestart()
{
    f.scanx = f.cellw + 1 - f.stepx;
    f.scany = f.cellh + 1 - f.stepy;
}

// One sample of the completion scan: a free cell restarts the scan, so making ends only after a
// whole pass that met none. In a 3-d maze only a free cell that can be joined from a side counts.
void Generator::finishmaking()
{
    const int sx = f.scanx, sy = f.scany, w = f.cellw, h = f.cellh;
    auto P = [this](int x, int y) { return f.surface.point(x, y); };
    auto marked = [this](Colour c) { return f.isMaze(c) || c == f.cursorcolor; };

    const Colour sample = P(sx, sy);
    if (!f.isBackground(sample) || marked(sample))
        return;
    for (int y = sy - 1; y <= sy + h - 2; ++y)
        for (int x = sx - 1; x <= sx + w - 2; ++x) {
            const Colour c = P(x, y);
            if (marked(c) || !f.isBackground(c))
                return;
        }
    if (f.mazetype != MazeType::Maze3d) {
        scanRestart();
        return;
    }

    // Joinability: the side N must be passage and the opposite side O not; the probes decide
    // otherwise only where squares are not of one colour, as in an imported bitmap.
    struct Point
    {
        int x, y;
    };
    struct Joining
    {
        Point n, o, x, c1, c1c, c2, c2c;
        int cross1, cross2; // 0 left, 1 right, 2 above, 3 below
    };
    const Joining sides[] = {
        {{sx, sy + h},
         {sx, sy - h},
         {sx, sy + 2 * h - 1},
         {sx - 1, sy + h},
         {sx - w, sy + h},
         {sx + w - 1, sy + h},
         {sx + w, sy + h},
         0,
         1},
        {{sx, sy - h},
         {sx, sy + h},
         {sx, sy - h - 1},
         {sx - 1, sy - h},
         {sx - w, sy - h},
         {sx + w - 1, sy - h},
         {sx + w, sy - h},
         0,
         1},
        {{sx + w, sy},
         {sx - w, sy},
         {sx + 2 * w - 1, sy},
         {sx + w, sy - 1},
         {sx + w, sy - h},
         {sx + w, sy + h - 1},
         {sx + w, sy + h},
         2,
         3},
        {{sx - w, sy},
         {sx + w, sy},
         {sx - w - 1, sy},
         {sx - w, sy - 1},
         {sx - w, sy - h},
         {sx - w, sy + h - 1},
         {sx - w, sy + h},
         2,
         3},
    };
    const Point cross[4][3][2] = {
        {{{sx - 1, sy}, {sx - w, sy}}, {{sx - w, sy - 1}, {sx - w, sy}}, {{sx - w, sy + h - 1}, {sx - w, sy}}},
        {{{sx + w - 1, sy}, {sx + w, sy}}, {{sx + w, sy - 1}, {sx + w, sy}}, {{sx + w, sy + h - 1}, {sx + w, sy}}},
        {{{sx, sy - 1}, {sx, sy - h}}, {{sx - 1, sy - h}, {sx, sy - h}}, {{sx + w - 1, sy - h}, {sx, sy - h}}},
        {{{sx, sy + h - 1}, {sx, sy + h}}, {{sx - 1, sy + h}, {sx, sy + h}}, {{sx + w - 1, sy + h}, {sx, sy + h}}},
    };
    auto crossTest = [&](int which) {
        for (const auto& pair : cross[which])
            if (P(pair[0].x, pair[0].y) == P(pair[1].x, pair[1].y))
                return 0;
        return 1;
    };

    for (const Joining& side : sides) {
        f.hitflag = 0;
        const Colour n = P(side.n.x, side.n.y);
        if (marked(P(side.o.x, side.o.y)) || !marked(n))
            continue;
        if (P(side.x.x, side.x.y) != n) {
            for (const auto& [c, compare] : {std::pair{side.c1, side.c1c}, std::pair{side.c2, side.c2c}}) {
                const Colour pc = P(c.x, c.y);
                if (pc != n && pc != P(compare.x, compare.y))
                    f.hitflag = 1;
            }
        }
        f.hitflag += crossTest(side.cross1);
        f.hitflag += crossTest(side.cross2);
        if (f.hitflag == 0) {
            scanRestart();
            return;
        }
        f.hitflag = 0;
    }
}
