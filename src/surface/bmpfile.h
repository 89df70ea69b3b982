#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// BMP pictures that come from outside the program (imported bitmaps, drawing files), checked
// before a pixel is decoded: a header that claims more than the file holds, a picture too large
// to hold, a data offset past the end or a palette index beyond the palette gives a null image,
// never a picture filled from whatever memory held. Reads 1, 4, 8, 16, 24 and 32 bits per pixel,
// RLE4 and RLE8, bit-field masks, bottom-up and top-down rows, and the OS/2 headers.
namespace Bmp {

constexpr int maxSide = 16384;
constexpr long long maxPixels = 1LL << 26;

// A null image when the bytes are no picture this reader can trust.
QImage decode(const QByteArray& bytes);
// The same for a file; a null image also when it is missing or cannot be read.
QImage read(const QString& file);

// A plain 24-bit picture with the 40-byte header, as the surface writes its working snapshots, in
// the surface's own pixel format; a null image for any other file, which the caller then reads
// the long way. The generator puts its base picture back this way at the start of every maze.
QImage readSnapshot(const QString& file);

} // namespace Bmp
