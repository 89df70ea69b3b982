#include "turnhelpers.h"

// The square k steps ahead is free: its probe on the leading edge is free ground, and while the
// whole square is checked, so is every pixel of it grown by one.
bool Generator::freeAhead(int k) const
{
    const int dx = k * f.movedx, dy = k * f.movedy;
    const Colour probe = f.surface.point(f.edgex + dx, f.edgey + dy);
    if (!f.isFreeGround(probe))
        return false;
    return f.imported != 1 || freeSquare(f.cellx1 + dx - 1, f.celly1 + dy - 1, f.cellx2 + dx + 1, f.celly2 + dy + 1);
}

// A carving pipe that enters another region's ground takes that region's colour from the
// connector on.
void Generator::pipeRecolour()
{
    if (f.backok != 1 || !headMoved())
        return;
    stepHead(-1);
    f.lastmazecolor = f.mazecolor;
    mixcolors();
    stepHead(1);
    if (f.mazecolor == f.lastmazecolor)
        return;
    paintSquare(f.cellx1, f.celly1, f.cellx2 - f.movedx, f.celly2 - f.movedy, f.mazecolor);
    paintSquare(f.cellx1 - f.movedx, f.celly1 - f.movedy, f.cellx2, f.celly2, f.mazecolor);
}

// A wandering pipe head with a free connector and a free cell ahead carves again from here.
Generator::Stage Generator::pipeWanderTest(bool& moveOn)
{
    moveOn = true;
    Surface& s = f.surface;
    const int dx = f.movedx, dy = f.movedy;
    const auto free = [this](Colour c) { return f.isFreeGround(c); };
    if (!free(s.point(f.edgex + 2 * dx, f.edgey + 2 * dy)) || !free(s.point(f.edgex + dx, f.edgey + dy)))
        return Stage::Menus;
    // The square two steps ahead grown by one, and the same one step back: every pixel free.
    const int x1 = f.cellx1 + 2 * dx - 1, y1 = f.celly1 + 2 * dy - 1, x2 = f.cellx2 + 2 * dx + 1,
              y2 = f.celly2 + 2 * dy + 1;
    if (f.imported == 1 &&
        (!s.everyPixel(x1, y1, x2, y2, free) || !s.everyPixel(x1 - dx, y1 - dy, x2 - dx, y2 - dy, free)))
        return Stage::Menus;
    if (f.patuse == 3 && f.patresume == 1 && f.backok == -1) {
        f.io.close(1);
        resumePattern();
        moveOn = false;
        return Stage::Painting;
    }
    f.backok = 1;
    return Stage::Menus;
}

// A carving head hemmed in on three sides turns to wandering. A pipe step needs both the
// connector one wall size out and the cell two out, so a pipe side is closed when either is;
// a 3d-maze steps one wall size, and only that decides.
void Generator::hemmedIn()
{
    const int x1 = f.cellx1, y1 = f.celly1, x2 = f.cellx2, y2 = f.celly2, w = f.cellw, h = f.cellh;
    // Right, left, down, up: the probe on the far corner of the square k wall sizes out.
    const auto blocked = [&](int side, int k) {
        const struct
        {
            int px, py, ox, oy;
        } sides[] = {{x2 + k * w, y1, k * w, 0},
                     {x1 - k * w, y1, -k * w, 0},
                     {x1, y2 + k * h, 0, k * h},
                     {x1, y1 - k * h, 0, -k * h}};
        const auto& s = sides[side];
        const uint8_t probe = f.classesOf(f.surface.point(s.px, s.py));
        if (probe & ColourClassTable::Maze)
            return false;
        if (probe & ColourClassTable::Border)
            return true;
        return f.imported == 1 &&
               !f.surface.everyPixel(x1 + s.ox - 1, y1 + s.oy - 1, x2 + s.ox + 1, y2 + s.oy + 1, [this](Colour c) {
                   return f.classesOf(c) & (ColourClassTable::Maze | ColourClassTable::Background);
               });
    };
    const bool pipes = f.mazetype == MazeType::Pipe3d;
    f.hitflag = 0;
    for (int side = 0; side < 4; ++side)
        if ((pipes && blocked(side, 2)) || blocked(side, 1))
            f.hitflag += 1;
    if (f.hitflag >= 3)
        f.backok = -1;
}

// The move of a 3d-maze or 3d-pipe-maze head: a plain move into free ground, a hop of the
// wandering head over passages, or a tunnel under the passage ahead.
Generator::Stage Generator::maze3dmove()
{
    Surface& s = f.surface;
    const int dx = f.movedx, dy = f.movedy;
    const bool pipes = f.mazetype == MazeType::Pipe3d;
    f.hitflag = 0;
    if (f.backok == 1)
        hemmedIn();

    // What lies one and two steps ahead: 1 passage, 0 free, 3 neither.
    const auto nearProbe = [&] { return s.point(f.edgex + dx, f.edgey + dy); };
    const auto farProbe = [&] { return s.point(f.edgex + 2 * dx, f.edgey + 2 * dy); };
    f.underpassok = 1;
    f.stepopen = 1;
    f.colorunderstartnew = 3;
    f.colorunderfinishnew = 3;
    if (f.isMaze(farProbe()))
        f.colorunderstartnew = 1;
    else if (!pipes || freeAhead(2))
        f.colorunderstartnew = 0;
    if (f.isMaze(nearProbe()))
        f.colorunderfinishnew = 1;
    else if (freeAhead(1))
        f.colorunderfinishnew = 0;
    f.underpass.declaremmb();

    if (f.colorunderstartnew == 0 && f.colorunderfinishnew == 0 && f.alongside != 1) {
        if (f.patuse == 3 && f.patresume == 1 && f.backok == -1) {
            resumePattern();
            return Stage::Painting;
        }
        f.backok = 1;
        stepHead(pipes ? 2 : 1);
        paintSquare(f.cellx1, f.celly1, f.lastx2, f.lasty2, f.mazecolor);
        f.stepopen = 0;
        f.underpassok = 0;
    }

    // A wandering head passes along the maze: onto the passage next to it, or over one square
    // onto the passage beyond.
    f.alongside = 0;
    if (f.isMaze(farProbe()))
        f.alongside = 2;
    if (!pipes && f.isMaze(nearProbe()))
        f.alongside = 1;
    if (f.underpassok == 1 && f.backok == -1 && (f.alongside == 1 || f.alongside == 2)) {
        stepHead(pipes || f.alongside == 2 ? 2 : 1);
        f.stepopen = 0;
    }
    f.alongside = 0;
    f.hitflag = 0;

    // A carving head with free ground before the passage ahead may dive under it.
    if (f.backok != 1 || f.colorunderstartnew != 1 || f.colorunderfinishnew != 0 || f.stepopen == 0)
        return Stage::Menus;
    Underpass& u = f.underpass;
    f.sidecontacts = 0;
    f.scan() = Square(f.cell());
    f.scanedgex = int(f.edgex);
    f.scanedgey = int(f.edgey);
    if (!pipes)
        u.nocrosses();
    f.scan() = Square(f.cell()).moved(2 * dx, 2 * dy);
    f.scanedgex = dx > 0 ? int(f.scanx2) : int(f.scanx1);
    f.scanedgey = dy > 0 ? int(f.scany2) : int(f.scany1);
    u.findunderpasses();
    if (f.underpassok == 1) {
        // The scan stands on the landing square; the drawing ends there.
        const int landing = dx != 0 ? (f.scanx1 - f.cellx1) / dx : (f.scany1 - f.celly1) / dy;
        drawTunnel(landing);
        return Stage::Menus;
    }
    if (f.upwatch != 1) {
        f.upwatch = 1;
        f.upwatchcount = 0;
        f.markx = int(f.cellx1);
        f.marky = int(f.celly1);
    }
    if (f.pathsize == 1) {
        f.backok = -1;
        f.upwatch = 0;
    }
    return Stage::Menus;
}
