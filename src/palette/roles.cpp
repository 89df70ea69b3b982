/*
 * Keeps the sixteen palette entries, the role each plays and the slot lists derived from those
 * roles. Role box Check(k) holds 1 for background and 0 for border. rebuildslots, makeborder and
 * makebackground turn that value into back(k) and border(k), and the role an entry lacks gets a
 * placeholder number instead of a colour. Check(33) and Check(34) are the two maze-mode boxes that
 * mirror individualmaze, and guardroles keeps each role from losing its last box.
 */
#include "palette.h"

#include "form/form.h"

#include <array>

namespace {

// Entry k takes index k - 1; beginpalette copies them into color(1..16) in order.
constexpr std::array<Colour, 16> paletteColours{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

const QString backgroundCaption = QStringLiteral("Background");
const QString borderCaption = QStringLiteral("Border Color");

} // namespace

const QString Palette::mazeCaption = QStringLiteral("Maze Color");

// For k = 1..16, Check(k), Check(16 + k) and Check(34 + k) reach the role, drawing-swatch and
// maze-swatch handlers, with k captured by value.
void Palette::connect()
{
    f.ui.Check(33).onClick([this] { Check33_Click(); });
    f.ui.Check(34).onClick([this] { Check34_Click(); });
    f.ui.resetcolors.onClick([this] { resetcolors_Click(); });
    f.ui.choosew.onClick([this] { choosew_Click(); });
    f.ui.Command1.onClick([this] { Command1_Click(); });
    f.ui.selectcolor.onClick([this] { selectcolor_Click(); });
    for (int k = 1; k <= 16; ++k) {
        // Only the button reaches the handler; the other three arguments are dropped.
        f.ui.Check(k).onMouseDown([this, k](int button, int, int, int) { roleBox_MouseDown(k, button); });
        f.ui.Check(16 + k).onClick([this, k] { drawSwatch_Click(k); });
        f.ui.Check(34 + k).onClick([this, k] { mazeSwatch_Click(k); });
    }
}

void Palette::beginpalette()
{
    for (int k = 1; k <= 16; ++k)
        f.color(k) = paletteColours[size_t(k - 1)];
    for (int k = 1; k <= 16; ++k) {
        f.ui.Check(k).setBackColour(f.color(k));
        f.ui.Check(16 + k).setBackColour(f.color(k));
        f.ui.Check(34 + k).setBackColour(f.color(k));
    }
    // The slots must be rebuilt before border(16) and back(2) are read below, since they hold a
    // colour or a placeholder according to the current role boxes.
    rebuildslots();
    f.mazecolor = f.border(16);
    // Every entry starts with the same maze colour.
    for (int k = 1; k <= 16; ++k)
        f.maze(k) = int(f.mazecolor);
    f.drawcolor = f.color(15);
    f.backcolor = f.back(2);
    f.bordercolor = int(f.drawcolor);
}

void Palette::rebuildslots()
{
    for (int k = 1; k <= 16; ++k) {
        // A value other than 0 or 1 (only from a drawing file) leaves both slots as they were.
        const int value = f.ui.Check(k).value();
        // For example, k = 3 as background gives back(3) = color(3) and border(3) = 300 + 2 * 2 =
        // 304. As border it gives back(3) = 301 + 4 = 305, so border placeholders are even,
        // background placeholders odd, and the two never meet.
        if (value == 1) {
            f.back(k) = f.color(k);
            f.border(k) = borderPlaceholder(k);
        } else if (value == 0) {
            f.border(k) = f.color(k);
            f.back(k) = backPlaceholder(k);
        }
    }
}

// This is the value-0 rule of rebuildslots for one entry, without rereading the other boxes.
void Palette::makeborder(int k)
{
    f.ui.Check(k).setValue(0);
    f.border(k) = f.color(k);
    f.back(k) = backPlaceholder(k);
}

void Palette::makebackground(int k)
{
    f.ui.Check(k).setValue(1);
    f.back(k) = f.color(k);
    f.border(k) = borderPlaceholder(k);
}

// Any other value of individualmaze leaves both boxes as they are.
void Palette::syncmazemode()
{
    if (f.individualmaze == 1) {
        f.ui.Check(33).setValue(1);
        f.ui.Check(34).setValue(0);
    }
    if (f.individualmaze == 0) {
        f.ui.Check(34).setValue(1);
        f.ui.Check(33).setValue(0);
    }
}

// A maze-colour entry changes only its role caption. For other entries both the role box and the
// drawing swatch are named after the role, and a value other than 0 or 1 leaves both captions
// unchanged.
void Palette::setpalettecaptions()
{
    for (int k = 1; k <= 16; ++k) {
        CheckBox& role = f.ui.Check(k);
        if (f.isMaze(f.color(k))) {
            role.setCaption(mazeCaption);
        } else if (role.value() == 1) {
            role.setCaption(backgroundCaption);
            f.ui.Check(16 + k).setCaption(backgroundCaption);
        } else if (role.value() == 0) {
            role.setCaption(borderCaption);
            f.ui.Check(16 + k).setCaption(borderCaption);
        }
    }
}

// Keeps one border and one background colour available: the last box of a role, apart from
// maze-colour entries, cannot be clicked over.
void Palette::guardroles()
{
    // Maze-colour entries count on both sides.
    int backgroundSide = 0, borderSide = 0;
    for (int k = 1; k <= 16; ++k) {
        const CheckBox& role = f.ui.Check(k);
        const bool mazeEntry = role.caption() == mazeCaption;
        if (role.value() == 1 || mazeEntry)
            ++backgroundSide;
        if (role.value() == 0 || mazeEntry)
            ++borderSide;
    }
    for (int k = 1; k <= 16; ++k) {
        CheckBox& role = f.ui.Check(k);
        const bool mazeEntry = role.caption() == mazeCaption;
        // With 15 or more on the background side, at most one non-maze border box is left, so it
        // is locked. For example, 14 background boxes and one maze entry make 15.
        if (backgroundSide >= 15 && role.enabled() && role.value() == 0 && !mazeEntry)
            role.setEnabled(false);
    }
    // The boxes are reenabled only when neither side is down to its last box, so a lock stays
    // while its side is still short.
    if (backgroundSide < 15 && borderSide < 15)
        for (int k = 1; k <= 16; ++k)
            f.ui.Check(k).setEnabled(true);
    for (int k = 1; k <= 16; ++k) {
        CheckBox& role = f.ui.Check(k);
        const bool mazeEntry = role.caption() == mazeCaption;
        if (borderSide >= 15 && role.enabled() && role.value() == 1 && !mazeEntry)
            role.setEnabled(false);
    }
}

// Entries 1..8 become background and 9..16 border. The slots follow, and every maze colour becomes
// entry 16's colour.
void Palette::resetpalette()
{
    f.ui.Check(33).setValue(0);
    f.ui.Check(34).setValue(1);
    for (int k = 1; k <= 16; ++k)
        f.ui.Check(k).setValue(k <= 8 ? 1 : 0);
    rebuildslots();
    for (int k = 1; k <= 16; ++k)
        f.maze(k) = f.color(16);
}

void Palette::resetcolors_Click()
{
    if (!f.gate())
        return;
    resetpalette();
}

void Palette::Check33_Click()
{
    // Only a tick changes the mode; unticking leaves individualmaze as it was.
    if (f.ui.Check(33).value() == 1)
        f.individualmaze = 1;
}

void Palette::Check34_Click()
{
    if (f.ui.Check(34).value() == 1)
        f.individualmaze = 0;
}
