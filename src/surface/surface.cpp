/*
 * Keeps a drawing surface as two pixel buffers: a persistent image and a shown image whose pixels
 * count only inside one rectangle, temp. Fills and pastes go through fillTargets or pasteRows,
 * which write the persistent image when autoredraw is set and otherwise the shown one, first
 * widening temp with persistent pixels. The window's picture is the persistent image with the
 * shown image over temp, as windowImage builds it. Every write that changes pixels marks tiles,
 * which takeDirty turns into one region and clears.
 */
#include "surface.h"

#include "bmpfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {
// Packs a 24-bit colour into a pixel word with the top byte set; the raw fills compare and store
// these words.
constexpr uint32_t word(Colour c)
{
    return 0xFF000000u | (uint32_t(c) & 0xFFFFFFu);
}
constexpr QImage::Format pixelFormat = QImage::Format_RGBX8888;
} // namespace

Surface::Surface()
{
    // A 1×1 buffer from the start, so the raw row pointers are valid before the first resize.
    reallocate(1, 1);
}

void Surface::reallocate(int width, int height)
{
    // The new buffer starts as background and takes the old persistent image at the top-left,
    // unblended. The shown image is new and unfilled, but temp is emptied, so none of it is read
    // until growTemporary copies persistent pixels in.
    QImage grown(width, height, pixelFormat);
    grown.fill(QColor::fromRgb(toQRgb(back)));
    if (!img.isNull()) {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, img);
    }
    img = grown;
    shown = QImage(width, height, pixelFormat);
    // Taken again because the buffers were replaced; stride counts 32-bit pixels, not bytes.
    persistBits = reinterpret_cast<uint32_t*>(img.bits());
    shownBits = reinterpret_cast<uint32_t*>(shown.bits());
    stride = size_t(img.bytesPerLine() / 4);
    temp = QRect();
}

void Surface::resize(int width, int height)
{
    // Buffers only grow: a smaller size just narrows w and h, keeping the pixels beyond them.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width > img.width() || height > img.height()) {
        const int oldw = img.width(), oldh = img.height();
        reallocate(std::max(width, oldw), std::max(height, oldh));
        // The new area shows the window's background, as the rest did when it was cleared.
        fillRaw(persistBits, QRect(oldw, 0, img.width() - oldw, img.height()), word(back));
        fillRaw(persistBits, QRect(0, oldh, oldw, img.height() - oldh), word(back));
        // The picture is laid only outside the old rectangle, so drawing already there survives.
        if (!picture.isNull()) {
            QPainter p(&img);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.setClipRegion(QRegion(img.rect()).subtracted(QRect(0, 0, oldw, oldh)));
            p.drawImage(0, 0, picture);
        }
    }
    w = width;
    h = height;
    // Dirty tiles are rebuilt for the new grid, then the whole logical area is marked.
    temp = temp.intersected(QRect(0, 0, w, h));
    tilesAcross = (w + tileSize - 1) / tileSize;
    dirtyTiles.assign(size_t(tilesAcross) * size_t((h + tileSize - 1) / tileSize), 0);
    dirtyTop = std::numeric_limits<int>::max();
    dirtyBottom = -1;
    markDirty(QRect(0, 0, w, h));
}

// Returns the listed colour of the leftmost matching pixel in row y; at one pixel the earlier
// colour in the list wins.
Colour Surface::firstOf(int y, std::span<const Colour> colours) const
{
    // One unsigned test rejects both negative rows and rows at or past h; -1 means no match.
    if (unsigned(y) >= unsigned(h))
        return -1;
    // Blocks of 64 are tested without branching; the scan stops at the first block with a hit, and
    // the loop below resumes at that block's start. For w = 150, blocks start at 0 and 64, and
    // pixels 128 to 149 fall to the loop below.
    constexpr int block = 64;
    const uint32_t* row = persistBits + size_t(y) * stride;
    int x = 0;
    for (; x + block <= w; x += block) { // whole blocks, until one holds a colour
        std::array<uint32_t, block> pixels;
        for (int i = 0; i < block; ++i)
            pixels[size_t(i)] = row[x + i] & 0xFFFFFFu;
        uint32_t any = 0;
        for (const Colour c : colours)
            for (const uint32_t p : pixels)
                any |= uint32_t(p == uint32_t(c));
        if (any != 0)
            break;
    }
    for (; x < w; ++x) // that block, or the rest of the row
        for (const Colour c : colours)
            if ((row[x] & 0xFFFFFFu) == uint32_t(c))
                return c;
    return -1;
}

// Plain arithmetic rather than QRect's own operators, which are calls into Qt: a working loop
// fills a few small boxes every turn.
QRect Surface::clip(int x1, int y1, int x2, int y2) const
{
    // Corners may come in either order; the result is clamped and is empty when nothing lies
    // inside. On a 100×100 surface clip(-5, 3, 2, 10) gives x 0..2, y 3..10.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, w - 1);
    y2 = std::min(y2, h - 1);
    return x1 > x2 || y1 > y2 ? QRect() : QRect(QPoint(x1, y1), QPoint(x2, y2));
}

bool Surface::fillRaw(uint32_t* bits, const QRect& r, uint32_t value)
{
    // r must lie inside the buffer; returns true when any pixel changed.
    bool changed = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uint32_t* row = bits + size_t(y) * stride + size_t(r.left());
        uint32_t* end = row + r.width();
        // Rows that already hold the colour stay untouched, so a loop that repaints the same
        // square every turn leaves nothing to show.
        uint32_t* first = std::find_if(row, end, [value](uint32_t p) { return p != value; });
        if (first != end) {
            // Only from the first differing pixel to the row's end is rewritten.
            std::fill(first, end, value);
            changed = true;
        }
    }
    return changed;
}

void Surface::copyRaw(uint32_t* to, const uint32_t* from, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const size_t at = size_t(y) * stride + size_t(r.left());
        std::copy_n(from + at, r.width(), to + at);
    }
}

// Before the temporary drawing covers more of the shown image, that part must show the
// persistent image first.
void Surface::growTemporary(const QRect& r)
{
    if (temp.contains(r))
        return;
    // temp stays one rectangle, the bounding box of both; only the parts not yet in it get
    // persistent pixels, so earlier temporary drawing is kept.
    const QRect grown = temp.isEmpty() ? r : temp.united(r);
    for (const QRect& fresh : QRegion(grown).subtracted(temp))
        copyRaw(shownBits, persistBits, fresh);
    temp = grown;
}

void Surface::fillTargets(const QRect& r, Colour c)
{
    if (r.isEmpty())
        return;
    bool changed;
    // The shown image also takes the colour where temp covers it, since the window shows shown
    // pixels there. Without autoredraw only the shown image is drawn on, and cls later drops it.
    if (autoredraw) {
        changed = fillRaw(persistBits, r, word(c));
        if (!temp.isEmpty())
            if (const QRect overTemp = r.intersected(temp); !overTemp.isEmpty())
                changed = fillRaw(shownBits, overTemp, word(c)) || changed;
    } else {
        growTemporary(r);
        changed = fillRaw(shownBits, r, word(c));
    }
    // Nothing is marked when every pixel already held the colour.
    if (changed)
        markDirty(r);
}

void Surface::fillbox(int x1, int y1, int x2, int y2, Colour c)
{
    fillTargets(clip(x1, y1, x2, y2), c);
}

void Surface::box(int x1, int y1, int x2, int y2, Colour c)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // One-pixel-wide sides; the corners are written twice, the second time changing nothing.
    fillbox(x1, y1, x2, y1, c);
    fillbox(x1, y2, x2, y2, c);
    fillbox(x1, y1, x1, y2, c);
    fillbox(x2, y1, x2, y2, c);
}

void Surface::line(int x1, int y1, int x2, int y2, Colour c)
{
    // Axis-aligned lines become one fill stopping one pixel short of the end, like the general
    // case: line(0,0,3,0) fills x 0..2.
    if (y1 == y2 && x1 != x2) {
        fillbox(x1, y1, x2 > x1 ? x2 - 1 : x2 + 1, y1, c);
        return;
    }
    if (x1 == x2 && y1 != y2) {
        fillbox(x1, y1, x1, y2 > y1 ? y2 - 1 : y2 + 1, c);
        return;
    }
    // Integer stepping with an error term; the loop stops on reaching (x2, y2) without drawing it,
    // so equal ends draw nothing.
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (int x = x1, y = y1; x != x2 || y != y2;) {
        pset(x, y, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Surface::cls()
{
    // Forgetting temp drops the temporary drawing; marking it makes the window show the persistent
    // pixels there again.
    if (temp.isEmpty())
        return;
    markDirty(temp);
    temp = QRect();
}

void Surface::repaintBackground()
{
    // Erases all persistent drawing: background, then the picture at the top-left; temporary
    // drawing is dropped too.
    img.fill(QColor::fromRgb(toQRgb(back)));
    if (!picture.isNull()) {
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, picture);
    }
    temp = QRect();
    markDirty(QRect(0, 0, w, h));
}

void Surface::setBackColour(Colour c)
{
    back = c & 0xFFFFFF;
    repaintBackground();
}

bool Surface::setPicture(const QString& bmpFile)
{
    QImageReader reader(bmpFile, "bmp");
    QImage loaded = reader.read();
    // An unreadable file returns false and leaves the picture as it was.
    if (loaded.isNull())
        return false;
    setPicture(loaded);
    return true;
}

void Surface::setPicture(const QImage& image)
{
    picture = image.convertToFormat(pixelFormat);
    repaintBackground();
}

void Surface::clearPicture()
{
    // No repaint without a picture, so persistent drawing is kept.
    if (picture.isNull())
        return;
    picture = QImage();
    repaintBackground();
}

QImage Surface::persistentImage() const
{
    return img.copy(0, 0, w, h);
}

void Surface::restorePersistent(const QImage& kept)
{
    const QImage src = kept.convertToFormat(pixelFormat);
    const QRect whole = img.rect();
    // Parts the kept image does not reach get background and picture, as after a repaint; the kept
    // pixels go on top unblended.
    const QRect held = src.rect().intersected(whole);
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (held != whole) {
        p.setClipRegion(QRegion(whole).subtracted(held));
        p.fillRect(whole, QColor::fromRgb(toQRgb(back)));
        if (!picture.isNull())
            p.drawImage(0, 0, picture);
        p.setClipping(false);
    }
    p.drawImage(held.topLeft(), src, held);
    p.end();
    // Temporary drawing inside temp is replaced by the restored pixels, while temp itself stays.
    copyRaw(shownBits, persistBits, temp);
    markDirty(QRect(0, 0, w, h));
}

QImage Surface::windowImage() const
{
    QImage out = persistentImage();
    if (!temp.isEmpty()) {
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(temp.topLeft(), shown, temp);
    }
    return out;
}

bool Surface::saveSnapshot(const QString& file) const
{
    QImageWriter writer(file, "bmp");
    // A 24-bit BMP of the logical w×h area; false when writing fails.
    return writer.write(persistentImage().convertToFormat(QImage::Format_RGB888));
}

QByteArray Surface::snapshotBytes() const
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "bmp");
    if (!writer.write(persistentImage().convertToFormat(QImage::Format_RGB888)))
        return {};
    return bytes;
}

template <class Rows> void Surface::pasteRows(int x, int y, int width, int height, Rows rows)
{
    // rows receives the source row, the source column of the first pixel, the count and the
    // destination; the source must hold width by height pixels.
    const QRect r = QRect(x, y, width, height).intersected(QRect(0, 0, w, h));
    if (r.isEmpty())
        return;
    auto copyInto = [&](uint32_t* bits, const QRect& part) {
        for (int row = part.top(); row <= part.bottom(); ++row)
            rows(row - y, part.left() - x, part.width(), bits + size_t(row) * stride + size_t(part.left()));
    };
    // Same split as fillTargets, but the area is marked even when no pixel changed.
    if (autoredraw) {
        copyInto(persistBits, r);
        const QRect overTemp = r.intersected(temp);
        if (!overTemp.isEmpty())
            copyInto(shownBits, overTemp);
    } else {
        growTemporary(r);
        copyInto(shownBits, r);
    }
    markDirty(r);
}

bool Surface::pasteSnapshot(const QString& file)
{
    // A snapshot as the surface writes it goes straight from the file's bytes into the images.
    // Read whole rather than mapped: another program cutting the file short must not crash this one.
    QFile in(file);
    if (in.open(QIODevice::ReadOnly)) {
        const QByteArray data = in.readAll();
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
        // Files plain24 rejects go to the image reader below; false means neither could read the
        // file.
        if (const Bmp::Plain24 plain = Bmp::plain24(bytes, data.size()); plain.valid()) {
            pasteRows(0, 0, plain.width, plain.rows,
                      [&](int y, int x0, int n, uint32_t* to) { plain.row(bytes, y, x0, n, to); });
            return true;
        }
    }
    QImageReader reader(file, "bmp");
    const QImage loaded = reader.read();
    if (loaded.isNull())
        return false;
    paste(loaded, 0, 0);
    return true;
}

void Surface::paste(const QImage& image, int x, int y)
{
    // A paste at negative x or y keeps only the part on the surface.
    const QImage src = image.convertToFormat(pixelFormat);
    pasteRows(x, y, src.width(), src.height(), [&src](int row, int x0, int n, uint32_t* to) {
        std::copy_n(reinterpret_cast<const uint32_t*>(src.constScanLine(row)) + x0, n, to);
    });
}

// Tiles keep a long run of small changes, such as a maze growing all over the window, from
// adding up to one large rectangle that the window would show again whole. Marking costs a few
// stores: the solver marks one pixel on almost every pass.
void Surface::markDirty(const QRect& r)
{
    // A rectangle wholly outside marks nothing. With tiles of size T, x 70..130 covers tile
    // columns 70/T to 130/T; dirtyTop and dirtyBottom bound the rows takeDirty scans.
    const int left = std::max(r.left(), 0), top = std::max(r.top(), 0);
    const int right = std::min(r.right(), w - 1), bottom = std::min(r.bottom(), h - 1);
    if (left > right || top > bottom)
        return;
    const int tx0 = left / tileSize, tx1 = right / tileSize, ty0 = top / tileSize, ty1 = bottom / tileSize;
    for (int ty = ty0; ty <= ty1; ++ty)
        std::fill_n(dirtyTiles.data() + ty * tilesAcross + tx0, tx1 - tx0 + 1, uint8_t(1));
    dirtyTop = std::min(dirtyTop, ty0);
    dirtyBottom = std::max(dirtyBottom, ty1);
}

QRegion Surface::takeDirty()
{
    // Nothing marked since the last take gives an empty region.
    if (dirtyTop > dirtyBottom)
        return {};
    // Runs of changed tiles, row by row: already in the banded order a region keeps.
    std::vector<QRect> runs;
    const QRect area(0, 0, w, h);
    for (int ty = dirtyTop; ty <= dirtyBottom; ++ty) {
        uint8_t* row = dirtyTiles.data() + ty * tilesAcross;
        for (int tx = 0; tx < tilesAcross;) { // each tile of the row once
            if (!row[tx]) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx < tilesAcross && row[tx])
                row[tx++] = 0;
            // Edge tiles may reach past w or h, hence the clip; tiles are cleared as they are
            // read, so each change is taken once.
            runs.push_back(QRect(first * tileSize, ty * tileSize, (tx - first) * tileSize, tileSize).intersected(area));
        }
    }
    dirtyTop = std::numeric_limits<int>::max();
    dirtyBottom = -1;
    QRegion changed;
    changed.setRects(runs.data(), int(runs.size()));
    return changed;
}
