#include "drawing.h"

#include "surface/form.h"

// The pattern editor's keys only request a step; the editor makes it after its event pass.
void Drawing::patternkeys(int keycode)
{
    static constexpr std::pair<int, int> arrows[] = {{37, 1}, {38, 3}, {39, 2}, {40, 4}};
    for (const auto& [code, movecode] : arrows)
        if (code == keycode) {
            f.movecode = movecode;
            return;
        }
    if (keycode == 'G' && f.backok == 1) {
        f.movecode = 5;
        f.backok = -1;
    }
}
