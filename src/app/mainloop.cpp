/*
 * Runs the program as a loop of stages: title, drawing, maze making, and end-point placing with
 * solving. Form_Activate calls startup once, then each stage function runs its pass and picks the
 * next stage from f.mode, which the passes and their event handling set. The title wait and
 * panelWait both spin on f.waitevents until a flag set by an event handler changes. Drawing moves
 * on to a maze only after picturechecks succeeds, and the end-point stage runs solvepass after
 * endpointpass unless the mode has already sent it elsewhere.
 */
#include "app.h"

#include "form/form.h"

void App::Form_Activate()
{
    startup();
    Stage next = Stage::Title;
    // Only ending the program leaves this loop (ProgramEnd from an event pass).
    for (;;) {
        switch (next) {
        case Stage::Title:
            titleDefaults();
            titleScreen();
            while (f.mode != Mode::Drawing) // the title wait; "Click to Begin" ends it
                f.waitevents();
            // Resets the drawing settings and cell geometry before the first drawing pass.
            begin();
            next = Stage::Drawing;
            break;
        case Stage::Drawing:
            next = drawingStage();
            break;
        case Stage::Maze:
            next = mazeStage();
            break;
        case Stage::EndPoint:
            next = endPointStage();
            break;
        }
    }
}

void App::startup()
{
    // The title picture is kept in builtInTitle as well as shown.
    builtInTitle = titlePicture();
    f.surface.setBackColour(titleYellow);
    f.surface.setPicture(builtInTitle);

    f.drawingname.clear();
    f.patsetname.clear();
    f.patreqmode = -10;
    // Both entries are unset here and compare equal, so green's neighbour counts as background.
    setbackextra();
    f.panelwait = 0;
    f.promptopen = 0;
    f.ui.printfff.setVisible(true);
    // The finish item is shown only in modes ordered before Solving.
    if (f.mode < Mode::Solving)
        f.ui.rfinish.setVisible(true);
    f.nrefreshvis = 0;
    f.saveSnapshot(QStringLiteral("title.bmp"));
}

void App::panelWait()
{
    while (f.panelwait == 1) // ends when the open panel or prompt closes
        f.waitevents();
}

void App::begin()
{
    f.surface.clearPicture();
    f.ui.Timer1.setEnabled(false);
    f.ui.Timer2.setEnabled(false);
    for (MenuItem* top :
         {&f.ui.drawingt, &f.ui.printoptions, &f.ui.maze, &f.ui.mazemodes, &f.ui.patterns, &f.ui.help}) {
        top->setVisible(true);
        top->setEnabled(true);
    }
    f.ui.stopallprintings.setVisible(false);
    f.ui.printwithsolutions.setChecked(false);
    f.ui.printnosolutions.setChecked(false);

    f.drawnbefore = 0;
    f.patterns.resetallpatternfiles();
    f.platform.randomize();
    f.mazetype = MazeType::Regular;
    f.difficulty = 4;
    f.pathsize = 1;
    f.creator = -1;
    f.playlevel = 0;
    f.backok = 1;
    f.palette.beginpalette();
    // One cell is 10 by 10, so the first cell spans (10,10) to (19,19), since cellx2 = 10 + 10 - 1
    // = 19, and a step moves one whole cell.
    f.cellw = 10;
    f.cellh = 10;
    f.cellx1 = int(f.cellw);
    f.celly1 = int(f.cellh);
    f.stepx = int(f.cellw);
    f.stepy = int(f.cellh);
    f.cellx2 = f.cellx1 + f.cellw - 1;
    f.celly2 = f.celly1 + f.cellh - 1;
}

App::Stage App::drawingStage()
{
    drawingpass();
    // Leaving for the title still runs picturechecks, but its result is ignored.
    if (f.mode == Mode::LeavingForTitle) {
        picturechecks();
        return Stage::Title;
    }
    // A picture that fails the checks sends control back to another drawing pass.
    if (!picturechecks())
        return Stage::Drawing;
    defaultends();
    return Stage::Maze;
}

App::Stage App::mazeStage()
{
    mazepass();
    if (f.mode == Mode::LeavingForTitle)
        return Stage::Title;
    if (f.mode == Mode::Drawing)
        return Stage::Drawing;
    // aftermaking runs only when the maze pass ended in neither the title nor the drawing mode.
    aftermaking();
    return Stage::EndPoint;
}

App::Stage App::endPointStage()
{
    // The mode is checked after each pass. Making leads back to the maze stage for a new maze. Any
    // mode not tested returns to the end-point stage, so after a solve the placing pass runs
    // again.
    endpointpass();
    if (f.mode == Mode::LeavingForTitle)
        return Stage::Title;
    if (f.mode == Mode::Drawing)
        return Stage::Drawing;
    if (f.mode == Mode::Making)
        return Stage::Maze;
    solvepass();
    if (f.mode == Mode::Drawing)
        return Stage::Drawing;
    if (f.mode == Mode::Making)
        return Stage::Maze;
    if (f.mode == Mode::LeavingForTitle)
        return Stage::Title;
    return Stage::EndPoint;
}
