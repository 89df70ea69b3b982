#include "generator.h"

#include "surface/form.h"

namespace {

// A number as decimal text with a leading blank when it is not negative.
QString signedText(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

void Generator::printStatus()
{
    Controls& ui = f.ui;
    if (f.printkind == 0) {
        ui.printing.setVisible(false);
        ui.stopallprintings.setVisible(false);
        ui.printing.setEnabled(false);
        ui.printwithsolutions.setChecked(false);
        ui.printnosolutions.setChecked(false);
        if (f.panelwait != 1 && f.patedit == 0) {
            ui.printwithsolutions.setVisible(true);
            ui.printnosolutions.setVisible(true);
        }
    } else {
        ui.printing.setCaption(signedText(f.printtotal - f.printcount) +
                               QStringLiteral(" mazes left to print out of ") + signedText(f.printtotal));
    }
}

// The menu states that settings changed between two turns can affect.
void Generator::declaremenus1()
{
    Controls& ui = f.ui;
    ui.ugenerate.setChecked(f.creator == -1);
    ui.cgenerate.setChecked(f.creator != -1);
    ui.keysdrawing.setVisible(false);
    ui.fddf.setVisible(false);
    ui.keysmaze.setVisible(true);
    ui.ksandf.setVisible(false);
    ui.keysanswer.setVisible(false);
    f.app.settingsRule();

    if (f.printtotal != 0)
        return;
    if (f.panelwait != 1 && f.patedit == 0) {
        ui.printwithsolutions.setVisible(true);
        ui.printnosolutions.setVisible(true);
    }
    ui.stopallprintings.setVisible(false);
    ui.printing.setVisible(false);
    ui.printing.setEnabled(false);
    ui.printwithsolutions.setChecked(false);
    ui.printnosolutions.setChecked(false);
}
