/*
 * Connects this object's click handlers to the 3-d menu items in the form's controls: the four
 * maze-kind commands, the six difficulty levels and the four path settings.
 */
#include "underpass.h"

#include "form/form.h"

void Underpass::connect()
{
    Controls& ui = f.ui;
    ui.create3d.onClick([this] { create3d_Click(); });
    ui.create3dpipe.onClick([this] { create3dpipe_Click(); });
    ui.mazes3d1.onClick([this] { mazes3d1_Click(); });
    ui.mazes3d.onClick([this] { mazes3d_Click(); });
    // Index k - 1 holds item mode k, so mode1 calls difficulty_Click(1) and mode6 calls
    // difficulty_Click(6). Each lambda captures its own k by value, so all six items keep distinct
    // levels.
    MenuItem* const levels[] = {&ui.mode1, &ui.mode2, &ui.mode3, &ui.mode4, &ui.mode5, &ui.mode6};
    for (int k = 1; k <= 6; ++k)
        levels[k - 1]->onClick([this, k] { difficulty_Click(k); });
    ui.pnormal.onClick([this] { pnormal_Click(); });
    ui.plarge.onClick([this] { plarge_Click(); });
    ui.pthick.onClick([this] { pthick_Click(); });
    ui.pthin.onClick([this] { pthin_Click(); });
}
