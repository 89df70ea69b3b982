#include "solver.h"

#include "form/form.h"

// The player's part of a pass: the hard reset, and without a trail the player's square drawn at
// its new place with the corridor put back behind it. The keys moved the square already.
void Solver::playerStep(Colour colorunderplayer)
{
    Surface& s = f.surface;
    if (f.playlevel == 2 && f.cellx1 == f.markx && f.celly1 == f.marky) {
        // Hard play: straight back onto the cell just left wipes the trail and starts again.
        f.pasteSnapshot(QStringLiteral("drawing2.bmp"));
        f.markx = -1;
        f.marky = -1;
        headToStart();
        resetUnderpassState();
    }
    if ((f.notrail != 0 || f.notrail != f.solvenotrail) && f.promptopen == 0) {
        const bool moved = f.cellx1 != f.lastx1 || f.celly1 != f.lasty1;
        if (moved || (f.notrail == 1 && f.notrail != f.solvenotrail)) {
            if (f.isMaze(f.colorunderstartnew))
                f.mazecolor = int(f.colorunderstartnew);
            const Colour under = s.point(f.cellx1, f.celly1);
            if (under != f.startcolor && under != f.endcolor)
                f.colorunderstartnew = under;
        }
        if (moved && f.notrail == f.solvenotrail)
            s.fillbox(f.lastx1, f.lasty1, f.lastx2, f.lasty2, int(f.mazecolor));
        s.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, f.startcolor);
        f.mazecolor = colorunderplayer;
    }
    // The walker stands still in play; a key toward a wall sets it for this pass only.
    f.walkx = 0;
    f.walky = 0;
}
