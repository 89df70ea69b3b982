#include "floorpixels.h"

#include "surface/state.h"
#include "surface/surface.h"

FloorPixels::FloorPixels(const Surface& surface) : w(surface.width()), h(surface.height())
{
    const QImage picture = surface.persistentImage();
    px.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) { // every row of the picture
        const auto* row = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
        for (int x = 0; x < w; ++x)
            px[size_t(y) * size_t(w) + size_t(x)] = Colour(row[x] & 0xFFFFFFu);
    }
}

void FloorPixels::fillbox(int x1, int y1, int x2, int y2, Colour c)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, w - 1);
    y2 = std::min(y2, h - 1);
    for (int y = y1; y <= y2; ++y) // the clipped rows
        std::fill_n(px.begin() + ptrdiff_t(size_t(y) * size_t(w) + size_t(x1)), std::max(x2 - x1 + 1, 0), c);
}

void FloorPixels::straightLine(int x1, int y1, int x2, int y2, Colour c)
{
    if (y1 == y2 && x1 != x2)
        fillbox(x1, y1, x2 > x1 ? x2 - 1 : x2 + 1, y1, c);
    else if (x1 == x2 && y1 != y2)
        fillbox(x1, y1, x1, y2 > y1 ? y2 - 1 : y2 + 1, c);
}

void FloorPixels::paste(const QImage& image)
{
    const QImage src = image.convertToFormat(QImage::Format_RGBX8888);
    const int rows = std::min(h, src.height()), columns = std::min(w, src.width());
    for (int y = 0; y < rows; ++y) { // the rows both pictures have
        const auto* row = reinterpret_cast<const uint32_t*>(src.constScanLine(y));
        for (int x = 0; x < columns; ++x)
            px[size_t(y) * size_t(w) + size_t(x)] = Colour(row[x] & 0xFFFFFFu);
    }
}

QImage FloorPixels::image() const
{
    QImage out(w, h, QImage::Format_RGBX8888);
    for (int y = 0; y < h; ++y) { // every row of the picture
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = 0xFF000000u | uint32_t(px[size_t(y) * size_t(w) + size_t(x)]);
    }
    return out;
}

ColourClasses::ColourClasses(const State& s, std::initializer_list<Colour> passableToo) : table(offTable + 1, 0)
{
    for (int k = 1; k <= 16; ++k) { // the palette's entries
        add(s.back(k), Background);
        add(s.border(k), Border);
        add(s.maze(k), Maze | Passable);
    }
    add(int(s.backextra), Background);
    for (Colour c : passableToo)
        add(c, Passable);
    // Backwards, so that the first entry of a colour that stands twice wins.
    for (int k = 16; k >= 1; --k) {
        const Colour c = s.color(k);
        add(c, 0);
        if (unsigned(c) < offTable)
            table[size_t(c)] = uint16_t((table[size_t(c)] & 0xF) | (k << 4));
    }
}

// A value outside the pixel colours would share the one entry of every such value with -1,
// so the table could answer for the wrong one.
void ColourClasses::add(Colour c, uint16_t bits)
{
    if (unsigned(c) >= offTable) {
        why = QStringLiteral("a colour class holds %1, which is no pixel colour").arg(c);
        return;
    }
    table[size_t(c)] |= bits;
}
