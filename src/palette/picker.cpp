#include "palette.h"

#include "form/form.h"

// The swatches' click handlers run on every tick made here, so colorarmed and colorsetup hold
// them off until the last swatch is set up. A maze colour cannot be picked for drawing: it would
// read as passage. With every entry a maze colour no swatch could close the panel, so it does
// not open.
void Palette::selectcolor_Click()
{
    if (!f.gate())
        return;
    bool pickable = false;
    for (int k = 1; k <= 16; ++k)
        pickable = pickable || !f.isMaze(f.color(k));
    if (!pickable)
        return;

    Controls& ui = f.ui;
    f.colorarmed = 0;
    f.colorsetup = 1;
    f.app.openPanel();
    for (int k = 1; k <= 16; ++k)
        ui.Check(16 + k).setValue(f.color(k) == int(f.drawcolor) ? 1 : 0);
    ui.Label6.setVisible(true);
    ui.Label6.setEnabled(true);
    for (int k = 1; k <= 16; ++k) {
        CheckBox& swatch = ui.Check(16 + k);
        const bool mazeEntry = f.isMaze(f.color(k));
        if (mazeEntry)
            swatch.setCaption(mazeCaption);
        swatch.setEnabled(!mazeEntry);
        swatch.setVisible(true);
    }
    f.colorsetup = 0;
    f.colorarmed = 1;
}

// Any click on an open swatch picks its colour, also one that unticks it.
void Palette::drawSwatch_Click(int k)
{
    if (f.colorarmed != 1 || f.colorsetup == 1)
        return;
    Controls& ui = f.ui;
    f.drawcolor = f.color(k);
    for (int j = 1; j <= 16; ++j) {
        ui.Check(16 + j).setVisible(false);
        ui.Check(16 + j).setEnabled(false);
    }
    ui.Label6.setVisible(false);
    f.app.closePanel();
}
