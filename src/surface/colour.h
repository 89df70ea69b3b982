#pragma once

#include <QRgb>

// The program's own colour numbers: 0x00BBGGRR, red in the low byte. Placeholders such as
// 300..331 and -1 are never pixel colours.
using Colour = int;

// Qt's 0xAARRGGBB <-> the program's 0x00BBGGRR; only the surface and the controls convert.
constexpr QRgb toQRgb(Colour c)
{
    return 0xFF000000u | ((unsigned(c) & 0xFFu) << 16) | (unsigned(c) & 0xFF00u) | ((unsigned(c) >> 16) & 0xFFu);
}
constexpr Colour fromQRgb(QRgb q)
{
    return Colour(((q >> 16) & 0xFFu) | (q & 0xFF00u) | ((q & 0xFFu) << 16));
}
