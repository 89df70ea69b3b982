#include "underpass.h"

#include "form/form.h"

// Not built yet: the dead-end test of every maze kind and the pipe return to carving.
void Underpass::makeunderpasses()
{
    if (f.mazetype == 0)
        return;
    canvasMove3d();
}

namespace {

// The canvas as the pattern walk reads it: paths in color16, free ground in color2, the
// outside in color15; a point off the surface is outside too.
struct PatternArea
{
    Form& f;
    Colour at(int x, int y) const
    {
        const Colour c = f.surface.point(x, y);
        return c == -1 ? f.color(15) : c;
    }
    bool path(int x, int y) const { return at(x, y) == f.color(16); }
    bool free(int x, int y) const { return at(x, y) == f.color(2); }
    bool outside(int x, int y) const { return at(x, y) == f.color(15); }
    bool blocked(int x, int y) const { return path(x, y) || outside(x, y); }
};

} // namespace

// The 3-d and pipe move of the pattern walk: a plain move onto free ground, a hop over path
// while wandering, or an underpass scanned and drawn by the same rules as the generator's.
void Underpass::canvasMove3d()
{
    const PatternArea c{f};
    const int w = f.cellw, h = f.cellh, dx = f.movedx, dy = f.movedy, code = f.movecode;
    const bool pipes = f.mazetype == 1;
    const Colour white = f.color(16);
    const auto ahead = [&](int k, auto test) { return (c.*test)(f.cellx1 + k * dx, f.celly1 + k * dy); };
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
    if (ahead(2, &PatternArea::path))
        farstate = 1;
    else if (!pipes || ahead(2, &PatternArea::free))
        farstate = 0;
    if (ahead(1, &PatternArea::path))
        nearstate = 1;
    else if (ahead(1, &PatternArea::free))
        nearstate = 0;

    // A passage alongside the move: a cell beside the square, or beside the cell ahead, that is
    // path without being joined along the move.
    f.alongside = 0;
    if (!pipes) {
        const int x1 = f.cellx1, y1 = f.celly1, x2 = f.cellx2, y2 = f.celly2;
        const bool wandering = f.backok == -1;
        const auto differs = [&](int px, int py, int qx, int qy) { return c.at(px, py) != c.at(qx, qy); };
        // Both side pixels alike, and unlike the path cell between them.
        const auto loose = [&](int px, int py, int ax, int ay, int bx, int by) {
            return c.path(px, py) && c.at(ax, ay) == c.at(bx, by) && differs(ax, ay, px, py);
        };
        const auto flag = [this](bool fires) {
            if (fires)
                f.alongside = 1;
        };
        if (code == 1 || code == 2) {
            if (wandering) {
                flag(c.path(x1, y2 + h) && differs(x1 - 1, y1, x1, y2 + h) && differs(x2 + 1, y1, x1, y2 + h) &&
                     differs(x1, y2 + 1, x1, y2 + h));
                flag(c.path(x1, y1 - h) && differs(x1 - 1, y1, x1, y1 - h) && differs(x2 + 1, y1, x1, y1 - h) &&
                     differs(x1, y1 - 1, x1, y1 - h));
            }
            flag(loose(x1 + dx, y1 - h, x1 + dx - 1, y1 - h, x2 + dx + 1, y1 - h));
            flag(loose(x1 + dx, y2 + h, x1 + dx - 1, y2 + h, x2 + dx + 1, y2 + h));
        } else if (code == 3 || code == 4) {
            if (wandering) {
                flag(c.path(x2 + w, y1) && differs(x1, y1 - 1, x2 + w, y1) && differs(x1, y2 + 1, x2 + w, y1) &&
                     differs(x2 + 1, y1, x2 + w, y1));
                flag(c.path(x1 - w, y1) && differs(x1, y1 - 1, x1 - w, y1) && differs(x1, y2 + 1, x1 - w, y1) &&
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
    if (ahead(2, &PatternArea::path))
        f.alongside = 2;
    if (!pipes && ahead(1, &PatternArea::path))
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
    f.scanx1 = f.cellx1 + 2 * dx;
    f.scany1 = f.celly1 + 2 * dy;
    f.scanx2 = f.cellx2 + 2 * dx;
    f.scany2 = f.celly2 + 2 * dy;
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
            if (c.path(sx1, sy1) && !c.path(sx1 - 1, sy1) && !c.path(sx2 + 1, sy1) && !c.path(sx1, sy1 - 1) &&
                !c.path(sx1, sy2 + 1)) {
                f.underpassok = 0;
                break;
            }
            f.alongside = 0;
            if (!c.path(sx1 + dx, sy1 + dy) && c.blocked(sx1 + dx - w, sy1 + dy) && c.blocked(sx1 + dx + w, sy1 + dy) &&
                c.blocked(sx1 + dx, sy1 + dy - h) && c.blocked(sx1 + dx, sy2 + dy + h)) {
                f.underpassok = 0;
                break;
            }
            if (!checkCrossing())
                break;
        }
        int scanpath = c.path(sx1, sy1), aheadpath = c.path(sx1 + dx, sy1 + dy);
        const int behindpath = c.path(sx1 - dx, sy1 - dy);
        if ((level == 1 || level == 2) && scanpath == 1 && aheadpath == 1)
            f.underpassok = 0;
        if (c.free(sx1, sy1) && scanpath == 0 && aheadpath == 1 && behindpath == 1) {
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
        scanpath = c.path(tx1, ty1);
        aheadpath = c.path(tx1 + dx, ty1 + dy);
        int pathright = 0, pathleft = 0, pathbelow = 0, pathabove = 0;
        if ((code == 1 || code == 2) && scanpath == 1 && !c.path(tx1, ty1 - 1) && !c.path(tx1, ty2 + 1)) {
            pathright = c.path(tx1 + w, ty1);
            pathleft = c.path(tx2 - w, ty1);
            if (pathright == 0 || pathleft == 0)
                f.underpassok = 0;
        }
        if ((code == 3 || code == 4) && scanpath == 1 && !c.path(tx1 - 1, ty1) && !c.path(tx2 + 1, ty1)) {
            pathbelow = c.path(tx1, ty1 + h);
            pathabove = c.path(tx1, ty2 - h);
            if (pathbelow == 0 || pathabove == 0)
                f.underpassok = 0;
        }
        if ((c.free(tx1 - 1, ty1) && code == 1 && pathleft == 1) ||
            (c.free(tx2 + 1, ty1) && code == 2 && pathright == 1) ||
            (c.free(tx1, ty1 - 1) && code == 3 && pathabove == 1) ||
            (c.free(tx1, ty2 + 1) && code == 4 && pathbelow == 1))
            f.sidecontacts += 1;

        f.scanx1 += dx;
        f.scanx2 += dx;
        f.scany1 += dy;
        f.scany2 += dy;
        const int nx1 = f.scanx1, ny1 = f.scany1;
        scanpath = c.path(nx1, ny1);
        aheadpath = c.path(nx1 + dx, ny1 + dy);
        if (c.outside(nx1, ny1)) {
            f.underpassok = 0;
            break;
        }
        if (c.free(nx1 + dx, ny1 + dy) && scanpath == 0 && aheadpath == 0 && !c.path(nx1 + 2 * dx, ny1 + 2 * dy))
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
        if (ahead(0, &PatternArea::path) || ahead(1, &PatternArea::path)) {
            f.surface.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, white);
        } else if (ahead(2, &PatternArea::path)) {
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
    f.lastx1 = int(f.cellx1);
    f.lasty1 = int(f.celly1);
    f.lastx2 = int(f.cellx2);
    f.lasty2 = int(f.celly2);
}
