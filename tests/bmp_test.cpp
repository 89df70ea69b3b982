/*
 * Tests Bmp::decode. Every fixture kind must decode to its expected picture, with Qt's own BMP
 * reader used as a cross-check on the fixture. Run-length data that jumps or ends early must leave
 * black pixels. Each damaged header or data case must give a null image. The fixtures come from
 * bmpfixtures as byte arrays, and put16 and put32 patch header fields at their byte offsets.
 */
#include "support/bmpfixtures.h"
#include "surface/bmpfile.h"

#include <QBuffer>
#include <QImageReader>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace bmpfixtures;

QImage rgb(const QImage& image)
{
    // Both sides of each comparison are converted to RGB32, so a difference in storage format
    // alone never fails a check.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Pictures of one size whose channels differ by less than the tolerance.
bool alike(const QImage& a, const QImage& b, int tolerance)
{
    // Alpha, at shift 24, is not compared. Because the test is strict (>=), a tolerance of 1
    // demands equal channels.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int shift : {0, 8, 16})
                if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) >= tolerance)
                    return false;
        }
    return true;
}

TEST(BmpFile, EveryCommonKindDecodesToItsPicture)
{
    for (Kind kind : allKinds()) {
        SCOPED_TRACE(name(kind));
        const QByteArray file = bytes(kind);
        // Qt's reader, a second opinion, agrees that the fixture is the picture; it leaves the
        // low bits of 16-bit channels empty, where full white should stay white.
        QBuffer buffer(const_cast<QByteArray*>(&file));
        // A 5-bit channel read by Qt can lose its three low bits, so full 255 may come back as
        // 248. That difference of 7 passes a tolerance of 8.
        const bool sixteen = kind == Kind::Rgb555 || kind == Kind::Rgb565;
        ASSERT_TRUE(alike(rgb(QImageReader(&buffer, "bmp").read()), picture(kind), sixteen ? 8 : 1))
            << "the fixture itself";
        EXPECT_EQ(rgb(Bmp::decode(file)), picture(kind));
    }
}

// Pixels that run-length data skips with a jump or leaves at an early end stay black.
TEST(BmpFile, RunLengthJumpsAndEarlyEndsLeaveBlack)
{
    QByteArray file = bytes(Kind::Rle8);
    // The 14-byte file header, the 40-byte info header and 8 palette entries of 4 bytes put the
    // pixel data at byte 86.
    const int data = 14 + 40 + 8 * 4;
    // The bottom row: two pixels of colour 5, a jump of two to the right and one row up, the end.
    const QByteArray runs("\x02\x05\x00\x02\x02\x01\x00\x01", 8);
    // The original pixel data is replaced by these runs. The file size at byte 2 and the image
    // size at byte 34 are rewritten to match, so only the runs themselves differ.
    file = file.left(data) + runs;
    put32(file, 2, file.size());
    put32(file, 34, runs.size());
    const QImage image = Bmp::decode(file);
    ASSERT_FALSE(image.isNull());
    // Rows are stored bottom-up, so the first run fills (0,2) and (1,2). The jump from x 2 moves
    // right two and up one, to (4,1), and the end mark follows. That leaves (2,2), (4,2), (3,1)
    // and (0,0) unset.
    EXPECT_EQ(image.pixel(0, 2), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(1, 2), qRgb(255, 255, 0));
    for (auto [x, y] : {std::pair{2, 2}, {4, 2}, {3, 1}, {0, 0}})
        EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
}

TEST(BmpFile, DamagedFilesGiveNoPicture)
{
    // Byte offsets of header fields: data offset 10, width 18, height 22, bit count 28,
    // compression 30, image size 34, colours used 46.
    const int dataOffset = 10, width = 18, height = 22, bitsAt = 28, compression = 30, imageSize = 34;
    const int coloursUsed = 46;
    const struct Case
    {
        const char* what;
        Kind kind;
        std::function<void(QByteArray&)> damage;
        // When true, the file size at byte 2 is rewritten after the damage, so only the damage
        // under test can cause the rejection. It is false where the size itself is the damage, or
        // where the file is empty.
        bool honestSize = true; // the header's file size is the file's, so something else tells
    } cases[] = {
        {"empty", Kind::Rgb24, [](QByteArray& b) { b.clear(); }, false},
        {"not a BMP", Kind::Rgb24, [](QByteArray& b) { b[0] = 'P'; }},
        {"pixel data cut short", Kind::Rgb24, [](QByteArray& b) { b.chop(4); }},
        {"file size beyond the file", Kind::Rgb24, [](QByteArray& b) { put32(b, 2, b.size() + 1); }, false},
        {"data offset past the end", Kind::Rgb24, [](QByteArray& b) { put32(b, dataOffset, b.size() + 1); }},
        {"data offset inside the header", Kind::Rgb24, [](QByteArray& b) { put32(b, dataOffset, 20); }},
        {"rows beyond the data", Kind::Rgb24, [](QByteArray& b) { put32(b, height, 4); }},
        {"wider than sane", Kind::Rgb24, [](QByteArray& b) { put32(b, width, Bmp::maxSide + 1); }},
        {"larger than sane", Kind::Rle8,
         [](QByteArray& b) {
             // A width of exactly maxSide passes the width check in the case above. Setting both
             // sides to maxSide therefore tests the limit on the whole area.
             put32(b, width, Bmp::maxSide);
             put32(b, height, Bmp::maxSide);
         }},
        {"no width", Kind::Rgb24, [](QByteArray& b) { put32(b, width, 0); }},
        {"no height", Kind::Rgb24, [](QByteArray& b) { put32(b, height, 0); }},
        {"unknown header size", Kind::Rgb24, [](QByteArray& b) { put32(b, 14, 20); }},
        {"JPEG inside", Kind::Rgb24, [](QByteArray& b) { put32(b, compression, 4); }},
        {"two bits a pixel", Kind::Bits4, [](QByteArray& b) { put16(b, bitsAt, 2); }},
        {"index beyond the palette", Kind::Bits8, [](QByteArray& b) { b[b.size() - 8] = char(8); }},
        {"palette cut to one colour", Kind::Bits4, [](QByteArray& b) { put32(b, coloursUsed, 1); }},
        {"run index beyond the palette", Kind::Rle8, [](QByteArray& b) { b[14 + 40 + 32 + 1] = char(9); }},
        {"runs without their end mark", Kind::Rle8, [](QByteArray& b) { b.chop(2); }},
        {"run data claimed beyond the file", Kind::Rle4, [](QByteArray& b) { put32(b, imageSize, 1000); }},
        {"literal stretch past the data", Kind::Rle4,
         [](QByteArray& b) {
             // The end mark is cut off and a literal of 40 pixels is started, with no pixel bytes
             // behind it.
             b.chop(2);
             b.append('\0').append(char(40));
         }},
        {"top-down runs", Kind::Rle8, [](QByteArray& b) { put32(b, height, -3); }},
        {"masks with a gap", Kind::Rgb565, [](QByteArray& b) { put32(b, 54, 0xF00F); }},
        {"16-bit mask beyond 16 bits", Kind::Rgb565, [](QByteArray& b) { put32(b, 54, 0x1F0000); }},
        {"masks cut off", Kind::Rgb565, [](QByteArray& b) { b.truncate(60); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray file = bytes(c.kind);
        // Each fixture must decode before it is damaged, so a null result afterwards is due to the
        // damage alone.
        ASSERT_FALSE(Bmp::decode(file).isNull()) << "the fixture before the damage";
        c.damage(file);
        if (c.honestSize)
            put32(file, 2, file.size());
        EXPECT_TRUE(Bmp::decode(file).isNull());
    }
}

} // namespace
