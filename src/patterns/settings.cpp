/*
 * Handles the pattern-settings menu: three mutually exclusive items (don't use, use, random) set
 * patuse, patdir, patbreak and rndpatmode, and two more set rndany to 0 or 1. A size prompt edits
 * rndmax: srndpatterns_Click shows Label10 and Text7 with the current size and switches surface
 * persistence off, and closesizeprompt, reached from Enter or Escape in Text7, restores it and
 * closes the panel. Every click handler first checks f.gate() and returns when it fails.
 */
#include "patterns.h"

#include "form/form.h"
#include "surface/typedtext.h"

#include <algorithm>

// "Pattern settings": each item acts only when it is not ticked yet.

void Patterns::dontusepattern_Click()
{
    if (!f.gate() || f.ui.dontusepattern.checked())
        return;
    // A suspended pattern is dropped too, so it is not resumed.
    f.patresume = 0;
    // The value 3 is what crnd1_Click looks for when deciding whether to turn patterns back on.
    f.patuse = 3;
    f.patdir = 3;
    f.patbreak = 0;
    f.rndpatmode = 0;
    tickOnly(f.ui.dontusepattern, {&f.ui.crnd1, &f.ui.usepattern});
}

void Patterns::usepattern_Click()
{
    if (!f.gate() || f.ui.usepattern.checked())
        return;
    f.rndpatmode = 0;
    f.patuse = 0;
    tickOnly(f.ui.usepattern, {&f.ui.dontusepattern, &f.ui.crnd1});
    f.patdir = 0;
    f.patbreak = 0;
}

void Patterns::crnd1_Click()
{
    if (!f.gate() || f.ui.crnd1.checked())
        return;
    f.rndpatmode = 5;
    tickOnly(f.ui.crnd1, {&f.ui.usepattern, &f.ui.dontusepattern});
    // Patterns come on when the user had them off; one the generator suspended stays its own.
    if (f.patuse == 3 && f.patresume == 0) {
        f.patuse = 0;
        f.patdir = 0;
        f.patbreak = 0;
    }
}

void Patterns::maxrnd_Click()
{
    if (!f.gate())
        return;
    f.rndany = 0;
    tickOnly(f.ui.maxrnd, {&f.ui.usernd});
}

void Patterns::usernd_Click()
{
    if (!f.gate())
        return;
    f.rndany = 1;
    tickOnly(f.ui.usernd, {&f.ui.maxrnd});
}

namespace {
QString sizeText(const Var& size)
{
    // With 'g' and 15 significant digits a whole size prints without a decimal point, e.g. 12.0 as
    // "12".
    return QString::number(size.value(), 'g', 15);
}
} // namespace

void Patterns::srndpatterns_Click()
{
    if (!f.gate())
        return;
    f.nrefreshshow = 0;
    // Persistence is saved here because the prompt switches it off; closesizeprompt puts it back.
    f.editautoredraw = f.surface.persistent();
    Controls& ui = f.ui;
    f.app.openPanel();
    for (Control* c : {static_cast<Control*>(&ui.Label10), static_cast<Control*>(&ui.Text7)}) {
        c->setEnabled(true);
        c->setVisible(true);
    }
    ui.Text7.setText(sizeText(f.rndmax));
    f.surface.setPersistent(false);
    if (f.mode != Mode::Drawing)
        for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe})
            item->setVisible(false);
}

void Patterns::Text7_KeyDown(int keycode, int)
{
    // Enter (13) stores the typed size; Escape (27) closes the prompt without storing it.
    if (keycode == 13 || keycode == 27)
        closesizeprompt(keycode == 13);
}

void Patterns::closesizeprompt(bool store)
{
    Controls& ui = f.ui;
    ui.quit2.setVisible(true);
    if (f.nrefreshshow == 1)
        ui.nrefresh.setVisible(true);
    if (f.mode != Mode::Drawing)
        for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe})
            item->setVisible(true);
    f.surface.setPersistent(f.editautoredraw);
    f.app.closePanel();
    if (store) {
        // The number read from the box is clamped to 2..99, e.g. 150 becomes 99, and the box then
        // shows the stored value.
        f.rndmax = std::clamp(leadingNumber(ui.Text7.text()), 2.0, 99.0);
        ui.Text7.setText(sizeText(f.rndmax));
        setrandomcaptions(sizeText(f.rndmax));
    }
    ui.Label10.setEnabled(false);
    ui.Label10.setVisible(false);
    ui.Text7.setEnabled(false);
    ui.Text7.setVisible(false);
    // Clearing promptopen lets the random pattern walk paint its squares again.
    f.promptopen = 0;
}
