#include "solver.h"

#include "form/form.h"

#include <array>

namespace {

// What a pixel may be, for the cell tests. A pixel off the surface is none of them.
enum Kind : unsigned
{
    Passage = 1,
    FreeGround = 2,
    Head = 4
};

bool isKind(const Form& f, Colour c, unsigned kinds)
{
    if (f.isMaze(c))
        return (kinds & Passage) != 0;
    if ((kinds & Head) && c == f.cursorcolor)
        return true;
    return (kinds & FreeGround) && f.isBackground(c);
}

// A cell test: what its probe pixel must be, whether it reads the whole cell or only the
// square's inner part (without the square's last column and row), and what every pixel read
// must be.
struct CellRule
{
    unsigned probe;
    bool inner;
    unsigned region;
};

bool passes(const Form& f, const CellRule& rule, int x, int y, Solver::Probe probe)
{
    const int cw = f.cellw, ch = f.cellh;
    const bool topLeft = probe == Solver::Probe::TopLeft;
    if (!isKind(f, f.surface.point(topLeft ? x + 1 : x + cw - 2, topLeft ? y + 1 : y + ch - 2), rule.probe))
        return false;
    const int left = rule.inner ? x + 1 : x, top = rule.inner ? y + 1 : y;
    const int right = rule.inner ? x + cw - 3 : x + cw - 1, bottom = rule.inner ? y + ch - 3 : y + ch - 1;
    for (int py = top; py <= bottom; ++py)
        for (int px = left; px <= right; ++px)
            if (!isKind(f, f.surface.point(px, py), rule.region))
                return false;
    return true;
}

// Every pixel of the rectangle, read row by row, is free ground.
bool allFreeGround(const Form& f, int left, int top, int right, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (!isKind(f, f.surface.point(x, y), FreeGround))
                return false;
    return true;
}

// The last grid line that fits: grows from the first while one more pitch keeps a pitch of
// margin.
int lastGridLine(int first, int pitch, int extent)
{
    int last = first;
    while (last + pitch <= extent - pitch) // bounded by the extent
        last += pitch;
    return last;
}

} // namespace

bool Solver::cellisfree(int x, int y, Probe probe) const
{
    return passes(f, {FreeGround, false, FreeGround}, x, y, probe);
}

bool Solver::cellholdsstart(int x, int y, Probe probe) const
{
    return passes(f, {Passage | Head, true, Passage | Head}, x, y, probe);
}

bool Solver::cellopenwhilemaking(int x, int y, Probe probe) const
{
    return passes(f, {Passage | FreeGround | Head, false, Passage | FreeGround | Head}, x, y, probe);
}

bool Solver::cellholdsfinish(int x, int y, Probe probe) const
{
    return passes(f, {Passage | FreeGround | Head, true, Passage | Head}, x, y, probe);
}

Square Solver::scanfromtopleft(CellTest test) const
{
    const int cw = f.cellw, ch = f.cellh, sx = f.stepx, sy = f.stepy;
    if (sx <= 0 || sy <= 0)
        return none;
    int x = cw, y = ch;
    for (;;) { // bounded by maxy, one pitch a row
        if ((this->*test)(x, y, Probe::TopLeft))
            return {x + 1, y + 1, x + cw - 2, y + ch - 2};
        x += sx;
        if (x > f.maxx) {
            x = cw;
            y += sy;
        }
        if (y > f.maxy)
            return none;
    }
}

// Walks the right and bottom pixel (x2, y2) of the candidate cell from below the grid's
// bottom-right corner leftwards, row by row up to the margin row.
Square Solver::scanfrombottomright(CellTest test, bool skipstart) const
{
    const int cw = f.cellw, ch = f.cellh, sx = f.stepx, sy = f.stepy;
    if (sx <= 0 || sy <= 0)
        return none;
    int x2 = f.maxx + sx - 1 + (cw == 5 ? sx : 0);
    int y2 = f.maxy + sy + ch - 1 + (ch == 5 ? sy : 0);
    for (;;) { // bounded: y2 falls by one pitch a row until it is negative
        if ((this->*test)(x2 - cw + 1, y2 - ch + 1, Probe::BottomRight))
            return {x2 - cw + 2, y2 - ch + 2, x2 - 1, y2 - 1};
        do {
            x2 -= sx;
            if (x2 < 0) {
                // The next row starts one wall size left of where the first one did.
                x2 = f.maxx + sx - cw - 1;
                y2 -= sy;
            }
        } while (skipstart && x2 - 1 == f.startx2 && y2 - 1 == f.starty2);
        if (y2 < 0)
            return none;
    }
}

void Solver::keepdefaults()
{
    const int cw = f.cellw, ch = f.cellh;
    const int sx1 = f.startx1, sy1 = f.starty1, sx2 = f.startx2, sy2 = f.starty2;
    const bool startStays = sx1 != sx2 && sy1 != sy2 && sx1 >= 0 && sy1 >= 0 && sx2 >= 0 && sy2 >= 0 &&
                            allFreeGround(f, sx1 - 1, sy1 - 1, sx1 + cw - 2, sy1 + ch - 2) &&
                            !f.isBorder(f.surface.point(sx1, sy1));
    if (!startStays)
        f.start() = scanfromtopleft(&Solver::cellisfree);

    const int fx1 = f.finishx1, fy1 = f.finishy1, fx2 = f.finishx2, fy2 = f.finishy2;
    const bool finishStays = fx1 != fx2 && fy1 != fy2 &&
                             allFreeGround(f, fx2 - cw + 2, fy2 - ch + 2, fx2 + 1, fy2 + 1) &&
                             !f.isBorder(f.surface.point(fx1, fy1)) && (fx1 != f.startx1 || fy1 != f.starty1);
    if (!finishStays)
        f.finish() = scanfrombottomright(&Solver::cellisfree, false);
}

void Solver::placepipefinish()
{
    f.pipeStart() = none;
    f.pipeFinish() = none;
    const Var stepx = f.stepx, stepy = f.stepy, maxx = f.maxx, maxy = f.maxy;
    f.stepx = 2 * f.cellw;
    f.stepy = 2 * f.cellh;
    if (f.mazetype != MazeType::Pipe3d) {
        f.maxx = lastGridLine(f.cellw, f.stepx, f.surface.width());
        f.maxy = lastGridLine(f.cellh, f.stepy, f.surface.height());
    }
    f.pipeStart() = scanfromtopleft(&Solver::cellisfree);
    f.pipeFinish() = scanfrombottomright(&Solver::cellisfree, false);
    f.stepx = stepx;
    f.stepy = stepy;
    if (f.mazetype != MazeType::Pipe3d) {
        f.maxx = maxx;
        f.maxy = maxy;
    }
    f.hitflag = 1;
}

namespace {

// Neighbours one wall size away, as (dx, dy) in wall sizes, in the order a 3d-maze's finish
// tries them; the start tries them the other way round. The last is where the corner is left
// when none is on the maze.
constexpr std::array<std::pair<int, int>, 8> finishNeighbours{
    {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}};

} // namespace

void Solver::settleends()
{
    const int cw = f.cellw, ch = f.cellh;
    auto onMaze = [this](int x, int y) { return isKind(f, f.surface.point(x, y), Passage | Head); };
    // On a 3d-maze an end point off the maze moves to the first neighbour on it.
    auto tryNeighbours = [&](Var& x1, Var& y1, int direction) {
        const int x = x1, y = y1;
        for (const auto& [dx, dy] : finishNeighbours) {
            x1 = x + direction * dx * cw;
            y1 = y + direction * dy * ch;
            if (onMaze(x1, y1))
                return;
        }
    };

    // The finish.
    if (!onMaze(f.finishx1, f.finishy1)) {
        if (f.mazetype == MazeType::Maze3d)
            tryNeighbours(f.finishx1, f.finishy1, 1);
        f.finishx2 = f.finishx1 + cw - 3;
        f.finishy2 = f.finishy1 + ch - 3;
        if (!onMaze(f.finishx1, f.finishy1)) {
            if (f.creator == -1) {
                const bool headOnStart = f.cellx1 == f.startx1 && f.celly1 == f.starty1;
                if (headOnStart)
                    f.finish() = Square(f.dead());
                else
                    f.finish() = Square(f.cell());
            } else if (f.creator == 1) {
                f.finish() = Square(f.dead());
            }
            const bool settled = onMaze(f.finishx1, f.finishy1) && (f.finishx1 != f.startx1 || f.finishy1 != f.starty1);
            if (!settled)
                f.finish() = scanfrombottomright(&Solver::cellholdsfinish, true);
        }
    }

    // The start.
    if (onMaze(f.startx1, f.starty1))
        return;
    if (f.mazetype == MazeType::Maze3d)
        tryNeighbours(f.startx1, f.starty1, -1);
    f.startx2 = f.startx1 + cw - 3;
    f.starty2 = f.starty1 + ch - 3;
    if (onMaze(f.startx1, f.starty1))
        return;
    f.start() = Square(f.gen());
}
