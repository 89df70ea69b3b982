#include "palette.h"

#include "form/form.h"

#include <vector>

namespace {

// The editor's own controls, in the order they are shown and hidden.
std::vector<Control*> editorControls(Controls& ui)
{
    std::vector<Control*> controls{&ui.Check(33), &ui.Check(34), &ui.Label5};
    for (int k = 1; k <= 16; ++k)
        controls.push_back(&ui.Check(k));
    controls.push_back(&ui.Command1);
    return controls;
}

void offer(const std::vector<Control*>& controls, bool on)
{
    for (Control* c : controls) {
        c->setVisible(on);
        c->setEnabled(on);
    }
}

} // namespace

// The boxes keep their values and captions; the next drawing turn disables again the last box
// of a role.
void Palette::choosew_Click()
{
    if (!f.gate())
        return;
    f.app.openPanel();
    offer(editorControls(f.ui), true);
}

// The slot lists are those of the last drawing turn: the repairs see the roles as the upkeep
// last rebuilt them.
void Palette::Command1_Click()
{
    f.app.closePanel();
    f.mazepick = 0;
    offer(editorControls(f.ui), false);
    fixbackcolor();
    fixbordercolor();
    fixscreencolor();
}

// "." must give back a background colour that is no maze colour. When none is left the colour
// stays, and the drawing loop takes the brush's own colour on its next turn.
void Palette::fixbackcolor()
{
    if (!f.isMaze(f.backcolor) && !f.isBorder(f.backcolor))
        return;
    for (int k = 1; k <= 16; ++k)
        if (!isPlaceholder(f.back(k)) && !f.isMaze(f.back(k))) {
            f.backcolor = f.back(k);
            return;
        }
}

// "," must give back a border colour; one that is a maze colour is still taken unless it is the
// maze colour being painted.
void Palette::fixbordercolor()
{
    auto misplaced = [this](Colour c) { return f.isMaze(c) || f.isBackground(c); };
    if (!misplaced(f.bordercolor))
        return;
    for (int k = 1; k <= 16; ++k) {
        const int slot = f.border(k);
        if (!isPlaceholder(slot) && (slot != int(f.mazecolor) || !misplaced(slot))) {
            f.bordercolor = slot;
            return;
        }
    }
}

// A window colour that mazes could grow on becomes the first border colour that is no maze
// colour, but only on a blank canvas: a picture is never wiped. Whether a blank canvas counts as
// blank must not depend on the window's size, so samples beyond the surface are left out.
void Palette::fixscreencolor()
{
    Surface& s = f.surface;
    const Colour window = s.backColour();
    if (!f.isMaze(window) && !f.isBackground(window))
        return;
    int k = 1;
    while (k <= 16 && (isPlaceholder(f.border(k)) || f.isMaze(f.border(k)))) // bounded by the 16 slots
        ++k;
    if (k > 16 || f.border(k) == window)
        return;
    const Colour candidate = f.border(k);
    const bool was = s.persistent();
    s.setPersistent(true);
    if (f.drawing.blankcanvas(Drawing::FarEdge::Skipped))
        s.setBackColour(candidate);
    s.setPersistent(was);
}
