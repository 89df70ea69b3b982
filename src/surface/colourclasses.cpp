/*
 * Gives each colour a byte packing its classes in the low three bits and its entry above them,
 * with entry 16 giving 128. Pixel colours index a 16 MiB calloc'd table, and other values go into
 * a short list.
 */
#include "colourclasses.h"

#include <new>

ColourClassTable::ColourClassTable() : byColour(static_cast<uint8_t*>(std::calloc(pixelColours, 1)))
{
    if (!byColour)
        throw std::bad_alloc();
}

void ColourClassTable::build(const std::vector<Facts>& facts)
{
    // Only the cells written by the last build are zeroed again, so a rebuild never touches the
    // whole table.
    for (Colour c : written)
        byColour[size_t(c)] = 0;
    written.clear();
    outside.clear();
    for (const Facts& f : facts) {
        const auto v = uint8_t(f.classes | f.entry << 3);
        if (unsigned(f.c) < pixelColours) {
            byColour[size_t(f.c)] = v;
            written.push_back(f.c);
        } else {
            outside.emplace_back(f.c, v);
        }
    }
}

uint8_t ColourClassTable::outsideValue(Colour c) const
{
    for (const auto& [key, v] : outside) // at most the 64 slots of the palette
        if (key == c)
            return v;
    return 0;
}
