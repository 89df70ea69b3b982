#include "solver.h"

#include "form/form.h"

namespace {

void fill(Surface& s, const Square& q, Colour c)
{
    s.fillbox(q.x1, q.y1, q.x2, q.y2, c);
}

} // namespace

// Stage 2: the user moves the start and the finish with the keys (the key handler changes
// their fields) and this loop repaints what moved, the maze colour back under the old places.
void Solver::placesandf()
{
    Surface& s = f.surface;
    Controls& ui = f.ui;
    f.mazeprinted = 0;
    if (f.recordfinish == 1)
        saveFinish();
    f.recordfinish = 0;
    f.makestage = 2;
    ui.rfinish.setVisible(true);
    s.setPersistent(true);

    f.redrawends = 1;
    rememberDrawnEnds();

    // Ends on "Solve maze", a search or batch page to solve, or a request for another stage.
    for (;;) {
        placingMenus();
        if (f.promptopen != 1) {
            const Square start = f.start(), finish = f.finish(), drawnStart = f.last();
            const Square drawnFinish = f.lastFinish();
            const bool startMoved = start.x1 != drawnStart.x1 || start.y1 != drawnStart.y1;
            const bool finishMoved = finish.x1 != drawnFinish.x1 || finish.y1 != drawnFinish.y1;
            if (startMoved) {
                fill(s, drawnStart, int(f.colorunderstart));
                if (f.isMaze(f.colorunderstartnew))
                    f.colorunderstart = int(f.colorunderstartnew);
            }
            if (finishMoved) {
                fill(s, drawnFinish, int(f.colorunderfinish));
                if (f.isMaze(f.colorunderfinishnew))
                    f.colorunderfinish = int(f.colorunderfinishnew);
            }
            f.colorunderstartnew = s.point(start.x1, start.y1);
            f.colorunderfinishnew = s.point(finish.x1, finish.y1);
            const bool anyMoved = startMoved || finishMoved || f.redrawends == 1;
            if (anyMoved || f.redrawstart == 1)
                fill(s, start, f.startcolor);
            const bool finishShown = f.endpointmode == 0 || f.finishfound != 0;
            if (finishShown && (anyMoved || f.redrawfinish == 1)) {
                fill(s, finish, int(f.endcolor));
                saveFinish();
            }
            // A finished search gives the user's play level back.
            if (f.endpointmode != 0 && f.finishfound != 0 && f.userplaylevel != 0)
                f.playlevel = int(f.userplaylevel);

            if (searchRunning()) {
                if (f.redrawends == 0 && finishMoved)
                    fill(s, finish, int(f.colorunderfinishnew));
                fill(s, drawnFinish, int(f.colorunderfinish));
                f.finish() = unplaced;
                f.mode = Mode::Solving;
                return;
            }
            if (f.printkind != 0) {
                fill(s, start, f.startcolor);
                fill(s, finish, int(f.endcolor));
                saveFinish();
                // A page that failed has stopped the batch; placing goes on as usual.
                if (f.app.printPage()) {
                    f.mazeprinted = 1;
                    if (f.printkind == 1) {
                        f.mode = Mode::Solving;
                        return;
                    }
                    f.mode = Mode::Making;
                    if (f.printcount < f.printtotal)
                        f.printcount = f.printcount + 1;
                }
            }
            rememberDrawnEnds();
        }
        f.redrawfinish = 0;
        f.redrawstart = 0;
        // Placing only repaints what the keys moved, so an idle turn may wait for the next key.
        f.idlepass();
        const int mode = f.mode;
        if (mode == Mode::LeavingForTitle || mode == Mode::Drawing || mode == Mode::Making || mode == Mode::Solving)
            return;
        f.redrawends = 0;
    }
}

// The start as last drawn lies in lastx1..lasty2, the finish in lastfinishx1..lastfinishy2.
void Solver::rememberDrawnEnds()
{
    f.last() = Square(f.start());
    f.setLastFinish(f.finish());
}

void Solver::saveFinish()
{
    f.saveFinish() = Square(f.finish());
}

// The menus of every placing turn.
void Solver::placingMenus()
{
    Controls& ui = f.ui;
    f.app.printStatus();
    for (MenuItem* item : {&ui.keysdrawing, &ui.fddf, &ui.keysmaze, &ui.keysanswer})
        item->setVisible(false);
    ui.ksandf.setVisible(true);
    f.app.settingsRule();
    if (f.printtotal == 0)
        f.app.printmenus();
}
