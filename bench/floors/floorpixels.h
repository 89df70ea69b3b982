#pragma once

#include "surface/colour.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

class Surface;
struct State;

// A picture as plain colour numbers: a read is one bounds test and one load, a fill writes the
// rows and nothing else (no second layer, no changed-area bookkeeping).
class FloorPixels
{
public:
    explicit FloorPixels(const Surface& surface);
    int width() const { return w; }
    int height() const { return h; }

    Colour point(int x, int y) const
    {
        if (unsigned(x) >= unsigned(w) || unsigned(y) >= unsigned(h))
            return -1;
        return px[size_t(y) * size_t(w) + size_t(x)];
    }
    // Corners in any order, both included, clipped to the picture.
    void fillbox(int x1, int y1, int x2, int y2, Colour c);
    // A level or upright line that leaves out its end point, as the surface draws one.
    void straightLine(int x1, int y1, int x2, int y2, Colour c);
    // Lays a picture over this one at (0, 0), at its own size.
    void paste(const QImage& image);

    // In the surface's own format, so that it compares with the surface's persistent image.
    QImage image() const;

private:
    int w, h;
    std::vector<Colour> px;
};

// The colour classes of every pixel colour, and the palette entry of a colour, in one load: a
// table over all 2^24 colours, with one more entry for the values off the surface (-1) and the
// program's markers below 0.
class ColourClasses
{
public:
    enum : uint16_t
    {
        Background = 1,
        Border = 2,
        Maze = 4,
        Passable = 8, // a maze colour, or one of the extra colours the constructor was given
    };
    ColourClasses(const State& s, std::initializer_list<Colour> passableToo);

    uint16_t of(Colour c) const { return table[std::min(unsigned(c), offTable)]; }
    bool background(Colour c) const { return of(c) & Background; }
    bool border(Colour c) const { return of(c) & Border; }
    bool maze(Colour c) const { return of(c) & Maze; }
    bool passable(Colour c) const { return of(c) & Passable; }
    // The first palette entry k (1 to 16) whose colour is c; 0 when there is none.
    int paletteEntry(Colour c) const { return of(c) >> 4; }

    // Why the table cannot stand for the palette's own tests; empty when it can.
    const QString& unsupported() const { return why; }

private:
    static constexpr unsigned offTable = 1u << 24;
    void add(Colour c, uint16_t bits);
    std::vector<uint16_t> table;
    QString why;
};
