#include "patterns.h"

#include "form/form.h"

namespace {

// Each direction's pattern file takes the file number of its direction.
enum Direction
{
    Left = 1,
    Right,
    Up,
    Down
};

// What the left pattern's codes 1 to 5 become in each direction's copy (5 stays 5).
constexpr int fromLeft[5][6] = {
    {},
    {0, 1, 2, 3, 4, 5}, // left: the same
    {0, 2, 1, 4, 3, 5}, // right: the opposite
    {0, 3, 4, 2, 1, 5}, // up: clockwise
    {0, 4, 3, 1, 2, 5}, // down: anticlockwise
};

} // namespace

void Patterns::mkidentical()
{
    f.io.close(1);
    f.io.close(2);
    if (f.patedit != 1)
        return;
    const int kind = f.mazetype;
    f.io.openInput(Left, patternfile(kind, Left));
    for (int d : {Right, Up, Down})
        f.io.openOutput(d, patternfile(kind, d));
    // The left file's end bounds the reading; a missing or unended file ends early.
    for (;;) {
        f.movecode = readPatternItem(Left);
        const int code = f.movecode;
        if (code == endItem)
            break;
        // A code that is no move code yields nothing in the copies.
        if (code < 1 || code > 5)
            continue;
        for (int d : {Right, Up, Down})
            f.io.writeRecord(d, {fromLeft[d][code]});
    }
    for (int d : {Right, Up, Down})
        f.io.writeRecord(d, {endItem, 88});
    for (int n = 1; n <= 4; ++n)
        f.io.close(n);
}
