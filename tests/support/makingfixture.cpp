/*
 * Puts a Form into the state the maze pass reaches just before the computer's generator runs, so
 * tests can call the generator directly. paintFramedRegion paints the picture first; prepareMaking
 * or prepareTunnelMaking then save it as the base snapshot and set the grid, the end points and
 * the generation square. prepareTunnelSolve is for later, when a tunnel maze has been made: it
 * settles the end points and their colours for a computer solve.
 */
#include "makingfixture.h"

#include "solvefixture.h"

#include "form/form.h"

void paintFramedRegion(Form& f, int wall)
{
    constexpr Colour navy = 0x800000, yellow = 0x00FFFF;
    Surface& s = f.surface;
    s.setPersistent(true);
    s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
    // The navy region stops one wall short of each edge. With wall 10 on 640 x 480 it spans (10,
    // 10) to (629, 469).
    s.fillbox(wall, wall, s.width() - wall - 1, s.height() - wall - 1, navy);
}

namespace {

// The computer about to make a maze of the kind on the whole surface, from a snapshot of the
// picture.
void beginMaking(Form& f, int wall, int pitch, int mazetype)
{
    f.surface.setPersistent(true);
    // The snapshot records whatever the surface holds now, so the picture must be painted before
    // this call.
    f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
    f.mode = Mode::Making;
    f.creator = 1;
    f.mazetype = mazetype;
    f.cellw = wall;
    f.cellh = wall;
    f.stepx = pitch;
    f.stepy = pitch;
    f.drawwidth = f.surface.width();
    f.drawheight = f.surface.height();
}

// No pattern running and nothing kept from an earlier maze.
void freshMaze(Form& f)
{
    f.patuse = 0;
    f.patdir = 0;
    f.movecode = MoveCode::None;
    f.keeppicture = 0;
    f.resumemaze = 0;
    f.stoptofinish = 0;
}

} // namespace

void prepareMaking(Form& f, int wall)
{
    const int width = f.surface.width(), height = f.surface.height();
    beginMaking(f, wall, wall, MazeType::Regular);
    f.startx1 = wall + 1;
    f.starty1 = wall + 1;
    // The start square spans wall + 1 to 2·wall − 2 on each axis: 11 to 18 for wall 10, which is
    // the first cell inside the frame.
    f.startx2 = 2 * wall - 2;
    f.starty2 = 2 * wall - 2;
    // With wall 10 on 640 x 480 the finish square starts at (621, 461).
    f.finishx1 = width - 2 * wall + 1;
    f.finishy1 = height - 2 * wall + 1;
    // The generation square, the current cell and the last cell all begin on the start square.
    f.gen() = f.start();
    f.cell() = f.gen();
    f.last() = f.cell();
    freshMaze(f);
}

void prepareTunnelMaking(Form& f, int wall, int mazetype, bool longTunnels)
{
    const int width = f.surface.width(), height = f.surface.height();
    // A pipe maze's cells are two wall sizes apart, so its grid step doubles.
    const int pitch = mazetype == MazeType::Pipe3d ? 2 * wall : wall;
    beginMaking(f, wall, pitch, mazetype);
    // The generator's set-up reads the underpass length from its menu ticks.
    if (longTunnels)
        tickOnly(f.ui.pthin, {&f.ui.pthick});
    else
        tickOnly(f.ui.pthick, {&f.ui.pthin});
    int lastx = wall, lasty = wall;
    // The last cell is the last grid step that still leaves a whole step before the frame. For
    // width 640, wall 10 and pitch 20 the test is lastx + 20 ≤ 610, so lastx climbs 10, 30, … up
    // to 610; the height of 480 gives lasty 450.
    while (lastx + pitch <= width - wall - pitch)
        lastx += pitch;
    while (lasty + pitch <= height - wall - pitch)
        lasty += pitch;
    f.start() = Square{wall + 1, wall + 1, 2 * wall - 2, 2 * wall - 2};
    f.finish() = Square{lastx + 1, lasty + 1, lastx + wall - 2, lasty + wall - 2};
    f.gen() = Square(f.start());
    f.solver.headToStart();
    freshMaze(f);
    f.deadfound = 0;
}

void prepareTunnelSolve(Form& f)
{
    f.surface.setPersistent(true);
    f.solver.settleends();
    f.startcolor = f.app.shiftOff(f.color(14));
    f.endcolor = f.app.shiftOff(f.color(9));
    f.mazecolor = f.maze(1);
    f.colorunderstart = f.maze(1);
    f.colorunderfinish = f.maze(1);
    f.endpointmode = 0;
    setUpSolve(f);
}
