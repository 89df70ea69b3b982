/*
 * Turns Qt key events, modifier flags and mouse buttons into the program's own numeric codes.
 * `keyCode` tries the keypad first, then the letter, digit and function-key ranges by offset, then
 * the table of single keys. A key found nowhere gives 0.
 */
#include "keys.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace {

// Several Qt keys share one code, so a shifted punctuation key gives the same code as its
// unshifted key: Key_Comma and Key_Less both give 188.
constexpr std::array<std::pair<int, int>, 40> keyTable{{
    {Qt::Key_Left, 37},        {Qt::Key_Up, 38},          {Qt::Key_Right, 39},         {Qt::Key_Down, 40},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},       {Qt::Key_Escape, 27},        {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},          {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},        {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},         {Qt::Key_Home, 36},        {Qt::Key_Insert, 45},        {Qt::Key_Delete, 46},
    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},           {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},       {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},   {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},     {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},      {Qt::Key_Plus, 187},         {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189}, {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192},   {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220},  {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
}};

// Keypad keys: with Num Lock off they send the arrows and their neighbours; the operators and the
// decimal point have codes of their own, so they never act as the main keyboard's "/" or ".".
constexpr std::array<std::pair<int, int>, 12> keypadKeys{{
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Clear, 12},
    {Qt::Key_Insert, 45},
    {Qt::Key_Slash, 111},
    {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Minus, 109},
    {Qt::Key_Plus, 107},
}};

} // namespace

int keyCode(const QKeyEvent& e)
{
    const int key = e.key();
    // Keypad digits are checked before the main digits, so keypad 7 gives 96+7=103, not 55. A
    // keypad key missing from `keypadKeys`, such as Home with Num Lock off, falls through to the
    // main table and gives 36.
    if (e.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        for (const auto& [qt, vk] : keypadKeys)
            if (key == qt)
                return vk;
    }
    // The codes come from offsets within each range: Key_C gives 65+2=67, Key_F5 gives 112+4=116.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    for (const auto& [qt, vk] : keyTable)
        if (key == qt)
            return vk;
    return 0;
}

int shiftState(Qt::KeyboardModifiers m)
{
    // The flags add up: Shift with Ctrl gives 1|2=3.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int mouseButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0; // the program knows no other button
    }
}
