#include "underpass.h"

#include "form/form.h"

#include <QPoint>

namespace {

// The four tunnel directions in the order the jumps test them: left, right, up, down.
struct Way
{
    int sx, sy;
    bool horizontal() const { return sx != 0; }
};
constexpr Way ways[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The pixel d out from square q on the side (sx, sy), in its first row or column: d = 1 is the
// near gap pixel, 2 the far one.
QPoint side(const Square& q, int sx, int sy, int d)
{
    if (sx < 0)
        return {q.x1 - d, q.y1};
    if (sx > 0)
        return {q.x2 + d, q.y1};
    if (sy < 0)
        return {q.x1, q.y1 - d};
    return {q.x1, q.y2 + d};
}

} // namespace

bool Underpass::passable(int x, int y) const
{
    return f.solver.passableAt(x, y);
}

void Underpass::maze3dunderpass()
{
    if (f.mazetype == MazeType::Maze3d || (f.mazetype == MazeType::Pipe3d && f.shortunderpass == 1))
        jumpThroughTunnels(false);
}

void Underpass::mazethickunderpass()
{
    if (f.mazetype == MazeType::Pipe3d && f.shortunderpass == 0)
        jumpThroughTunnels(true);
}

// A tunnel mouth is a wall in front of the head with passage one wall size behind it, on a head
// walled across the tunnel, and the walker on that edge. The scan follows the tunnel under the
// crossing paths to the square where it comes up, and the head and the walker jump there.
// Long tunnels have side lines in their near gap pixels, so their ends are judged one pixel out.
void Underpass::jumpThroughTunnels(bool longTunnels)
{
    const int w = f.cellw, h = f.cellh, out = longTunnels ? 2 : 1, e = longTunnels ? 1 : 0;
    const Colour start = f.startcolor, finish = f.endcolor;
    const auto trailOn = [&] {
        const bool drawn = f.playlevel == 0 || f.notrail == 0;
        return longTunnels ? drawn : drawn || (f.endpointmode != 0 && f.finishfound != 1);
    };
    const auto at = [this](QPoint p) { return passable(p.x(), p.y()); };
    const auto resample = [&](const Square& q) {
        const Colour c = longTunnels ? f.surface.point(q.x1, q.y1) : f.surface.point(q.x1 + 1, q.y1 + 1);
        if (c != start && c != finish)
            f.mazecolor = c;
    };

    for (const Way& way : ways) {
        const Square head = f.cell();
        f.hitflag = 0;
        const bool along = way.horizontal() ? f.movedx != 0 : f.movedy != 0;
        const bool across = way.horizontal() ? f.movedy != 0 : f.movedx != 0;
        const int mouthOut = longTunnels && along ? 2 : 1, acrossOut = longTunnels && across ? 2 : 1;
        if (at(side(head, way.sx, way.sy, mouthOut)))
            continue;
        const QPoint beyond = side(head, way.sx, way.sy, way.horizontal() ? w : h);
        const bool closedAcross = way.horizontal()
                                      ? !at(side(head, 0, -1, acrossOut)) && !at(side(head, 0, 1, acrossOut))
                                      : !at(side(head, -1, 0, acrossOut)) && !at(side(head, 1, 0, acrossOut));
        if (at(beyond) && closedAcross)
            f.hitflag = 1;
        const bool onEdge = way.sx < 0   ? f.walkx == head.x1
                            : way.sx > 0 ? f.walkx == head.x2
                            : way.sy < 0 ? f.walky == head.y1
                                         : f.walky == head.y2;
        const bool axisOpen = way.horizontal() ? f.underpassstate != 2 : f.underpassstate != 1;
        if (f.hitflag != 1 || !onEdge || !axisOpen)
            continue;

        // The scan: every square closed across the tunnel and closed only at its far end asks for
        // one more ending square; squares open across it are crossing paths.
        const Var keptState = f.underpassstate;
        const Var keptCells = f.underpasscells;
        const int stepX = way.sx * w, stepY = way.sy * h;
        Square scan = head;
        int count = 1;
        f.underpassstate = 0;
        f.underpasscells = 0;
        bool lands = true;
        for (;;) { // each square is one wall size further on; the edge of the surface ends it
            f.sidehits = 0;
            f.underpasscells += 1;
            scan = scan.moved(stepX, stepY);
            if (scan.x1 < 0 || scan.y1 < 0 || scan.x2 >= f.surface.width() || scan.y2 >= f.surface.height()) {
                lands = false;
                break;
            }
            const bool openAcross = way.horizontal() ? at(side(scan, 0, -1, 1)) || at(side(scan, 0, 1, 1))
                                                     : at(side(scan, -1, 0, 1)) || at(side(scan, 1, 0, 1));
            if (!openAcross) {
                if (!at(side(scan, way.sx, way.sy, out))) {
                    ++count;
                    f.sidehits += 1;
                }
                if (!at(side(scan, -way.sx, -way.sy, out))) {
                    --count;
                    f.sidehits += 1;
                }
            }
            if (f.sidehits == 2 && count == 1) {
                // An island square closed on all sides: the head stops there, and leaves it only
                // along the same axis.
                count = 0;
                f.underpassstate = way.horizontal() ? 1 : 2;
            }
            if (count < 1)
                break;
        }
        // No jump leaves the maze: a scan that ends off the passages makes none.
        if (!lands || !passable(scan.x1, scan.y1)) {
            f.underpassstate = keptState;
            f.underpasscells = keptCells;
            continue;
        }
        f.scan().setAlong(way.horizontal(), scan);

        // The entrance: a square with a way in gets the trail through it, or loses it when the
        // walker comes back; an island square has none.
        const int outX = longTunnels && way.horizontal() ? 2 : 1, outY = longTunnels && !way.horizontal() ? 2 : 1;
        const QPoint left = side(head, -1, 0, outX);
        bool leftOpen = at(left);
        // The long down test takes a black passage on the left only when black is the first maze colour.
        if (longTunnels && way.sy > 0 && leftOpen)
            leftOpen = f.surface.point(left.x(), left.y()) != 0 || f.maze(1) == 0;
        const bool entrance =
            leftOpen || at(side(head, 1, 0, outX)) || at(side(head, 0, -1, outY)) || at(side(head, 0, 1, outY));
        f.hitflag = entrance ? 1 : 0;
        const int cx = f.solver.centreX(head.x1), cy = f.solver.centreY(head.y1);
        if (entrance) {
            f.tempcolor = start;
            resample(head);
            const QPoint test = way.sx < 0   ? QPoint(longTunnels ? head.x1 - 1 : cx - 1, cy)
                                : way.sx > 0 ? QPoint(cx + 1, cy)
                                : way.sy < 0 ? QPoint(cx, cy - 1)
                                             : QPoint(cx, cy + 1);
            if (f.surface.point(test.x(), test.y()) == start)
                f.tempcolor = f.mazecolor;
            if (trailOn()) {
                if (way.horizontal())
                    f.surface.fillbox(head.x1 - e, cy, head.x2 + e, cy, int(f.tempcolor));
                else
                    f.surface.fillbox(cx, head.y1 - e, cx, head.y2 + e, int(f.tempcolor));
            }
        }

        // The exit: the head comes up on the scan square.
        f.cell().setAlong(way.horizontal(), scan);
        const Square exit = f.cell();
        resample(exit);
        const int cells = f.underpasscells;
        f.underpasses = short(f.underpasses + 1);
        if (f.endpointmode == 2)
            f.pathlength += cells;
        f.tempcolor = start;
        const int ex = f.solver.centreX(exit.x1), ey = f.solver.centreY(exit.y1);
        const bool comingBack = f.surface.point(ex, ey) == start;
        if (comingBack) {
            // Back through a tunnel the trail crosses: its crossing comes off the counts again.
            f.tempcolor = f.mazecolor;
            f.underpasses = short(f.underpasses - 2);
            if (f.endpointmode == 2)
                f.pathlength -= 2 * cells;
        }
        if (trailOn()) {
            // From the centre to the tunnel side; erasing leaves the centre to the trail behind.
            const int skip = comingBack ? 1 : 0;
            const Colour c = f.tempcolor;
            if (way.sx < 0)
                f.surface.fillbox(ex + skip, ey, exit.x2 + e, ey, c);
            else if (way.sx > 0)
                f.surface.fillbox(exit.x1 - e, ey, ex - skip, ey, c);
            else if (way.sy < 0)
                f.surface.fillbox(ex, ey + skip, ex, exit.y2 + e, c);
            else
                f.surface.fillbox(ex, exit.y1 - e, ex, ey - skip, c);
        }
        // The next pass draws no segment through the tunnel: the left square is the new head.
        if ((f.playlevel == 0 || f.notrail == 0) && entrance) {
            if (f.cellx1 != f.markx || f.celly1 != f.marky) {
                f.markx = int(f.lastx1);
                f.marky = int(f.lasty1);
            }
            f.last().setAlong(way.horizontal(), f.cell());
        }
        // The walker goes on along the tunnel, one pixel inside the exit's tunnel-side edge.
        if (way.sx < 0)
            f.walkx = exit.x2 - 1;
        else if (way.sx > 0)
            f.walkx = exit.x1 + 1;
        else if (way.sy < 0)
            f.walky = exit.y2 - 1;
        else
            f.walky = exit.y1 + 1;
        f.movedx = way.sx;
        f.movedy = way.sy;
    }
}

// A 3d-maze start walled on all four sides lies between tunnels: the walker sets off along the
// axis of the tunnels that leave it, found by the left scan of the jump.
void Underpass::firstnoxy()
{
    if (f.mazetype != MazeType::Maze3d)
        return;
    const Square startSquare = f.start();
    for (const Way& way : ways) {
        const QPoint gap = side(startSquare, way.sx, way.sy, 1);
        if (passable(gap.x(), gap.y()))
            return;
    }

    const int w = f.cellw, x1 = f.startx1, y1 = f.starty1, y2 = f.starty2;
    const auto vertical = [&] {
        f.underpassstate = 2;
        f.walkx = x1 + 1;
        f.walky = y1;
        f.movedx = 1;
        f.movedy = 0;
    };
    const auto horizontal = [&] {
        f.underpassstate = 1;
        f.walkx = x1;
        f.walky = y1 + 1;
        f.movedx = 0;
        f.movedy = 1;
    };
    if (!passable(x1 - w, y1) || !passable(x1 + w, y1))
        return vertical();

    int count = 1;
    f.scan().setAlong(true, f.start());
    for (;;) { // leftwards; off the surface nothing is passable, which ends it
        f.sidehits = 0;
        f.scanx1 -= w;
        f.scanx2 -= w;
        const int sx1 = f.scanx1, sx2 = f.scanx2;
        if (!passable(sx1, y1))
            return vertical();
        if (!passable(sx1, y1 - 1) && !passable(sx1, y2 + 1)) {
            if (!passable(sx1 - 1, y1)) {
                ++count;
                f.sidehits += 1;
            }
            if (!passable(sx2 + 1, y1)) {
                --count;
                f.sidehits += 1;
            }
        }
        if (count == 1 && f.sidehits == 2)
            count = 0;
        if (count < 1)
            return horizontal();
    }
}
