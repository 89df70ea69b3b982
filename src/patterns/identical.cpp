#include "patterns.h"

#include "form/form.h"
#include "surface/direction.h"

namespace {

// Each direction's pattern file takes the file number of its direction: left first, down last.
constexpr int firstFile = int(Direction::Left), lastFile = int(Direction::Down);

enum Turn
{
    Same,
    Opposite,
    Clockwise,
    Anticlockwise
};

// The turn from a pattern's direction to another's, clockwise as seen on the screen.
constexpr Turn turns[5][5] = {
    {},
    {Same, Same, Opposite, Clockwise, Anticlockwise}, // from left
    {Same, Opposite, Same, Anticlockwise, Clockwise}, // from right
    {Same, Anticlockwise, Clockwise, Same, Opposite}, // from up
    {Same, Clockwise, Anticlockwise, Opposite, Same}, // from down
};

// What the codes 1 to 5 become by each turn; 5 allows moving back whichever the direction.
constexpr int turned[4][6] = {
    {0, 1, 2, 3, 4, 5}, // same
    {0, 2, 1, 4, 3, 5}, // opposite
    {0, 3, 4, 2, 1, 5}, // clockwise: left becomes up, right down, up right, down left
    {0, 4, 3, 1, 2, 5}, // anticlockwise
};

} // namespace

int Patterns::rotated(int code, int from, int to)
{
    if (code < MoveCode::Left || code > MoveCode::BackAcross || from < firstFile || from > lastFile || to < firstFile ||
        to > lastFile)
        return 0;
    return turned[turns[from][to]][code];
}

void Patterns::rotatefrom(int source)
{
    const int kind = f.mazetype;
    f.io.openInput(source, patternfile(kind, source));
    for (int d = firstFile; d <= lastFile; ++d)
        if (d != source)
            f.io.openOutput(d, patternfile(kind, d));
    // The source's end bounds the reading; a missing or unended file ends early.
    for (;;) {
        f.movecode = readPatternItem(source);
        const int code = f.movecode;
        if (code == endItem)
            break;
        // A code that is no move code yields nothing in the copies.
        if (code < MoveCode::Left || code > MoveCode::BackAcross)
            continue;
        for (int d = firstFile; d <= lastFile; ++d)
            if (d != source)
                f.io.writeRecord(d, {rotated(code, source, d)});
    }
    for (int d = firstFile; d <= lastFile; ++d)
        if (d != source)
            f.io.writeRecord(d, {endItem, sectionEnd});
    for (int n = firstFile; n <= lastFile; ++n)
        f.io.close(n);
}

void Patterns::mkidentical()
{
    f.io.close(1);
    f.io.close(2);
    if (f.patedit == int(Direction::Left))
        rotatefrom(int(Direction::Left));
}

void Patterns::makeidentical_Click()
{
    if (!f.gate())
        return;
    // The editor's file is ended first, and the editor replays it in a new pass.
    if (editorRunning()) {
        endpattern();
        f.mode = Mode::PatternRedraw;
    }
    f.io.close(1);
    f.io.close(2);
    if (f.patedit >= firstFile && f.patedit <= lastFile)
        rotatefrom(f.patedit);
}
