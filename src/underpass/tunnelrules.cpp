#include "underpass.h"

#include "form/form.h"
#include "pixels.h"

namespace {

// The generator's reading: passage and free ground by the colour lists, and while a picture is
// imported, whole squares sampled margin pixels apart. The underpass margin is 2 for long
// underpasses, whose side lines fill the near gap pixel.
class GeneratorPixels : public UnderpassPixels
{
public:
    explicit GeneratorPixels(const Form& form) : f(form), checkSquares(form.imported == 1)
    {
        margin = 1 + (1 - f.shortunderpass);
    }
    bool path(int x, int y) const override { return f.isMaze(f.surface.point(x, y)); }
    bool free(int x, int y) const override { return f.isFreeGround(f.surface.point(x, y)); }
    bool unjoined(int ax, int ay, int bx, int by) const override { return !path(ax, ay) && !path(bx, by); }
    bool freeSquare(int x1, int y1, int x2, int y2) const override
    {
        return !checkSquares || grownAll(x1, y1, x2, y2, margin, false);
    }
    bool reachable(int px, int py, int x1, int y1, int x2, int y2) const override
    {
        const Colour c = f.surface.point(px, py);
        if (f.isMaze(c) || f.isBorder(c))
            return false;
        return !checkSquares || grownAll(x1, y1, x2, y2, 1, false);
    }
    bool blocked(int x1, int y1, int x2, int y2) const override
    {
        const Colour corner = f.surface.point(x1, y1);
        return (checkSquares && !grownAll(x1, y1, x2, y2, margin, true)) || f.isBorder(corner) || corner == -1;
    }

private:
    // Every sample of the square grown by m, taken m pixels apart, is free ground (or passage too).
    bool grownAll(int x1, int y1, int x2, int y2, int m, bool passageToo) const
    {
        for (int y = y1 - m; y <= y2 + m; y += m)
            for (int x = x1 - m; x <= x2 + m; x += m) {
                const uint8_t c = f.classesOf(f.surface.point(x, y));
                const bool isPassage = c & ColourClassTable::Maze;
                if (!(passageToo && isPassage) && !((c & ColourClassTable::Background) && !isPassage))
                    return false;
            }
        return true;
    }

    const Form& f;
    const bool checkSquares;
};

} // namespace

void Underpass::setScanEdge()
{
    f.scanedgex = f.movedx > 0 ? int(f.scanx2) : int(f.scanx1);
    f.scanedgey = f.movedy > 0 ? int(f.scany2) : int(f.scany1);
}

void Underpass::stepScan()
{
    f.scanx1 += f.movedx;
    f.scanx2 += f.movedx;
    f.scany1 += f.movedy;
    f.scany2 += f.movedy;
    setScanEdge();
}

bool Underpass::looseBeside(const UnderpassPixels& px, int x1, int y1, int x2, int y2, int ex, int ey) const
{
    const int dx = f.movedx, dy = f.movedy, w = f.cellw, h = f.cellh, code = f.movecode;
    if (code == MoveCode::Left || code == MoveCode::Right) {
        for (const int row : {y1 - h, y2 + h})
            if (px.path(ex + dx, row) && px.unjoined(x1 + dx - 1, row, x2 + dx + 1, row))
                return true;
    } else if (code == MoveCode::Up || code == MoveCode::Down) {
        for (const int column : {x1 - w, x2 + w})
            if (px.path(column, ey + dy) && px.unjoined(column, y1 + dy - 1, column, y2 + dy + 1))
                return true;
    }
    return false;
}

bool Underpass::alongsidePassage(const UnderpassPixels& px, int ex, int ey) const
{
    const int w = f.cellw, h = f.cellh, x1 = f.cellx1, y1 = f.celly1, x2 = f.cellx2, y2 = f.celly2;
    const int code = f.movecode;
    // A wanderer beside a passage square none of the head's gaps joins.
    if (f.backok == -1) {
        if ((code == MoveCode::Left || code == MoveCode::Right) &&
            ((px.path(x1, y2 + h) && !px.path(x1 - 1, y1) && !px.path(x2 + 1, y1) && !px.path(x1, y2 + 1)) ||
             (px.path(x1, y1 - h) && !px.path(x1 - 1, y1) && !px.path(x2 + 1, y1) && !px.path(x1, y1 - 1))))
            return true;
        if ((code == MoveCode::Up || code == MoveCode::Down) &&
            ((px.path(x2 + w, y1) && !px.path(x1, y1 - 1) && !px.path(x1, y2 + 1) && !px.path(x2 + 1, y1)) ||
             (px.path(x1 - w, y1) && !px.path(x1, y1 - 1) && !px.path(x1, y2 + 1) && !px.path(x1 - 1, y1))))
            return true;
    }
    return looseBeside(px, x1, y1, x2, y2, ex, ey);
}

// The tunnel would come up beside a passage square that is joined to neither of its neighbours
// along the move: the new path would seem to run into it. Passages are judged by the maze
// colours, also on the pattern canvas.
void Underpass::nocrosses()
{
    const GeneratorPixels px(f);
    if (px.path(f.scanedgex + f.movedx, f.scanedgey + f.movedy))
        return;
    if (looseBeside(px, f.scanx1, f.scany1, f.scanx2, f.scany2, f.scanedgex, f.scanedgey))
        f.underpassok = 0;
}

// A 3d-maze move that would run alongside a passage without joining it.
void Underpass::declaremmb()
{
    f.alongside = 0;
    if (f.mazetype == MazeType::Maze3d && alongsidePassage(GeneratorPixels(f), f.edgex, f.edgey))
        f.alongside = 1;
}

// The scan keeps its flags to itself, but for the lengthwise flags of the last crossing across a
// vertical move; the fields the end-point placing and the generator's move keep their colours
// and look-ahead states in stay as they were.
void Underpass::findunderpasses()
{
    scanUnderPaths(GeneratorPixels(f), f.pathplusy, f.pathminusy);
}

// One cycle per square along the move, from the path to be passed under to the landing square.
// Every cycle steps the scan square on, and a square off the surface is blocked, so the scan
// ends at the edge of the surface at the latest.
void Underpass::scanUnderPaths(const UnderpassPixels& px, Var& below, Var& above)
{
    const int dx = f.movedx, dy = f.movedy, w = f.cellw, h = f.cellh, g = px.margin;
    const int level = f.difficulty, code = f.movecode;
    const bool threeD = f.mazetype == MazeType::Maze3d;
    const auto refuse = [this] { f.underpassok = 0; };
    // The probe k steps ahead of the scan square.
    const auto aheadX = [&](int k) { return (px.probesOnEdge ? f.scanedgex : f.scanx1) + k * dx; };
    const auto aheadY = [&](int k) { return (px.probesOnEdge ? f.scanedgey : f.scany1) + k * dy; };
    const auto pathAhead = [&](int k) { return px.path(aheadX(k), aheadY(k)); };
    setScanEdge();

    for (;;) { // ends at a landing, a refusal or the edge of the surface
        const int x1 = f.scanx1, y1 = f.scany1, x2 = f.scanx2, y2 = f.scany2;
        if (threeD) {
            // A crossed square joined to nothing is no path to pass under.
            if (px.path(x1, y1) && !px.path(x1 - 1, y1) && !px.path(x2 + 1, y1) && !px.path(x1, y1 - 1) &&
                !px.path(x1, y2 + 1))
                return refuse();
            f.alongside = 0;
            // The square after the crossing must have a side the maze can still reach.
            if (!pathAhead(1)) {
                const int nx1 = x1 + dx, ny1 = y1 + dy, nx2 = x2 + dx, ny2 = y2 + dy;
                const struct
                {
                    int px, py, ox, oy;
                } neighbours[] = {{nx1 - w, aheadY(1), -w, 0},
                                  {nx1 + w, aheadY(1), w, 0},
                                  {aheadX(1), ny1 - h, 0, -h},
                                  {aheadX(1), ny2 + h, 0, h}};
                bool open = false;
                for (const auto& n : neighbours)
                    open = open || px.reachable(n.px, n.py, nx1 + n.ox, ny1 + n.oy, nx2 + n.ox, ny2 + n.oy);
                if (!open)
                    return refuse();
            }
            nocrosses();
            if (f.underpassok == 0)
                return;
        }

        bool onPath = px.path(x1, y1), nextOnPath = pathAhead(1);
        // Two path squares in a row.
        if ((level == 1 || level == 2) && onPath && nextOnPath)
            f.underpassok = 0;
        // One free square between two crossings.
        if (px.free(x1, y1) && px.freeSquare(x1, y1, x2, y2) && !onPath && nextOnPath && px.path(x1 - dx, y1 - dy)) {
            if (level == 2 || level == 4) {
                f.sidecontacts = 0;
                stepScan();
                if (threeD)
                    nocrosses();
                if (f.underpassok == 0)
                    return;
            } else if (level == 1 || level == 3 || level == 5) {
                return refuse();
            }
        }

        // A path square passed under lengthwise must run on straight on both sides.
        const int sx1 = f.scanx1, sy1 = f.scany1, sx2 = f.scanx2, sy2 = f.scany2;
        onPath = px.path(sx1, sy1);
        bool right = false, left = false;
        below = 0;
        above = 0;
        // Joined across by a corridor: with long underpasses a side line fills one gap pixel, so
        // both must be passage.
        const auto joined = [&](int x, int y, int ox, int oy) {
            return px.path(x + ox, y + oy) && px.path(x + g * ox, y + g * oy);
        };
        if ((code == MoveCode::Left || code == MoveCode::Right) && onPath && !joined(sx1, sy1, 0, -1) &&
            !joined(sx1, sy2, 0, 1)) {
            right = px.path(sx1 + w, sy1);
            left = px.path(sx2 - w, sy1);
            if (!right || !left)
                f.underpassok = 0;
        }
        if ((code == MoveCode::Up || code == MoveCode::Down) && onPath && !joined(sx1, sy1, -1, 0) &&
            !joined(sx2, sy1, 1, 0)) {
            below = px.path(sx1, sy1 + h) ? 1 : 0;
            above = px.path(sx1, sy2 - h) ? 1 : 0;
            if (below == 0 || above == 0)
                f.underpassok = 0;
        }
        // A path square ahead of the crossing, along the move, that the crossing does not join.
        if ((code == MoveCode::Left && left && px.free(sx1 - g, sy1)) ||
            (code == MoveCode::Right && right && px.free(sx2 + g, sy1)) ||
            (code == MoveCode::Up && above == 1 && px.free(sx1, sy1 - g)) ||
            (code == MoveCode::Down && below == 1 && px.free(sx1, sy2 + g)))
            f.sidecontacts += g;

        stepScan();
        onPath = px.path(f.scanx1, f.scany1);
        nextOnPath = pathAhead(1);
        const int nx1 = f.scanx1, ny1 = f.scany1, nx2 = f.scanx2, ny2 = f.scany2;
        if (px.blocked(nx1, ny1, nx2, ny2)) {
            if (!onPath)
                return refuse();
        } else if (px.free(aheadX(1), aheadY(1)) && px.freeSquare(nx1 + dx, ny1 + dy, nx2 + dx, ny2 + dy) && !onPath &&
                   !nextOnPath && !pathAhead(2)) {
            // The landing: the scan square is where the tunnel comes up.
            if (px.crossingAtLanding)
                nocrosses();
            return;
        }

        // Side contacts are refused up to the fourth level.
        if (level >= 1 && level <= 4 && f.sidecontacts > 0)
            f.underpassok = 0;
        if (f.underpassok == 0)
            return;
    }
}
