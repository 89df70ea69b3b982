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

// The 3-d and pipe move of the pattern walk: a plain move onto free ground, a hop over path
// while wandering, or an underpass scanned and drawn by the same rules as the generator's.
void Underpass::canvasMove3d()
{
    const auto at = [this](int x, int y) { return canvasPixel(f, x, y); };
    const auto path = [this](int x, int y) { return isPath(f, x, y); };
    const auto free = [this](int x, int y) { return canvasPixel(f, x, y) == f.color(2); };
    const auto blocked = [this](int x, int y) { return isBlocked(f, x, y); };
    const int w = f.cellw, h = f.cellh, dx = f.movedx, dy = f.movedy, code = f.movecode;
    const bool pipes = f.mazetype == 1;
    const Colour white = f.color(16);
    // The pixel k steps ahead of the square's corner.
    const auto pathAhead = [&](int k) { return path(f.cellx1 + k * dx, f.celly1 + k * dy); };
    const auto freeAhead = [&](int k) { return free(f.cellx1 + k * dx, f.celly1 + k * dy); };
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
    if (!pipes) {
        const int x1 = f.cellx1, y1 = f.celly1, x2 = f.cellx2, y2 = f.celly2;
        const bool wandering = f.backok == -1;
        const auto differs = [&](int px, int py, int qx, int qy) { return at(px, py) != at(qx, qy); };
        // Both side pixels alike, and unlike the path cell between them.
        const auto loose = [&](int px, int py, int ax, int ay, int bx, int by) {
            return path(px, py) && at(ax, ay) == at(bx, by) && differs(ax, ay, px, py);
        };
        const auto flag = [this](bool fires) {
            if (fires)
                f.alongside = 1;
        };
        if (code == 1 || code == 2) {
            if (wandering) {
                flag(path(x1, y2 + h) && differs(x1 - 1, y1, x1, y2 + h) && differs(x2 + 1, y1, x1, y2 + h) &&
                     differs(x1, y2 + 1, x1, y2 + h));
                flag(path(x1, y1 - h) && differs(x1 - 1, y1, x1, y1 - h) && differs(x2 + 1, y1, x1, y1 - h) &&
                     differs(x1, y1 - 1, x1, y1 - h));
            }
            flag(loose(x1 + dx, y1 - h, x1 + dx - 1, y1 - h, x2 + dx + 1, y1 - h));
            flag(loose(x1 + dx, y2 + h, x1 + dx - 1, y2 + h, x2 + dx + 1, y2 + h));
        } else if (code == 3 || code == 4) {
            if (wandering) {
                flag(path(x2 + w, y1) && differs(x1, y1 - 1, x2 + w, y1) && differs(x1, y2 + 1, x2 + w, y1) &&
                     differs(x2 + 1, y1, x2 + w, y1));
                flag(path(x1 - w, y1) && differs(x1, y1 - 1, x1 - w, y1) && differs(x1, y2 + 1, x1 - w, y1) &&
                     differs(x1 - 1, y1, x1 - w, y1));
            }
            flag(loose(x1 - w, y1 + dy, x1 - w, y1 + dy - 1, x1 - w, y2 + dy + 1));
            flag(loose(x2 + w, y1 + dy, x2 + w, y1 + dy - 1, x2 + w, y2 + dy + 1));
        }
    }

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

    // The underpass scan, one cell per cycle from the path two steps ahead.
    f.sidecontacts = 0;
    f.scan() = Square(f.cell()).moved(2 * dx, 2 * dy);
    const int level = f.difficulty;
    const auto checkCrossing = [&] {
        setScanEdge();
        nocrosses();
        return f.underpassok != 0;
    };
    // Every cycle moves the scan one step on; the outside around the pattern area, or the edge
    // of the surface, refuses it at the latest.
    for (;;) {
        const int sx1 = f.scanx1, sy1 = f.scany1, sx2 = f.scanx2, sy2 = f.scany2;
        if (!pipes) {
            if (path(sx1, sy1) && !path(sx1 - 1, sy1) && !path(sx2 + 1, sy1) && !path(sx1, sy1 - 1) &&
                !path(sx1, sy2 + 1)) {
                f.underpassok = 0;
                break;
            }
            f.alongside = 0;
            if (!path(sx1 + dx, sy1 + dy) && blocked(sx1 + dx - w, sy1 + dy) && blocked(sx1 + dx + w, sy1 + dy) &&
                blocked(sx1 + dx, sy1 + dy - h) && blocked(sx1 + dx, sy2 + dy + h)) {
                f.underpassok = 0;
                break;
            }
            if (!checkCrossing())
                break;
        }
        int scanpath = path(sx1, sy1), aheadpath = path(sx1 + dx, sy1 + dy);
        const int behindpath = path(sx1 - dx, sy1 - dy);
        if ((level == 1 || level == 2) && scanpath == 1 && aheadpath == 1)
            f.underpassok = 0;
        if (free(sx1, sy1) && scanpath == 0 && aheadpath == 1 && behindpath == 1) {
            if (level == 2 || level == 4) {
                f.sidecontacts = 0;
                f.scanx1 += dx;
                f.scanx2 += dx;
                f.scany1 += dy;
                f.scany2 += dy;
                if (!pipes && !checkCrossing())
                    break;
            } else if (level == 1 || level == 3 || level == 5) {
                f.underpassok = 0;
                break;
            }
        }

        const int tx1 = f.scanx1, ty1 = f.scany1, tx2 = f.scanx2, ty2 = f.scany2;
        scanpath = path(tx1, ty1);
        aheadpath = path(tx1 + dx, ty1 + dy);
        int pathright = 0, pathleft = 0, pathbelow = 0, pathabove = 0;
        if ((code == 1 || code == 2) && scanpath == 1 && !path(tx1, ty1 - 1) && !path(tx1, ty2 + 1)) {
            pathright = path(tx1 + w, ty1);
            pathleft = path(tx2 - w, ty1);
            if (pathright == 0 || pathleft == 0)
                f.underpassok = 0;
        }
        if ((code == 3 || code == 4) && scanpath == 1 && !path(tx1 - 1, ty1) && !path(tx2 + 1, ty1)) {
            pathbelow = path(tx1, ty1 + h);
            pathabove = path(tx1, ty2 - h);
            if (pathbelow == 0 || pathabove == 0)
                f.underpassok = 0;
        }
        if ((free(tx1 - 1, ty1) && code == 1 && pathleft == 1) || (free(tx2 + 1, ty1) && code == 2 && pathright == 1) ||
            (free(tx1, ty1 - 1) && code == 3 && pathabove == 1) || (free(tx1, ty2 + 1) && code == 4 && pathbelow == 1))
            f.sidecontacts += 1;

        f.scanx1 += dx;
        f.scanx2 += dx;
        f.scany1 += dy;
        f.scany2 += dy;
        const int nx1 = f.scanx1, ny1 = f.scany1;
        scanpath = path(nx1, ny1);
        aheadpath = path(nx1 + dx, ny1 + dy);
        if (at(nx1, ny1) == f.color(15)) {
            f.underpassok = 0;
            break;
        }
        if (free(nx1 + dx, ny1 + dy) && scanpath == 0 && aheadpath == 0 && !path(nx1 + 2 * dx, ny1 + 2 * dy))
            break;
        if (level >= 1 && level <= 4 && f.sidecontacts > 0)
            f.underpassok = 0;
        if (f.underpassok == 0)
            break;
    }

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
