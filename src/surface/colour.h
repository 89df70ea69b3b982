#pragma once

#include <QRgb>

// The program's own colour numbers: 0x00BBGGRR, red in the low byte. Placeholders such as
// 300..331 and -1 are never pixel colours.
using Colour = int;

// Palette slots outside their list hold the placeholders 300 to 331. The colour walks skip a range
// of numbers around them: 300 to 400, one more on either side where a colour may lie one unit off
// its slot, and 300 up to but not 400 for the end-point colours kept from the last placing.
enum class PlaceholderRange
{
    Inclusive,
    Widened,
    HalfOpen
};
constexpr bool isPlaceholder(int v, PlaceholderRange range = PlaceholderRange::Inclusive)
{
    switch (range) {
    case PlaceholderRange::Widened:
        return v >= 299 && v <= 401;
    case PlaceholderRange::HalfOpen:
        return v >= 300 && v < 400;
    case PlaceholderRange::Inclusive:
        break;
    }
    return v >= 300 && v <= 400;
}

// Qt's 0xAARRGGBB <-> the program's 0x00BBGGRR; only the surface and the controls convert.
constexpr QRgb toQRgb(Colour c)
{
    return 0xFF000000u | ((unsigned(c) & 0xFFu) << 16) | (unsigned(c) & 0xFF00u) | ((unsigned(c) >> 16) & 0xFFu);
}
constexpr Colour fromQRgb(QRgb q)
{
    return Colour(((q >> 16) & 0xFFu) | (q & 0xFF00u) | ((q & 0xFFu) << 16));
}
