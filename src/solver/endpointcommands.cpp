#include "solver.h"

#include "surface/form.h"

namespace {

void tickOnly(MenuItem& ticked, std::initializer_list<MenuItem*> others)
{
    ticked.setChecked(true);
    for (MenuItem* item : others)
        item->setChecked(false);
}

} // namespace

void Solver::sandf_Click()
{
    if (!f.gate())
        return;
    if (f.mode == 1 && !mazeholdsthreecells())
        return;
    if (f.mode == 3 && searchrunning()) {
        const Colour corner = f.surface.point(f.finishx1, f.finishy1);
        if (corner != f.endcolor && f.isMaze(corner)) {
            f.finishx1 = -100;
            f.finishy1 = -100;
            f.finishx2 = -100;
            f.finishy2 = -100;
        }
    }
    f.prevmode = int(f.mode);
    f.mode = 2;
}

// While making, placing needs at least three cells of maze, the head's cell counted.
bool Solver::mazeholdsthreecells()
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
    searchoption(1);
}
void Solver::includeunderpasses_Click()
{
    searchoption(2);
}
void Solver::mostunderpasses_Click()
{
    searchoption(3);
}

// Options 1 to 3: the computer looks for the finish. Chosen while placing, the shown finish is
// erased and the placing loop starts the search at once.
void Solver::searchoption(int n)
{
    if (!f.gate())
        return;
    MenuItem* items[] = {&f.ui.userplace, &f.ui.largestsolution, &f.ui.includeunderpasses, &f.ui.mostunderpasses};
    for (int k = 0; k < 4; ++k)
        items[k]->setChecked(k == n);
    if (f.endpointmode != n && f.mode == 2) {
        f.surface.fillbox(f.lastfinishx1, f.lastfinishy1, f.lastfinishx2, f.lastfinishy2, int(f.colorunderfinish));
        f.finishfound = 0;
    }
    f.endpointmode = n;
}
