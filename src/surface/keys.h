#pragma once

#include <Qt>

class QKeyEvent;

// The virtual-key codes the program uses: 37-40 arrows, 65-90 letters whatever the case,
// 48-57 digits, 96-105 keypad digits, 13 Enter, 27 Esc, 188 ",", 190 ".", 191 "/", 222 quote.
// 0 for a key the program has no code for.
int keyCode(const QKeyEvent& e);
// 1 Shift, 2 Ctrl, 4 Alt, added.
int shiftState(Qt::KeyboardModifiers m);
// 1 left, 2 right, 4 middle, 0 any other.
int mouseButton(Qt::MouseButton b);
