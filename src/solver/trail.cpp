#include "solver.h"

#include "form/form.h"

// Whether the square the head left this pass has a passable side. A closed one is an island
// between two underpasses, which the head leaves only by a jump.
bool Solver::leftSquareOpen() const
{
    if (f.mazetype == MazeType::Maze3d || (f.mazetype == MazeType::Pipe3d && f.shortunderpass == 1))
        return passableAt(f.lastx1 - 1, f.lasty1) || passableAt(f.lastx2 + 1, f.lasty1) ||
               passableAt(f.lastx1, f.lasty1 - 1) || passableAt(f.lastx1, f.lasty2 + 1);
    if (f.mazetype == MazeType::Pipe3d) {
        // Long underpasses: along the axis the head moved, the side lines hide the near gap pixel.
        const int ex = f.lastx1 != f.cellx1 ? 1 : 0, ey = f.lasty1 != f.celly1 ? 1 : 0;
        return passableAt(f.lastx1 - 1 - ex, f.lasty1) || passableAt(f.lastx2 + 1 + ex, f.lasty1) ||
               passableAt(f.lastx1, f.lasty1 - 1 - ey) || passableAt(f.lastx1, f.lasty2 + 1 + ey);
    }
    return true;
}

// Draws the head's last move as a line between cell centres, or erases it when the head came
// back onto the trail, so that at the finish the trail is the solution path.
void Solver::trailStep()
{
    Surface& s = f.surface;
    const int cw = f.cellw;
    const bool moved = f.lastx1 != f.cellx1 || f.lasty1 != f.celly1;
    f.hitflag = leftSquareOpen() ? 1 : 0;
    const bool open = f.hitflag != 0;
    if (moved && open)
        f.pathlength += 1;

    const Colour corner = s.point(f.cellx1, f.celly1);
    const bool onFinish = f.cellx1 == f.finishx1 && f.celly1 == f.finishy1;
    const bool onStart = f.cellx1 == f.startx1 && f.celly1 == f.starty1;
    if (!onFinish && !onStart && corner != f.startcolor && corner != f.endcolor)
        f.mazecolor = corner;

    const int cx = centreX(f.cellx1), cy = centreY(f.celly1);
    const int lx = centreX(f.lastx1), ly = centreY(f.lasty1);
    if (s.point(cx, cy) == f.startcolor) {
        f.tempcolor = int(f.mazecolor);
        if (moved && open)
            f.pathlength -= 2;
    }
    if (!moved)
        return;

    const Colour colour = f.tempcolor;
    const bool erasing = colour != f.startcolor;
    if (open) {
        s.fillbox(lx, ly, cx, cy, colour);
        if (erasing) {
            // Where two regions meet, the gap keeps its own colour: mend it from its side pixel.
            const auto mend = [&](int gx, int gy, int sx, int sy, int ex, int ey) {
                const Colour g = s.point(gx, gy), side = s.point(sx, sy);
                if (f.isMaze(g) && side != f.startcolor && g != side)
                    s.line(gx, gy, ex, ey, side);
            };
            if (f.lasty1 < f.celly1)
                mend(cx, f.celly1 - 1, f.cellx1, f.celly1 - 1, cx, f.celly1 - 3);
            if (f.lasty1 > f.celly1)
                mend(cx, f.celly2 + 1, f.cellx1, f.celly2 + 1, cx, f.celly2 + 3);
            if (f.lastx1 < f.cellx1)
                mend(f.cellx1 - 1, cy, f.cellx1 - 1, f.celly1, f.cellx1 - 3, cy);
            if (f.lastx1 > f.cellx1)
                mend(f.cellx2 + 1, cy, f.cellx2 + 1, f.celly1, f.cellx2 + 3, cy);
        }
    } else {
        // Across the island, in the island's own colour when the jump into the head erased.
        const int k = 1 - f.shortunderpass;
        Colour own = s.point(f.lastx1, f.lasty1);
        if (own == f.startcolor || own == f.endcolor)
            own = f.mazecolor;
        Colour line = f.startcolor;
        if ((f.lastx1 > f.cellx1 && s.point(cx + 1 + k, cy) != f.startcolor) ||
            (f.lastx1 < f.cellx1 && s.point(cx - 1 - k, cy) != f.startcolor) ||
            (f.lasty1 > f.celly1 && s.point(cx, cy + 1 + k) != f.startcolor) ||
            (f.lasty1 < f.celly1 && s.point(cx, cy - 1 - k) != f.startcolor))
            line = own;
        const int e = f.mazetype == MazeType::Pipe3d && f.shortunderpass == 0 ? 1 : 0;
        if (f.lastx1 - cw > f.cellx1 || f.lastx1 + cw < f.cellx1)
            s.fillbox(f.lastx1 - e, ly, f.lastx2 + e, ly, line);
        if (f.lasty1 != f.celly1)
            s.fillbox(lx, f.lasty1 - e, lx, f.lasty2 + e, line);
    }
    if (open && erasing) {
        // The left cell keeps its own maze colour where two regions meet.
        const Colour left = s.point(f.lastx1, f.lasty1);
        if (left != f.mazecolor)
            s.fillbox(f.lastx1, f.lasty1, f.lastx2, f.lasty2, left);
    }
}

// The rest of a pass before its event pass: the start repainted where the trail or the player
// covered it, and the left square and the came-from cell moved on.
void Solver::bookkeeping()
{
    Surface& s = f.surface;
    if (f.playlevel == 0 && f.playlevel != f.lastplaylevel)
        s.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, f.startcolor);
    if (f.promptopen == 0) {
        f.lastplaylevel = int(f.playlevel);
        f.solvenotrail = f.notrail;
    }
    if (f.lastx1 != f.cellx1 || f.lasty1 != f.celly1) {
        f.markx = int(f.lastx1);
        f.marky = int(f.lasty1);
    }
    f.last() = Square(f.cell());
    const bool onStart = f.cellx1 == f.startx1 && f.celly1 == f.starty1;
    if (s.point(f.cellx1, f.celly1) == f.startcolor ||
        (onStart && s.point(centreX(f.cellx1), centreY(f.celly1)) != f.startcolor))
        s.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, f.startcolor);
}
