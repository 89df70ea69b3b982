/*
 * Handles the pattern editor's commands and the random-pattern controls. editcommand records the
 * requesting mode and the direction in patedit, then opens the editor panel for the running loop
 * to act on. exitpattern_Click undoes that and gives the stage menus back. The reset and random
 * commands close both pattern files first and rewrite a direction's file as the bare record: the
 * direction, endItem and sectionEnd. The random command also sizes the run and sets the mode so
 * the editor's next pass redraws.
 */
#include "patterns.h"

#include "form/form.h"

#include <cmath>

void Patterns::connect()
{
    Controls& ui = f.ui;
    ui.editpatterns.onClick([this] { editpatterns_Click(); });
    ui.rightpattern.onClick([this] { rightpattern_Click(); });
    ui.uppattern.onClick([this] { uppattern_Click(); });
    ui.downpattern.onClick([this] { downpattern_Click(); });
    ui.crpattern.onClick([this] { crpattern_Click(); });
    ui.resetpattern.onClick([this] { resetpattern_Click(); });
    ui.resetpatterns.onClick([this] { resetpatterns_Click(); });
    ui.makeidentical.onClick([this] { makeidentical_Click(); });
    ui.savepatterns.onClick([this] { savepatterns_Click(); });
    ui.loadpatterns.onClick([this] { loadpatterns_Click(); });
    ui.exitpattern.onClick([this] { exitpattern_Click(); });
    ui.File3.onClick([this] { File3_Click(); });
    ui.File4.onClick([this] { File4_Click(); });
    // The three text boxes forward each key code with its shift state.
    ui.Text5.onKeyDown([this](int keycode, int shift) { Text5_KeyDown(keycode, shift); });
    ui.Text6.onKeyDown([this](int keycode, int shift) { Text6_KeyDown(keycode, shift); });

    ui.dontusepattern.onClick([this] { dontusepattern_Click(); });
    ui.usepattern.onClick([this] { usepattern_Click(); });
    ui.crnd1.onClick([this] { crnd1_Click(); });
    ui.maxrnd.onClick([this] { maxrnd_Click(); });
    ui.usernd.onClick([this] { usernd_Click(); });
    ui.srndpatterns.onClick([this] { srndpatterns_Click(); });
    ui.Text7.onKeyDown([this](int keycode, int shift) { Text7_KeyDown(keycode, shift); });
}

// The running loop opens the editor at its next turn; the stage items wait under a panel.
void Patterns::editcommand(int direction)
{
    if (!f.gate())
        return;
    f.platform.maximize();
    // The mode the request came from is kept; exitpattern_Click later sets this to -10.
    f.patreqmode = int(f.mode);
    // The persistence setting is saved only when no editor is open yet, so switching direction
    // inside the editor keeps the value saved first.
    if (f.patedit == 0)
        f.editautoredraw = f.surface.persistent();
    f.patedit = direction;
    f.app.openPanel(App::PanelKind::PatternEditor);
}

void Patterns::editpatterns_Click()
{
    editcommand(MoveCode::Left);
}
void Patterns::rightpattern_Click()
{
    editcommand(MoveCode::Right);
}
void Patterns::uppattern_Click()
{
    editcommand(MoveCode::Up);
}
void Patterns::downpattern_Click()
{
    editcommand(MoveCode::Down);
}

void Patterns::exitpattern_Click()
{
    if (!f.gate())
        return;
    putwindowback();
    f.patreqmode = -10;
    // The mode saved in savemode comes back before patedit is cleared.
    f.mode = f.savemode;
    f.patedit = 0;
    Controls& ui = f.ui;
    // An open pattern-set prompt gives the stage menus back when it closes.
    if (ui.Text5.visible() || ui.Text6.visible())
        return;
    f.app.closePanel();
    for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe})
        item->setVisible(true);
    // The print items come back only while the printing item is disabled.
    if (!ui.printing.enabled())
        for (MenuItem* item : {&ui.printwithsolutions, &ui.printnosolutions})
            item->setVisible(true);
}

// The generator drops the pattern it follows instead of reading a closed file, and a running
// editor draws the pattern again.
void Patterns::beforeReset()
{
    f.patdir = 0;
    f.io.close(1);
    f.io.close(2);
    if (editorRunning())
        f.mode = Mode::PatternRedraw;
}

void Patterns::resetpattern_Click()
{
    if (!f.gate())
        return;
    beforeReset();
    // This runs only while a direction is being edited. Its file becomes the bare record: the
    // direction code, then endItem and sectionEnd.
    if (f.patedit >= MoveCode::Left && f.patedit <= MoveCode::Down) {
        f.io.openOutput(1, patternfile(f.mazetype, f.patedit));
        f.io.writeRecord(1, {int(f.patedit), endItem, sectionEnd});
        f.io.close(1);
    }
}

void Patterns::resetpatterns_Click()
{
    if (!f.gate())
        return;
    beforeReset();
    resetpatternfiles(f.mazetype);
}

// Not gated: the editor's next pass grows the reset pattern with random codes.
void Patterns::crpattern_Click()
{
    // Without a running editor nothing changes, not even the open files.
    if (!editorRunning())
        return;
    f.io.close(1);
    f.io.close(2);
    // A second run started during a run keeps the user's size to go back to.
    if (f.rndrun != 0)
        f.rndmax = f.saverndmax;
    f.saverndmax = f.rndmax;
    // Non-regular mazes take one more: rndmax 5 becomes 6.
    if (f.mazetype != MazeType::Regular)
        f.rndmax = f.rndmax.value() + 1;
    // With rndany the size is drawn afresh. For example, rndmax 6 and rnd() 0.5 give floor(3) + 1
    // = 4.
    if (f.rndany == 1)
        f.rndmax = std::floor(f.rndmax.value() * f.platform.rnd()) + 1;
    if (f.patedit >= MoveCode::Left && f.patedit <= MoveCode::Down) {
        f.io.openOutput(1, patternfile(f.mazetype, f.patedit));
        // The scratch file is opened for output and closed with nothing written.
        f.io.openOutput(2, scratchfile(f.mazetype, f.patedit));
        f.io.writeRecord(1, {int(f.patedit), endItem, sectionEnd});
        f.io.close(1);
        f.io.close(2);
    }
    // Setting rndrun makes the next click restore saverndmax first, as above. The run count starts
    // at 0, and editorstall is cleared for the new run.
    f.mode = Mode::PatternRedraw;
    f.rndrun = 1;
    f.rndcount = 0;
    editorstall = {};
}
