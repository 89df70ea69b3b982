/*
 * Runs the pattern editor as a loop of turns over the canvas the walk code lays out. editpat keeps
 * the window and the drawing's borrowed fields, then starts a pass that repaints the canvas and
 * replays the pattern file. Each turn then reads input and returns a Turn that decides whether to
 * go on, start a new pass, finish, or drop out. finisheditor ends the pattern and gives back the
 * window, fields, captions and menus; editormenus switches between the editor's menu items and the
 * stage's.
 */
#include "patterns.h"

#include "form/form.h"
#include "surface/menurows.h"

namespace {

// Captions by maze kind: 0 regular, 1 3d-pipe, 2 3d.
const char* const editingCaptions[3] = {"The Orvendel-(Editing '2d-maze' patterns)",
                                        "The Orvendel-(Editing '3d-pipe-maze' patterns)",
                                        "The Orvendel-(Editing '3d-maze' patterns)"};

} // namespace

bool Patterns::editorRunning() const
{
    // Both conditions are needed: patedit names the direction being edited, while the mode shows
    // the loop is still turning.
    return f.patedit != 0 && (f.mode == Mode::PatternEditor || f.mode == Mode::PatternRedraw);
}

void Patterns::editpat()
{
    f.rndback = 0;
    f.rndrun = 0;
    // The window and the borrowed fields must be kept before the first pass, because layoutcanvas
    // paints over the surface and overwrites the cell and grid fields.
    keepwindow();
    lendfields();
    editorpass();
    for (;;) { // one turn after another until the user leaves or quits to the title
        switch (editorturn()) {
        case Turn::Edit:
            break;
        case Turn::NewPass:
            editorpass();
            break;
        case Turn::Finish:
            finisheditor();
            return;
        // Abandon skips finisheditor, so the window and the borrowed fields are left as the editor
        // set them.
        case Turn::Abandon:
            return;
        }
    }
}

void Patterns::editorpass()
{
    Controls& ui = f.ui;
    f.patlive = 0;
    f.surface.setPersistent(true);
    ui.keyspattern.setVisible(true);
    ui.keysdrawing.setVisible(false);
    ui.fddf.setVisible(false);
    // takebackfields puts this value back into difficulty when the editor finishes.
    f.savedifficulty = f.difficulty;
    const int kind = f.mazetype;
    if (kind >= MazeType::Regular && kind <= MazeType::Maze3d)
        ui.setCaption(QString::fromLatin1(editingCaptions[kind]));
    // Files 1 and 2 are closed because replay reopens them, and it leaves file 1 open for output
    // so that each later writecode appends a move.
    f.io.close(1);
    f.io.close(2);
    editormenus(true);
    f.mode = Mode::PatternEditor;
    layoutcanvas(0);
    f.clicklock = 0;
    replay();
}

Patterns::Turn Patterns::editorturn()
{
    f.patlive = 1;
    // The square's position is kept here so that squaremoved compares against where it stood
    // before this turn.
    keeplast();
    f.movecode = MoveCode::None;
    // A menu command handled during event processing may change patedit; comparing it with this
    // copy detects the switch.
    f.lastpatedit = f.patedit;
    // Waiting for a key costs nothing; a random run or an underpass retry moves by itself.
    if (f.rndrun != 0 || f.upwatch == 1)
        f.doevents();
    else
        f.idlepass();
    if (f.mode == Mode::LeavingForTitle)
        return Turn::Abandon;
    // With rndmax 10, the run stops once rndcount reaches 9, or earlier if the stall counter gives
    // up.
    if (f.rndrun != 0 && (f.rndcount >= f.rndmax.value() - 1 || editorstall.stalled(f.rndcount))) {
        f.rndrun = 0;
        f.rndmax = f.saverndmax;
    }
    if (f.mode == Mode::PatternRedraw)
        return Turn::NewPass;
    // The old direction's file is ended with 9999,88 before the new pass replays the newly chosen
    // direction.
    if (f.patedit != f.lastpatedit && f.patedit != 0) {
        endpattern();
        return Turn::NewPass;
    }
    if (f.rndrun != 0)
        f.movecode = MoveCode::Left + int(4 * f.platform.rnd());
    underpasswatch();
    // A command run during event processing may have switched the mode to Drawing or Making.
    if (f.mode == Mode::Drawing || f.mode == Mode::Making)
        return Turn::Finish;

    walkstep();
    paintstep();
    // While a prompt is open, the square is not painted and drawing does not reach the persistent
    // image.
    if (f.promptopen == 0) {
        paintsquare();
        f.surface.setPersistent(true);
    } else {
        f.surface.setPersistent(false);
    }
    return Turn::Edit;
}

void Patterns::finisheditor()
{
    Controls& ui = f.ui;
    endpattern();
    f.io.close(1);
    f.io.close(2);
    // The picture goes back into the persistent image whatever the drawing setting is.
    f.surface.setPersistent(true);
    putwindowback();
    keptwindow = QImage();
    f.surface.setPersistent(f.editautoredraw);
    ui.keyspattern.setVisible(false);
    ui.keysdrawing.setVisible(true);
    ui.fddf.setVisible(true);
    takebackfields();

    const QString caption = f.mode == Mode::Drawing  ? App::drawingCaption(f.mazetype)
                            : f.mode == Mode::Making ? App::makingCaption(f.mazetype)
                                                     : QString();
    if (!caption.isEmpty())
        ui.setCaption(caption);
    editormenus(false);
    // A patuse of 3 survives leaving the editor; any other value is cleared along with patdir.
    if (f.patuse != 3) {
        f.patuse = 0;
        f.patdir = 0;
    }
    // A random run cut short leaves the user's size behind, not the run's.
    if (f.rndrun != 0) {
        f.rndrun = 0;
        f.rndmax = f.saverndmax;
    }
}

void Patterns::editormenus(bool pass)
{
    Controls& ui = f.ui;
    MenuItem* const editorItems[] = {&ui.crpattern, &ui.resetpattern, &ui.makeidentical, &ui.exitpattern};
    for (MenuItem* item : editorItems)
        item->setVisible(pass);
    // Entering a pass hides the stage's items; leaving shows them again by mode, through the rows
    // below.
    if (pass) {
        for (MenuItem* item : {&ui.backtodrawing, &ui.sandf, &ui.mpdrawing, &ui.sdrawing, &ui.ldrawing, &ui.ndrawing,
                               &ui.newmaze, &ui.choosew, &ui.selectcolor, &ui.nrefresh, &ui.printwithsolutions,
                               &ui.printnosolutions, &ui.importdrawing, &ui.createreg, &ui.create3d, &ui.create3dpipe})
            item->setVisible(false);
        return;
    }
    // An open pattern-set prompt gives the stage menus back when it closes.
    if (ui.Text5.enabled() || ui.Text6.enabled())
        return;
    const int mode = f.mode;
    showRows({
        {{&ui.backtodrawing, &ui.sandf, &ui.mpdrawing}, mode == Mode::Making},
        {{&ui.sdrawing, &ui.ldrawing, &ui.ndrawing, &ui.choosew, &ui.selectcolor, &ui.importdrawing, &ui.drawingon,
          &ui.drawingoff, &ui.multdrawing},
         mode == Mode::Drawing},
        {{&ui.newmaze}, true},
        {{&ui.nrefresh}, f.mazepart == 1},
        {{&ui.printwithsolutions, &ui.printnosolutions}, f.printtotal == 0 && f.patedit == 0},
    });
}
