#include "drawing.h"

#include "form/form.h"

#include <algorithm>

namespace {

// The keys that move, grow and shrink the cursor square. Each moves the low edge (x1 or y1),
// the high edge (x2 or y2) or both, by the square's own size (arrows) or one pitch.
enum class Axis
{
    X,
    Y
};
enum Edges
{
    Low = 1,
    High = 2,
    Both = Low | High
};
enum class Amount
{
    OwnSize,
    Pitch
};

struct SquareKey
{
    int code;
    Axis axis;
    int direction;
    int edges;
    Amount amount;
};

constexpr SquareKey squareKeys[] = {
    {37, Axis::X, -1, Both, Amount::OwnSize}, // left arrow
    {38, Axis::Y, -1, Both, Amount::OwnSize}, // up arrow
    {39, Axis::X, +1, Both, Amount::OwnSize}, // right arrow
    {40, Axis::Y, +1, Both, Amount::OwnSize}, // down arrow
    {'J', Axis::X, -1, Both, Amount::Pitch},  // one pitch left
    {'L', Axis::X, +1, Both, Amount::Pitch},  // one pitch right
    {'I', Axis::Y, -1, Both, Amount::Pitch},  // one pitch up
    {'K', Axis::Y, +1, Both, Amount::Pitch},  // one pitch down
    {'A', Axis::X, -1, Low, Amount::Pitch},   // grow left
    {'D', Axis::X, +1, High, Amount::Pitch},  // grow right
    {'W', Axis::Y, -1, Low, Amount::Pitch},   // grow up
    {'S', Axis::Y, +1, High, Amount::Pitch},  // grow down
    {'F', Axis::X, -1, High, Amount::Pitch},  // shrink from the right
    {'H', Axis::X, +1, Low, Amount::Pitch},   // shrink from the left
    {'T', Axis::Y, -1, High, Amount::Pitch},  // shrink from the bottom
    {'G', Axis::Y, +1, Low, Amount::Pitch},   // shrink from the top
};

} // namespace

void Drawing::drawingkeys(int keycode)
{
    for (const SquareKey& key : squareKeys) {
        if (key.code != keycode)
            continue;
        const bool x = key.axis == Axis::X;
        Var& low = x ? f.cellx1 : f.celly1;
        Var& high = x ? f.cellx2 : f.celly2;
        Var& mirrorlow = x ? f.mirrorx1 : f.mirrory1;
        Var& mirrorhigh = x ? f.mirrorx2 : f.mirrory2;
        const int wall = x ? f.cellw : f.cellh;
        const int d = key.amount == Amount::Pitch
                          ? (x ? f.stepx : f.stepy)
                          : (x ? f.spanx : f.spany) + 1 + (f.mazetype == MazeType::Pipe3d ? wall : 0);
        // Left and top keep the square above 0, right and bottom keep one wall size of margin,
        // and a shrink leaves the square more than it shrinks by.
        const int limit = (x ? f.drawwidth : f.drawheight) - wall;
        const bool allowed = key.direction < 0 ? (key.edges & Low ? low - d > 0 : high - d > low)
                                               : (key.edges & High ? high + d <= limit : low + d < high);
        if (!allowed)
            return;
        // The mirror square moves the opposite way.
        if (key.edges & Low) {
            low += key.direction * d;
            mirrorhigh -= key.direction * d;
        }
        if (key.edges & High) {
            high += key.direction * d;
            mirrorlow -= key.direction * d;
        }
        return;
    }

    static constexpr std::pair<int, void (Drawing::*)()> otherKeys[] = {
        {'X', &Drawing::colourforward},       {'Z', &Drawing::colourback},   {188, &Drawing::drawwithborders},
        {190, &Drawing::drawwithbackgrounds}, {191, &Drawing::penswitch},    {'M', &Drawing::windowforward},
        {'N', &Drawing::windowback},          {'C', &Drawing::jumptomiddle}, {222, &Drawing::takemazecolor},
    };
    for (const auto& [code, action] : otherKeys)
        if (code == keycode) {
            (this->*action)();
            return;
        }
}

void Drawing::colourforward()
{
    walkdrawcolor(1);
}
void Drawing::colourback()
{
    walkdrawcolor(-1);
}

// The brush colour steps to the next usable slot of the list that holds it.
void Drawing::walkdrawcolor(int direction)
{
    f.tempcolor = int(f.drawcolor);
    for (SlotList list : {SlotList::Back, SlotList::Border}) {
        const int k = findslot(list, f.drawcolor, direction);
        if (k == 0)
            continue;
        if (const int next = nextusableslot(list, k, direction))
            f.drawcolor = slotvalue(list, next);
        return;
    }
}

// "," and "." swap the brush between the last background and the last border colour it had.
void Drawing::drawwithborders()
{
    if (!f.isBackground(f.drawcolor) || f.isMaze(f.drawcolor))
        return;
    f.backcolor = int(f.drawcolor);
    f.drawcolor = int(f.bordercolor);
}

void Drawing::drawwithbackgrounds()
{
    if (!f.isBorder(f.drawcolor) || f.isMaze(f.drawcolor))
        return;
    f.bordercolor = int(f.drawcolor);
    f.drawcolor = int(f.backcolor);
}

void Drawing::penswitch()
{
    f.drawoff = f.drawoff == 1 ? 0 : 1;
}

void Drawing::windowforward()
{
    walkwindowcolor(1);
}
void Drawing::windowback()
{
    walkwindowcolor(-1);
}

bool Drawing::blankcanvas(FarEdge farEdge)
{
    const int cw = f.cellw, ch = f.cellh;
    // A wall size below one pixel can only come from a damaged drawing file; the walk needs a step.
    const int pitchx = std::max(1, cw), pitchy = std::max(1, ch);
    f.scanx = cw + 1;
    f.scany = ch + 1;
    const Colour first = f.surface.point(f.scanx, f.scany);
    for (;;) { // bounded by the drawing size, one pitch a sample
        f.scanx += pitchx;
        if (f.scanx > f.drawwidth) {
            f.scanx = cw + 1;
            f.scany += pitchy;
        }
        if (f.scany > f.drawheight)
            return true;
        const bool beyond = f.scanx >= f.surface.width() || f.scany >= f.surface.height();
        if (beyond && farEdge == FarEdge::Skipped)
            continue;
        if (f.surface.point(f.scanx, f.scany) != first)
            return false;
    }
}

// Only a canvas that shows one colour at every sample point is recoloured, to the next usable
// border colour.
void Drawing::walkwindowcolor(int direction)
{
    if (!blankcanvas(FarEdge::Differs))
        return;

    const Colour window = f.surface.backColour();
    f.tempcolor = window;
    auto recolour = [this](Colour c) {
        f.surface.clearPicture();
        f.surface.setBackColour(c);
    };
    const int k = findslot(SlotList::Border, window, direction);
    if (k == 0) {
        if (usable(window))
            recolour(window);
        return;
    }
    if (const int next = nextusableslot(SlotList::Border, k, direction))
        recolour(slotvalue(SlotList::Border, next));
    else
        f.surface.setBackColour(window);
}

// The hidden "C": the square, keeping its size, jumps to the grid point near the middle.
void Drawing::jumptomiddle()
{
    const int spanx = f.spanx, spany = f.spany;
    if (f.gridcx + spanx > f.drawwidth - f.cellw || f.gridcy + spany > f.drawheight - f.cellh)
        return;
    f.surface.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, f.drawcolor);
    f.cellx1 = int(f.gridcx);
    f.celly1 = int(f.gridcy);
    f.cellx2 = f.cellx1 + spanx;
    f.celly2 = f.celly1 + spany;
    f.nostroke = 1;
}

// The hidden quote key.
void Drawing::takemazecolor()
{
    f.mazecolor = int(f.drawcolor);
}
