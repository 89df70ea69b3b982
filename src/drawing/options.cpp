/*
 * Wires the drawing-stage menu items and the Text2 wall-size box to their handlers, and runs the
 * wall-size prompt. Drawing on or off and the four symmetry commands each set a form field and
 * move the tick. Both wall-size commands open the panel with Text2 preset to the current cell
 * width; the new-drawing one also raises newdrawing and withdraws create items. Enter in Text2
 * then rebuilds the cell geometry, clears the end squares, saves two snapshots and settles the
 * window colour, so openwallsize must run before the key handler for newdrawing to take effect.
 */
#include "drawing.h"

#include "form/form.h"
#include "surface/typedtext.h"

#include <algorithm>

void Drawing::connect()
{
    Controls& ui = f.ui;
    ui.drawingon.onClick([this] { drawingon_Click(); });
    ui.drawingoff.onClick([this] { drawingoff_Click(); });
    ui.turnsoff.onClick([this] { turnsoff_Click(); });
    ui.horizontal.onClick([this] { horizontal_Click(); });
    ui.vertical.onClick([this] { vertical_Click(); });
    ui.way4.onClick([this] { way4_Click(); });
    ui.newwallsize.onClick([this] { newwallsize_Click(); });
    ui.changewallsize.onClick([this] { changewallsize_Click(); });
    ui.Text2.onKeyDown([this](int keycode, int shift) { Text2_KeyDown(keycode, shift); });
}

void Drawing::drawingon_Click()
{
    if (!f.gate())
        return;
    f.drawoff = 0;
    // The ticks are only redrawn when the clicked item is not already ticked; drawoff changes
    // either way.
    if (!f.ui.drawingon.checked())
        tickOnly(f.ui.drawingon, {&f.ui.drawingoff});
}

void Drawing::drawingoff_Click()
{
    if (!f.gate())
        return;
    f.drawoff = 1;
    if (!f.ui.drawingoff.checked())
        tickOnly(f.ui.drawingoff, {&f.ui.drawingon});
}

namespace {
// The item index equals the symmetry code, so vertical_Click passing 2 ticks vertical and unticks
// the other three; a closed gate changes neither the ticks nor symmetry.
void chooseSymmetry(Form& f, int symmetry)
{
    if (!f.gate())
        return;
    MenuItem* const items[] = {&f.ui.turnsoff, &f.ui.horizontal, &f.ui.vertical, &f.ui.way4};
    for (int k = 0; k <= 3; ++k)
        items[k]->setChecked(k == symmetry);
    f.symmetry = symmetry;
}
} // namespace

void Drawing::turnsoff_Click()
{
    chooseSymmetry(f, 0);
}
void Drawing::horizontal_Click()
{
    chooseSymmetry(f, 1);
}
void Drawing::vertical_Click()
{
    chooseSymmetry(f, 2);
}
void Drawing::way4_Click()
{
    chooseSymmetry(f, 3);
}

void Drawing::newwallsize_Click()
{
    if (!f.gate())
        return;
    openwallsize(true);
}

void Drawing::changewallsize_Click()
{
    if (!f.gate())
        return;
    openwallsize(false);
}

void Drawing::openwallsize(bool newdrawing)
{
    Controls& ui = f.ui;
    f.app.openPanel();
    for (Control* c : {static_cast<Control*>(&ui.Text2), static_cast<Control*>(&ui.Label4)}) {
        c->setVisible(true);
        c->setEnabled(true);
    }
    ui.Text2.setText(QString::number(f.cellw.value(), 'g', 15));
    if (!newdrawing)
        return;
    f.newdrawing = 1;
    auto withdraw = [](std::initializer_list<MenuItem*> items) {
        for (MenuItem* item : items) {
            item->setVisible(false);
            item->setEnabled(false);
        }
    };
    // On a pipe maze the regular and 3d items go too; the pipe and wall-size items go whatever the
    // maze kind.
    if (f.mazetype == MazeType::Pipe3d)
        withdraw({&ui.createreg, &ui.create3d});
    withdraw({&ui.create3dpipe, &ui.changewallsize});
}

void Drawing::closewallsize()
{
    f.ui.Text2.setText(QString());
    f.ui.Text2.setVisible(false);
    f.ui.Label4.setVisible(false);
    f.ui.Label4.setEnabled(false);
}

// Enter sets the wall size and starts drawing again from the first cell, on a wiped canvas for
// a new drawing; Esc only closes the prompt.
void Drawing::Text2_KeyDown(int keycode, int)
{
    Controls& ui = f.ui;
    if (keycode == 27) {
        ui.quit2.setVisible(true);
        f.app.closePanel();
        closewallsize();
        // Clearing newdrawing here keeps a later Enter from wiping the canvas after this prompt
        // was abandoned.
        f.promptopen = 0;
        f.newdrawing = 0;
        return;
    }
    if (keycode != 13)
        return;

    ui.quit2.setVisible(true);
    f.platform.maximize();
    f.surface.cls();
    f.app.closePanel();
    f.mode = Mode::Drawing;
    Surface& s = f.surface;
    // Only a new drawing is filled with the window colour; imported is reset, so the branch below
    // also clears the picture and sets creator to -1, which stagemenus shows as ugenerate.
    if (f.newdrawing == 1) {
        s.setPersistent(true);
        s.fillbox(0, 0, s.width() - 1, s.height() - 1, s.backColour());
        s.setPersistent(false);
        f.imported = 0;
        f.newdrawing = 0;
    }
    if (f.imported != 1) {
        s.clearPicture();
        f.creator = -1;
    }

    // The typed number is clamped, so 80 becomes 50 and 3 becomes 5; cells are square, and a pipe
    // maze steps two cells, e.g. 10 gives a step of 20.
    f.cellw = std::clamp(leadingNumber(ui.Text2.text()), 5.0, 50.0);
    f.cellh = f.cellw;
    f.stepx = f.cellw;
    f.stepy = f.cellh;
    if (f.mazetype == MazeType::Pipe3d) {
        f.stepx = 2 * f.cellw;
        f.stepy = 2 * f.cellh;
    }

    // The first cell sits one cell in from the corner: width 10 gives pixels 10 to 19 on each
    // axis, and spanx and spany of 9.
    f.cellx1 = int(f.cellw);
    f.celly1 = int(f.cellh);
    f.cellx2 = f.cellx1 + f.cellw - 1;
    f.celly2 = f.celly1 + f.cellh - 1;
    f.last() = Square(f.cell());
    // Empty squares: no start or finish is placed yet.
    f.startx1 = 0, f.starty1 = 0, f.startx2 = -5, f.starty2 = -5;
    f.finishx1 = 0, f.finishy1 = 0, f.finishx2 = -3, f.finishy2 = -3;
    f.mode = Mode::Drawing;
    f.nostroke = 1;

    closewallsize();
    f.spanx = f.cellx2 - f.cellx1;
    f.spany = f.celly2 - f.celly1;
    // Both names are among those saveName refuses.
    f.saveSnapshot(QStringLiteral("drawing1.bmp"));
    f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
    // Symmetry and drawing are reset without touching their ticks; stagemenus sets those on the
    // drawing loop's next turn.
    f.symmetry = 0;
    f.drawoff = 0;
    windowcolour();
    // Read after windowcolour, so the drawing colour is the window colour it may just have
    // changed.
    f.drawcolor = s.backColour();
}

// A new drawing starts on a border colour: a window colour that is a maze or background colour
// gives way to the first usable border slot.
void Drawing::windowcolour()
{
    const Colour window = f.surface.backColour();
    if (!f.isMaze(window) && !f.isBackground(window))
        return;
    // A zero slot means none is usable, and the window keeps its colour.
    if (const int k = nextusableslot(SlotList::Border, 0, 1, PlaceholderRange::Widened))
        if (f.border(k) != window)
            f.surface.setBackColour(f.border(k));
}
