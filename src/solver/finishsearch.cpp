#include "solver.h"

#include "form/form.h"

// Each pass of a search: the computer tours the maze whatever the play level, and the passes
// on the start corner are counted.
void Solver::endsolution2()
{
    if (!searchRunning())
        return;
    if (f.playlevel != 0) {
        f.userplaylevel = int(f.playlevel);
        f.playlevel = 0;
    }
    if (f.walkx == f.startx1 && f.walky == f.starty1)
        f.starthits += 1;
}

// The head becomes the finish candidate when its trail is longer, or for option 3 when it
// passed more underpasses. Ties keep the square reached first.
void Solver::candidateTest()
{
    if (!searchRunning())
        return;
    constexpr int mostUnderpasses = 3;
    const int length = f.pathlength, best = f.bestlength, option = f.endpointmode;
    const int under = f.underpasses, bestUnder = f.bestunderpasses;
    if ((length > best && (option < mostUnderpasses || under >= bestUnder)) ||
        ((option == mostUnderpasses || length > best) && under > bestUnder)) {
        f.bestunderpasses = under;
        f.bestlength = length;
        f.finish() = Square(f.cell());
    }
}

// The walker is back on the start corner: the tour is complete. The walker's last steps back
// into the start were never drawn or erased, so their trail is removed here.
void Solver::endsolution()
{
    Surface& s = f.surface;
    const int x1 = f.startx1, y1 = f.starty1, cw = f.cellw, ch = f.cellh;
    const int cx = centreX(x1), cy = centreY(y1);
    // Each side: a gap pixel that must be passage, a trail pixel in the neighbour
    // (none below), and the segment to paint over. The gap pixels lie on the square's first row
    // or column, off the trail's centre line even for the smallest wall size.
    struct Side
    {
        int gx, gy;
        bool tested;
        int tx, ty;
        int ex, ey;
    };
    const Side sides[] = {
        {x1 - 1, y1, true, x1 - 3, cy, cx - cw, cy},
        {x1 + cw - 1, y1, true, x1 + cw + 2, cy, cx + cw, cy},
        {x1, y1 - 1, true, cx, y1 - 3, cx, cy - ch},
        {x1, y1 + ch - 1, false, 0, 0, cx, cy + ch},
    };
    for (const Side& side : sides) {
        const Colour c = s.point(side.gx, side.gy);
        if (!f.isMaze(c))
            continue;
        if (side.tested && s.point(side.tx, side.ty) != f.startcolor)
            continue;
        s.fillbox(cx, cy, side.ex, side.ey, c);
    }
}

void Solver::searchDone()
{
    endsolution();
    // No square ever scored (the start has no way out): the finish must still stand on the maze.
    if (f.finishx1 == unplaced.x1 && f.finishy1 == unplaced.y1)
        finishOnMaze();
    f.colorunderfinishnew = f.surface.point(f.finishx1, f.finishy1);
    f.colorunderfinish = f.surface.point(f.finishx1, f.finishy1);
    f.surface.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, int(f.colorunderstart));
    f.playlevel = int(f.userplaylevel);
    f.finishfound = 1;
    f.mode = Mode::EndPoints;
}

Solver::WalkerState Solver::walkerState() const
{
    return {f.walkx, f.walky, f.movedx, f.movedy, f.cellx1, f.celly1, f.underpassstate};
}

// Brent's cycle finding: the state kept is renewed after 1, 2, 4, ... steps, so a walk that goes
// round for ever meets it again within a few rounds, in constant memory.
void Solver::TourWatch::step(const WalkerState& now)
{
    if (now == kept) {
        repeated = true;
        return;
    }
    if (++steps == power) {
        kept = now;
        power *= 2;
        steps = 0;
    }
}
