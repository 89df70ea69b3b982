#include "underpass.h"

#include "form/form.h"

bool Underpass::passage(int x, int y) const
{
    return f.isMaze(f.surface.point(x, y));
}

bool Underpass::freeGround(int x, int y) const
{
    const Colour c = f.surface.point(x, y);
    return f.isFreeGround(c);
}

bool Underpass::grownAll(int x1, int y1, int x2, int y2, int m, bool passageToo) const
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

// The tunnel would come up beside a passage square that is joined to neither of its neighbours
// along the move: the new path would seem to run into it.
void Underpass::nocrosses()
{
    const int dx = f.movedx, dy = f.movedy, w = f.cellw, h = f.cellh;
    const int x1 = f.scanx1, y1 = f.scany1, x2 = f.scanx2, y2 = f.scany2;
    const int ex = f.scanedgex, ey = f.scanedgey;
    if (passage(ex + dx, ey + dy))
        return;
    const int code = f.movecode;
    if (code == MoveCode::Left || code == MoveCode::Right) {
        for (const int row : {y1 - h, y2 + h})
            if (passage(ex + dx, row) && !passage(x1 + dx - 1, row) && !passage(x2 + dx + 1, row))
                f.underpassok = 0;
    } else if (code == MoveCode::Up || code == MoveCode::Down) {
        for (const int column : {x1 - w, x2 + w})
            if (passage(column, ey + dy) && !passage(column, y1 + dy - 1) && !passage(column, y2 + dy + 1))
                f.underpassok = 0;
    }
}

// A 3d-maze move that would run alongside a passage without joining it.
void Underpass::declaremmb()
{
    f.alongside = 0;
    if (f.mazetype != MazeType::Maze3d)
        return;
    const int dx = f.movedx, dy = f.movedy, w = f.cellw, h = f.cellh;
    const int x1 = f.cellx1, y1 = f.celly1, x2 = f.cellx2, y2 = f.celly2;
    const int ex = f.edgex, ey = f.edgey;
    const bool wandering = f.backok == -1;
    const int code = f.movecode;
    auto flag = [this](bool fires) {
        if (fires)
            f.alongside = 1;
    };
    if (code == MoveCode::Left || code == MoveCode::Right) {
        if (wandering) {
            flag(passage(x1, y2 + h) && !passage(x1 - 1, y1) && !passage(x2 + 1, y1) && !passage(x1, y2 + 1));
            flag(passage(x1, y1 - h) && !passage(x1 - 1, y1) && !passage(x2 + 1, y1) && !passage(x1, y1 - 1));
        }
        for (const int row : {y1 - h, y2 + h})
            flag(passage(ex + dx, row) && !passage(x1 + dx - 1, row) && !passage(x2 + dx + 1, row));
    } else if (code == MoveCode::Up || code == MoveCode::Down) {
        if (wandering) {
            flag(passage(x2 + w, y1) && !passage(x1, y1 - 1) && !passage(x1, y2 + 1) && !passage(x2 + 1, y1));
            flag(passage(x1 - w, y1) && !passage(x1, y1 - 1) && !passage(x1, y2 + 1) && !passage(x1 - 1, y1));
        }
        for (const int column : {x1 - w, x2 + w})
            flag(passage(column, ey + dy) && !passage(column, y1 + dy - 1) && !passage(column, y2 + dy + 1));
    }
}

// The scan borrows four fields the end-point placing and the generator's move keep colours and
// look-ahead states in, and one more; every way out puts them back.
void Underpass::findunderpasses()
{
    const Var kept[] = {f.colorunderstartnew, f.colorunderfinishnew, f.colorunderstart, f.colorunderfinish,
                        f.pathminusx};
    scanUnderPaths();
    f.colorunderstartnew = kept[0];
    f.colorunderfinishnew = kept[1];
    f.colorunderstart = kept[2];
    f.colorunderfinish = kept[3];
    f.pathminusx = kept[4];
}

// One cycle per square along the move, from the path to be passed under to the landing square.
// Every cycle steps the scan square on, and a square off the surface is neither passage nor
// free ground, so the scan ends at the edge of the surface at the latest.
void Underpass::scanUnderPaths()
{
    const int dx = f.movedx, dy = f.movedy, w = f.cellw, h = f.cellh;
    const int g = 1 + (1 - f.shortunderpass);
    const int level = f.difficulty, code = f.movecode;
    const bool threeD = f.mazetype == MazeType::Maze3d, checkSquares = f.imported == 1;
    const auto refuse = [this] { f.underpassok = 0; };
    // The scan, next and behind flags of the scan square as it stands.
    const auto scanFlag = [&] { return passage(f.scanx1, f.scany1) ? 1 : 0; };
    const auto nextFlag = [&] { return passage(f.scanedgex + dx, f.scanedgey + dy) ? 1 : 0; };

    for (;;) { // ends at a landing, a refusal or the edge of the surface
        const int x1 = f.scanx1, y1 = f.scany1, x2 = f.scanx2, y2 = f.scany2;
        if (threeD) {
            // A crossed square joined to nothing is no path to pass under.
            if (passage(x1, y1) && !passage(x1 - 1, y1) && !passage(x2 + 1, y1) && !passage(x1, y1 - 1) &&
                !passage(x1, y2 + 1))
                return refuse();
            f.alongside = 0;
            // The square after the crossing must have a side the maze can still reach.
            if (!passage(f.scanedgex + dx, f.scanedgey + dy)) {
                const int nx1 = x1 + dx, ny1 = y1 + dy, nx2 = x2 + dx, ny2 = y2 + dy;
                const struct
                {
                    int px, py, ox, oy;
                } neighbours[] = {{nx1 - w, f.scanedgey + dy, -w, 0},
                                  {nx1 + w, f.scanedgey + dy, w, 0},
                                  {f.scanedgex + dx, ny1 - h, 0, -h},
                                  {f.scanedgex + dx, ny2 + h, 0, h}};
                bool open = false;
                for (const auto& n : neighbours) {
                    const Colour c = f.surface.point(n.px, n.py);
                    if (f.isMaze(c) || f.isBorder(c))
                        continue;
                    if (checkSquares && !grownAll(nx1 + n.ox, ny1 + n.oy, nx2 + n.ox, ny2 + n.oy, 1, false))
                        continue;
                    open = true;
                    break;
                }
                if (!open)
                    return refuse();
            }
            nocrosses();
            if (f.underpassok == 0)
                return;
        }

        f.colorunderstartnew = scanFlag();
        f.colorunderfinishnew = nextFlag();
        f.colorunderstart = passage(x1 - dx, y1 - dy) ? 1 : 0;
        // Two path squares in a row.
        if ((level == 1 || level == 2) && f.colorunderstartnew == 1 && f.colorunderfinishnew == 1)
            f.underpassok = 0;
        // One free square between two crossings.
        if (freeGround(x1, y1) && (!checkSquares || grownAll(x1, y1, x2, y2, g, false)) && f.colorunderstartnew == 0 &&
            f.colorunderfinishnew == 1 && f.colorunderstart == 1) {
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
        f.colorunderstartnew = scanFlag();
        f.colorunderfinishnew = nextFlag();
        f.colorunderfinish = 0;
        f.pathminusx = 0;
        f.pathplusy = 0;
        f.pathminusy = 0;
        const bool onPath = f.colorunderstartnew == 1;
        // Joined across by a corridor: with long underpasses a side line fills one gap pixel, so
        // both must be passage.
        const auto joined = [&](int x, int y, int ox, int oy) {
            return passage(x + ox, y + oy) && passage(x + g * ox, y + g * oy);
        };
        if ((code == MoveCode::Left || code == MoveCode::Right) && onPath && !joined(sx1, sy1, 0, -1) &&
            !joined(sx1, sy2, 0, 1)) {
            f.colorunderfinish = passage(sx1 + w, sy1) ? 1 : 0;
            f.pathminusx = passage(sx2 - w, sy1) ? 1 : 0;
            if (f.colorunderfinish == 0 || f.pathminusx == 0)
                f.underpassok = 0;
        }
        if ((code == MoveCode::Up || code == MoveCode::Down) && onPath && !joined(sx1, sy1, -1, 0) &&
            !joined(sx2, sy1, 1, 0)) {
            f.pathplusy = passage(sx1, sy1 + h) ? 1 : 0;
            f.pathminusy = passage(sx1, sy2 - h) ? 1 : 0;
            if (f.pathplusy == 0 || f.pathminusy == 0)
                f.underpassok = 0;
        }
        // A path square ahead of the crossing, along the move, that the crossing does not join.
        if ((code == MoveCode::Left && f.pathminusx == 1 && freeGround(sx1 - g, sy1)) ||
            (code == MoveCode::Right && f.colorunderfinish == 1 && freeGround(sx2 + g, sy1)) ||
            (code == MoveCode::Up && f.pathminusy == 1 && freeGround(sx1, sy1 - g)) ||
            (code == MoveCode::Down && f.pathplusy == 1 && freeGround(sx1, sy2 + g)))
            f.sidecontacts += g;

        stepScan();
        f.colorunderstartnew = scanFlag();
        f.colorunderfinishnew = nextFlag();
        const int nx1 = f.scanx1, ny1 = f.scany1, nx2 = f.scanx2, ny2 = f.scany2;
        const Colour corner = f.surface.point(nx1, ny1);
        const bool blocked =
            (checkSquares && !grownAll(nx1, ny1, nx2, ny2, g, true)) || f.isBorder(corner) || corner == -1;
        if (blocked) {
            if (f.colorunderstartnew == 0)
                return refuse();
        } else if (freeGround(f.scanedgex + dx, f.scanedgey + dy) &&
                   (!checkSquares || grownAll(nx1 + dx, ny1 + dy, nx2 + dx, ny2 + dy, g, false)) &&
                   f.colorunderstartnew == 0 && f.colorunderfinishnew == 0 &&
                   !passage(f.scanedgex + 2 * dx, f.scanedgey + 2 * dy)) {
            // The landing: the scan square is where the tunnel comes up.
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
