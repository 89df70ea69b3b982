#include "drawing.h"

#include "form/form.h"

int Drawing::arrowMoveCode(int keycode)
{
    static constexpr int codes[] = {1, 3, 2, 4}; // left, up, right, down arrow
    return keycode >= 37 && keycode <= 40 ? codes[keycode - 37] : 0;
}

// The shift state is never read: a letter acts alike with Shift, Ctrl or Alt.
void Drawing::Form_KeyDown(int keycode, int)
{
    if (!f.gate())
        return;
    switch (int(f.mode)) {
    case -1: patternkeys(keycode); break;
    case 0: drawingkeys(keycode); break;
    case 1: makingkeys(keycode); break;
    case 2: placingkeys(keycode); break;
    case 3: playkeys(keycode); break;
    default: break;
    }
}
