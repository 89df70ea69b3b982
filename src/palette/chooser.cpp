#include "palette.h"

#include "form/form.h"

namespace {

void offer(Control& c, bool on)
{
    c.setVisible(on);
    c.setEnabled(on);
}

} // namespace

// A right click sets every maze colour at once, or asks for the chooser of one entry. The
// swatch ticks made here run the swatches' click handlers, so mazepick becomes 1 only at the
// end: none of them may count as a choice.
void Palette::roleBox_MouseDown(int k, int button)
{
    if (button != 2)
        return;
    Controls& ui = f.ui;
    if (ui.Check(33).value() == 0) {
        f.mazecolor = f.color(k);
        for (int i = 1; i <= 16; ++i)
            f.maze(i) = f.color(k);
        return;
    }
    for (int j = 1; j <= 16; ++j)
        ui.Check(34 + j).setValue(0);
    f.pickcolor = f.color(k);
    offer(ui.Check(33), false);
    offer(ui.Check(34), false);
    offer(ui.Command1, false);
    for (int j = 1; j <= 16; ++j)
        if (int(f.maze(k)) == f.color(j)) {
            ui.Check(34 + j).setValue(1);
            break;
        }
    f.mazepick = 1;
}

// An entry may not take its own colour as maze colour: its maze would vanish into its region.
void Palette::mazeSwatch_Click(int j)
{
    if (f.mazepick != 1)
        return;
    if (f.color(j) == int(f.pickcolor)) {
        f.ui.Check(34 + j).setValue(0);
        return;
    }
    for (int i = 1; i <= 16; ++i)
        if (f.color(i) == int(f.pickcolor))
            f.maze(i) = f.color(j);
    f.mazepick = 2;
}

// Opens the chooser once per request and closes it after a choice; a colour whose role box is
// held by the role limits cannot be chosen either.
void Palette::syncmazechooser()
{
    Controls& ui = f.ui;
    if (!ui.Check(35).visible() && f.mazepick == 1) {
        offer(ui.Label5, false);
        if (!ui.Label7.visible())
            offer(ui.Label7, true);
        for (int k = 1; k <= 16; ++k)
            offer(ui.Check(34 + k), true);
        for (int k = 1; k <= 16; ++k)
            if (!ui.Check(k).enabled())
                ui.Check(34 + k).setEnabled(false);
        offer(ui.Check(33), false);
        offer(ui.Check(34), false);
        offer(ui.Command1, false);
    }
    if (f.mazepick == 2) {
        offer(ui.Label5, true);
        offer(ui.Check(33), true);
        offer(ui.Check(34), true);
        offer(ui.Command1, true);
        offer(ui.Label7, false);
        for (int k = 1; k <= 16; ++k)
            offer(ui.Check(34 + k), false);
    }
}
