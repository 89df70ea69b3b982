#include "generator.h"

#include "form/form.h"

// The menu states that settings changed between two turns can affect.
void Generator::declaremenus1()
{
    makingMenus.run({f.creator == -1}, [this] {
        Controls& ui = f.ui;
        ui.ugenerate.setChecked(f.creator == -1);
        ui.cgenerate.setChecked(f.creator != -1);
        ui.keysdrawing.setVisible(false);
        ui.fddf.setVisible(false);
        ui.keysmaze.setVisible(true);
        ui.ksandf.setVisible(false);
        ui.keysanswer.setVisible(false);
    });
    f.app.settingsRule();
    if (f.printtotal == 0)
        f.app.printmenus();
}
