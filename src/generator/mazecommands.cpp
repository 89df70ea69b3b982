#include "turnhelpers.h"

void Generator::connect()
{
    Controls& ui = f.ui;
    ui.ugenerate.onClick([this] { ugenerate_Click(); });
    ui.cgenerate.onClick([this] { cgenerate_Click(); });
    ui.gofinish.onClick([this] { gofinish_Click(); });
    ui.stopfinish.onClick([this] { stopfinish_Click(); });
    ui.backtodrawing.onClick([this] { backtodrawing_Click(); });
    ui.newmaze.onClick([this] { newmaze_Click(); });
    ui.nrefresh.onClick([this] { nrefresh_Click(); });
    ui.backtomaze.onClick([this] { backtomaze_Click(); });
    ui.mpdrawing.onClick([this] { mpdrawing_Click(); });
    ui.rmazes.onClick([this] { rmazes_Click(); });
    ui.createreg.onClick([this] { createreg_Click(); });
}

// Making starts again on the accepted drawing, from the start square.
void Generator::restartOnDrawing()
{
    f.pasteSnapshot(QStringLiteral("drawing1.bmp"));
    f.underpassstate = 0;
    f.cell() = f.start();
    f.gen() = f.start();
}

// While the computer still searches for the finish it is hidden; leaving the solve puts the
// finish kept by placing back when it still lies on the maze or on background.
void Generator::finishRestore()
{
    if (f.mode != Mode::Solving || f.endpointmode == 0 || f.finishfound != 0)
        return;
    const Colour c = f.surface.point(f.savefinishx1, f.savefinishy1);
    if (f.isMaze(c) || f.isBackground(c)) {
        f.finish() = f.saveFinish();
    }
}

void Generator::persistentSwitch()
{
    if (f.playlevel != 0 && f.notrail == 1 && f.mode >= Mode::Solving &&
        (f.mode == Mode::Solved || f.finishfound == 1 || f.endpointmode == 0))
        f.surface.setPersistent(true);
}

// The four patterns of the current kind get a new random left pattern and its rotations.
void Generator::randomPatterns(bool onlyWhileMaking)
{
    if (f.rndpatmode != 5 || (onlyWhileMaking && f.mode != Mode::Making))
        return;
    f.rndsavemode = f.mode;
    f.rndsavecellw = f.cellw;
    f.rndsavestepx = f.stepx;
    f.patedit = MoveCode::Left;
    f.patterns.editrandompat();
    f.patedit = MoveCode::Left;
    f.patterns.mkidentical();
    f.patedit = 0;
    f.mode = f.rndsavemode;
    f.rndpatmode = 5;
    f.cellw = f.rndsavecellw;
    f.cellh = f.cellw;
    f.stepx = f.rndsavestepx;
    f.stepy = f.stepx;
}

// The user sees where the head now stands.
void Generator::headMark()
{
    if (f.creator == -1 && f.promptopen == 0)
        paintHead(f.cursorcolor);
}

void Generator::underpassLength()
{
    f.shortunderpass = 1;
    if (f.mazetype == MazeType::Pipe3d && f.ui.pthin.checked())
        f.shortunderpass = 0;
}

void Generator::backtodrawing_Click()
{
    if (!f.gate())
        return;
    f.nostroke = 1;
    finishRestore();
    f.mode = Mode::Drawing;
    f.ui.nrefresh.setVisible(false);
}

void Generator::newmaze_Click()
{
    if (!f.gate())
        return;
    scanRestart();
    finishRestore();
    f.deadfound = 0;
    f.movecode = MoveCode::None;
    f.patdir = 0;
    if (!f.ui.nrefresh.visible())
        underpassLength();
    randomPatterns(true);
    scanRestart();
    f.createmode = f.mode;
    if (f.mode == Mode::Making) {
        // While making, the maze starts again in place.
        f.pasteSnapshot(QStringLiteral("drawing1b.bmp"));
        headToGenerationSquare();
        headMark();
    }
    f.mode = Mode::Making;
    if (f.ui.nrefresh.visible()) {
        // The base picture holds a kept maze: the head wanders over it from the start.
        f.dead() = f.saveDead();
        f.deadfound = 1;
        f.backok = -1;
    }
}

// The kept maze is dropped: the accepted drawing is the base picture again.
void Generator::nrefresh_Click()
{
    if (!f.gate())
        return;
    persistentSwitch();
    scanRestart();
    finishRestore();
    f.deadfound = 0;
    f.movecode = MoveCode::None;
    f.patdir = 0;
    underpassLength();
    randomPatterns(true);
    scanRestart();
    f.createmode = f.mode;
    f.mazepart = 0;
    if (f.mode != Mode::Drawing)
        restartOnDrawing();
    f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
    if (f.mode != Mode::Drawing)
        headMark();
    f.mode = Mode::Making;
    f.ui.nrefresh.setVisible(false);
}

// The last maze goes on from the moment making ended.
void Generator::backtomaze_Click()
{
    if (!f.gate())
        return;
    f.returning = 1;
    finishRestore();
    persistentSwitch();
    f.keeppicture = 1;
    f.pasteSnapshot(QStringLiteral("drawing3.bmp"));
    f.prevmode = f.mode;
    f.mode = Mode::Making;
    f.resumemaze = 1;
    f.deadfound = 1;
    f.backok = -1;
}

// Every later maze grows around the current one, whose dead end is remembered.
void Generator::mpdrawing_Click()
{
    if (!f.gate())
        return;
    f.nrefreshshow = 1;
    const bool panelOpen = f.panelwait == 1;
    const bool wasPersistent = f.surface.persistent();
    if (panelOpen)
        f.surface.setPersistent(true);
    f.saveDead() = f.dead();
    f.mazepart = 1;
    paintHead(f.mazecolor);
    f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
    if (!panelOpen)
        f.ui.nrefresh.setVisible(true);
    if (f.creator == -1)
        paintHead(f.cursorcolor);
    if (panelOpen)
        f.surface.setPersistent(wasPersistent);
}
