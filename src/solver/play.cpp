#include "solver.h"

#include "form/form.h"

void Solver::solvemaze_Click()
{
    if (!f.gate())
        return;
    f.mode = Mode::Solving;
}

void Solver::easymode_Click()
{
    playOption(1);
}
void Solver::hardmode_Click()
{
    playOption(2);
}

// Easy (1) or hard (2) play, chosen whatever the current tick.
void Solver::playOption(int level)
{
    if (!f.gate())
        return;
    MenuItem* const levels[] = {&f.ui.playmodeoff, &f.ui.easymode, &f.ui.hardmode};
    for (int k = 0; k < 3; ++k)
        levels[k]->setChecked(k == level);
    // During a search only the ticks change; the next solve reads them.
    if (searchRunning())
        return;
    if (f.mode == Mode::Solving)
        f.ui.setCaption(QStringLiteral("The Orvendel-(user is solving maze)"));
    if (f.printplaylevel == 0 && f.promptopen != 0)
        f.solvenotrail = f.notrail;
    f.playlevel = level;
    f.userplaylevel = level;
}

void Solver::playmodeoff_Click()
{
    if (!f.gate())
        return;
    if (f.ui.playmodeoff.checked())
        return;
    const bool searching = searchRunning();
    if (f.mode == Mode::Solving && !searching)
        f.ui.setCaption(QStringLiteral("The Orvendel-(computer is solving maze)"));
    if (f.mode >= Mode::Solving && f.automin == 1)
        f.minimized = 0;
    tickOnly(f.ui.playmodeoff, {&f.ui.easymode, &f.ui.hardmode});
    f.playlevel = 0;
    f.userplaylevel = 0;
    if (!searching && f.mode >= Mode::Solving)
        computerTakesOver(f.notrail == 1 && f.promptopen == 0);
}

// With the trail on the computer goes on from the player's square along the player's trail;
// without it the player's walk left nothing, so it starts again from the start square.
void Solver::computerTakesOver(bool fromStart)
{
    restartWalker(fromStart);
    if (f.panelwait == 0)
        f.promptopen = 0;
}

void Solver::restartWalker(bool fromStart)
{
    if (fromStart)
        headToStart();
    f.walkx = f.cellx1 + 1;
    f.walky = int(f.celly1);
    if (fromStart)
        resetUnderpassState();
    // Set after firstnoxy: the walker always sets off to the right.
    f.movedx = 1;
    f.movedy = 0;
}

void Solver::headToStart()
{
    f.cell() = Square(f.start());
    f.last() = Square(f.cell());
}

void Solver::resetUnderpassState()
{
    f.underpassstate = 0;
    if (f.mazetype == MazeType::Maze3d)
        f.underpass.firstnoxy();
}

void Solver::handsolvetocomputer()
{
    f.ui.setCaption(QStringLiteral("The Orvendel-(computer is solving maze)"));
    if (f.automin == 1)
        f.minimized = 0;
    tickOnly(f.ui.playmodeoff, {&f.ui.easymode, &f.ui.hardmode});
    f.playlevel = 0;
    f.userplaylevel = 0;
    computerTakesOver(f.notrail == 1 && f.promptopen == 0);
}

void Solver::leavetrail_Click()
{
    if (!f.gate())
        return;
    if (f.notrail == 0) {
        f.notrail = 1;
        f.ui.leavetrail.setChecked(false);
        return;
    }
    if (f.promptopen != 0 && f.printplaylevel == 0 && f.playlevel > 0)
        f.solvenotrail = 0;
    f.notrail = 0;
    f.ui.leavetrail.setChecked(true);
}

void Solver::initsolving()
{
    if (!f.isMaze(f.mazecolor)) {
        f.mazecolor = int(f.colorunderstart);
        if (!f.isMaze(f.mazecolor))
            f.mazecolor = int(f.maze(1));
    }
    if (!searchRunning()) {
        // The last ticked item wins.
        if (f.ui.playmodeoff.checked())
            f.playlevel = 0;
        if (f.ui.easymode.checked())
            f.playlevel = 1;
        if (f.ui.hardmode.checked())
            f.playlevel = 2;
    }
    f.makestage = 3;
    f.markx = -1;
    f.marky = -1;
}

// The trail option changed under a player, or a player without trail took over from the
// computer: the picture and the player's place are put right once, at the top of the pass.
void Solver::loadthispic()
{
    if (f.promptopen != 0 || searchRunning() || f.playlevel == 0)
        return;
    if (f.solvenotrail == f.notrail && !(f.notrail == 1 && f.solveplaylevel == 0))
        return;
    Surface& s = f.surface;
    s.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, int(f.mazecolor));
    if (f.notrail == 1) {
        f.pasteSnapshot(QStringLiteral("drawing2.bmp"));
        s.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, int(f.mazecolor));
        return;
    }
    headToStart();
    f.walkx = f.cellx1 + 1;
    f.walky = int(f.celly1);
    f.movedx = 1;
    resetUnderpassState();
}
