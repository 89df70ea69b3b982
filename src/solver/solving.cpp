#include "solver.h"

#include "surface/form.h"

void Solver::solvingmaze()
{
    for (;;) {  // ends on a request for another stage
        f.doevents();
        if (f.mode == 2 || f.mode == 1 || f.mode == 0 || f.mode == -6) {
            if (f.mode != -6)
                f.prevmode = 3;
            return;
        }
    }
}

void Solver::handsolvetocomputer()
{
    f.ui.setCaption(QStringLiteral("The Orvendel-(computer is solving maze)"));
    if (f.automin == 1)
        f.minimized = 0;
    f.ui.playmodeoff.setChecked(true);
    f.ui.easymode.setChecked(false);
    f.ui.hardmode.setChecked(false);
    f.playlevel = 0;
    f.userplaylevel = 0;
    const bool squareOnly = f.notrail == 1 && f.promptopen == 0;
    if (squareOnly) {
        // Without a trail the walk starts again from the start square.
        f.cellx1 = int(f.startx1);
        f.celly1 = int(f.starty1);
        f.cellx2 = int(f.startx2);
        f.celly2 = int(f.starty2);
        f.lastx1 = int(f.cellx1);
        f.lasty1 = int(f.celly1);
        f.lastx2 = int(f.cellx2);
        f.lasty2 = int(f.celly2);
    }
    f.walkx = f.cellx1 + 1;
    f.walky = int(f.celly1);
    if (squareOnly) {
        f.underpassstate = 0;
        if (f.mazetype == 2)
            f.underpass.firstnoxy();
    }
    f.movedx = 1;
    f.movedy = 0;
    if (f.panelwait == 0)
        f.promptopen = 0;
}
