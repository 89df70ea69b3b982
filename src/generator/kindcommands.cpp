/*
 * Commands and helpers that switch to the regular 2-d maze kind. rmazes_Click clears the picture
 * into a blank regular drawing through blankDrawing. createreg_Click only changes the kind while
 * drawing; when another kind is being made, it restarts making a regular maze on the accepted
 * drawing through restartConverted. The pipe maze's end squares must be kept before chooseRegular
 * sets mazetype, because keepPipeEnds is called only while mazetype still reads Pipe3d.
 */
#include "generator.h"

#include "form/form.h"

// A choice between the computer's end-point options stays one: the underpass options of the
// 3-d kinds become the largest solution.
void Generator::endpointOption()
{
    // An endpointmode of 0 is left alone; any other value collapses to 1, with only the
    // largest-solution item ticked.
    if (f.endpointmode == 0)
        return;
    f.endpointmode = 1;
    tickOnly(f.ui.largestsolution, {&f.ui.userplace, &f.ui.mostunderpasses, &f.ui.includeunderpasses});
}

void Generator::freeWindowColour(bool groundToo)
{
    const Colour window = f.surface.backColour();
    if (!f.isMaze(window) && !(groundToo && f.isBackground(window)))
        return;
    // The slots are tried in order from 1 to 16. If all sixteen hold a maze colour or a
    // placeholder, the window keeps its colour. A first usable slot that already equals the window
    // colour also leaves it unchanged.
    for (int k = 1; k <= 16; ++k) { // each slot once
        const Colour c = f.border(k);
        if (!f.isMaze(c) && !isPlaceholder(c, PlaceholderRange::Widened)) {
            if (c != window)
                f.surface.setBackColour(c);
            return;
        }
    }
}

// A new blank drawing for regular mazes, in the window's colour.
void Generator::rmazes_Click()
{
    if (!f.gate())
        return;
    Controls& ui = f.ui;
    f.platform.maximize();

    // A maze-coloured window would make the whole drawing passage: it takes a border colour.
    freeWindowColour(false);
    // Leaving another kind drops the pattern set name and refreshes both file menus.
    if (f.mazetype != MazeType::Regular) {
        f.patsetname.clear();
        ui.File3.refresh();
        ui.File4.refresh();
    }
    ui.create3dpipe.setEnabled(false);
    for (MenuItem* item : {&ui.createreg, &ui.create3d}) {
        item->setVisible(true);
        item->setEnabled(true);
    }
    ui.changewallsize.setEnabled(false);
    for (MenuItem* item : {&ui.mazemode1, &ui.lengthp}) {
        item->setVisible(false);
        item->setEnabled(false);
    }
    f.surface.clearPicture();
    ui.setCaption(App::drawingCaption(MazeType::Regular));
    f.mazetype = MazeType::Regular;
    blankDrawing();
}

void Generator::blankDrawing()
{
    Surface& s = f.surface;
    // Persistence is on only for the fill and is switched off again afterwards.
    s.setPersistent(true);
    s.fillbox(0, 0, s.width(), s.height(), s.backColour());
    s.setPersistent(false);

    const bool pipes = f.mazetype == MazeType::Pipe3d;
    // The cell sits one cell size in from the corner: with cellw 8 it spans x 8 to 15.
    f.cellx1 = f.cellw;
    f.celly1 = f.cellh;
    f.cellx2 = f.cellx1 + f.cellw - 1;
    f.celly2 = f.celly1 + f.cellh - 1;
    // A pipe step covers a cell plus its connector, so it is twice the cell size: 16 for cellw 8.
    f.stepx = pipes ? 2 * f.cellw : int(f.cellw);
    f.stepy = pipes ? 2 * f.cellh : int(f.cellh);
    // With the last square equal to the cell, the head has not moved.
    f.last() = Square(f.cell());
    f.start() = Square{0, 0, 0, 0};
    f.finish() = Square{0, 0, 0, 0};
    f.creator = -1;
    f.nostroke = 1;
    f.spanx = f.cellx2 - f.cellx1;
    f.spany = f.celly2 - f.celly1;
    f.imported = 0;
    f.symmetry = 0;
    f.drawoff = 0;
    f.drawcolor = s.backColour();
}

void Generator::keepPipeEnds()
{
    f.pipeStart() = f.start();
    f.pipeFinish() = f.finish();
}

void Generator::restartConverted()
{
    // The random patterns are renewed between two scan restarts. drawing1b is then taken from the
    // freshly pasted accepted drawing, so new mazes start from it.
    scanRestart();
    randomPatterns(false);
    scanRestart();
    f.createmode = f.mode;
    restartOnDrawing();
    f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
    headMark();
    f.mode = Mode::Making;
}

void Generator::createreg_Click()
{
    if (!f.gate())
        return;
    Controls& ui = f.ui;
    if (f.mazetype != MazeType::Regular) {
        ui.File3.refresh();
        ui.File4.refresh();
        f.patsetname.clear();
    }
    auto chooseRegular = [&] {
        f.mazetype = MazeType::Regular;
        tickOnly(ui.createreg, {&ui.create3d, &ui.create3dpipe});
        f.stepy = f.cellh;
        f.stepx = f.cellw;
    };

    // While drawing, only the kind and the end-point option change; nothing restarts.
    if (f.mode == Mode::Drawing) {
        endpointOption();
        ui.setCaption(App::drawingCaption(MazeType::Regular));
        if (f.mazetype == MazeType::Pipe3d)
            f.nostroke = 1;
        chooseRegular();
        return;
    }
    // A regular maze already being made needs nothing.
    if (ui.createreg.checked())
        return;

    // Another kind is shown: making starts again with a regular maze from the accepted drawing.
    persistentSwitch();
    finishRestore();
    ui.nrefresh.setVisible(false);
    f.shortunderpass = 1;
    f.patdir = 0;
    f.movecode = MoveCode::None;
    f.io.close(1);
    f.mode = Mode::Making;
    endpointOption();
    ui.setCaption(App::makingCaption(MazeType::Regular));
    // This must run before chooseRegular, which overwrites the Pipe3d kind this test reads.
    if (f.mazetype == MazeType::Pipe3d) {
        f.nostroke = 1;
        keepPipeEnds();
    }
    chooseRegular();
    restartConverted();
}
