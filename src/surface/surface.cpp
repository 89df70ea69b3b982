#include "surface.h"

#include "bmpfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdlib>

namespace {
constexpr uint32_t word(Colour c) { return 0xFF000000u | (uint32_t(c) & 0xFFFFFFu); }
constexpr QImage::Format pixelFormat = QImage::Format_RGBX8888;
}

Surface::Surface() { reallocate(1, 1); }

void Surface::reallocate(int width, int height)
{
    QImage grown(width, height, pixelFormat);
    grown.fill(QColor::fromRgb(toQRgb(back)));
    if (!img.isNull()) {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, img);
    }
    img = grown;
    shown = QImage(width, height, pixelFormat);
    persistBits = reinterpret_cast<uint32_t*>(img.bits());
    shownBits = reinterpret_cast<uint32_t*>(shown.bits());
    stride = size_t(img.bytesPerLine() / 4);
    temp = QRect();
}

void Surface::resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width > img.width() || height > img.height()) {
        const int oldw = img.width(), oldh = img.height();
        reallocate(std::max(width, oldw), std::max(height, oldh));
        // The new area shows the window's background, as the rest did when it was cleared.
        fillRaw(persistBits, QRect(oldw, 0, img.width() - oldw, img.height()), word(back));
        fillRaw(persistBits, QRect(0, oldh, oldw, img.height() - oldh), word(back));
        if (!picture.isNull()) {
            QPainter p(&img);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.setClipRegion(QRegion(img.rect()).subtracted(QRect(0, 0, oldw, oldh)));
            p.drawImage(0, 0, picture);
        }
    }
    w = width;
    h = height;
    temp = temp.intersected(QRect(0, 0, w, h));
    dirty = QRect(0, 0, w, h);
}

// Plain arithmetic rather than QRect's own operators, which are calls into Qt: a working loop
// fills a few small boxes every turn.
QRect Surface::clip(int x1, int y1, int x2, int y2) const
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, w - 1);
    y2 = std::min(y2, h - 1);
    return x1 > x2 || y1 > y2 ? QRect() : QRect(QPoint(x1, y1), QPoint(x2, y2));
}

namespace {
// QRect::united for rectangles that are null or hold at least one pixel.
QRect unite(const QRect& a, const QRect& b)
{
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}
} // namespace

bool Surface::fillRaw(uint32_t* bits, const QRect& r, uint32_t value)
{
    bool changed = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uint32_t* row = bits + size_t(y) * stride + size_t(r.left());
        uint32_t* end = row + r.width();
        // Rows that already hold the colour stay untouched, so a loop that repaints the same
        // square every turn leaves nothing to show.
        uint32_t* first = std::find_if(row, end, [value](uint32_t p) { return p != value; });
        if (first != end) {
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
    if (autoredraw) {
        changed = fillRaw(persistBits, r, word(c));
        if (!temp.isEmpty())
            if (const QRect overTemp = r.intersected(temp); !overTemp.isEmpty())
                changed = fillRaw(shownBits, overTemp, word(c)) || changed;
    } else {
        growTemporary(r);
        changed = fillRaw(shownBits, r, word(c));
    }
    if (changed)
        dirty = unite(dirty, r);
}

void Surface::fillbox(int x1, int y1, int x2, int y2, Colour c) { fillTargets(clip(x1, y1, x2, y2), c); }

void Surface::box(int x1, int y1, int x2, int y2, Colour c)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    fillbox(x1, y1, x2, y1, c);
    fillbox(x1, y2, x2, y2, c);
    fillbox(x1, y1, x1, y2, c);
    fillbox(x2, y1, x2, y2, c);
}

void Surface::line(int x1, int y1, int x2, int y2, Colour c)
{
    if (y1 == y2 && x1 != x2) {
        fillbox(x1, y1, x2 > x1 ? x2 - 1 : x2 + 1, y1, c);
        return;
    }
    if (x1 == x2 && y1 != y2) {
        fillbox(x1, y1, x1, y2 > y1 ? y2 - 1 : y2 + 1, c);
        return;
    }
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (int x = x1, y = y1; x != x2 || y != y2;) {
        pset(x, y, c);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

void Surface::cls()
{
    if (temp.isEmpty())
        return;
    dirty = dirty.united(temp);
    temp = QRect();
}

void Surface::repaintBackground()
{
    img.fill(QColor::fromRgb(toQRgb(back)));
    if (!picture.isNull()) {
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, picture);
    }
    temp = QRect();
    dirty = QRect(0, 0, w, h);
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
    if (picture.isNull())
        return;
    picture = QImage();
    repaintBackground();
}

QImage Surface::persistentImage() const { return img.copy(0, 0, w, h); }

void Surface::restorePersistent(const QImage& kept)
{
    const QImage src = kept.convertToFormat(pixelFormat);
    const QRect whole = img.rect();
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
    copyRaw(shownBits, persistBits, temp);
    dirty = QRect(0, 0, w, h);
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
    const QRect r = QRect(x, y, width, height).intersected(QRect(0, 0, w, h));
    if (r.isEmpty())
        return;
    auto copyInto = [&](uint32_t* bits, const QRect& part) {
        for (int row = part.top(); row <= part.bottom(); ++row)
            rows(row - y, part.left() - x, part.width(), bits + size_t(row) * stride + size_t(part.left()));
    };
    if (autoredraw) {
        copyInto(persistBits, r);
        const QRect overTemp = r.intersected(temp);
        if (!overTemp.isEmpty())
            copyInto(shownBits, overTemp);
    } else {
        growTemporary(r);
        copyInto(shownBits, r);
    }
    dirty = dirty.united(r);
}

bool Surface::pasteSnapshot(const QString& file)
{
    // A snapshot as the surface writes it goes straight from the file's bytes into the images.
    QFile in(file);
    if (in.open(QIODevice::ReadOnly))
        if (const uchar* bytes = in.map(0, in.size()))
            if (const Bmp::Plain24 plain = Bmp::plain24(bytes, in.size()); plain.valid()) {
                pasteRows(0, 0, plain.width, plain.rows,
                          [&](int y, int x0, int n, uint32_t* to) { plain.row(bytes, y, x0, n, to); });
                return true;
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
    const QImage src = image.convertToFormat(pixelFormat);
    pasteRows(x, y, src.width(), src.height(), [&src](int row, int x0, int n, uint32_t* to) {
        std::copy_n(reinterpret_cast<const uint32_t*>(src.constScanLine(row)) + x0, n, to);
    });
}

QRect Surface::takeDirty()
{
    const QRect r = dirty;
    dirty = QRect();
    return r;
}
