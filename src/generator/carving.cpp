#include "turnhelpers.h"

// A wandering head facing a one-cell obstacle with maze right behind it lands on that maze.
void Generator::hop()
{
    if (f.backok != -1 || f.mazetype != MazeType::Regular || (f.movedx == 0 && f.movedy == 0))
        return;
    const Colour target = f.surface.point(f.cellx1 + f.movedx, f.celly1 + f.movedy);
    if (f.isBackground(target) || f.isMaze(target))
        return;
    if (!f.isMaze(f.surface.point(f.cellx1 + 2 * f.movedx, f.celly1 + 2 * f.movedy)))
        return;
    f.cellx1 += 2 * f.movedx;
    f.cellx2 += 2 * f.movedx;
    f.celly1 += 2 * f.movedy;
    f.celly2 += 2 * f.movedy;
    f.movedx = 0;
    f.movedy = 0;
}

Generator::Stage Generator::move2d()
{
    f.hitflag = 0;
    const Colour probe = f.surface.point(f.edgex + f.movedx, f.edgey + f.movedy);
    if (f.isMaze(probe)) {
        // A carving head never enters the maze.
        if (f.backok == -1)
            f.hitflag = 1;
    } else if (f.isBackground(probe)) {
        f.hitflag = 2;
    }
    if (f.hitflag == 0)
        return Stage::Menus;
    // The target grown by one pixel takes in the gaps around it, but not the one by the head.
    if (f.hitflag == 2 && f.imported == 1 &&
        !freeSquare(f.cellx1 + f.movedx - 1, f.celly1 + f.movedy - 1, f.cellx2 + f.movedx + 1, f.celly2 + f.movedy + 1))
        return Stage::Menus;

    f.cellx1 += f.movedx;
    f.cellx2 += f.movedx;
    f.celly1 += f.movedy;
    f.celly2 += f.movedy;

    const Colour under = f.surface.point(f.cellx1, f.celly1);
    if (!f.isFreeGround(under))
        return Stage::Menus;
    if (f.patuse == 3 && f.patresume == 1 && f.backok == -1) {
        resumePattern();
        return Stage::Painting;
    }
    f.backok = 1;
    return Stage::Menus;
}
