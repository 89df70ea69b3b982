#include "state.h"

#include <algorithm>

void State::paletteChanged()
{
    // Every colour of the three lists and of the sixteen entries once, with all it is.
    std::vector<ColourClassTable::Facts> facts;
    const auto add = [&facts](Colour c, uint8_t kinds, int entry) {
        auto known = std::find_if(facts.begin(), facts.end(), [c](const auto& f) { return f.c == c; });
        if (known == facts.end())
            known = facts.insert(facts.end(), {c, 0, 0});
        known->classes |= kinds;
        if (known->entry == 0)
            known->entry = entry;
    };
    for (size_t k = 0; k < 16; ++k) { // every slot of the three lists, and the entries in order
        add(backs[k], ColourClassTable::Background, 0);
        add(borders[k], ColourClassTable::Border, 0);
        add(int(mazes[k]), ColourClassTable::Maze, 0);
        add(colors[k], 0, int(k) + 1);
    }
    classes.build(facts);
}
