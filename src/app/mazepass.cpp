#include "app.h"

#include "form/form.h"

namespace {

// The start or finish colour when no border slot qualifies: a colour of no palette entry, so it
// is neither background, border nor maze.
constexpr Colour noClassColour = 0x404040;

} // namespace

// The start and finish squares take the first border colour that no maze and no background
// uses. Every slot is tried once; when none qualifies the colour becomes one of no class.
Colour App::borderWalk()
{
    for (int k = 1; k <= 16; ++k) {
        const Colour c = f.border(k);
        if (f.isMaze(c) || f.isBackground(c))
            continue;
        if (!isPlaceholder(c))
            return c;
    }
    Colour c = noClassColour;
    while (f.isMaze(c) || f.isBackground(c) || f.isBorder(c)) // at most 49 colours are taken
        ++c;
    return c;
}

// One new maze from the accepted picture: colours, caption and menus, the base picture, the
// head, then the generator.
void App::mazepass()
{
    if (f.panelwait == 1)
        f.ui.resetcolors.setVisible(false);
    panelWait();
    f.movecode = MoveCode::None;
    f.patdir = 0;

    Controls& ui = f.ui;
    for (MenuItem* item : {&ui.resetcolors, &ui.importdrawing, &ui.changewallsize, &ui.backtomaze})
        item->setVisible(false);
    for (MenuItem* item : {&ui.savepatterns, &ui.loadpatterns, &ui.quit2, &ui.editpatterns, &ui.rightpattern,
                           &ui.downpattern, &ui.uppattern, &ui.resetpatterns})
        item->setVisible(true);
    f.savemazecolor = f.mazecolor;

    auto taken = [this](Colour c) { return f.isMaze(c) || f.isBackground(c); };
    if (taken(f.startcolor)) {
        f.laststartcolor = f.border(1);
        f.startcolor = borderWalk();
    }
    if (taken(f.endcolor)) {
        f.lastendcolor = f.border(1);
        f.endcolor = borderWalk();
    }

    ui.mpdrawing.setVisible(true);
    if (const QString caption = makingCaption(f.mazetype); !caption.isEmpty())
        ui.setCaption(caption);
    f.minimized = 0;
    for (MenuItem* item : {&ui.backtodrawing, &ui.newmaze, &ui.sandf})
        item->setVisible(true);
    for (MenuItem* item : {&ui.solvemaze, &ui.sdrawing, &ui.ldrawing, &ui.ndrawing})
        item->setVisible(false);
    if (f.printcount >= f.printtotal)
        f.printkind = 0;

    f.mode = Mode::Making;
    f.surface.setPersistent(true);
    if (f.resumemaze != 1 && f.keeppicture != 1)
        f.pasteSnapshot(QStringLiteral("drawing1b.bmp"));

    // A kept maze goes on from where the last one began, unless the start lies on the maze.
    f.hitflag = f.isMaze(f.surface.point(f.startx1, f.starty1)) ? 1 : 0;
    if (f.mazepart != 1 || f.hitflag == 1) {
        f.gen() = f.start();
    }
    if (f.resumemaze == 1) {
        f.cell() = f.resume();
        f.backok = f.resumebackok;
    } else {
        f.generator.headToGenerationSquare();
    }
    f.last() = f.cell();
    if (f.resumemaze != 1)
        f.generator.scanRestart();
    f.resumemaze = 0;
    f.generator.makemaze();
    f.prevmode = Mode::Making;
}

// The finished maze, without a cursor square left in it, is kept for "Go back to Maze".
void App::aftermaking()
{
    f.surface.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, f.mazecolor);
    if (f.surface.point(f.lastx1 + 1, f.lasty1 + 1) == f.cursorcolor)
        f.surface.fillbox(f.lastx1, f.lasty1, f.lastx2, f.lasty2, f.mazecolor);
    f.saveSnapshot(QStringLiteral("drawing3.bmp"));
    f.resume() = f.cell();
    f.resumebackok = f.backok;
    f.finishfound = 0;
    f.userplaylevel = 0;
}
