#include "drawing.h"

#include "form/form.h"

using enum Direction;

namespace {

Direction arrowDirection(int keycode)
{
    switch (keycode) {
    case 37:
        return Left;
    case 38:
        return Up;
    case 39:
        return Right;
    default:
        return Down;
    }
}

} // namespace

// Stage 2: the arrows move the finish, J, L, I and K the start; X and Z step the start colour,
// M and N the finish colour. The keys only change fields; the placing loop repaints.
void Drawing::placingkeys(int keycode)
{
    switch (keycode) {
    case 37:
    case 38:
    case 39:
    case 40:
        moveEndSquare(true, arrowDirection(keycode));
        break;
    case 'J':
        moveEndSquare(false, Left);
        break;
    case 'L':
        moveEndSquare(false, Right);
        break;
    case 'I':
        moveEndSquare(false, Up);
        break;
    case 'K':
        moveEndSquare(false, Down);
        break;
    case 'X':
        stepEndColour(true, true);
        break;
    case 'Z':
        stepEndColour(true, false);
        break;
    case 'M':
        stepEndColour(false, true);
        break;
    case 'N':
        stepEndColour(false, false);
        break;
    default:
        break;
    }
}

// One cell along a corridor; else over one wall onto the next passage (regular and 3d kinds);
// else, on a pipe maze, over the other end point when it sits right next to the square.
void Drawing::moveEndSquare(bool finish, Direction direction)
{
    Surface& s = f.surface;
    Var& x1 = finish ? f.finishx1 : f.startx1;
    Var& y1 = finish ? f.finishy1 : f.starty1;
    Var& x2 = finish ? f.finishx2 : f.startx2;
    Var& y2 = finish ? f.finishy2 : f.starty2;
    Var& under = finish ? f.colorunderfinishnew : f.colorunderstartnew;
    const int otherx1 = finish ? f.startx1 : f.finishx1, othery1 = finish ? f.starty1 : f.finishy1;
    const Colour othercolour = finish ? f.startcolor : int(f.endcolor);
    const int cw = f.cellw, ch = f.cellh, sx = f.stepx, sy = f.stepy;
    const int dx = direction == Left ? -1 : direction == Right ? 1 : 0;
    const int dy = direction == Up ? -1 : direction == Down ? 1 : 0;

    const auto move = [&](int n) {
        x1 += dx * n;
        x2 += dx * n;
        y1 += dy * n;
        y2 += dy * n;
    };
    // The probe one pitch away: from the bottom-left pixel going up, the corner otherwise; the
    // colour recorded after a plain step up comes from the corner's row, though.
    const auto plainProbe = [&](int& px, int& py, int& rx, int& ry) {
        px = x1 + dx * sx;
        py = (direction == Up ? int(y2) : int(y1)) + dy * sy;
        rx = x1 + dx * sx;
        ry = y1 + dy * sy;
    };

    int px, py, rx, ry;
    plainProbe(px, py, rx, ry);
    if (f.isMaze(s.point(px, py))) {
        under = s.point(rx, ry);
        move(dx != 0 ? sx : sy);
        if (!(finish && direction == Down))
            return;
    } else if (f.mazetype == MazeType::Regular || f.mazetype == MazeType::Maze3d) {
        const int qx = x1 + dx * 2 * cw, qy = (direction == Up ? int(y2) : int(y1)) + dy * 2 * ch;
        if (f.isMaze(s.point(qx, qy))) {
            under = s.point(qx, qy);
            move(dx != 0 ? 2 * cw : 2 * ch);
        }
        return;
    }
    if (f.mazetype != MazeType::Pipe3d)
        return;
    const bool otherNext = otherx1 == x1 + dx * sx && othery1 == y1 + dy * sy;
    if (s.point(x1 + dx * sx, y1 + dy * sy) == othercolour && otherNext) {
        const int qx = x1 + dx * 2 * sx, qy = y1 + dy * 2 * sy;
        if (f.isMaze(s.point(qx, qy))) {
            under = s.point(qx, qy);
            move(dx != 0 ? 2 * sx : 2 * sy);
        }
    }
}

// Steps an end-point colour through the border slots, skipping slots that hold a placeholder or
// a background or maze colour; the colour stays one unit off its palette entry.
void Drawing::stepEndColour(bool start, bool forward)
{
    Colour colour = start ? f.startcolor : int(f.endcolor);
    if (start)
        f.redrawstart = 1;
    else
        f.redrawfinish = 1;
    f.tempcolor = colour;
    Colour c = f.app.shiftBack(colour);
    int k = 0;
    if (forward) {
        for (int j = 1; j <= 15 && k == 0; ++j)
            if (f.border(j) == c)
                k = j;
    } else {
        for (int j = 16; j >= 2 && k == 0; --j)
            if (f.border(j) == c)
                k = j;
    }
    if (k == 0)
        return;
    const int last = forward ? 16 : 1;
    // At most fifteen steps: the walk stops on the last slot.
    for (;;) {
        k += forward ? 1 : -1;
        c = f.border(k);
        colour = k <= 12 ? c + 1 : c - 1;
        const bool unusable = isPlaceholder(colour, PlaceholderRange::Widened) || f.isMaze(c) || f.isBackground(c);
        if (k == last && unusable) {
            colour = f.tempcolor;
            break;
        }
        if (!unusable)
            break;
    }
    if (start)
        f.startcolor = colour;
    else
        f.endcolor = colour;
}

// Stage 3 in play: the arrows move the player one wall size through passable pixels; toward a
// wall they put the walker on that edge, so an underpass jump may carry the player through.
void Drawing::playkeys(int keycode)
{
    if (keycode < 37 || keycode > 40 || f.playlevel == 0)
        return;
    Surface& s = f.surface;
    const Direction direction = arrowDirection(keycode);
    int n1x, n1y, n2x, n2y;
    switch (direction) {
    case Left:
        n1x = f.cellx1 - 1, n1y = f.celly1, n2x = f.cellx1 - 2, n2y = f.celly1;
        break;
    case Right:
        n1x = f.cellx2 + 1, n1y = f.celly1, n2x = f.cellx2 + 2, n2y = f.celly1;
        break;
    case Up:
        n1x = f.cellx1, n1y = f.celly1 - 1, n2x = f.cellx1, n2y = f.celly1 - 2;
        break;
    default:
        n1x = f.cellx1, n1y = f.celly2 + 1, n2x = f.cellx1, n2y = f.celly2 + 2;
        break;
    }
    Colour probe = s.point(n1x, n1y);
    Colour mark = -1;
    // Long underpasses: a side line may hide the near gap pixel, so the far one decides.
    if (f.shortunderpass == 0 && s.point(n1x, n1y) != s.point(n2x, n2y)) {
        probe = s.point(n2x, n2y);
        mark = probe;
    }
    if (f.solver.passable(probe)) {
        if (s.point(n2x, n2y) == mark)
            return;
        const int cw = f.cellw, ch = f.cellh;
        switch (direction) {
        case Left:
            f.cellx1 -= cw, f.cellx2 -= cw;
            break;
        case Right:
            f.cellx1 += cw, f.cellx2 += cw;
            break;
        case Up:
            f.celly1 -= ch, f.celly2 -= ch;
            break;
        case Down:
            f.celly1 += ch, f.celly2 += ch;
            break;
        }
        return;
    }
    switch (direction) {
    case Left:
        f.walkx = int(f.cellx1), f.movedx = -1;
        break;
    case Right:
        f.walkx = int(f.cellx2), f.movedx = 1;
        break;
    case Up:
        f.walky = int(f.celly1), f.movedy = -1;
        break;
    case Down:
        f.walky = int(f.celly2), f.movedy = 1;
        break;
    }
}
