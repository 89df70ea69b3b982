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

// Where the rows of a plain 24-bit picture with the 40-byte header lie, stored bottom-up, as the
// surface writes its working snapshots. The generator puts its base picture back at the start of
// every maze, so these are read straight from the file's bytes; any other file is not valid here
// and is read the long way.
struct Plain24
{
    int width = 0, rows = 0;
    qint64 offset = 0, stride = 0;
    bool valid() const { return width > 0; }
    // Pixels x0 to x0 + n - 1 of row y, counted from the top, in the surface's format 0xFFBBGGRR.
    void row(const uchar* file, int y, int x0, int n, uint32_t* to) const;
};
Plain24 plain24(const uchar* file, qint64 size);

} // namespace Bmp
