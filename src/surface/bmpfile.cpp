/*
 * Turns BMP file bytes into a Format_RGB32 QImage, refusing anything that does not hold together.
 * decode runs readHeader to check the headers and fill a Header, checks the data offset, reads the
 * palette, allocates the image and then hands it to decodeRuns for RLE4/RLE8 or to decodeRows for
 * everything else. Every read goes through Bytes after a range has been checked with has, and any
 * failure along the way gives a null image. plain24 separately checks an uncompressed bottom-up
 * 24-bit file and returns its row layout, so Plain24::row can copy pixels straight out of the raw
 * bytes.
 */
#include "bmpfile.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The numbers of the BMP compression field; readHeader refuses every other value.
enum Compression : uint32_t
{
    Rgb = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3,
    AlphaBitFields = 6,
};

// The info header's size is the 32-bit word that starts at this offset.
constexpr int64_t fileHeaderSize = 14;

// Little-endian reads that never leave the file.
class Bytes
{
public:
    explicit Bytes(const QByteArray& b) : data(reinterpret_cast<const uint8_t*>(b.constData())), size(b.size()) {}

    // Written as n <= size - at so that at + n cannot overflow: with size 100 and at 96, n 4
    // passes and n 5 fails.
    bool has(int64_t at, int64_t n) const { return at >= 0 && n >= 0 && at <= size && n <= size - at; }
    uint8_t u8(int64_t at) const { return data[at]; }
    // Little-endian and unchecked, so callers must have passed the same range to has first.
    uint16_t u16(int64_t at) const { return uint16_t(data[at] | data[at + 1] << 8); }
    uint32_t u32(int64_t at) const { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; }
    int32_t s32(int64_t at) const { return int32_t(u32(at)); }

    const uint8_t* const data;
    const int64_t size;
};

// One colour channel of a 16- or 32-bit pixel, scaled to 0..255.
class Channel
{
public:
    // False for a mask whose bits are not side by side.
    bool setMask(uint32_t m)
    {
        mask = m;
        if (m == 0)
            return true;
        // For 0x03E0, shift is 5 and top is 31; 31 & 32 is 0, so the mask is accepted. For 0x0500,
        // top is 5 and 5 & 6 is 4, so it is refused. The 64-bit sum keeps a full 0xFFFFFFFF mask
        // from wrapping.
        shift = std::countr_zero(m);
        top = m >> shift;
        return (uint64_t(top) & (uint64_t(top) + 1)) == 0;
    }
    int level(uint32_t pixel) const
    {
        if (mask == 0)
            return 0;
        const uint64_t v = (pixel & mask) >> shift;
        // Scales the field to 0..255 and rounds to nearest: with top 31, a field of 16 gives (4080
        // + 15) / 31 = 132, and 31 gives 255.
        return int((v * 255 + top / 2) / top);
    }

private:
    // top starts at 1, and a zero mask returns before any division, so level never divides by
    // zero.
    uint32_t mask = 0, top = 1;
    int shift = 0;
};

struct Header
{
    int64_t width = 0, rows = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = Rgb;
    uint32_t imageSize = 0;
    uint32_t coloursUsed = 0;
    int paletteEntry = 4;  // bytes per palette entry: 3 in the oldest OS/2 header
    int64_t headerEnd = 0; // where the palette or the masks after the header begin
    std::array<uint32_t, 3> masks{};
};

bool readHeader(const Bytes& b, Header& h)
{
    // 18 bytes are needed to reach the info header's size word.
    if (!b.has(0, fileHeaderSize + 4) || b.u8(0) != 'B' || b.u8(1) != 'M')
        return false;
    if (b.u32(2) > uint64_t(b.size)) // the file claims more than it holds
        return false;
    const uint32_t infoSize = b.u32(14);
    if (!b.has(fileHeaderSize, infoSize))
        return false;
    h.headerEnd = fileHeaderSize + infoSize;
    int64_t height = 0;
    // The 12-byte OS/2 header has unsigned 16-bit sides, so it is never top-down, it has no
    // compression field and so stays Rgb, and its palette entries are 3 bytes long.
    if (infoSize == 12) {
        h.width = b.u16(18);
        height = b.u16(20);
        h.bits = b.u16(24);
        h.paletteEntry = 3;
        if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 24)
            return false;
    } else if (infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 || infoSize == 108 ||
               infoSize == 124) {
        h.width = b.s32(18);
        height = b.s32(22);
        h.bits = b.u16(28);
        h.compression = b.u32(30);
        h.imageSize = b.u32(34);
        h.coloursUsed = b.u32(46);
    } else {
        return false;
    }
    h.topDown = height < 0;
    h.rows = h.topDown ? -height : height;
    // The product is taken in 64 bits, and every picture is bounded here, before any image is
    // allocated.
    if (h.width <= 0 || h.rows <= 0 || h.width > Bmp::maxSide || h.rows > Bmp::maxSide ||
        h.width * h.rows > Bmp::maxPixels)
        return false;

    switch (h.compression) {
    case Rgb:
        if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
            return false;
        break;
    case Rle8:
    case Rle4:
        // Run-length pictures are stored bottom-up only.
        if (h.bits != (h.compression == Rle8 ? 8 : 4) || h.topDown)
            return false;
        break;
    case BitFields:
    case AlphaBitFields:
        // The 64-byte OS/2 header gives these numbers to other schemes.
        if ((h.bits != 16 && h.bits != 32) || infoSize == 64)
            return false;
        break;
    default:
        return false;
    }

    if (h.compression == BitFields || h.compression == AlphaBitFields) {
        // The masks sit at offset 54 in both cases: after a 40-byte header, or inside the longer
        // headers.
        int64_t at = fileHeaderSize + 40;
        if (infoSize == 40) { // the masks follow the header
            const int64_t count = h.compression == BitFields ? 3 : 4;
            if (!b.has(at, 4 * count))
                return false;
            // With AlphaBitFields the fourth, alpha word is stepped over; only three masks are
            // read.
            h.headerEnd += 4 * count;
        }
        for (uint32_t& m : h.masks) {
            m = b.u32(at);
            at += 4;
        }
    } else if (h.bits == 16) {
        // The defaults for uncompressed pictures: 5-5-5 at 16 bits, 8-8-8 at 32.
        h.masks = {0x7C00, 0x03E0, 0x001F};
    } else if (h.bits == 32) {
        h.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    }
    return true;
}

// The palette as it lies between the header and the pixel data.
bool readPalette(const Bytes& b, const Header& h, int64_t dataOffset, std::vector<QRgb>& palette)
{
    if (h.bits > 8)
        return true;
    // An 8-bit picture with no colour count, a header ending at 54 and its data at 1078 gets
    // min(256, 1024 / 4) = 256 entries. The colour count is only trusted for 4-byte entries.
    int64_t count = int64_t(1) << h.bits;
    if (h.coloursUsed != 0 && h.paletteEntry == 4)
        count = std::min<int64_t>(count, h.coloursUsed);
    count = std::min<int64_t>(count, (dataOffset - h.headerEnd) / h.paletteEntry);
    // Fails when no whole entry fits between the header and the data.
    if (count <= 0)
        return false;
    palette.resize(size_t(count));
    for (int64_t i = 0; i < count; ++i) {
        const int64_t at = h.headerEnd + i * h.paletteEntry;
        palette[size_t(i)] = qRgb(b.u8(at + 2), b.u8(at + 1), b.u8(at));
    }
    return true;
}

bool decodeRows(const Bytes& b, const Header& h, int64_t dataOffset, const std::vector<QRgb>& palette, QImage& image)
{
    // Each row is padded to 4 bytes: 5 pixels at 24 bits give (120 + 31) / 32 * 4 = 16.
    const int64_t stride = (h.width * h.bits + 31) / 32 * 4;
    // The whole pixel area is checked once, so none of the reads per pixel below needs its own
    // check.
    if (!b.has(dataOffset, stride * h.rows))
        return false;
    std::array<Channel, 3> channels;
    for (size_t c = 0; c < 3; ++c)
        if (!channels[c].setMask(h.masks[c]) || (h.bits == 16 && h.masks[c] > 0xFFFF))
            return false;
    const auto colourOf = [&](uint32_t pixel) {
        return qRgb(channels[0].level(pixel), channels[1].level(pixel), channels[2].level(pixel));
    };
    const int64_t paletteSize = int64_t(palette.size());
    for (int64_t y = 0; y < h.rows; ++y) { // each stored row once
        const int64_t row = dataOffset + y * stride;
        // Bottom-up files store the picture's last row first.
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(h.topDown ? y : h.rows - 1 - y)));
        for (int64_t x = 0; x < h.width; ++x) {
            switch (h.bits) {
            case 1:
            case 4:
            case 8: {
                const int64_t bit = x * h.bits;
                // Pixels are packed from the high bit down: at 4 bits, x = 1 gives bit 4, a shift
                // of 0 and the low nibble.
                const int index = (b.u8(row + bit / 8) >> (8 - h.bits - bit % 8)) & ((1 << h.bits) - 1);
                // The palette may hold fewer entries than the depth allows.
                if (index >= paletteSize)
                    return false;
                out[x] = palette[size_t(index)];
                break;
            }
            case 16:
                out[x] = colourOf(b.u16(row + 2 * x));
                break;
            case 24:
                out[x] = qRgb(b.u8(row + 3 * x + 2), b.u8(row + 3 * x + 1), b.u8(row + 3 * x));
                break;
            // Only 32 is left here, because readHeader allows no other depth.
            default:
                out[x] = colourOf(b.u32(row + 4 * x));
                break;
            }
        }
    }
    return true;
}

// Runs, line ends, jumps and literal stretches, until the end mark. Pixels the runs skip stay
// black; a run that reaches past the picture is clipped.
bool decodeRuns(const Bytes& b, const Header& h, int64_t dataOffset, const std::vector<QRgb>& palette, QImage& image)
{
    // Commands may run to the end of the file unless the header gives the size of the data.
    int64_t end = b.size;
    if (h.imageSize != 0) {
        if (!b.has(dataOffset, h.imageSize))
            return false;
        end = dataOffset + h.imageSize;
    }
    const bool eightBits = h.compression == Rle8;
    // QImage memory starts uninitialised, so the fill has to come before any run.
    image.fill(qRgb(0, 0, 0));
    int64_t x = 0, y = 0, at = dataOffset; // y counts up from the bottom row
    const auto put = [&](int index) {
        if (index >= int64_t(palette.size()))
            return false;
        // A clipped pixel still has its index checked and still moves x on.
        if (x < h.width && y < h.rows)
            reinterpret_cast<QRgb*>(image.scanLine(int(h.rows - 1 - y)))[x] = palette[size_t(index)];
        ++x;
        return true;
    };
    // The first pixel of a byte is its high nibble.
    const auto nibble = [](uint8_t byte, int i) { return i % 2 == 0 ? byte >> 4 : byte & 15; };
    for (;;) { // every step takes at least two bytes, so the data bounds it
        if (at + 2 > end)
            return false; // no end mark
        const int count = b.u8(at), code = b.u8(at + 1);
        at += 2;
        // An encoded run: in 4-bit data, count 5 with code 0x12 puts 1, 2, 1, 2, 1.
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                if (!put(eightBits ? code : nibble(uint8_t(code), i)))
                    return false;
        } else if (code == 0) {
            x = 0;
            ++y;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (at + 2 > end)
                return false;
            // A jump moves right by the first byte and up by the second, because y counts from the
            // bottom.
            x += b.u8(at);
            y += b.u8(at + 1);
            at += 2;
        } else {
            const int64_t bytes = eightBits ? code : (code + 1) / 2;
            // Literal data is padded to 2 bytes: 5 pixels at 4 bits take 3 bytes and skip 4.
            const int64_t padded = (bytes + 1) / 2 * 2;
            if (at + padded > end)
                return false;
            for (int i = 0; i < code; ++i)
                if (!put(eightBits ? b.u8(at + i) : nibble(b.u8(at + i / 2), i)))
                    return false;
            at += padded;
        }
    }
}

} // namespace

QImage Bmp::decode(const QByteArray& bytes)
{
    const Bytes b(bytes);
    Header h;
    if (!readHeader(b, h))
        return {};
    // The pixel data's offset is stored at byte 10 of the file header.
    const int64_t dataOffset = b.u32(10);
    if (dataOffset < h.headerEnd || dataOffset > b.size)
        return {};
    std::vector<QRgb> palette;
    if (!readPalette(b, h, dataOffset, palette))
        return {};
    // Null when the allocation fails.
    QImage image(int(h.width), int(h.rows), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const bool runs = h.compression == Rle8 || h.compression == Rle4;
    if (!(runs ? decodeRuns(b, h, dataOffset, palette, image) : decodeRows(b, h, dataOffset, palette, image)))
        return {};
    return image;
}

Bmp::Plain24 Bmp::plain24(const uchar* file, qint64 size)
{
    // fromRawData wraps the bytes without copying them, so file must stay valid while b is used.
    const Bytes b(QByteArray::fromRawData(reinterpret_cast<const char*>(file), size));
    Header h;
    // Only this one layout is one that row can read without further checks.
    if (!readHeader(b, h) || h.bits != 24 || h.compression != Rgb || h.topDown)
        return {};
    const int64_t offset = b.u32(10);
    const int64_t stride = (h.width * 3 + 3) / 4 * 4;
    if (offset < h.headerEnd || !b.has(offset, stride * h.rows))
        return {};
    return {int(h.width), int(h.rows), offset, stride};
}

void Bmp::Plain24::row(const uchar* file, int y, int x0, int n, uint32_t* to) const
{
    // y counts from the top, so it is mapped to the stored row rows - 1 - y.
    const uchar* from = file + offset + qint64(rows - 1 - y) * stride + qint64(x0) * 3;
    // Blue, green, red into 0xFFBBGGRR: four bytes at a time, byte-swapped, while a fourth byte of
    // the row is there to read.
    int x = 0;
    for (; x + 1 < n; ++x, from += 3) {
        uint32_t word;
        std::memcpy(&word, from, 4);
        // The bytes B G R plus the next pixel's blue load big-endian as 0xBBGGRRbb; shifting right
        // by 8 leaves 0x00BBGGRR.
        to[x] = 0xFF000000u | qFromBigEndian(word) >> 8;
    }
    // Built from its three bytes alone, since reading a fourth here could go past the row's end.
    for (; x < n; ++x, from += 3) // the last pixel
        to[x] = 0xFF000000u | uint32_t(from[0]) << 16 | uint32_t(from[1]) << 8 | uint32_t(from[2]);
}

QImage Bmp::read(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    // Room for the largest picture at 32 bits a pixel, its headers and its palette.
    if (in.size() > maxPixels * 4 + (1 << 20))
        return {};
    return decode(in.readAll());
}
