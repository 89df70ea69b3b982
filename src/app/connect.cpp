/*
 * Hooks each control's click, timer or key-down event to the App handler of the same name, each
 * lambda capturing this.
 */
#include "app.h"

#include "form/form.h"

void App::connect()
{
    Controls& ui = f.ui;
    ui.Command2.onClick([this] { Command2_Click(); });
    ui.Command3.onClick([this] { Command3_Click(); });
    ui.Command7.onClick([this] { Command7_Click(); });
    ui.Timer1.onTimer([this] { Timer1_Timer(); });
    ui.Timer2.onTimer([this] { Timer2_Timer(); });
    ui.quit2.onClick([this] { quit2_Click(); });
    ui.resetsettings.onClick([this] { resetsettings_Click(); });
    ui.aon.onClick([this] { aon_Click(); });
    ui.aoff.onClick([this] { aoff_Click(); });
    ui.printfff.onClick([this] { printfff_Click(); });
    ui.printwithsolutions.onClick([this] { printwithsolutions_Click(); });
    ui.printnosolutions.onClick([this] { printnosolutions_Click(); });
    ui.stopallprintings.onClick([this] { stopallprintings_Click(); });
    // The key-down event brings two values; only the key code reaches the handler.
    ui.Text3.onKeyDown([this](int keycode, int) { Text3_KeyDown(keycode); });
}
