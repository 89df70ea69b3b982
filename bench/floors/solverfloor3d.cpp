// The floor's underpasses: islands, the jumps through tunnels and the first step out of a closed
// start, with the same reads and fills as the program's, in the same order.

#include "solverfloor.h"

namespace {

// A unit step on the surface; ways lists them left, right, up, down, the order both loops below
// try them in.
struct Way
{
    int sx, sy;
    bool horizontal() const { return sx != 0; }
};
constexpr Way ways[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

struct Point
{
    int x, y;
};

struct Square
{
    int x1, y1, x2, y2;
    // The pixel d beyond the given side, level with the corner: left (x1 - d, y1), right (x2 + d,
    // y1), up (x1, y1 - d); any other step gives down (x1, y2 + d). For a 10-pixel square at x1 =
    // 100, side(1, 0, 10) is (119, y1), the last column of the next square to the right.
    Point side(int sx, int sy, int d) const
    {
        if (sx < 0)
            return {x1 - d, y1};
        if (sx > 0)
            return {x2 + d, y1};
        if (sy < 0)
            return {x1, y1 - d};
        return {x1, y2 + d};
    }
    Square moved(int ox, int oy) const { return {x1 + ox, y1 + oy, x2 + ox, y2 + oy}; }
};

} // namespace

// Whether the last square has a passable pixel beyond any side, read level with its corner. Pipe
// mazes (type 2) and short underpasses of type 1 read one pixel out; type 1 with long underpasses
// reads two out on an axis where last and head differ, so with lastx1 = 100 and cellx1 = 110 it
// reads x = 98 and lastx2 + 2. Any other type counts as open.
bool SolverFloor::leftSquareOpen() const
{
    if (mazetype == 2 || (mazetype == 1 && shortunderpass == 1))
        return passableAt(lastx1 - 1, lasty1) || passableAt(lastx2 + 1, lasty1) || passableAt(lastx1, lasty1 - 1) ||
               passableAt(lastx1, lasty2 + 1);
    if (mazetype == 1) {
        const int ex = lastx1 != cellx1 ? 1 : 0, ey = lasty1 != celly1 ? 1 : 0;
        return passableAt(lastx1 - 1 - ex, lasty1) || passableAt(lastx2 + 1 + ex, lasty1) ||
               passableAt(lastx1, lasty1 - 1 - ey) || passableAt(lastx1, lasty2 + 1 + ey);
    }
    return true;
}

// Across the island the head left, in the island's own colour when the jump into the head erased.
void SolverFloor::islandLine(int cx, int cy, int lx, int ly)
{
    // k is 0 for short underpasses and 1 for long ones, so the test below looks one pixel further
    // past a long tunnel's mouth.
    const int k = 1 - shortunderpass;
    Colour own = P(lastx1, lasty1);
    if (own == startcolor || own == endcolor)
        own = mazecolor;
    Colour line = startcolor;
    // The line keeps the start colour only when the pixel past the head's centre, toward the last
    // square, already has it; otherwise it takes the last square's own colour.
    if ((lastx1 > cellx1 && P(cx + 1 + k, cy) != startcolor) || (lastx1 < cellx1 && P(cx - 1 - k, cy) != startcolor) ||
        (lasty1 > celly1 && P(cx, cy + 1 + k) != startcolor) || (lasty1 < celly1 && P(cx, cy - 1 - k) != startcolor))
        line = own;
    // For type 1 with long underpasses the line overshoots each end of the last square by one
    // pixel.
    const int e = mazetype == 1 && shortunderpass == 0 ? 1 : 0;
    // A horizontal line only when the last square lies more than one cell width away; a vertical
    // one whenever the rows differ.
    if (lastx1 - cellw > cellx1 || lastx1 + cellw < cellx1)
        pixels.fillbox(lastx1 - e, ly, lastx2 + e, ly, line);
    if (lasty1 != celly1)
        pixels.fillbox(lx, lasty1 - e, lx, lasty2 + e, line);
}

// For a start with no passable pixel one beyond any side, picks how the walker leaves it:
// vertical() sets underpassstate 2 and puts the walker at (x1 + 1, y1) moving right, horizontal()
// sets 1 and puts it at (x1, y1 + 1) moving down. An open start returns with nothing changed.
void SolverFloor::firstnoxy()
{
    const Square startSquare{startx1, starty1, startx2, starty2};
    for (const Way& way : ways) {
        const Point gap = startSquare.side(way.sx, way.sy, 1);
        if (passableAt(gap.x, gap.y))
            return;
    }
    const int w = cellw, x1 = startx1, y1 = starty1, y2 = starty2;
    const auto vertical = [&] {
        underpassstate = 2;
        walkx = x1 + 1;
        walky = y1;
        movedx = 1;
        movedy = 0;
    };
    const auto horizontal = [&] {
        underpassstate = 1;
        walkx = x1;
        walky = y1 + 1;
        movedx = 0;
        movedy = 1;
    };
    if (!passableAt(x1 - w, y1) || !passableAt(x1 + w, y1))
        return vertical();
    // count is a nesting depth over the squares to the left: one closed above and below adds one
    // for a closed left side and takes one for a closed right side. From 1, a square closed at
    // both ends leaves 1, reset to 0, and ends the scan; one closed only on the right ends it too;
    // one closed only on the left deepens it.
    int count = 1;
    for (int sx1 = startx1, sx2 = startx2;;) { // leftwards; off the surface nothing is passable
        int sidehits = 0;
        sx1 -= w;
        sx2 -= w;
        if (!passableAt(sx1, y1))
            return vertical();
        if (!passableAt(sx1, y1 - 1) && !passableAt(sx1, y2 + 1)) {
            if (!passableAt(sx1 - 1, y1)) {
                ++count;
                ++sidehits;
            }
            if (!passableAt(sx2 + 1, y1)) {
                --count;
                ++sidehits;
            }
        }
        if (count == 1 && sidehits == 2)
            count = 0;
        if (count < 1)
            return horizontal();
    }
}

// The computer plays, so the trail is drawn through every tunnel.
void SolverFloor::jumpThroughTunnels(bool longTunnels)
{
    // out is how far past a scanned square its ends are read, e how far drawn lines overshoot a
    // square: 2 and 1 for long tunnels, 1 and 0 for short.
    const int w = cellw, h = cellh, out = longTunnels ? 2 : 1, e = longTunnels ? 1 : 0;
    const Colour start = startcolor, finish = endcolor;
    const auto at = [this](Point p) { return passableAt(p.x, p.y); };
    // The maze colour comes from the square's corner for long tunnels, one pixel in for short,
    // unless that pixel has the start or finish colour.
    const auto resample = [&](const Square& q) {
        const Colour c = longTunnels ? P(q.x1, q.y1) : P(q.x1 + 1, q.y1 + 1);
        if (c != start && c != finish)
            mazecolor = c;
    };

    // The head is reread from the cell fields on each way, so after a jump the remaining ways are
    // tried from where it landed.
    for (const Way& way : ways) {
        const Square head{cellx1, celly1, cellx2, celly2};
        bool hit = false;
        const bool along = way.horizontal() ? movedx != 0 : movedy != 0;
        const bool across = way.horizontal() ? movedy != 0 : movedx != 0;
        const int mouthOut = longTunnels && along ? 2 : 1, acrossOut = longTunnels && across ? 2 : 1;
        if (at(head.side(way.sx, way.sy, mouthOut)))
            continue;
        // A full wall size past the side: the far edge of the neighbouring square.
        const Point beyond = head.side(way.sx, way.sy, way.horizontal() ? w : h);
        const bool closedAcross = way.horizontal()
                                      ? !at(head.side(0, -1, acrossOut)) && !at(head.side(0, 1, acrossOut))
                                      : !at(head.side(-1, 0, acrossOut)) && !at(head.side(1, 0, acrossOut));
        if (at(beyond) && closedAcross)
            hit = true;
        const bool onEdge = way.sx < 0   ? walkx == head.x1
                            : way.sx > 0 ? walkx == head.x2
                            : way.sy < 0 ? walky == head.y1
                                         : walky == head.y2;
        // underpassstate 2 bars jumps left and right, 1 bars jumps up and down; the walker must
        // also sit on the head's edge on the jump's side.
        const bool axisOpen = way.horizontal() ? underpassstate != 2 : underpassstate != 1;
        if (!hit || !onEdge || !axisOpen)
            continue;

        const int keptState = underpassstate;
        const int stepX = way.sx * w, stepY = way.sy * h;
        Square scan = head;
        // The same nesting count as firstnoxy's, with ends read out pixels away. A square closed
        // at both ends while count is 1 ends the tunnel and sets underpassstate to the jump's
        // axis; otherwise it stays 0. cells counts the squares crossed.
        int count = 1, cells = 0;
        underpassstate = 0;
        bool lands = true;
        for (;;) { // each square is one wall size further on; the edge of the surface ends it
            int sidehits = 0;
            ++cells;
            scan = scan.moved(stepX, stepY);
            if (scan.x1 < 0 || scan.y1 < 0 || scan.x2 >= pixels.width() || scan.y2 >= pixels.height()) {
                lands = false;
                break;
            }
            const bool openAcross = way.horizontal() ? at(scan.side(0, -1, 1)) || at(scan.side(0, 1, 1))
                                                     : at(scan.side(-1, 0, 1)) || at(scan.side(1, 0, 1));
            if (!openAcross) {
                if (!at(scan.side(way.sx, way.sy, out))) {
                    ++count;
                    ++sidehits;
                }
                if (!at(scan.side(-way.sx, -way.sy, out))) {
                    --count;
                    ++sidehits;
                }
            }
            if (sidehits == 2 && count == 1) {
                count = 0;
                underpassstate = way.horizontal() ? 1 : 2;
            }
            if (count < 1)
                break;
        }
        // Reaching the surface edge, or stopping on a square whose corner is not passable, gives
        // up this way and restores the head's state.
        if (!lands || !passableAt(scan.x1, scan.y1)) {
            underpassstate = keptState;
            continue;
        }

        // The head is an entrance when some side is open, read two out along the jump's axis for
        // long tunnels; going down through long tunnels an open left side also needs a pixel other
        // than 0, unless firstMaze is 0.
        const int outX = longTunnels && way.horizontal() ? 2 : 1, outY = longTunnels && !way.horizontal() ? 2 : 1;
        const Point left = head.side(-1, 0, outX);
        bool leftOpen = at(left);
        if (longTunnels && way.sy > 0 && leftOpen)
            leftOpen = P(left.x, left.y) != 0 || firstMaze == 0;
        const bool entrance =
            leftOpen || at(head.side(1, 0, outX)) || at(head.side(0, -1, outY)) || at(head.side(0, 1, outY));
        const int cx = centreX(head.x1), cy = centreY(head.y1);
        if (entrance) {
            tempcolor = start;
            resample(head);
            // A start-coloured pixel just past the head's centre toward the jump (for long tunnels
            // going left, past its left edge) means the trail comes back, so the mouth line is
            // drawn in the maze colour.
            const Point test = way.sx < 0   ? Point{longTunnels ? head.x1 - 1 : cx - 1, cy}
                               : way.sx > 0 ? Point{cx + 1, cy}
                               : way.sy < 0 ? Point{cx, cy - 1}
                                            : Point{cx, cy + 1};
            if (P(test.x, test.y) == start)
                tempcolor = mazecolor;
            if (way.horizontal())
                pixels.fillbox(head.x1 - e, cy, head.x2 + e, cy, tempcolor);
            else
                pixels.fillbox(cx, head.y1 - e, cx, head.y2 + e, tempcolor);
        }

        if (way.horizontal()) {
            cellx1 = scan.x1;
            cellx2 = scan.x2;
        } else {
            celly1 = scan.y1;
            celly2 = scan.y2;
        }
        const Square exit{cellx1, celly1, cellx2, celly2};
        resample(exit);
        underpasses += 1;
        if (endpointmode == 2)
            pathlength += cells;
        tempcolor = start;
        const int ex = centreX(exit.x1), ey = centreY(exit.y1);
        // A start-coloured exit centre marks a tunnel walked back: underpasses nets -1, pathlength
        // nets -cells, and the line is redrawn in the maze colour.
        const bool comingBack = P(ex, ey) == start;
        if (comingBack) {
            tempcolor = mazecolor;
            underpasses -= 2;
            if (endpointmode == 2)
                pathlength -= 2 * cells;
        }
        // The line runs from the exit's centre to its edge facing the head; walking back it stops
        // one pixel short, so the centre keeps the start colour.
        const int skip = comingBack ? 1 : 0;
        if (way.sx < 0)
            pixels.fillbox(ex + skip, ey, exit.x2 + e, ey, tempcolor);
        else if (way.sx > 0)
            pixels.fillbox(exit.x1 - e, ey, ex - skip, ey, tempcolor);
        else if (way.sy < 0)
            pixels.fillbox(ex, ey + skip, ex, exit.y2 + e, tempcolor);
        else
            pixels.fillbox(ex, exit.y1 - e, ex, ey - skip, tempcolor);
        if (entrance) {
            // The mark takes the last square before it moves, unless the head landed on the mark
            // itself.
            if (cellx1 != markx || celly1 != marky) {
                markx = lastx1;
                marky = lasty1;
            }
            if (way.horizontal()) {
                lastx1 = cellx1;
                lastx2 = cellx2;
            } else {
                lasty1 = celly1;
                lasty2 = celly2;
            }
        }
        // The walker lands one pixel inside the exit's edge facing the head, moving the jump's
        // way.
        if (way.sx < 0)
            walkx = exit.x2 - 1;
        else if (way.sx > 0)
            walkx = exit.x1 + 1;
        else if (way.sy < 0)
            walky = exit.y2 - 1;
        else
            walky = exit.y1 + 1;
        movedx = way.sx;
        movedy = way.sy;
    }
}

// Brent's cycle finding, as the program watches its tour.
void SolverFloor::tourStep()
{
    const WalkerState now = walkerState();
    if (now == tourKept) {
        tourRepeated = true;
        return;
    }
    // With tourPower 1 and tourSteps 0 to begin, the state is kept at calls 1, 3, 7, 15, and so
    // on; a loop of L states is caught once the kept state lies in it and tourPower is at least L.
    if (++tourSteps == tourPower) {
        tourKept = now;
        tourPower *= 2;
        tourSteps = 0;
    }
}
