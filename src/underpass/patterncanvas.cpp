#include "underpass.h"

#include "form/form.h"

namespace {

// A pixel of the pattern canvas; beyond the surface lies the outside, as the yellow around the
// pattern area is, so no probe or scan runs off the surface.
Colour canvasPixel(const Form& f, int x, int y)
{
    const Colour c = f.surface.point(x, y);
    return c < 0 ? f.color(15) : c;
}

bool isPath(const Form& f, int x, int y)
{
    return canvasPixel(f, x, y) == f.color(16);
}

bool isBlocked(const Form& f, int x, int y)
{
    const Colour c = canvasPixel(f, x, y);
    return c == f.color(16) || c == f.color(15);
}

struct Probe
{
    int x, y;
};

// One side of the square in the dead-end test: it is closed when a probe is blocked, or, for a
// 3d-maze pattern, when a diagonal cell is path with neither of its side pixels in the side's
// class (a crossing path runs there).
struct Side
{
    Probe probes[5];
    Probe diagonals[2][3]; // the cell, then its two side pixels
    bool blockedClass;     // the side pixels' class: blocked, else path
};

} // namespace

void Underpass::makeunderpasses()
{
    const int x1 = f.cellx1, y1 = f.celly1, x2 = f.cellx2, y2 = f.celly2, w = f.cellw, h = f.cellh;

    if (f.backok == 1) {
        // Left, right, up, down: the neighbour cell and the wall pixels around it.
        const Side sides[4] = {
            {{{x1 - w, y1}, {x1 - w - 1, y1}, {x1 - 1, y1}, {x1 - w, y1 - 1}, {x1 - w, y2 + 1}},
             {{{x1 - w, y1 - h}, {x1 - w - 1, y1 - h}, {x2 - w + 1, y1 - h}},
              {{x1 - w, y2 + h}, {x1 - w - 1, y2 + h}, {x2 - w + 1, y2 + h}}},
             false},
            {{{x2 + w, y1}, {x1 + w - 1, y1}, {x2 + w + 1, y1}, {x2 + w, y1 - 1}, {x2 + w, y2 + 1}},
             {{{x2 + w, y1 - h}, {x1 + w - 1, y1 - h}, {x2 + w + 1, y1 - h}},
              {{x2 + w, y2 + h}, {x1 + w - 1, y2 + h}, {x2 + w + 1, y2 + h}}},
             true},
            {{{x1, y1 - h}, {x1, y1 - h - 1}, {x1, y1 - 1}, {x1 - 1, y1 - h}, {x2 + 1, y1 - h}},
             {{{x1 - w, y1 - h}, {x1 - w, y1 - h - 1}, {x1 - w, y2 - h + 1}},
              {{x2 + w, y1 - h}, {x2 + w, y1 - h - 1}, {x2 + w, y2 - h + 1}}},
             false},
            {{{x1, y2 + h}, {x1, y2 + h + 1}, {x1, y2 + 1}, {x1 - 1, y2 + h}, {x2 + 1, y2 + h}},
             {{{x1 - w, y2 + h}, {x1 - w, y1 + h - 1}, {x1 - w, y2 + h + 1}},
              {{x2 + w, y2 + h}, {x2 + w, y1 + h - 1}, {x2 + w, y2 + h + 1}}},
             false},
        };
        auto inClass = [this](const Probe& p, bool blocked) {
            return blocked ? isBlocked(f, p.x, p.y) : isPath(f, p.x, p.y);
        };
        f.hitflag = 0;
        for (const Side& side : sides) {
            bool closed = false;
            for (const Probe& p : side.probes)
                closed = closed || isBlocked(f, p.x, p.y);
            if (!closed && f.mazetype == 2)
                for (const auto& cell : side.diagonals)
                    closed = closed || (isPath(f, cell[0].x, cell[0].y) && !inClass(cell[1], side.blockedClass) &&
                                        !inClass(cell[2], side.blockedClass));
            if (closed)
                f.hitflag += 1;
        }
        if (f.hitflag > 3) {
            f.surface.fillbox(x1, y1, x2, y2, f.color(16));
            f.backok = -1;
            // A replayed pattern holds its 5 already.
            if (f.patreplayed == 1)
                f.io.writeRecord(1, {5});
        }
    }

    // A pipe walk goes back to carving wherever free ground lies a cell ahead.
    if (f.mazetype == 1 && f.backok == -1 && canvasPixel(f, x1 + 2 * f.movedx, y1 + 2 * f.movedy) == f.color(2))
        f.backok = 1;

    if (f.mazetype == 0)
        return;
    canvasMove3d();
}

// Not built yet: the square of a 3-d or pipe pattern stays where it is.
void Underpass::canvasMove3d() {}
