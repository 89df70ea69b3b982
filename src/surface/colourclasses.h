#pragma once

#include "colour.h"

#include <array>
#include <cstdint>

// Which palette lists a colour stands in (background, border, maze), answered in one probe of a
// small hash table instead of a scan of the 48 slots: the cell tests ask millions of times per
// maze. Any value can be asked, placeholders and -1 included; the table is built again from the
// slots whenever one of them is written.
class ColourClassTable
{
public:
    enum : uint8_t
    {
        Background = 1,
        Border = 2,
        Maze = 4,
    };

    void clear()
    {
        bits.fill(0);
        keys.fill(0);
    }
    void add(Colour c, uint8_t kind)
    {
        size_t i = slotOf(c);
        while (bits[i] != 0 && keys[i] != c) // at most 48 keys in 128 slots: a free one comes
            i = (i + 1) & mask;
        keys[i] = c;
        bits[i] |= kind;
    }
    uint8_t of(Colour c) const
    {
        for (size_t i = slotOf(c);; i = (i + 1) & mask) { // the table is never full: a free slot ends it
            if (bits[i] == 0)
                return 0;
            if (keys[i] == c)
                return bits[i];
        }
    }

private:
    static constexpr size_t size = 128, mask = size - 1;
    static size_t slotOf(Colour c) { return size_t((uint32_t(c) * 0x9E3779B1u) >> 25); }
    std::array<Colour, size> keys{};
    std::array<uint8_t, size> bits{};
};
