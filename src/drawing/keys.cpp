#include "drawing.h"

#include "form/form.h"

int Drawing::arrowMoveCode(int keycode)
{
    // By arrow key, 37 to 40.
    static constexpr int codes[] = {MoveCode::Left, MoveCode::Up, MoveCode::Right, MoveCode::Down};
    return keycode >= 37 && keycode <= 40 ? codes[keycode - 37] : MoveCode::None;
}

// The shift state is never read: a letter acts alike with Shift, Ctrl or Alt.
void Drawing::Form_KeyDown(int keycode, int)
{
    if (!f.gate())
        return;
    switch (int(f.mode)) {
    case Mode::PatternEditor:
        patternkeys(keycode);
        break;
    case Mode::Drawing:
        drawingkeys(keycode);
        break;
    case Mode::Making:
        makingkeys(keycode);
        break;
    case Mode::EndPoints:
        placingkeys(keycode);
        break;
    case Mode::Solving:
        playkeys(keycode);
        break;
    default:
        break;
    }
}
