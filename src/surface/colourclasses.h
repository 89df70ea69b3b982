#pragma once

#include "colour.h"

#include <array>
#include <cstdint>

// Which palette lists a colour stands in (background, border, maze), and the first palette entry
// that holds it, answered in one probe of a small hash table instead of a scan of the slots: the
// cell tests ask millions of times per maze. Any value can be asked, placeholders and -1 included;
// the table is built again from the palette whenever a slot of it changes.
class ColourClassTable
{
public:
    enum : uint8_t
    {
        Background = 1,
        Border = 2,
        Maze = 4,
    };

    void clear() { entries.fill({}); }
    void add(Colour c, uint8_t kind) { find(c) |= kind; }
    // Entry k (1 to 16) of the palette holds c; an earlier entry with the same colour wins.
    void addEntry(Colour c, int k)
    {
        uint32_t& v = find(c);
        if (v >> 3 == 0)
            v |= uint32_t(k) << 3;
    }

    // The classes of c, as a mask of the values above.
    uint8_t of(Colour c) const { return uint8_t(value(c) & 7); }
    // The first palette entry holding c; 0 when there is none.
    int entry(Colour c) const { return int(value(c) >> 3); }

private:
    static constexpr size_t size = 128, mask = size - 1; // at most 64 keys: the table is never full
    static size_t slotOf(Colour c) { return size_t((uint32_t(c) * 0x9E3779B1u) >> 25); }

    uint32_t value(Colour c) const
    {
        // A free slot reads as key 0 with no value: the answer for 0 too, when 0 is in no list,
        // since nothing is ever taken out and a probe for a key never passes a free slot.
        for (size_t i = slotOf(c);; i = (i + 1) & mask) { // a free slot ends it
            const Entry e = entries[i];
            if (e.key == c || e.value == 0)
                return e.value;
        }
    }
    uint32_t& find(Colour c)
    {
        size_t i = slotOf(c);
        while (entries[i].value != 0 && entries[i].key != c) // a free slot ends it
            i = (i + 1) & mask;
        entries[i].key = c;
        return entries[i].value;
    }

    // The classes in the low three bits, the palette entry above them.
    struct Entry
    {
        Colour key;
        uint32_t value;
    };
    std::array<Entry, size> entries{};
};
