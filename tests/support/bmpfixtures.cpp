/*
 * Builds tiny 5 by 3 BMP files byte by byte in thirteen encodings, together with the QImage each
 * should decode to. indexAt fixes a palette index for every pixel. row packs one uncompressed row,
 * and runs writes the RLE stream. bytes assembles the file header, info header, palette and pixel
 * data, while picture rebuilds the expected image from the same indices and colours. Because both
 * sides share colours and indexAt, a reader that decodes a file correctly yields exactly
 * picture(k).
 */
#include "bmpfixtures.h"

#include <cstdint>

namespace bmpfixtures {

namespace {

// Five pixels never fill a whole 4-byte row. For example, 24-bit rows are 15 bytes padded to 16,
// and mono rows are 1 byte padded to 4.
constexpr int width = 5, height = 3;
// Mono uses only the first two entries.
const QRgb colours[8] = {qRgb(0, 0, 0),       qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),
                         qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(255, 0, 255)};

int paletteSize(Kind k)
{
    return k == Kind::Mono ? 2 : 8;
}
// y counts from the top row.
int indexAt(Kind k, int x, int y)
{
    // Example: x 3, y 2 gives 3 + 4 + 6 = 13, which is index 5 with 8 colours and index 1 in mono.
    return (x + 2 * y + x * y) % paletteSize(k);
}

// Little-endian: the low byte goes first.
void add16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
void add32(QByteArray& b, uint32_t v)
{
    add16(b, int(v & 0xFFFF));
    add16(b, int(v >> 16));
}

// The default covers the 24-bit kinds: Rgb24, TopDown24 and Os2Rgb24.
int bitsOf(Kind k)
{
    switch (k) {
    case Kind::Mono:
        return 1;
    case Kind::Bits4:
    case Kind::Rle4:
        return 4;
    case Kind::Bits8:
    case Kind::Rle8:
    case Kind::Os2Bits8:
        return 8;
    case Kind::Rgb555:
    case Kind::Rgb565:
        return 16;
    case Kind::Rgb32:
    case Kind::Masks32:
        return 32;
    default:
        return 24;
    }
}

bool paletted(Kind k)
{
    return bitsOf(k) <= 8;
}
bool os2(Kind k)
{
    return k == Kind::Os2Bits8 || k == Kind::Os2Rgb24;
}

// Example: qRgb(255, 255, 0) packs to 0x7FE0 as Rgb555. Masks32 puts red in the top byte and 0xFF
// in the low byte, matching the four masks bytes writes. The default gives blue-green-red byte
// order once written little-endian.
uint32_t packed(Kind k, QRgb c)
{
    const uint32_t r = qRed(c), g = qGreen(c), b = qBlue(c);
    switch (k) {
    case Kind::Rgb555:
        return (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
    case Kind::Rgb565:
        return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
    case Kind::Masks32:
        return r << 24 | g << 16 | b << 8 | 0xFF;
    default:
        return b | g << 8 | r << 16;
    }
}

QByteArray row(Kind k, int y)
{
    QByteArray out;
    const int bits = bitsOf(k);
    // Indices are packed most significant bits first. Example: mono row 0 has indices 0,1,0,1,0,
    // giving 01010, which is shifted left 3 to 0x50. A partial last byte is filled from the top.
    if (bits <= 8) {
        int acc = 0, filled = 0;
        for (int x = 0; x < width; ++x) {
            acc = acc << bits | indexAt(k, x, y);
            filled += bits;
            if (filled == 8) {
                out.append(char(acc));
                acc = filled = 0;
            }
        }
        if (filled > 0)
            out.append(char(acc << (8 - filled)));
    } else {
        for (int x = 0; x < width; ++x) {
            const uint32_t v = packed(k, colours[indexAt(k, x, y)]);
            if (bits == 16)
                add16(out, int(v));
            else if (bits == 24)
                out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)).append(char((v >> 16) & 0xFF));
            else
                add32(out, v);
        }
    }
    // BMP rows must be a multiple of 4 bytes.
    while (out.size() % 4 != 0)
        out.append('\0');
    return out;
}

// The bottom row as runs, the others as literal stretches, each row ended, then the end mark.
QByteArray runs(Kind k)
{
    const bool four = k == Kind::Rle4;
    // For Rle4, two indices share a byte, high nibble first. For Rle8, only the first index is
    // used.
    const auto pair = [four](int a, int b) { return char(four ? a << 4 | b : a); };
    QByteArray out;
    // RLE data is stored bottom row first.
    for (int y = height - 1; y >= 0; --y) {
        if (y == height - 1) {
            for (int x = 0; x < width;) {
                int n = 1;
                // With 8 colours the bottom row is 4,7,2,5,0, so it becomes five runs of length 1.
                while (x + n < width && indexAt(k, x + n, y) == indexAt(k, x, y))
                    ++n;
                out.append(char(n)).append(pair(indexAt(k, x, y), indexAt(k, x, y)));
                x += n;
            }
        } else {
            // Absolute mode takes a 0 byte, then the pixel count, then the indices padded to an
            // even byte count. For example, Rle4 needs 3 bytes, padded to 4, and Rle8 needs 5,
            // padded to 6.
            out.append('\0').append(char(width));
            QByteArray literal;
            for (int x = 0; x < width; x += four ? 2 : 1)
                literal.append(pair(indexAt(k, x, y), x + 1 < width ? indexAt(k, x + 1, y) : 0));
            if (literal.size() % 2 != 0)
                literal.append('\0');
            out += literal;
        }
        // Each row ends with 0,0, and 0,1 closes the bitmap.
        out.append('\0').append('\0');
    }
    return out.append('\0').append('\1');
}

} // namespace

std::vector<Kind> allKinds()
{
    return {Kind::Mono,  Kind::Bits4,     Kind::Bits8, Kind::Rle4,    Kind::Rle8,     Kind::Rgb555,  Kind::Rgb565,
            Kind::Rgb24, Kind::TopDown24, Kind::Rgb32, Kind::Masks32, Kind::Os2Bits8, Kind::Os2Rgb24};
}

const char* name(Kind kind)
{
    static const char* const names[] = {"Mono",  "Bits4",     "Bits8", "Rle4",    "Rle8",     "Rgb555",  "Rgb565",
                                        "Rgb24", "TopDown24", "Rgb32", "Masks32", "Os2Bits8", "Os2Rgb24"};
    // Indexing by the enum's value means this table must follow the enum's order.
    return names[int(kind)];
}

void put16(QByteArray& b, int at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

// Only the low 32 bits of v are written, into bytes that must already exist.
void put32(QByteArray& b, int at, long long v)
{
    put16(b, at, int(v & 0xFFFF));
    put16(b, at + 2, int((v >> 16) & 0xFFFF));
}

QByteArray bytes(Kind k)
{
    const int bits = bitsOf(k);
    QByteArray data;
    // The data is built first because the info header records its size and the file header its
    // offset.
    if (k == Kind::Rle4 || k == Kind::Rle8)
        data = runs(k);
    else
        for (int r = 0; r < height; ++r)
            data += row(k, k == Kind::TopDown24 ? r : height - 1 - r);

    QByteArray info;
    // The OS/2 core header is 12 bytes, with 16-bit width and height.
    if (os2(k)) {
        add32(info, 12);
        add16(info, width);
        add16(info, height);
        add16(info, 1);
        add16(info, bits);
    } else {
        // These are the standard BMP codes: 1 for RLE8, 2 for RLE4, and 3 for bit fields.
        const int compression = k == Kind::Rle8                           ? 1
                                : k == Kind::Rle4                         ? 2
                                : k == Kind::Rgb565 || k == Kind::Masks32 ? 3
                                                                          : 0;
        add32(info, k == Kind::Masks32 ? 124 : 40);
        add32(info, width);
        // A negative height marks rows stored top row first.
        add32(info, uint32_t(k == Kind::TopDown24 ? -height : height));
        add16(info, 1);
        add16(info, bits);
        add32(info, uint32_t(compression));
        add32(info, uint32_t(data.size()));
        // Resolution in pixels per metre on both axes.
        add32(info, 2835);
        add32(info, 2835);
        // 0 means the full 2^bits palette, which for mono is exactly the two written entries.
        add32(info, k == Kind::Bits8 || k == Kind::Rle8 || k == Kind::Bits4 || k == Kind::Rle4 ? 8 : 0);
        add32(info, 0);
        // With compression 3, the three colour masks follow the 40-byte header.
        if (k == Kind::Rgb565)
            for (uint32_t mask : {0xF800u, 0x07E0u, 0x001Fu})
                add32(info, mask);
        // Brings the header to 124 bytes: 40 + 16 for the masks + 4 for the colour-space tag + 48
        // zero bytes + 4 for the value 4 + 12 zero bytes.
        if (k == Kind::Masks32) {
            for (uint32_t mask : {0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu})
                add32(info, mask);
            add32(info, 0x73524742); // sRGB
            info.append(QByteArray(36 + 12, '\0'));
            add32(info, 4);
            info.append(QByteArray(12, '\0'));
        }
    }
    QByteArray palette;
    if (paletted(k)) {
        // OS/2 palettes hold 2^bits entries of 3 bytes each, padded with black past the eight
        // colours. Windows palettes hold paletteSize entries of 4 bytes each.
        const int entries = os2(k) ? 1 << bits : paletteSize(k);
        for (int i = 0; i < entries; ++i) {
            const QRgb c = i < paletteSize(k) ? colours[i] : qRgb(0, 0, 0);
            palette.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
            if (!os2(k))
                palette.append('\0');
        }
    }

    QByteArray file("BM");
    // The 14-byte file header comes first. Example for Rgb24: the offset is 14 + 40 = 54, and with
    // 48 data bytes the file size is 102.
    const int offset = 14 + int(info.size() + palette.size());
    add32(file, uint32_t(offset + data.size()));
    add32(file, 0);
    add32(file, uint32_t(offset));
    return file + info + palette + data;
}

// The expected decoding, with y counted from the top as in indexAt.
QImage picture(Kind k)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colours[indexAt(k, x, y)]);
    return image;
}

} // namespace bmpfixtures
