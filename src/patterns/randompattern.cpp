#include "patterns.h"

#include "form/form.h"

#include <cmath>

// The editor's pass and walk without the user: no event pass, no menu, no caption, a random
// code every turn, until the pattern has its size or its walk can find no more free ground.
void Patterns::editrandompat()
{
    f.rndback = 0;
    keepwindow();
    f.surface.setPersistent(true);
    f.saverndmax = f.rndmax;
    if (f.mazetype != MazeType::Regular)
        f.rndmax = f.rndmax.value() + 1;
    if (f.rndany == 1)
        f.rndmax = std::floor(f.rndmax.value() * f.platform.rnd()) + 1;
    f.rndcount = 0;
    lendfields();

    f.patlive = 0;
    f.savedifficulty = f.difficulty;
    f.io.close(1);
    f.io.close(2);
    f.mode = Mode::PatternEditor;
    layoutcanvas(1);
    // The pattern starts afresh as one step in its own direction.
    const int direction = f.patedit;
    f.io.openOutput(1, patternfile(f.mazetype, direction));
    f.io.openOutput(2, scratchfile(f.mazetype, direction));
    f.io.writeRecord(1, {direction, endItem, sectionEnd});
    f.io.close(1);
    f.io.close(2);
    replay();

    RandomWalkStall stall;
    for (;;) { // ends at the pattern's size, or when the walk stalls
        f.patlive = 1;
        keeplast();
        f.movecode = MoveCode::None;
        f.lastpatedit = f.patedit;
        if (f.rndcount >= f.rndmax.value() - 1 || stall.stalled(f.rndcount)) {
            f.rndmax = f.saverndmax;
            f.mode = Mode::Making;
            f.patedit = 0;
            f.lastpatedit = 0;
        }
        f.movecode = MoveCode::Left + int(4 * f.platform.rnd());
        underpasswatch();
        if (f.mode == Mode::Drawing || f.mode == Mode::Making)
            break;
        walkstep();
        paintstep();
        if (f.promptopen == 0)
            paintsquare();
    }

    endpattern();
    f.io.close(1);
    f.io.close(2);
    putwindowback();
    keptwindow = QImage();
    takebackfields();
    if (f.patuse != 3) {
        f.patuse = 0;
        f.patdir = 0;
    }
    f.mode = Mode::Making;
    f.rndcount = 0;
    f.rndrun = 0;
}
