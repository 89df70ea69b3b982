#include "drawing.h"

#include "form/form.h"

// The pattern editor's keys only request a step; the editor makes it after its event pass.
void Drawing::patternkeys(int keycode)
{
    if (const int movecode = arrowMoveCode(keycode)) {
        f.movecode = movecode;
        return;
    }
    if (keycode == 'G' && f.backok == 1) {
        f.movecode = MoveCode::BackAcross;
        f.backok = -1;
    }
}
