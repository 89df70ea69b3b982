#pragma once

#include "colour.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

// Which palette lists a colour stands in (background, border, maze), and the first palette entry
// that holds it, answered by one load instead of a scan of the slots: the cell tests ask millions
// of times per maze. Any value can be asked, placeholders and -1 included. The table is built
// again from the palette whenever a slot of it changes.
class ColourClassTable
{
public:
    enum : uint8_t
    {
        Background = 1,
        Border = 2,
        Maze = 4,
    };

    ColourClassTable();

    // What one colour is: a mask of the classes above, and its first palette entry (1 to 16, or
    // 0 when none holds it).
    struct Facts
    {
        Colour c;
        uint8_t classes;
        int entry;
    };
    void build(const std::vector<Facts>& facts);

    // The classes of c, as a mask of the values above.
    uint8_t of(Colour c) const { return value(c) & 7; }
    // The first palette entry holding c; 0 when there is none.
    int entry(Colour c) const { return value(c) >> 3; }

private:
    static constexpr unsigned pixelColours = 1u << 24;

    // The classes in the low three bits, the palette entry above them.
    uint8_t value(Colour c) const
    {
        if (unsigned(c) < pixelColours) [[likely]]
            return byColour.get()[c];
        return outsideValue(c);
    }
    uint8_t outsideValue(Colour c) const;

    struct Release
    {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    // A byte for every pixel colour. Zeroed pages are left to the system until written, so the
    // table holds memory only where the palette's colours lie.
    std::unique_ptr<uint8_t[], Release> byColour;
    std::vector<Colour> written;                     // the pixel colours with a value, cleared on a rebuild
    std::vector<std::pair<Colour, uint8_t>> outside; // values that are no pixel colour
};
