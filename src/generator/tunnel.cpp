#include "turnhelpers.h"

namespace {
int sign(int v)
{
    return (v > 0) - (v < 0);
}
} // namespace

// A one-pixel side line of long underpasses in the near gap of the square k steps ahead, on its
// side (sx, sy); it fills the square's rows or columns only.
void Generator::sideLine(int k, int sx, int sy)
{
    const int x1 = f.cellx1 + k * f.movedx, y1 = f.celly1 + k * f.movedy;
    const int x2 = f.cellx2 + k * f.movedx, y2 = f.celly2 + k * f.movedy;
    if (sx != 0) {
        const int x = sx > 0 ? x2 + 1 : x1 - 1;
        paintSquare(x, y1, x, y2, f.mazecolor);
    } else {
        const int y = sy > 0 ? y2 + 1 : y1 - 1;
        paintSquare(x1, y, x2, y, f.mazecolor);
    }
}

// The dive of an accepted underpass, from the head to the landing square the underpass test
// found, landing steps ahead. Squares under a passage keep its colour and the gaps beside them
// stay unpainted, so the crossed path stays whole; every painted square takes the passage colour
// of its own region. The head ends on the square after the landing, with nothing left for the
// next turn's corridor to join.
void Generator::drawTunnel(int landing)
{
    Surface& s = f.surface;
    const int dx = f.movedx, dy = f.movedy, ux = sign(dx), uy = sign(dy);
    const bool lines = f.shortunderpass == 0;
    const auto setEdge = [this, dx, dy] {
        f.edgex = dx > 0 ? int(f.cellx2) : int(f.cellx1);
        f.edgey = dy > 0 ? int(f.celly2) : int(f.celly1);
    };
    const auto maze = [&](int x, int y) { return f.isMaze(s.point(x, y)); };
    // The squares k and k + 1 steps ahead and the gap between them, whichever the direction.
    const auto paintPair = [&](int k) {
        paintSquare(f.cellx1 + k * dx, f.celly1 + k * dy, f.cellx2 + (k + 1) * dx, f.celly2 + (k + 1) * dy,
                    f.mazecolor);
        paintSquare(f.cellx1 + (k + 1) * dx, f.celly1 + (k + 1) * dy, f.cellx2 + k * dx, f.celly2 + k * dy,
                    f.mazecolor);
    };
    // The colour of the region k steps ahead.
    const auto colourAhead = [&](int k) {
        stepHead(k);
        mixcolors();
        stepHead(-k);
    };
    // A square between crossings that is no passage is painted, with its side lines.
    const auto paintUnlessPassage = [&] {
        if (maze(f.cellx1, f.celly1))
            return;
        paintHead(f.mazecolor);
        if (lines) {
            sideLine(0, ux, uy);
            sideLine(0, -ux, -uy);
        }
    };

    // The approach: the head and the free square before the path, in that square's colour, then
    // the head again in its own.
    colourAhead(1);
    paintPair(0);
    mixcolors();
    paintCorridor();
    mixcolors2();
    paintLast(f.mazecolor);
    if (lines)
        sideLine(1, ux, uy);
    f.lastmazecolor = f.mazecolor;

    for (int p = 1;; ++p) { // one position per pass; the landing ends it
        stepHead(1);
        setEdge();
        mixcolors();
        const bool underPath = maze(f.edgex + dx, f.edgey + dy) || maze(f.edgex + 2 * dx, f.edgey + 2 * dy);
        if (p + 1 >= landing || (!underPath && !maze(f.cellx1 + 3 * dx, f.celly1 + 3 * dy)))
            break;
        if (!underPath) {
            // Two free squares between two crossings: joined to each other, to neither crossing.
            colourAhead(2);
            paintPair(1);
            colourAhead(1);
            paintSquare(f.cellx1 + dx, f.celly1 + dy, f.cellx2 + dx, f.celly2 + dy, f.mazecolor);
            setEdge();
        }
        f.lastmazecolor = f.mazecolor;
        paintUnlessPassage();
        stepHead(1);
        setEdge();
        mixcolors();
        paintUnlessPassage();
        stepHead(-1);
        setEdge();
    }

    // The landing and the square after it, joined, in the landing's colour.
    paintPair(1);
    stepHead(1);
    mixcolors();
    paintPair(0);
    if (lines)
        sideLine(0, -ux, -uy);
    stepHead(1);
    mixcolors();
    f.last() = Square(f.cell());
}
