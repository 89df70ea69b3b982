#include "drawing.h"

#include "form/form.h"

// The drawing stage: one turn after another, never waiting, until a handler asks for a maze or
// for the title.
void Drawing::drawpicture()
{
    Controls& ui = f.ui;
    f.makestage = 0;
    ui.rfinish.setVisible(true);
    ui.importdrawing.setVisible(true);
    if (f.imported == 1 && f.panelwait != 1)
        for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe, &ui.changewallsize})
            item->setVisible(true);
    if (f.mazetype != MazeType::Pipe3d && f.panelwait != 1)
        for (MenuItem* item : {&ui.createreg, &ui.create3d})
            item->setVisible(true);

    Colour lastcolor = 0; // empty before the first turn
    for (;;) {            // ends when a maze or the title is requested
        if (f.printkind != 0)
            f.app.printProgress();
        stagemenus();
        if (f.isBackground(f.drawcolor))
            f.backcolor = int(f.drawcolor);
        else
            f.bordercolor = int(f.drawcolor);
        f.spanx = f.cellx2 - f.cellx1;
        f.spany = f.celly2 - f.celly1;
        const Colour passcolor = f.drawcolor;
        if (eventpass())
            return;

        createmenus();
        paletteupkeep(passcolor);
        if (rescan())
            return;

        f.patlive = 0;
        if (f.patedit != 0) {
            f.patterns.editpat();
            if (f.mode == Mode::LeavingForTitle)
                return;
        }

        if (f.panelwait != 1)
            outline();
        if (f.drawoff != 1)
            f.surface.setPersistent(true);
        if (f.nostroke != 1)
            stroke(lastcolor);
        endofturn(lastcolor);

        if (f.mode == Mode::Making)
            return;
        // A turn without input repeats the last one, so the end of the turn may wait for it.
        if (eventpass(true))
            return;
    }
}

// An event pass, then the loop's exit checks; true when the loop returns.
bool Drawing::eventpass(bool mayWait)
{
    if (mayWait)
        f.idlepass();
    else
        f.doevents();
    if (f.mode == Mode::Making)
        return true;
    // The drawing-colour picker is open exactly while its swatches are shown.
    if (f.ui.Check(19).visible())
        for (MenuItem* item : {&f.ui.printfff, &f.ui.printwithsolutions, &f.ui.printnosolutions})
            item->setVisible(false);
    return f.mode == Mode::LeavingForTitle;
}

void Drawing::stagemenus()
{
    Controls& ui = f.ui;
    if (f.drawoff == 0 || f.drawoff == 1) {
        ui.drawingon.setChecked(f.drawoff == 0);
        ui.drawingoff.setChecked(f.drawoff == 1);
    }
    const int symmetry = f.symmetry, endpointmode = f.endpointmode;
    const std::pair<MenuItem*, bool> ticks[] = {
        {&ui.turnsoff, symmetry == 0},
        {&ui.horizontal, symmetry == 1},
        {&ui.vertical, symmetry == 2},
        {&ui.way4, symmetry == 3},
        {&ui.userplace, endpointmode == 0},
        {&ui.largestsolution, endpointmode == 1},
        {&ui.includeunderpasses, endpointmode == 2},
        {&ui.mostunderpasses, endpointmode == 3},
        {&ui.pnormal, f.pathsize == 1},
        {&ui.plarge, f.pathsize == 2},
        {&ui.ugenerate, f.creator == -1},
        {&ui.cgenerate, f.creator != -1},
    };
    for (const auto& [item, ticked] : ticks)
        item->setChecked(ticked);
    if (f.notrail == 0 || f.notrail == 1)
        ui.leavetrail.setChecked(f.notrail == 0);

    for (MenuItem* item : {&ui.keysdrawing, &ui.fddf})
        item->setVisible(true);
    for (MenuItem* item : {&ui.keysmaze, &ui.ksandf, &ui.keysanswer})
        item->setVisible(false);

    // While a print batch is set up its items stay as the batch left them.
    if (f.printtotal == 0)
        f.app.printmenus();
    f.app.settingsRule();
}

// A picture drawn here offers the create commands of its own maze kind; an imported bitmap
// offers them all, and "Change wall size".
void Drawing::createmenus()
{
    Controls& ui = f.ui;
    MenuItem* const kinds[] = {&ui.createreg, &ui.create3dpipe, &ui.create3d}; // by mazetype
    const int mazetype = f.mazetype;
    if (mazetype >= MazeType::Regular && mazetype <= MazeType::Maze3d)
        for (int k = MazeType::Regular; k <= MazeType::Maze3d; ++k)
            kinds[k]->setChecked(k == mazetype);

    auto offer = [](std::initializer_list<MenuItem*> items, bool on) {
        for (MenuItem* item : items) {
            item->setVisible(on);
            item->setEnabled(on);
        }
    };
    if (f.imported != 1) {
        if (mazetype == MazeType::Pipe3d)
            offer({&ui.createreg, &ui.create3d}, false);
        else if (f.panelwait != 1)
            offer({&ui.createreg, &ui.create3d}, true);
        offer({&ui.create3dpipe, &ui.changewallsize}, false);
    } else if (f.panelwait != 1) {
        offer({&ui.createreg, &ui.create3d, &ui.create3dpipe, &ui.changewallsize}, true);
    }
}
