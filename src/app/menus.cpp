/*
 * Hides menu items while a panel or prompt is open and shows them again by mode when it closes. It
 * also sets menu ticks from the settings. openPanel sets panelwait, which App::panelWait spins on.
 * closePanel clears it through endPanelWait and then decides visibility again from f.mode.
 * nrefresh's visibility is saved in nrefreshvis across the open and close. The settings, keys and
 * print menus each pass run a set of values and a lambda that applies the visibility and ticks.
 */
#include "app.h"

#include "form/form.h"
#include "surface/menurows.h"

#include <vector>

namespace {

// What an open panel hides, in this order; a pattern-editor panel hides only the first part.
std::vector<MenuItem*> panelHidden(Controls& ui)
{
    // Order matters: a pattern-editor panel stops after srndpatterns, so the items listed after it
    // stay as they are.
    return {&ui.rfinish,          &ui.backtomaze,     &ui.importdrawing, &ui.ndrawing,    &ui.sdrawing,
            &ui.ldrawing,         &ui.changewallsize, &ui.choosew,       &ui.selectcolor, &ui.printwithsolutions,
            &ui.printnosolutions, &ui.backtodrawing,  &ui.newmaze,       &ui.sandf,       &ui.solvemaze,
            &ui.srndpatterns,     &ui.editpatterns,   &ui.rightpattern,  &ui.uppattern,   &ui.downpattern,
            &ui.savepatterns,     &ui.loadpatterns,   &ui.quit2};
}

} // namespace

void App::openPanel(PanelKind kind)
{
    Controls& ui = f.ui;
    f.panelwait = 1;
    ui.printfff.setVisible(false);
    // A pattern editor raises panelwait but not promptopen.
    if (kind != PanelKind::PatternEditor)
        f.promptopen = 1;
    // -1 records that nrefresh was visible, so endPanelWait can restore it.
    f.nrefreshvis = ui.nrefresh.visible() ? -1 : 0;
    ui.nrefresh.setVisible(false);
    for (MenuItem* item : panelHidden(ui)) {
        item->setVisible(false);
        // srndpatterns is hidden before the break, so the break leaves only the later items
        // untouched.
        if (kind == PanelKind::PatternEditor && item == &ui.srndpatterns)
            break;
    }
    // Plain prompts leave the three maze-type items alone. Every other panel hides them.
    if (kind != PanelKind::Prompt)
        for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe})
            item->setVisible(false);
}

void App::closePanel()
{
    Controls& ui = f.ui;
    // quit2 is always shown again on closing, whatever the mode.
    ui.quit2.setVisible(true);
    endPanelWait();

    const int mode = f.mode;
    // Each row pairs items with a condition worked out from the current mode and print state when
    // the panel closes.
    showRows({
        {{&ui.rfinish}, mode < Mode::Solving},
        {{&ui.backtomaze}, mode == Mode::EndPoints || mode >= Mode::Solving},
        {{&ui.importdrawing, &ui.ndrawing, &ui.sdrawing, &ui.ldrawing, &ui.changewallsize, &ui.choosew,
          &ui.selectcolor},
         mode == Mode::Drawing},
        {{&ui.printwithsolutions, &ui.printnosolutions}, f.printtotal == 0 && f.patedit == 0},
        {{&ui.backtodrawing}, mode > Mode::Drawing},
        {{&ui.newmaze}, true},
        {{&ui.sandf}, mode == Mode::Making || mode >= Mode::Solving},
        {{&ui.solvemaze}, mode == Mode::EndPoints},
        {{&ui.srndpatterns}, true},
        {{&ui.editpatterns, &ui.rightpattern, &ui.uppattern, &ui.downpattern, &ui.savepatterns, &ui.loadpatterns},
         mode == Mode::Drawing || mode == Mode::Making},
    });
}

void App::endPanelWait()
{
    Controls& ui = f.ui;
    f.panelwait = 0;
    ui.printfff.setVisible(true);
    f.promptopen = 0;
    // A saved nonzero nrefreshvis shows nrefresh again. It is never hidden here.
    if (!ui.nrefresh.visible())
        ui.nrefresh.setVisible(f.nrefreshvis != 0);
    f.nrefreshvis = 0;
}

void App::settingsRule()
{
    settingsMenus.run({f.mazetype, f.difficulty}, [this] {
        Controls& ui = f.ui;
        // Every maze type other than Regular counts as 3-D.
        const bool threeD = f.mazetype != MazeType::Regular;
        for (MenuItem* item : {&ui.mazemode1, &ui.includeunderpasses, &ui.mostunderpasses}) {
            item->setVisible(threeD);
            item->setEnabled(threeD);
        }
        ui.lengthp.setVisible(f.mazetype == MazeType::Pipe3d);
        ui.lengthp.setEnabled(f.mazetype == MazeType::Pipe3d);
        // Difficulty k ticks mode k, so begin's difficulty 4 ticks mode4, and a value outside 1–6
        // ticks none.
        MenuItem* levels[] = {&ui.mode1, &ui.mode2, &ui.mode3, &ui.mode4, &ui.mode5, &ui.mode6};
        for (int k = 1; k <= 6; ++k)
            levels[k - 1]->setChecked(f.difficulty == k);
    });
}

void App::keysmenu()
{
    keysMenus.run({}, [this] {
        f.ui.keysmaze.setVisible(false);
        f.ui.ksandf.setVisible(false);
        f.ui.keysanswer.setVisible(true);
    });
}

void App::mazemenus()
{
    settingsRule();
}

void App::printmenus()
{
    printMenus.run({f.panelwait, f.patedit}, [this] {
        Controls& ui = f.ui;
        // The two print choices are shown again only when no panel is waiting and no pattern edit
        // is on. Both are still unticked in every case.
        if (f.panelwait != 1 && f.patedit == 0) {
            ui.printwithsolutions.setVisible(true);
            ui.printnosolutions.setVisible(true);
        }
        ui.stopallprintings.setVisible(false);
        ui.printing.setVisible(false);
        ui.printing.setEnabled(false);
        ui.printwithsolutions.setChecked(false);
        ui.printnosolutions.setChecked(false);
    });
}

void App::printmenu2()
{
    // Only a printkind of 0 resets the print menus.
    if (f.printkind == 0)
        printmenus();
}
