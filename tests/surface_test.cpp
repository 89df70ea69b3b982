/*
 * Tests the drawing surface and what the canvas and printer make of it. Surface keeps a persistent
 * image with a temporary drawing over it: setPersistent chooses which layer drawing calls and
 * point() use, and windowImage shows both together. Colour values are packed as 0xBBGGRR, so
 * 0x0000FF reads as red in Qt. The tests cover that split, box and line corners, exact colours
 * through BMP save and paste, the dirty region for repaint, resizing, the canvas widget rendering
 * the window image, and numbered PDF pages when no printer is present.
 */
#include "support/harness.h"

#include "surface/canvas.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(Surface, PersistentAndTemporaryDrawing)
{
    Surface s;
    s.resize(40, 30);
    s.setBackColour(0x00FFFF);
    s.setPersistent(true);
    s.fillbox(2, 2, 5, 5, 0x800000);
    s.setPersistent(false);
    EXPECT_EQ(s.point(3, 3), 0x800000) << "the shown image has what persistent drawing put there";
    s.fillbox(10, 10, 12, 12, 0x0000FF);
    EXPECT_EQ(s.point(11, 11), 0x0000FF) << "with persistent drawing off the query reads the shown image";
    s.setPersistent(true);
    EXPECT_EQ(s.point(11, 11), 0x00FFFF) << "the persistent image never saw the temporary drawing";
    // The window image shows the temporary outline over the persistent image, in Qt's own colour
    // order.
    EXPECT_EQ(s.windowImage().pixel(11, 11), QColor(Qt::red).rgb());
    s.cls();
    s.setPersistent(false);
    EXPECT_EQ(s.point(11, 11), 0x00FFFF) << "clearing the temporary drawing shows the persistent image again";
    // cls leaves the persistent picture as it was, as (3, 3) still shows.
    EXPECT_EQ(s.point(3, 3), 0x800000);
}

TEST(Surface, PersistentDrawingOverTemporaryShowsOnTop)
{
    Surface s;
    s.resize(20, 20);
    s.setPersistent(false);
    s.box(0, 0, 9, 9, 0x0000FF);
    s.setPersistent(true);
    s.fillbox(0, 0, 3, 3, 0x008000);
    // Green sits in the middle byte, so 0x008000 and Qt's (0, 128, 0) are the same colour.
    EXPECT_EQ(s.windowImage().pixel(0, 0), QColor::fromRgb(0, 128, 0).rgb());
    // (9, 0) lies on the temporary box's top edge, beyond the persistent fill, so the outline
    // still shows there.
    EXPECT_EQ(s.windowImage().pixel(9, 0), QColor(Qt::red).rgb());
}

TEST(Surface, PointOffTheSurfaceIsMinusOne)
{
    Surface s;
    s.resize(10, 8);
    // A very large x is off the surface too.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {10, 0}, {0, 8}, {-100, -100}, {1 << 30, 3}})
        EXPECT_EQ(s.point(x, y), -1) << x << "," << y;
    EXPECT_NE(s.point(9, 7), -1);
}

// A row is compared in blocks of 64 pixels: the colours lie in the first block, on a block's last
// and next block's first pixel, and in the part after the last whole block.
TEST(Surface, FirstOfGivesTheLeftmostPixelOfTheColoursInTheRow)
{
    constexpr Colour white = 0xFFFFFF, lime = 0x00FF00, blue = 0xFF0000;
    Surface s;
    s.resize(150, 8);
    s.setBackColour(0x800000);
    s.setPersistent(true);
    s.pset(5, 0, white);
    s.pset(63, 1, lime);
    s.pset(64, 1, white);
    s.pset(140, 2, lime);
    s.pset(149, 3, white);
    s.pset(10, 4, lime);
    const std::array colours{white, lime};
    // Row 0 holds white at x = 5 only.
    EXPECT_EQ(s.firstOf(0, colours), white);
    // Row 1 has lime at x = 63 and white at x = 64; the leftmost wins across the block edge.
    EXPECT_EQ(s.firstOf(1, colours), lime);
    // At 150 wide the blocks are 0..63 and 64..127, so lime at x = 140 lies in the tail.
    EXPECT_EQ(s.firstOf(2, colours), lime);
    EXPECT_EQ(s.firstOf(3, colours), white);
    EXPECT_EQ(s.firstOf(3, std::array{lime, blue}), -1);
    EXPECT_EQ(s.firstOf(5, colours), -1);
    EXPECT_EQ(s.firstOf(-1, colours), -1);
    EXPECT_EQ(s.firstOf(8, colours), -1);
    s.setPersistent(false);
    s.fillbox(0, 5, 9, 5, white);
    EXPECT_EQ(s.firstOf(5, colours), -1) << "the temporary drawing is no part of the picture";
    // Row 4 holds lime only; -1 in the list matches no pixel.
    EXPECT_EQ(s.firstOf(4, std::array{blue, Colour(-1)}), -1);
}

TEST(Surface, BoxesTakeCornersInAnyOrderAndIncludeBoth)
{
    Surface s;
    s.resize(20, 20);
    s.setBackColour(0);
    // The corners are swapped: (8, 9) to (3, 4) fills x 3..8 and y 4..9, both ends included.
    s.fillbox(8, 9, 3, 4, 0xFFFFFF);
    EXPECT_EQ(s.point(3, 4), 0xFFFFFF);
    EXPECT_EQ(s.point(8, 9), 0xFFFFFF);
    EXPECT_EQ(s.point(2, 4), 0);
    EXPECT_EQ(s.point(9, 9), 0);
    s.box(15, 15, 11, 11, 0x0000FF);
    EXPECT_EQ(s.point(11, 13), 0x0000FF);
    EXPECT_EQ(s.point(15, 15), 0x0000FF);
    EXPECT_EQ(s.point(13, 13), 0) << "an outline box leaves its inside";
    s.fillbox(-5, -5, 100, 1, 0x808080); // clipped, not refused
    EXPECT_EQ(s.point(0, 0), 0x808080);
    EXPECT_EQ(s.point(19, 1), 0x808080);
}

TEST(Surface, PlainLineLeavesOutItsEndPoint)
{
    Surface s;
    s.resize(20, 20);
    s.setBackColour(0);
    // A line sets every pixel from its first point up to, but not including, its second, in either
    // direction: 2..5 here, and 9 down to 4 below.
    s.line(2, 5, 6, 5, 0xFFFFFF);
    EXPECT_EQ(s.point(2, 5), 0xFFFFFF);
    EXPECT_EQ(s.point(5, 5), 0xFFFFFF);
    EXPECT_EQ(s.point(6, 5), 0);
    s.line(10, 9, 10, 3, 0xFFFFFF);
    EXPECT_EQ(s.point(10, 9), 0xFFFFFF);
    EXPECT_EQ(s.point(10, 4), 0xFFFFFF);
    EXPECT_EQ(s.point(10, 3), 0);
}

TEST(Surface, ColoursSurviveExactlyThroughDrawSaveAndPaste)
{
    Harness h(64, 48);
    Surface& s = h.surface;
    // Each colour is one step off a plainer one, so a save or paste that alters a colour even
    // slightly fails.
    const Colour almostBlack = 0x000001, navyPlusOne = 0x800001, magentaMinusOne = 0xFF00FE;
    s.setPersistent(true);
    s.setBackColour(0);
    s.fillbox(0, 0, 9, 9, almostBlack);
    s.fillbox(10, 0, 19, 9, navyPlusOne);
    s.fillbox(20, 0, 29, 9, magentaMinusOne);
    ASSERT_TRUE(s.saveSnapshot(QStringLiteral("exact.bmp")));
    s.setBackColour(0xFFFFFF);
    ASSERT_TRUE(s.pasteSnapshot(QStringLiteral("exact.bmp")));
    EXPECT_EQ(s.point(5, 5), almostBlack);
    EXPECT_EQ(s.point(15, 5), navyPlusOne);
    EXPECT_EQ(s.point(25, 5), magentaMinusOne);
    // (35, 5) was never filled, so the background 0 comes back.
    EXPECT_EQ(s.point(35, 5), 0);

    const QImage file(QStringLiteral("exact.bmp"));
    EXPECT_EQ(file.size(), QSize(64, 48));
    EXPECT_EQ(file.depth(), 32) << "Qt reads 24-bit BMPs into 32-bit images";
    QFile raw(QStringLiteral("exact.bmp"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The BMP file header is 14 bytes, and bytes 28 and 29 hold the bits per pixel of the info
    // header that follows.
    const QByteArray header = raw.read(30);
    EXPECT_EQ(header.left(2), QByteArray("BM"));
    EXPECT_EQ(quint8(header[28]), 24) << "a 24-bit BMP";
}

// Snapshots of any width, padded rows included, come back pixel for pixel; a file in another
// BMP form still pastes as Qt reads it.
TEST(Surface, SnapshotsPasteBackPixelForPixel)
{
    Harness h(61, 23);
    Surface& s = h.surface;
    s.setPersistent(true);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 61; ++x)
            s.pset(x, y, Colour((x * 0x010305 + y * 0x0B0701) & 0xFFFFFF));
    const QImage drawn = s.persistentImage();
    ASSERT_TRUE(s.saveSnapshot(QStringLiteral("odd.bmp")));
    s.setBackColour(0);
    ASSERT_TRUE(s.pasteSnapshot(QStringLiteral("odd.bmp")));
    EXPECT_EQ(s.persistentImage(), drawn);

    QImage indexed(30, 20, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 128), qRgb(255, 255, 0)});
    indexed.fill(1);
    for (int x = 0; x < 30; x += 2)
        indexed.setPixel(x, 5, 0);
    ASSERT_TRUE(indexed.save(QStringLiteral("indexed.bmp"), "BMP"));
    ASSERT_TRUE(s.pasteSnapshot(QStringLiteral("indexed.bmp")));
    // Colour index 0 is Qt (0, 0, 128), which is 0x800000; even x on row 5 hold it, and odd x keep
    // index 1, yellow, which is 0x00FFFF.
    EXPECT_EQ(s.point(4, 5), 0x800000);
    EXPECT_EQ(s.point(5, 5), 0x00FFFF);
    // The indexed picture is 30 wide, so x = 35 keeps the drawn pattern.
    EXPECT_EQ(s.point(35, 5), fromQRgb(drawn.pixel(35, 5))) << "beyond the picture the surface stays";
}

TEST(Surface, BackgroundColourAndPictureArePartOfThePersistentImage)
{
    Harness h(50, 40);
    Surface& s = h.surface;
    s.setBackColour(0x00FFFF);
    EXPECT_EQ(s.point(0, 0), 0x00FFFF);
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(0, 0, 128));
    s.setPicture(picture);
    EXPECT_EQ(s.point(5, 5), 0x800000) << "the picture lies at the top-left, unscaled";
    EXPECT_EQ(s.point(25, 5), 0x00FFFF) << "with the background colour beyond it";
    ASSERT_TRUE(s.saveSnapshot(QStringLiteral("snap.bmp")));
    EXPECT_EQ(QImage(QStringLiteral("snap.bmp")).pixelColor(5, 5), QColor(0, 0, 128));
    s.clearPicture();
    EXPECT_EQ(s.point(5, 5), 0x00FFFF);
}

// A paste puts back the whole snapshot, also beyond 1000 x 1000 pixels, so no stale maze stays.
TEST(Surface, PasteRestoresTheWholeSnapshot)
{
    // The stray box lies beyond 1000 in both directions on this 1200 x 1100 surface.
    Harness h(1200, 1100);
    Surface& s = h.surface;
    s.setBackColour(0x00FFFF);
    ASSERT_TRUE(s.saveSnapshot(QStringLiteral("blank.bmp")));
    s.fillbox(1100, 1050, 1150, 1080, 0xFFFFFF);
    ASSERT_TRUE(s.pasteSnapshot(QStringLiteral("blank.bmp")));
    EXPECT_EQ(s.point(1120, 1060), 0x00FFFF);
}

TEST(Surface, MissingSnapshotIsReportedOnceAndTheProgramGoesOn)
{
    Harness h(40, 30);
    EXPECT_FALSE(h.f.pasteSnapshot(QStringLiteral("nowhere.bmp")));
    EXPECT_FALSE(h.f.pasteSnapshot(QStringLiteral("nowhere.bmp")));
    EXPECT_FALSE(h.f.saveSnapshot(QStringLiteral("no/such/folder/x.bmp")));
    // Two failed pastes of the same name give one message, and the failed save adds none.
    ASSERT_EQ(h.platform.messages.size(), 1);
    EXPECT_TRUE(h.platform.messages[0].contains(QStringLiteral("nowhere.bmp")));
}

TEST(Surface, RepaintingUnchangedPixelsLeavesNothingToShow)
{
    Surface s;
    s.resize(30, 30);
    s.setBackColour(0);
    // Emptying the region first leaves only the fills below in it.
    s.takeDirty();
    s.fillbox(2, 2, 9, 9, 0xFFFFFF);
    // x 2..9 inclusive is 8 pixels wide, so the region holds QRect(2, 2, 8, 8).
    EXPECT_TRUE(s.takeDirty().contains(QRect(2, 2, 8, 8)));
    s.fillbox(2, 2, 9, 9, 0xFFFFFF);
    // The same colour again changes no pixel, so nothing is reported.
    EXPECT_TRUE(s.takeDirty().isEmpty());
    s.setPersistent(false);
    s.box(0, 0, 5, 5, 0x0000FF);
    EXPECT_FALSE(s.takeDirty().isEmpty());
    s.box(0, 0, 5, 5, 0x0000FF);
    EXPECT_TRUE(s.takeDirty().isEmpty()) << "the same outline on the temporary drawing";
}

// The window shows, in its own format, the persistent picture with the temporary drawing over it,
// colours exact, across the edges of the repaint tiles.
TEST(Canvas, ShowsWhatTheSurfaceHolds)
{
    Harness h(100, 70);
    Surface& s = h.surface;
    s.setPersistent(true);
    s.fillbox(0, 0, 99, 69, 0x010203);
    s.fillbox(20, 10, 60, 50, 0x800000);
    s.pset(31, 31, 0x0000FF);
    s.setPersistent(false);
    s.box(28, 28, 70, 40, 0x00FF01);
    const QImage expected = s.windowImage().convertToFormat(QImage::Format_RGB32);
    // The canvas alone: the title's buttons are its children.
    QImage shown(expected.size(), QImage::Format_RGB32);
    Canvas* canvas = h.program->window.canvas();
    // Without DrawChildren the title's buttons are left out of the render.
    canvas->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown, expected);

    // Into part of a larger image, whose other pixels stay as they were.
    QImage larger(expected.width() + 9, expected.height() + 5, QImage::Format_ARGB32_Premultiplied);
    larger.fill(Qt::magenta);
    canvas->render(&larger, QPoint(7, 3), QRegion(), QWidget::DrawWindowBackground);
    EXPECT_EQ(larger.copy(7, 3, expected.width(), expected.height()).convertToFormat(QImage::Format_RGB32), expected);
    // (6, 40) lies left of the offset and (50, 2) lies above it, so both stay magenta.
    EXPECT_EQ(larger.pixel(6, 40), QColor(Qt::magenta).rgb());
    EXPECT_EQ(larger.pixel(50, 2), QColor(Qt::magenta).rgb());

    // Through a painter clipped to a corner, nothing outside the corner changes.
    QImage clipped(expected.size(), QImage::Format_ARGB32_Premultiplied);
    clipped.fill(Qt::magenta);
    {
        QPainter painter(&clipped);
        painter.setClipRect(0, 0, 10, 10);
        canvas->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    EXPECT_EQ(clipped.pixel(5, 5), expected.pixel(5, 5));
    EXPECT_EQ(clipped.pixel(50, 50), QColor(Qt::magenta).rgb());

    // And in the window itself, above the title's buttons.
    QWidget& window = h.program->window;
    window.show();
    canvas->update();
    QCoreApplication::processEvents();
    const QPoint at = canvas->mapTo(&window, QPoint());
    // Only the top 30 rows are compared, above the buttons that cover the canvas.
    const int aboveButtons = 30;
    const QImage onScreen = window.screen()
                                ->grabWindow(window.winId(), at.x(), at.y(), expected.width(), aboveButtons)
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, expected.copy(0, 0, expected.width(), aboveButtons));
}

TEST(Surface, GrowingTheWindowKeepsThePicture)
{
    Surface s;
    s.resize(30, 30);
    s.setBackColour(0x00FFFF);
    s.fillbox(0, 0, 29, 29, 0x800000);
    // At 10 x 10, (20, 20) is off the surface; growing back to 40 shows the old fill at (20, 20)
    // and the background colour beyond 30.
    s.resize(10, 10);
    EXPECT_EQ(s.point(20, 20), -1);
    s.resize(40, 40);
    EXPECT_EQ(s.point(20, 20), 0x800000);
    EXPECT_EQ(s.point(35, 35), 0x00FFFF);
}

} // namespace

#include "surface/printer.h"

#include <QPrinterInfo>

namespace {

TEST(Printer, WithoutAPrinterEachPageBecomesAPdfInTheWorkingDirectory)
{
    // A default printer would receive the pages, so the test runs only on a machine without one.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    Harness h(40, 30);
    QImage page(200, 100, QImage::Format_RGB32);
    page.fill(Qt::yellow);
    QString first, second;
    ASSERT_TRUE(printPage(page, &first));
    ASSERT_TRUE(printPage(page, &second));
    // Pages are numbered in order from 1, in the harness's directory.
    EXPECT_EQ(first, h.path(QStringLiteral("print1.pdf")));
    EXPECT_EQ(second, h.path(QStringLiteral("print2.pdf")));
    QFile pdf(first);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Every PDF file begins with "%PDF-".
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

} // namespace
