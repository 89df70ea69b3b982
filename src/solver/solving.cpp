#include "solver.h"

#include "form/form.h"

namespace {
bool leavesStage(int mode)
{
    return mode == Mode::LeavingForTitle || mode == Mode::Drawing || mode == Mode::Making || mode == Mode::EndPoints;
}
} // namespace

void Solver::solvingmaze()
{
    f.underpasses = 0;
    f.bestunderpasses = 0;
    f.ui.srndpatterns.setVisible(false);
    resetUnderpassState();
    initsolving();
    f.ui.rfinish.setVisible(false);
    f.starthits = 0;
    // The maze colour under the player's square; it lives for this solve only.
    Colour colorunderplayer = 0;
    TourWatch tour(walkerState());

    // Ends on a stage request, a changed end-point option, a finished search or a printed answer.
    for (;;) {
        if (f.printkind != 0)
            f.app.printProgress();
        loadthispic();
        if (f.promptopen == 0)
            f.solveplaylevel = int(f.playlevel);
        if (f.automin == 1 && f.playlevel == 0 && f.minimized == 0 && f.promptopen == 0) {
            f.platform.minimize();
            f.minimized = 1;
        }
        // Without a trail the player's square lives on the temporary layer.
        if (f.notrail != 0 && f.playlevel != 0)
            f.surface.setPersistent(false);
        if ((f.playlevel == 0 || f.notrail == 0) && f.promptopen != 1)
            f.surface.setPersistent(true);
        f.app.keysmenu();
        if (f.endpointmode != f.solveendpointmode && f.promptopen == 0) {
            optionChanged();
            return;
        }
        f.app.mazemenus();
        if (f.promptopen == 0)
            f.solveendpointmode = int(f.endpointmode);
        if (f.printtotal == 0)
            f.app.printmenus();
        endsolution2();
        const bool backOnStart = f.walkx == f.startx1 && f.walky == f.starty1 && (f.starthits == 2 || f.movedx == 1);
        if (searchRunning() && (backOnStart || tour.repeated)) {
            searchDone();
            return;
        }
        // A finish reached while a prompt is open counts once it closes.
        if (f.promptopen == 0 && f.cellx1 == f.finishx1 && f.celly1 == f.finishy1 &&
            (f.endpointmode == 0 || f.finishfound == 1)) {
            if (solvedSequence())
                solvedWait();
            return;
        }

        f.tempcolor = f.startcolor;
        if (f.playlevel == 0 || f.notrail == 0) {
            trailStep();
            candidateTest();
        }
        if (f.playlevel != 0)
            playerStep(colorunderplayer);
        bookkeeping();

        // A player's pass only repeats itself until the next key, which moves the head during
        // the event pass; the walker stands still.
        if (f.playlevel != 0 && !searchRunning())
            f.idlepass();
        else
            f.doevents();
        if (f.notrail == 1 && (f.endpointmode == 0 || f.finishfound == 1) && f.promptopen == 0) {
            const Colour under = f.surface.point(f.cellx1, f.celly1);
            if (f.isMaze(under))
                colorunderplayer = under;
        }
        const int mode = f.mode;
        if (searchRunning() && leavesStage(mode))
            f.playlevel = int(f.userplaylevel);
        if (mode == Mode::LeavingForTitle)
            return;
        f.prevmode = Mode::Solving;
        if (mode == Mode::EndPoints)
            restoreSavedColours();
        if (leavesStage(mode))
            return;

        const bool walks = f.playlevel == 0 && f.promptopen == 0;
        if (walks)
            walkerStep();
        f.underpass.maze3dunderpass();
        if (f.mazetype == MazeType::Pipe3d && f.shortunderpass == 0)
            f.underpass.mazethickunderpass();
        if (walks && searchRunning())
            tour.step(walkerState());
    }
}

// The head stands on the finish. Draws the last of the trail and the finish, then either prints
// the answer page of a batch (false: the loop returns at once) or goes on to the solved wait.
bool Solver::solvedSequence()
{
    Surface& s = f.surface;
    const int cw = f.cellw;
    // Long underpasses of a 3d-pipe maze leave one pixel more at each end of the island.
    const int e = f.mazetype == MazeType::Pipe3d && f.shortunderpass == 0 ? 1 : 0;

    f.hitflag = leftSquareOpen() ? 1 : 0;
    if (f.hitflag == 0) {
        // The head came off an island through an underpass: a line across the island.
        const int ly = centreY(f.lasty1), lx = centreX(f.lastx1);
        if (f.cellx1 < f.lastx1 - cw || f.cellx1 > f.lastx1 + cw)
            s.fillbox(f.lastx1 - e, ly, f.lastx2 + e, ly, f.startcolor);
        if (f.celly1 != f.lasty1)
            s.fillbox(lx, f.lasty1 - e, lx, f.lasty2 + e, f.startcolor);
    }
    f.ui.setCaption(f.ui.playmodeoff.checked() ? QStringLiteral("The Orvendel-(computer has solved maze)")
                                               : QStringLiteral("The Orvendel-(user has solved maze)"));
    if (f.automin == 1 && f.promptopen == 0)
        f.platform.maximize();
    f.platform.bringToFront();

    const bool moved = f.cellx1 != f.lastx1 || f.celly1 != f.lasty1;
    if (moved)
        s.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.endcolor));
    if (f.notrail == 1 && f.playlevel != 0 && f.promptopen == 0)
        s.fillbox(f.lastx1, f.lasty1, f.lastx2, f.lasty2, int(f.mazecolor));
    const int cx = centreX(f.cellx1), cy = centreY(f.celly1);
    f.lastcx = f.cellx1 != f.lastx1 ? centreX(f.lastx1) : cx;
    f.lastcy = f.celly1 != f.lasty1 ? centreY(f.lasty1) : cy;
    const bool trail = f.notrail == 0 || f.playlevel == 0;
    if (trail && f.hitflag != 0)
        s.fillbox(f.lastcx, f.lastcy, cx, cy, f.startcolor);
    s.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, f.startcolor);
    f.mode = Mode::Solved;

    // The stub from the finish's centre to its edge on the side the head came from.
    const auto entrystub = [&] {
        if (f.lastx1 > f.cellx1)
            s.fillbox(cx, cy, f.cellx2 + e, cy, f.startcolor);
        if (f.lastx1 < f.cellx1)
            s.fillbox(cx, cy, f.cellx1 - e, cy, f.startcolor);
        if (f.lasty1 > f.celly1)
            s.fillbox(cx, cy, cx, f.celly2 + e, f.startcolor);
        if (f.lasty1 < f.celly1)
            s.fillbox(cx, f.celly1 - e, cx, cy, f.startcolor);
    };
    if (trail)
        entrystub();

    if (f.printkind == 1 && f.mazeprinted == 1 && f.app.printPage()) {
        f.mode = Mode::Making;
        if (f.printcount < f.printtotal.value())
            f.printcount = f.printcount + 1;
        return false;
    }
    f.app.printmenu2();
    f.finishfound = 0;
    if (f.endpointmode == 0 || f.notrail == 0)
        entrystub();
    if (f.notrail != 0 && f.playlevel != 0)
        s.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.endcolor));
    return true;
}

void Solver::solvedWait()
{
    // Ends when the user asks for another stage; a request for stage 3 or 4 does not end it.
    for (;;) {
        if (f.surface.point(f.lastx1, f.lasty1) == f.startcolor)
            f.surface.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, f.startcolor);
        f.waitevents();
        if (f.mode == Mode::LeavingForTitle)
            return;
        f.prevmode = Mode::Solving;
        if (f.mode == Mode::Drawing || f.mode == Mode::Making || f.mode == Mode::EndPoints)
            break;
    }
    if (f.mode == Mode::EndPoints)
        restoreSavedColours();
}

// The end-point option changed under the solve: back to placing with the maze as it was.
void Solver::optionChanged()
{
    f.pasteSnapshot(QStringLiteral("drawing2.bmp"));
    f.mode = Mode::EndPoints;
    if (f.endpointmode == 0) {
        f.finish() = Square(f.saveFinish());
        const Colour under = f.surface.point(f.finishx1, f.finishy1);
        if (f.isMaze(under)) {
            f.colorunderfinishnew = under;
            f.colorunderfinish = under;
        }
        f.playlevel = int(f.userplaylevel);
    } else {
        f.finishfound = 0;
        const Colour under = f.surface.point(f.finishx1, f.finishy1);
        if (under != f.endcolor && f.isMaze(under))
            f.finish() = unplaced;
    }
    if (f.finishx1 >= 0 && f.finishy1 >= 0)
        f.surface.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.mazecolor));
    f.mode = Mode::EndPoints;
}

void Solver::restoreSavedColours()
{
    f.colorunderstartnew = int(f.savecolorunderstartnew);
    f.colorunderfinishnew = int(f.savecolorunderfinishnew);
    f.colorunderstart = int(f.savecolorunderstart);
    f.colorunderfinish = int(f.savecolorunderfinish);
}
