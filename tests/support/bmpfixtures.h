#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// Small BMP files of every common kind, written byte by byte: 5 x 3 pixels (so rows need
// padding), each pixel one of eight pure colours (two for the 1-bit kind).
namespace bmpfixtures {

enum class Kind
{
    Mono,
    Bits4,
    Bits8,
    Rle4,
    Rle8,
    Rgb555,
    Rgb565,
    Rgb24,
    TopDown24,
    Rgb32,
    Masks32,  // 124-byte header, the channels in RGBA order
    Os2Bits8, // the oldest, 12-byte header with 3-byte palette entries
    Os2Rgb24,
};

std::vector<Kind> allKinds();
const char* name(Kind kind);

QByteArray bytes(Kind kind);
// What the file shows.
QImage picture(Kind kind);

// Little-endian numbers written into a file's bytes.
void put16(QByteArray& b, int at, int v);
void put32(QByteArray& b, int at, long long v);

} // namespace bmpfixtures
