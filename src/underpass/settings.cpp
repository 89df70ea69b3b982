/*
 * Menu handlers that store the difficulty level and path size on the form and tick the chosen menu
 * item; every handler does nothing when the form's gate refuses the click.
 */
#include "underpass.h"

#include "form/form.h"

void Underpass::difficulty_Click(int level)
{
    if (!f.gate())
        return;
    f.difficulty = level;
    MenuItem* const levels[] = {&f.ui.mode1, &f.ui.mode2, &f.ui.mode3, &f.ui.mode4, &f.ui.mode5, &f.ui.mode6};
    // Level k ticks item k-1, so a level outside 1 to 6 is still stored but leaves all six items
    // unticked.
    for (int k = 1; k <= 6; ++k)
        levels[k - 1]->setChecked(k == level);
}

void Underpass::pnormal_Click()
{
    if (!f.gate())
        return;
    f.pathsize = 1;
    tickOnly(f.ui.pnormal, {&f.ui.plarge});
}

void Underpass::plarge_Click()
{
    if (!f.gate())
        return;
    f.pathsize = 2;
    tickOnly(f.ui.plarge, {&f.ui.pnormal});
}

// The underpass length lives only in these two ticks; the next maze reads it.
void Underpass::pthick_Click()
{
    if (!f.gate())
        return;
    if (!f.ui.pthick.checked())
        tickOnly(f.ui.pthick, {&f.ui.pthin});
}

void Underpass::pthin_Click()
{
    if (!f.gate())
        return;
    if (!f.ui.pthin.checked())
        tickOnly(f.ui.pthin, {&f.ui.pthick});
}
