#include "turnhelpers.h"

void Generator::makemaze()
{
    f.lastpromptopen = 0;
    f.stopmaking = 0;
    openCellKnown = false;
    openFinish = {};
    groundBeyondFinish = false;
    makemaze2();

    Stage start = Stage::Menus;
    // Whether this turn's painting found a pattern just resumed: its first step was the resuming
    // step, so the direction choice is skipped once.
    bool resumed = false;
    for (;;) { // one turn per pass; only an exit ends it
        switch (start) {
        case Stage::Menus:
            // Everything the print status and the menus of a turn show follows from these.
            turnMenus.run(
                {f.printkind, f.printtotal, f.printcount, f.creator, f.mazetype, f.difficulty, f.panelwait, f.patedit},
                [this] {
                    f.app.printStatus();
                    declaremenus1();
                });
            [[fallthrough]];
        case Stage::WindowAndFinish:
            if (!windowAndFinish())
                return;
            [[fallthrough]];
        case Stage::Painting:
            painting();
            resumed = f.patresume == 2;
            [[fallthrough]];
        case Stage::Direction:
            if (f.promptopen == 0 && headMoved())
                takeUpColour();
            if (!resumed) {
                chooseDirection();
                randomCode();
                if (!sampleAndEvents() || !checks())
                    return;
            }
            start = readAndMove();
            break;
        case Stage::RandomCode:
            randomCode();
            [[fallthrough]];
        case Stage::Sample:
            if (!sampleAndEvents() || !checks())
                return;
            start = readAndMove();
            break;
        case Stage::Move:
            start = readAndMove();
            break;
        }
    }
}

void Generator::headToGenerationSquare()
{
    f.cell() = f.gen();
}

// Every exit but the ones for the title puts the picture's own imported flag back.
void Generator::leave()
{
    f.imported = f.saveimported;
}

bool Generator::windowAndFinish()
{
    if (f.automin == 1 && f.promptopen == 0) {
        if (f.creator != -1 && f.minimized == 0) {
            f.platform.minimize();
            f.minimized = 1;
        } else if (f.creator == -1) {
            f.minimized = 0;
        }
    }
    if (f.promptopen != 1)
        f.surface.setPersistent(true);

    // The head never carves through the finish: the branch ends there and the head goes back,
    // unless the ground behind the finish is all that is left.
    if (f.cellx1 == f.finishx1 && f.celly1 == f.finishy1 && !finishOpen()) {
        if (f.backok == 1 && f.panelwait != 1)
            paintCorridor();
        mixcolors();
        if (f.panelwait != 1)
            paintHead(f.mazecolor);
        if (f.stoptofinish == 1 && f.isMaze(f.surface.point(f.startx1, f.starty1)) &&
            f.isMaze(f.surface.point(f.finishx1, f.finishy1))) {
            if (f.panelwait != 1)
                paintLast(f.mazecolor);
            f.mode = Mode::EndPoints;
            leave();
            return false;
        }
        if (f.mazetype != MazeType::Maze3d && groundOnlyBeyondFinish()) {
            openTheFinish();
            return true;
        }
        headToGenerationSquare();
        f.backok = -1;
    }
    return true;
}

void Generator::painting()
{
    f.regionfound = 0;
    if (f.creator == -1 && f.panelwait != 1)
        paintLast(f.mazecolor);
    mixcolors2();
    f.newcellcolor = f.surface.point(f.cellx1, f.celly1);
    if (f.backok == 1 && headMoved() && f.panelwait != 1)
        paintCorridor();
    if (f.mazetype == MazeType::Pipe3d)
        pipeRecolour();
    if (f.backok == -1 && f.lastbackok != f.backok && f.patuse != 3)
        suspendPattern();
    f.cursorcolor = f.headcolour();
    if (f.creator != f.lastcreator ||
        (headMoved() && (f.lastbackok != f.backok || (f.creator == -1 && f.backok == -1))))
        paintLast(f.mazecolor);
    if (headMoved())
        f.lastbackok = f.backok;
    if (f.creator == -1 && headMoved() && f.backok == -1) {
        // The user walking over the maze carries on in the colour of the passage underfoot.
        const Colour under = f.surface.point(f.cellx1, f.celly1);
        if (under != f.cursorcolor)
            f.mazecolor = under;
    }
    if (f.promptopen == 0) {
        if (headMoved())
            takeUpColour();
        if (f.creator == -1)
            paintHead(f.cursorcolor);
    }
}

// The passage colour follows the maze cell the head last stood on.
void Generator::takeUpColour()
{
    if (f.isMaze(f.undercolor))
        f.mazecolor = f.undercolor;
    const Colour under = f.surface.point(f.cellx1, f.celly1);
    if (under != f.cursorcolor)
        f.undercolor = under;
}

bool Generator::sampleAndEvents()
{
    f.lastcreator = f.creator;
    finishmaking();
    f.scanx += f.stepx;
    if (f.scanx > f.drawwidth) {
        f.scanx = f.cellw + 1 - f.stepx;
        f.scany += f.stepy;
    }
    if (f.scany > f.drawheight) {
        // A 3-d maze whose last pass met ground that only the finish joins carves it first.
        if (groundBeyondFinish && !finishOpen()) {
            openTheFinish();
            scanRestart();
        } else {
            f.mode = Mode::EndPoints;
            leave();
            return false;
        }
    }
    f.lastpromptopen = f.promptopen;
    if (waitsForUser())
        f.idlepass();
    else
        f.doevents();
    return true;
}

// The user steers and nothing goes on by itself: no pattern is being followed, no underpass
// retried, the head did not move this turn, and a cell the scan found free still is, so no
// turn can complete the maze either. Each turn until the next key is then like this one.
bool Generator::waitsForUser() const
{
    return f.creator == -1 && f.patuse != 1 && f.upwatch != 1 && !headMoved() && openCellKnown &&
           keepsMazeOpen(openCell.x, openCell.y);
}

bool Generator::checks()
{
    if (f.promptopen == 0 && f.lastpromptopen != 0 && f.creator == -1)
        paintHead(f.cursorcolor);
    if (f.stopmaking == 1) {
        leave();
        return false;
    }
    deadEndRecord();
    if (f.creator == 1) {
        // A cursor the user left behind before the computer took over.
        if (f.surface.point(f.cellx1 + 1, f.celly1 + 1) == f.cursorcolor)
            paintHead(f.mazecolor);
        if (f.surface.point(f.lastx1 + 1, f.lasty1 + 1) == f.cursorcolor)
            paintLast(f.mazecolor);
    }
    if (f.mode == Mode::LeavingForTitle)
        return false;
    if (f.patedit != 0) {
        f.patterns.editpat();
        if (f.mode == Mode::LeavingForTitle)
            return false;
    }
    if (f.creator != f.lastcreator)
        paintLast(f.mazecolor);
    if (f.mode == Mode::Drawing || f.mode == Mode::EndPoints) {
        leave();
        return false;
    }
    return true;
}

// A side is closed when its gap pixel is no passage.
void Generator::deadEndRecord()
{
    const Colour gaps[] = {f.surface.point(f.cellx1 - 1, f.celly1), f.surface.point(f.cellx2 + 1, f.celly1),
                           f.surface.point(f.cellx1, f.celly1 - 1), f.surface.point(f.cellx1, f.celly2 + 1)};
    int closed = 0;
    for (Colour c : gaps)
        if (!f.isMaze(c))
            ++closed;
    const bool onStart = f.cellx1 == f.startx1 && f.celly1 == f.starty1;
    if (((closed == 3 && f.backok == 1) || f.deadfound == 0) && !onStart) {
        if (f.backok == 1)
            f.deadfound = 1;
        f.dead() = f.cell();
    }
}

Generator::Stage Generator::readAndMove()
{
    const Stage afterRead = readPattern();
    if (afterRead != Stage::Move)
        return afterRead;

    if (f.mazetype == MazeType::Regular)
        hop();
    f.edgex = f.movedx > 0 ? int(f.cellx2) : int(f.cellx1);
    f.edgey = f.movedy > 0 ? int(f.celly2) : int(f.celly1);
    notrap1();
    if (f.mazetype == MazeType::Pipe3d && f.backok == -1) {
        bool moveOn = true;
        const Stage next = pipeWanderTest(moveOn);
        if (!moveOn)
            return next;
    }

    if (f.movecode == MoveCode::None)
        return Stage::Menus;
    if (f.backok != -1) {
        const Colour probe = f.surface.point(f.edgex + f.movedx, f.edgey + f.movedy);
        if (!f.isMaze(probe) && !f.isBackground(probe))
            return Stage::Menus;
    }
    return f.mazetype != MazeType::Regular ? maze3dmove() : move2d();
}
