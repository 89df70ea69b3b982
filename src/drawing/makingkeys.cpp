#include "drawing.h"

#include "form/form.h"

void Drawing::makingkeys(int keycode)
{
    if (const int direction = arrowMoveCode(keycode)) {
        // The user steers: a pattern to follow, or one step when no pattern is used.
        if (f.creator == -1 && f.patuse == 0)
            f.patdir = direction;
        else if (f.creator == -1 && f.patuse == 3)
            f.movecode = direction;
        return;
    }
    if (keycode == 'G') {
        f.backok = -1;
        return;
    }
    if (keycode != 'J')
        return;
    f.creator = -f.creator;
    if (f.creator == -1)
        f.generator.wanderInCorridor();
    f.ui.ugenerate.setChecked(f.creator == -1);
    f.ui.cgenerate.setChecked(f.creator != -1);
}
