#include "solver.h"

#include "form/form.h"

void Solver::sandf_Click()
{
    if (!f.gate())
        return;
    if (f.mode == Mode::Making && !mazeHoldsThreeCells())
        return;
    if (f.mode == Mode::Solving && searchRunning()) {
        const Colour corner = f.surface.point(f.finishx1, f.finishy1);
        if (corner != f.endcolor && f.isMaze(corner))
            f.finish() = unplaced;
    }
    f.prevmode = int(f.mode);
    f.mode = Mode::EndPoints;
}

// While making, placing needs at least three cells of maze, the head's cell counted.
bool Solver::mazeHoldsThreeCells()
{
    Surface& s = f.surface;
    const bool persistent = s.persistent();
    s.setPersistent(false);
    const int cw = f.cellw, ch = f.cellh;
    const auto holds = [&](int x, int y) {
        if (x + 1 == f.cellx1 && y + 1 == f.celly1)
            return true;
        for (int py = y + 1; py <= y + ch - 2; ++py)
            for (int px = x + 1; px <= x + cw - 2; ++px)
                if (!f.isMaze(s.point(px, py)))
                    return false;
        return true;
    };
    int count = 0;
    if (f.stepx > 0 && f.stepy > 0)
        // Row by row over the grid; stops at three or after the last row.
        for (int y = f.cellh; y <= f.maxy && count < 3; y += f.stepy)
            for (int x = cw; x <= f.maxx && count < 3; x += f.stepx)
                if (holds(x, y))
                    ++count;
    s.setPersistent(persistent);
    return count >= 3;
}

void Solver::userplace_Click()
{
    if (!f.gate())
        return;
    tickOnly(f.ui.userplace, {&f.ui.largestsolution, &f.ui.includeunderpasses, &f.ui.mostunderpasses});
    f.finishfound = 0;
    f.endpointmode = 0;
}

void Solver::largestsolution_Click()
{
    searchOption(1);
}
void Solver::includeunderpasses_Click()
{
    searchOption(2);
}
void Solver::mostunderpasses_Click()
{
    searchOption(3);
}

// Options 1 to 3: the computer looks for the finish. Chosen while placing, the shown finish is
// erased and the placing loop starts the search at once.
void Solver::searchOption(int n)
{
    if (!f.gate())
        return;
    MenuItem* items[] = {&f.ui.userplace, &f.ui.largestsolution, &f.ui.includeunderpasses, &f.ui.mostunderpasses};
    for (int k = 0; k < 4; ++k)
        items[k]->setChecked(k == n);
    if (f.endpointmode != n && f.mode == Mode::EndPoints) {
        f.surface.fillbox(f.lastfinishx1, f.lastfinishy1, f.lastfinishx2, f.lastfinishy2, int(f.colorunderfinish));
        f.finishfound = 0;
    }
    f.endpointmode = n;
}

// "Reset end-points": both squares back where the placement rules put them, also in the middle of
// making a maze. While drawing only the squares are forgotten; the next accepted drawing gets
// fresh defaults.
void Solver::rfinish_Click()
{
    if (!f.gate())
        return;
    Surface& s = f.surface;
    f.platform.maximize();
    const bool persistent = s.persistent();
    s.setPersistent(true);
    f.stopmaking = 0;
    const int mode = f.mode;
    if (mode == Mode::EndPoints) {
        s.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, int(f.colorunderstart));
        s.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.colorunderfinish));
    }
    f.start() = Square{-1, -1, -1, -1};
    f.finish() = Square{-1, -1, -1, -1};
    if (mode == Mode::Making || mode == Mode::EndPoints) {
        const Square start = scanfromtopleft(&Solver::cellholdsstart);
        f.start() = start;
        if (start != none)
            f.gen() = start;
        f.finish() =
            scanfrombottomright(mode == Mode::Making ? &Solver::cellopenwhilemaking : &Solver::cellholdsfinish, false);
    }
    const auto passageOrHead = [this](Colour c) { return f.isMaze(c) || c == f.cursorcolor; };
    if (mode == Mode::EndPoints) {
        // A maze whose cells the scan never examines still gets a finish the solver can reach.
        if (Square(f.finish()) == none)
            finishOnMaze();
        rememberDrawnEnds();
        const Colour underStart = s.point(f.startx1 + 1, f.starty1 + 1);
        if (passageOrHead(underStart))
            f.colorunderstart = underStart;
        const Colour underFinish = s.point(f.finishx1 + 1, f.finishy1 + 1);
        if (passageOrHead(underFinish))
            f.colorunderfinish = underFinish;
        s.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, f.startcolor);
        s.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.endcolor));
        saveFinish();
    }
    if (mode == Mode::Making && f.cellx1 == f.finishx1 && f.celly1 == f.finishy1) {
        // The head stands on the new finish: its cell is finished off as the generator would.
        if (f.backok == 1) {
            s.fillbox(f.lastx1, f.lasty1, f.cellx2, f.celly2, int(f.mazecolor));
            s.fillbox(f.cellx1, f.celly1, f.lastx2, f.lasty2, int(f.mazecolor));
        }
        f.generator.mixcolors();
        s.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, int(f.mazecolor));
        if (f.stoptofinish == 1 && passageOrHead(s.point(f.startx1, f.starty1)) &&
            passageOrHead(s.point(f.finishx1, f.finishy1))) {
            s.fillbox(f.lastx1, f.lasty1, f.lastx2, f.lasty2, int(f.mazecolor));
            f.mode = Mode::EndPoints;
            f.stopmaking = 1;
            s.setPersistent(persistent);
            return;
        }
        f.generator.headToGenerationSquare();
        f.backok = -1;
    }
    s.setPersistent(persistent);
}
