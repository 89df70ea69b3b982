#include "underpass.h"

#include "form/form.h"
#include "pixels.h"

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

// The canvas's reading for the shared underpass rules: its own colours one pixel at a time, with
// the probes ahead on a square's corner, and no check of the landing's neighbours.
class CanvasPixels : public UnderpassPixels
{
public:
    explicit CanvasPixels(const Form& form) : f(form)
    {
        probesOnEdge = false;
        crossingAtLanding = false;
    }
    bool path(int x, int y) const override { return isPath(f, x, y); }
    bool free(int x, int y) const override { return canvasPixel(f, x, y) == f.color(2); }
    // Both side pixels alike, and no path.
    bool unjoined(int ax, int ay, int bx, int by) const override
    {
        return canvasPixel(f, ax, ay) == canvasPixel(f, bx, by) && !isPath(f, ax, ay);
    }
    bool freeSquare(int, int, int, int) const override { return true; }
    bool reachable(int px, int py, int, int, int, int) const override { return !isBlocked(f, px, py); }
    bool blocked(int x1, int y1, int, int) const override { return canvasPixel(f, x1, y1) == f.color(15); }

private:
    const Form& f;
};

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
            if (!closed && f.mazetype == MazeType::Maze3d)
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
                f.io.writeRecord(1, {MoveCode::BackAcross});
        }
    }

    // A pipe walk goes back to carving wherever free ground lies a cell ahead.
    if (f.mazetype == MazeType::Pipe3d && f.backok == -1 &&
        canvasPixel(f, x1 + 2 * f.movedx, y1 + 2 * f.movedy) == f.color(2))
        f.backok = 1;

    if (f.mazetype == MazeType::Regular)
        return;
    canvasMove3d();
}

// The 3-d and pipe move of the pattern walk: a plain move onto free ground, a hop over path
// while wandering, or an underpass scanned and drawn by the same rules as the generator's.
void Underpass::canvasMove3d()
{
    const CanvasPixels pixels(f);
    const int dx = f.movedx, dy = f.movedy;
    const bool pipes = f.mazetype == MazeType::Pipe3d;
    const Colour white = f.color(16);
    // The pixel k steps ahead of the square's corner.
    const auto pathAhead = [&](int k) { return pixels.path(f.cellx1 + k * dx, f.celly1 + k * dy); };
    const auto freeAhead = [&](int k) { return pixels.free(f.cellx1 + k * dx, f.celly1 + k * dy); };
    const auto move = [this](int steps) {
        f.cellx1 += steps * f.movedx;
        f.cellx2 += steps * f.movedx;
        f.celly1 += steps * f.movedy;
        f.celly2 += steps * f.movedy;
    };

    // Set-up: what lies one and two steps ahead.
    f.hitflag = 0;
    f.underpassok = 1;
    f.stepopen = 1;
    int farstate = 3, nearstate = 3;
    if (pathAhead(2))
        farstate = 1;
    else if (!pipes || freeAhead(2))
        farstate = 0;
    if (pathAhead(1))
        nearstate = 1;
    else if (freeAhead(1))
        nearstate = 0;

    // A passage alongside the move: a cell beside the square, or beside the cell ahead, that is
    // path without being joined along the move.
    f.alongside = 0;
    if (!pipes && alongsidePassage(pixels, f.cellx1, f.celly1))
        f.alongside = 1;

    // Plain move onto free ground, joined to the square it left.
    if (farstate == 0 && nearstate == 0 && f.alongside != 1) {
        f.backok = 1;
        f.rndcount += 1;
        move(pipes ? 2 : 1);
        f.surface.fillbox(f.cellx1, f.celly1, f.lastx2, f.lasty2, white);
        f.stepopen = 0;
        f.underpassok = 0;
    }

    // Hop over path while wandering; nothing is drawn.
    f.alongside = 0;
    if (pathAhead(2))
        f.alongside = 2;
    if (!pipes && pathAhead(1))
        f.alongside = 1;
    if (f.underpassok == 1 && f.backok == -1 && (f.alongside == 1 || f.alongside == 2)) {
        move(pipes || f.alongside == 2 ? 2 : 1);
        f.stepopen = 0;
    }

    f.alongside = 0;
    f.hitflag = 0;
    if (f.backok != 1 || farstate != 1 || nearstate != 0 || f.stepopen == 0)
        return;

    // The underpass scan, one cell per cycle from the path two steps ahead. The canvas keeps no
    // lengthwise flags of the crossings.
    f.sidecontacts = 0;
    f.scan() = Square(f.cell()).moved(2 * dx, 2 * dy);
    Var below, above;
    scanUnderPaths(pixels, below, above);

    if (f.underpassok == 0) {
        if (f.upwatch != 1) {
            f.upwatch = 1;
            f.upwatchcount = 0;
            f.markx = int(f.cellx1);
            f.marky = int(f.celly1);
        }
        return;
    }

    // The tunnel: the crossed paths are painted in their own colour again and the walls beside
    // them stay, so they stay whole; the square ends on the cell after the landing.
    if (f.patlive == 1)
        f.io.writeRecord(1, {int(f.movecode)});
    f.rndcount += 1;
    f.surface.fillbox(f.lastx1, f.lasty1, f.lastx2, f.lasty2, white);
    f.generator.mixcolors();
    f.surface.fillbox(f.cellx1, f.celly1, f.cellx2 + dx, f.celly2 + dy, white);
    for (;;) { // a step on each time; the outside beyond the pattern area ends it
        move(1);
        f.generator.mixcolors();
        if (pathAhead(0) || pathAhead(1)) {
            f.surface.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, white);
        } else if (pathAhead(2)) {
            f.surface.fillbox(f.cellx1, f.celly1, f.cellx2 + dx, f.celly2 + dy, white);
            f.surface.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, white);
        } else {
            break;
        }
    }
    f.surface.fillbox(f.cellx1, f.celly1, f.cellx2 + dx, f.celly2 + dy, white);
    f.surface.fillbox(f.cellx1 + dx, f.celly1 + dy, f.cellx2, f.celly2, white);
    move(1);
    f.generator.mixcolors();
    f.last() = Square(f.cell());
}
