#pragma once

#include "colour.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

// The drawing surface: the window's client area as a persistent image and a shown image.
// With persistent drawing on, drawing goes to both; with it off only to the shown image (the
// temporary drawing), which clearing the temporary drawing wipes. The background colour and the
// background picture are part of the persistent image. Pixels are stored as RGBX8888, whose
// 32-bit word is 0xFFBBGGRR: the program's colour number with the alpha byte set.
class Surface
{
public:
    Surface();

    // Size of the drawing area. The backing images never shrink, so a window made smaller and
    // then larger again gets its picture back.
    void resize(int width, int height);
    int width() const { return w; }
    int height() const { return h; }

    bool persistent() const { return autoredraw; }
    void setPersistent(bool on) { autoredraw = on; }

    // The persistent image while persistent drawing is on, the shown image while it is off;
    // -1 off the surface.
    Colour point(int x, int y) const
    {
        if (unsigned(x) >= unsigned(w) || unsigned(y) >= unsigned(h))
            return -1;
        const bool onTemporary =
            !autoredraw && x >= temp.left() && x <= temp.right() && y >= temp.top() && y <= temp.bottom();
        const uint32_t* bits = onTemporary ? shownBits : persistBits;
        return Colour(bits[size_t(y) * stride + size_t(x)] & 0xFFFFFFu);
    }

    // Whether test(colour) holds for every pixel of the box from (x1, y1) to (x2, y2), read as
    // point() reads them; it stops at the first that fails. The cell tests ask it for whole
    // squares, so the rows are walked directly while the temporary drawing lies elsewhere.
    template <class Test> bool everyPixel(int x1, int y1, int x2, int y2, Test test) const
    {
        for (int y = y1; y <= y2; ++y) { // each row of the box
            const bool inside = unsigned(y) < unsigned(h) && x1 >= 0 && x2 < w;
            if (!inside || (!autoredraw && !temp.isEmpty() && y >= temp.top() && y <= temp.bottom())) {
                for (int x = x1; x <= x2; ++x)
                    if (!test(point(x, y)))
                        return false;
                continue;
            }
            const uint32_t* row = persistBits + size_t(y) * stride;
            for (int x = x1; x <= x2; ++x)
                if (!test(Colour(row[x] & 0xFFFFFFu)))
                    return false;
        }
        return true;
    }

    // The first pixel of row y of the persistent image, from the left, whose colour is one of
    // colours: that colour, or -1 when the row holds none. The row is compared a block at a time
    // with no stop inside a block, so a look for a few colours over a whole picture is quick.
    Colour firstOf(int y, std::span<const Colour> colours) const;

    // Corners in any order, both included, clipped to the surface.
    void fillbox(int x1, int y1, int x2, int y2, Colour c);
    void box(int x1, int y1, int x2, int y2, Colour c);
    void pset(int x, int y, Colour c) { fillbox(x, y, x, y, c); }
    // A plain line leaves out its end point.
    void line(int x1, int y1, int x2, int y2, Colour c);

    // Wipes the temporary drawing: the shown image is the persistent one again.
    void cls();

    Colour backColour() const { return back; }
    // Like the window's own background: setting it, or the picture, wipes the drawing.
    void setBackColour(Colour c);
    bool setPicture(const QString& bmpFile);
    void setPicture(const QImage& picture);
    void clearPicture();
    bool hasPicture() const { return !picture.isNull(); }

    // 24-bit BMP of the persistent image; false when the file cannot be written.
    bool saveSnapshot(const QString& file) const;
    // The same BMP as bytes, for files that are written together.
    QByteArray snapshotBytes() const;
    // Puts a snapshot back at (0, 0), at its own size; false when it cannot be read.
    bool pasteSnapshot(const QString& file);
    void paste(const QImage& image, int x, int y);

    // The persistent image of the drawing area (a copy).
    QImage persistentImage() const;
    // The whole persistent image, beyond the drawing area too (a copy), and its return. Where
    // the surface has grown since it was kept, the background shows, as after a resize.
    QImage keepPersistent() const { return img.copy(); }
    void restorePersistent(const QImage& kept);
    // What the window shows: the persistent image with the temporary drawing over it.
    QImage windowImage() const;

    // For the canvas: the backing images, the rectangle where the temporary drawing lies, and
    // the area changed since it last asked, in whole tiles.
    const QImage& persistentBacking() const { return img; }
    const QImage& shownBacking() const { return shown; }
    QRect temporaryRect() const { return temp; }
    QRegion takeDirty();
    static constexpr int tileSize = 32;

private:
    void reallocate(int width, int height);
    void repaintBackground();
    bool fillRaw(uint32_t* bits, const QRect& r, uint32_t value);
    void copyRaw(uint32_t* to, const uint32_t* from, const QRect& r);
    void growTemporary(const QRect& r);
    void fillTargets(const QRect& r, Colour c);
    // Lays width x height pixels at (x, y), clipped; rows(row, x0, n, to) puts the picture's pixels
    // x0 to x0 + n - 1 of that row at to.
    template <class Rows> void pasteRows(int x, int y, int width, int height, Rows rows);
    QRect clip(int x1, int y1, int x2, int y2) const;
    void markDirty(const QRect& r);

    QImage img, shown, picture;
    uint32_t* persistBits = nullptr;
    uint32_t* shownBits = nullptr;
    size_t stride = 0;
    int w = 0, h = 0;
    bool autoredraw = true;
    Colour back = 0xFFFFFF;
    QRect temp;
    // Changed since the canvas last asked: a flag per tile, and the first and last row of tiles
    // that hold any.
    std::vector<uint8_t> dirtyTiles;
    int tilesAcross = 0;
    int dirtyTop = std::numeric_limits<int>::max(), dirtyBottom = -1;
};
