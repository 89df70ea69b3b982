#include "drawing.h"

#include "surface/form.h"

namespace {

// Arrow key codes 37 to 40 as direction codes: left 1, up 3, right 2, down 4.
int arrowDirection(int keycode)
{
    switch (keycode) {
    case 37:
        return 1;
    case 38:
        return 3;
    case 39:
        return 2;
    case 40:
        return 4;
    default:
        return 0;
    }
}

} // namespace

void Drawing::makingkeys(int keycode)
{
    if (const int direction = arrowDirection(keycode)) {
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
