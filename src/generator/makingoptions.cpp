/*
 * Commands that choose between the user and the computer as maze creator, and whether making stops
 * at the finish. Each command does nothing unless f.gate() passes. A user taking over while making
 * wanders when two or more gap pixels around the head are passage; for example, open left and up
 * sides make passages 2.
 */
#include "generator.h"

#include "form/form.h"

// Two or more sides open onto the maze: the head stands in a corridor, with nothing to carve.
void Generator::wanderInCorridor()
{
    const Colour around[] = {f.surface.point(f.cellx1 - 1, f.celly1), f.surface.point(f.cellx2 + 1, f.celly1),
                             f.surface.point(f.cellx1, f.celly1 - 1), f.surface.point(f.cellx1, f.celly2 + 1)};
    int passages = 0;
    for (Colour c : around)
        if (f.isMaze(c))
            ++passages;
    if (passages >= 2)
        f.backok = -1;
}

void Generator::ugenerate_Click()
{
    if (!f.gate())
        return;
    f.creator = -1;
    if (f.mode == Mode::Making)
        wanderInCorridor();
    tickOnly(f.ui.ugenerate, {&f.ui.cgenerate});
}

void Generator::cgenerate_Click()
{
    if (!f.gate())
        return;
    tickOnly(f.ui.cgenerate, {&f.ui.ugenerate});
    f.creator = 1;
}

void Generator::gofinish_Click()
{
    if (!f.gate())
        return;
    f.stoptofinish = 0;
    tickOnly(f.ui.gofinish, {&f.ui.stopfinish});
}

void Generator::stopfinish_Click()
{
    if (!f.gate())
        return;
    f.stoptofinish = 1;
    tickOnly(f.ui.stopfinish, {&f.ui.gofinish});
}
