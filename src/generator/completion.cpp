#include "generator.h"

#include "form/form.h"

#include <utility>

namespace {
// Passage, or the user's head painted over passage: never free, and a side the maze joins from.
bool isMarked(const Form& f, Colour c)
{
    return f.isMaze(c) || c == f.cursorcolor;
}
} // namespace

void Generator::scanRestart()
{
    f.scanx = f.cellw + 1 - f.stepx;
    f.scany = f.cellh + 1 - f.stepy;
    groundBeyondFinish = false;
}

// One sample of the completion scan: a free cell restarts the scan, so making ends only after a
// whole pass that met none. In a 3-d maze only a free cell that can be joined from a side counts.
void Generator::finishmaking()
{
    const int sx = f.scanx, sy = f.scany;
    if (!scannedFree(sx, sy))
        return;
    if (f.mazetype == MazeType::Maze3d) {
        f.hitflag = 0; // what the joinability test leaves behind
        const bool throughFinish = finishOpen();
        if (!joinable(sx, sy, throughFinish)) {
            // Ground that only the finish joins: carved once nothing else is left.
            if (!throughFinish && nextToFinish(sx, sy) && joinable(sx, sy, true))
                groundBeyondFinish = true;
            return;
        }
    }
    scanRestart();
    openCell = {sx, sy};
    openCellKnown = true;
}

bool Generator::keepsMazeOpen(int sx, int sy) const
{
    return scannedFree(sx, sy) && (f.mazetype != MazeType::Maze3d || joinable(sx, sy, finishOpen()));
}

bool Generator::finishOpen() const
{
    return openFinish.open && openFinish.x == f.finishx1 && openFinish.y == f.finishy1;
}

void Generator::openTheFinish()
{
    openFinish = {true, int(f.finishx1), int(f.finishy1)};
}

bool Generator::nextToFinish(int sx, int sy) const
{
    const int dx = f.finishx1 - sx, dy = f.finishy1 - sy;
    return (dy == 0 && (dx == f.stepx || dx == -f.stepx)) || (dx == 0 && (dy == f.stepy || dy == -f.stepy));
}

// Regular and pipe mazes: whether the free ground the head can still enter all lies behind the
// finish: a free cell beside the finish, and none beside any other square of the maze. The head
// enters free ground only from the square of the maze it stands on (across a connector that is
// free ground too, in a pipe maze), so when this holds nothing else will ever be carved. A square
// counts as maze when a corner the head may step onto it by is marked.
bool Generator::groundOnlyBeyondFinish() const
{
    const int w = f.cellw, h = f.cellh, sw = f.stepx, sh = f.stepy;
    const bool pipes = f.mazetype == MazeType::Pipe3d;
    auto marked = [this](int x, int y) { return isMarked(f, f.surface.point(x, y)); };
    auto maze = [&](int x, int y) {
        return marked(x, y) || marked(x + w - 3, y) || marked(x, y + h - 3) || marked(x + w - 3, y + h - 3);
    };
    const struct
    {
        int dx, dy;
    } sides[] = {{-sw, 0}, {sw, 0}, {0, -sh}, {0, sh}};

    bool beyond = false;
    for (const auto& side : sides)
        beyond = beyond || scannedFree(f.finishx1 + side.dx, f.finishy1 + side.dy);
    if (!beyond)
        return false;
    // Every cell the completion scan samples, and its four neighbours.
    for (int sy = h + 1 - sh; sy <= f.drawheight; sy += sh)
        for (int sx = w + 1 - sw; sx <= f.drawwidth; sx += sw) {
            if (!scannedFree(sx, sy))
                continue;
            for (const auto& side : sides) {
                const int nx = sx + side.dx, ny = sy + side.dy;
                if (nx == f.finishx1 && ny == f.finishy1)
                    continue;
                if (pipes && !scannedFree(sx + side.dx / 2, sy + side.dy / 2))
                    continue;
                if (maze(nx, ny))
                    return false;
            }
        }
    return true;
}

bool Generator::scannedFree(int sx, int sy) const
{
    const int w = f.cellw, h = f.cellh;
    auto P = [this](int x, int y) { return f.surface.point(x, y); };

    const Colour sample = P(sx, sy);
    if (!f.isBackground(sample) || isMarked(f, sample))
        return false;
    for (int y = sy - 1; y <= sy + h - 2; ++y)
        for (int x = sx - 1; x <= sx + w - 2; ++x) {
            const Colour c = P(x, y);
            if (isMarked(f, c) || !f.isBackground(c))
                return false;
        }
    return true;
}

bool Generator::joinable(int sx, int sy, bool throughFinish) const
{
    const int w = f.cellw, h = f.cellh;
    auto P = [this](int x, int y) { return f.surface.point(x, y); };

    // Joinability: the side N must be passage and the opposite side O not. The probes then refuse
    // a side only where the new passage would run alongside a passage square that is joined to
    // nothing along it, as the move itself would; ground and borders beside them decide nothing.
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
    // The user's head is painted over a passage square: the gaps beside it show the passage it
    // stands on, so it matches any passage colour.
    const Colour cursor = f.cursorcolor;
    auto same = [&](Colour a, Colour b) {
        return a == b || ((a == cursor || b == cursor) && isMarked(f, a) && isMarked(f, b));
    };
    // A passage square beside S, joined to none of the pixels probed around it.
    auto crossTest = [&](int which) {
        const Point beside = cross[which][0][1];
        const Colour b = P(beside.x, beside.y);
        if (!isMarked(f, b))
            return 0;
        for (const auto& pair : cross[which])
            if (same(P(pair[0].x, pair[0].y), b))
                return 0;
        return 1;
    };

    for (const Joining& side : sides) {
        const Colour n = P(side.n.x, side.n.y);
        if (isMarked(f, P(side.o.x, side.o.y)) || !isMarked(f, n))
            continue;
        // A head that reaches the finish goes back to the generation square, so nothing is carved
        // on from there until the finish is opened.
        if (!throughFinish && side.n.x == f.finishx1 && side.n.y == f.finishy1)
            continue;
        int hits = 0;
        // N does not go on away from S: a passage square beside N that is not joined to it.
        if (!same(P(side.x.x, side.x.y), n)) {
            for (const auto& [c, compare] : {std::pair{side.c1, side.c1c}, std::pair{side.c2, side.c2c}}) {
                const Colour pc = P(c.x, c.y), beside = P(compare.x, compare.y);
                if (isMarked(f, beside) && !same(pc, n) && !same(pc, beside))
                    hits = 1;
            }
        }
        hits += crossTest(side.cross1);
        hits += crossTest(side.cross2);
        if (hits == 0)
            return true;
    }
    return false;
}
