// The floor's moves of 3d-mazes and 3d-pipe-mazes: the same reads, tests and fills as the
// program's, in the same order, on plain fields.

#include "generatorfloor.h"

namespace {

// Gives the unit sign of v: for v = -12 it is 0 - 1 = -1, for 0 it is 0. drawTunnel uses it to
// pick a side from a move that may be longer than one pixel.
int sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

void GeneratorFloor::pipeRecolour()
{
    // Acts only when backok is 1 and the head has moved.
    if (backok != 1 || !headMoved())
        return;
    // The head goes back one move so mixcolors works from the previous position, then returns.
    stepHead(-1);
    // The colour before mixing is kept so the test below can see whether mixing changed it.
    lastmazecolor = mazecolor;
    mixcolors();
    stepHead(1);
    if (mazecolor == lastmazecolor)
        return;
    // The two boxes join the current cell to the step behind it, with the move offset taken off
    // the far corner in one and the near corner in the other, so the corners are covered in both
    // orders.
    pixels.fillbox(cellx1, celly1, cellx2 - movedx, celly2 - movedy, mazecolor);
    pixels.fillbox(cellx1 - movedx, celly1 - movedy, cellx2, celly2, mazecolor);
}

// True when the turn ends here, at next; otherwise the move goes on.
bool GeneratorFloor::pipeWanderTest(Stage& next)
{
    const int dx = movedx, dy = movedy;
    // The pixels one and two moves past the edge are probed first, before the wider box scan.
    if (!freeGround(edgex + 2 * dx, edgey + 2 * dy) || !freeGround(edgex + dx, edgey + dy))
        return false;
    // The cell two moves ahead, with a one-pixel margin, must be free ground, and so must the same
    // box shifted back by one move.
    for (int y = celly1 + 2 * dy - 1; y <= celly2 + 2 * dy + 1; ++y) // the run forces the imported flag on
        for (int x = cellx1 + 2 * dx - 1; x <= cellx2 + 2 * dx + 1; ++x)
            if (!freeGround(x, y) || !freeGround(x - dx, y - dy))
                return false;
    // While wandering under pattern use 3 with resume on, free ground ends the turn: the pattern
    // is resumed and painting comes next.
    if (patuse == 3 && patresume == 1 && backok == -1) {
        openPattern = 0;
        resumePattern();
        next = Stage::Painting;
        return true;
    }
    // Otherwise free ground stops the wandering, and false lets the move go on.
    backok = 1;
    return false;
}

// Pipes: a far cell that is already maze does not close a side by itself; only a painted or
// border connector does.
void GeneratorFloor::notrapPipe()
{
    // The four sides in order are left, right, up and down.
    static constexpr int sideX[] = {-1, 1, 0, 0}, sideY[] = {0, 0, -1, 1};
    int closed = 0;
    for (int k = 0; k < 4; ++k) {
        // The far cell is two cells away on side k and the connector is the cell between. A side
        // counts as closed when the far cell is neither maze nor background, or when the connector
        // is already maze or border.
        const Colour far = P(cellx1 + 2 * sideX[k] * cellw, celly1 + 2 * sideY[k] * cellh);
        const Colour connector = P(cellx1 + sideX[k] * cellw, celly1 + sideY[k] * cellh);
        if ((!isMaze(far) && !isBackground(far)) || isMaze(connector) || isBorder(connector))
            ++closed;
    }
    // Only all four sides closed sets backok to -1; three leave it as it was.
    if (closed == 4)
        backok = -1;
}

// A flanking maze cell of side k that no passage leads into.
bool GeneratorFloor::flankClosed(int k) const
{
    // Each side k has two flanking cells, given by their corners. Each has two probes one pixel
    // outside its opposite edges, horizontal for k 0 and 1 and vertical for k 2 and 3.
    const int x1 = cellx1, y1 = celly1, x2 = cellx2, y2 = celly2, w = cellw, h = cellh;
    struct Probe
    {
        int x, y;
    };
    const Probe flank[4][2][3] = {
        {{{x1 - w, y1 - h}, {x1 - w - 1, y1 - h}, {x2 - w + 1, y1 - h}},
         {{x1 - w, y2 + h}, {x1 - w - 1, y2 + h}, {x2 - w + 1, y2 + h}}},
        {{{x2 + w, y1 - h}, {x1 + w - 1, y1 - h}, {x2 + w + 1, y1 - h}},
         {{x2 + w, y2 + h}, {x1 + w - 1, y2 + h}, {x2 + w + 1, y2 + h}}},
        {{{x1 - w, y1 - h}, {x1 - w, y1 - h - 1}, {x1 - w, y2 - h + 1}},
         {{x2 + w, y1 - h}, {x2 + w, y1 - h - 1}, {x2 + w, y2 - h + 1}}},
        {{{x1 - w, y2 + h}, {x1 - w, y1 + h - 1}, {x1 - w, y2 + h + 1}},
         {{x2 + w, y2 + h}, {x2 + w, y1 + h - 1}, {x2 + w, y2 + h + 1}}},
    };
    // Only on side 1 does a border pixel count as a connection.
    const auto connects = [&](Colour c) { return isMaze(c) || (k == 1 && isBorder(c)); };
    // The first flanking cell that is maze with neither probe connecting gives true.
    for (const auto& cell : flank[k])
        if (isMaze(P(cell[0].x, cell[0].y)) && !connects(P(cell[1].x, cell[1].y)) && !connects(P(cell[2].x, cell[2].y)))
            return true;
    return false;
}

void GeneratorFloor::hemmedIn()
{
    const int x1 = cellx1, y1 = celly1, x2 = cellx2, y2 = celly2, w = cellw, h = cellh;
    // Two cells away is tested first, then one cell away. Either pass can set backok to -1, and
    // neither pass clears it.
    for (const int k : {2, 1}) {
        // In a 3d maze only the ring one cell away is checked.
        if (k == 2 && mazetype == 2)
            continue;
        // The sides are right, left, down and up at k cells. The probe is the shifted cell's
        // top-left pixel, with the right and down probes taken from the far corner.
        const struct
        {
            int px, py, ox, oy;
        } sides[] = {{x2 + k * w, y1, k * w, 0},
                     {x1 - k * w, y1, -k * w, 0},
                     {x1, y2 + k * h, 0, k * h},
                     {x1, y1 - k * h, 0, -k * h}};
        int hits = 0;
        for (const auto& side : sides) {
            const Colour probe = P(side.px, side.py);
            // A side whose probe is already maze is open and never counts.
            if (isMaze(probe))
                continue;
            bool blocked = isBorder(probe);
            // A side is blocked by a border probe, or by any pixel of the shifted cell plus a
            // one-pixel margin that is neither maze nor background.
            for (int y = y1 + side.oy - 1; y <= y2 + side.oy + 1 && !blocked; ++y)
                for (int x = x1 + side.ox - 1; x <= x2 + side.ox + 1; ++x)
                    if (!(classes.of(P(x, y)) & (ColourClasses::Maze | ColourClasses::Background))) {
                        blocked = true;
                        break;
                    }
            if (blocked)
                ++hits;
        }
        // Exactly three blocked sides set backok to -1. For example, right, left and down blocked
        // with up open leaves one way out. Four blocked sides do not set it.
        if (hits == 3)
            backok = -1;
    }
}

bool GeneratorFloor::freeAhead(int k) const
{
    // k counts moves, so freeAhead(2) looks two moves past the current cell.
    const int dx = k * movedx, dy = k * movedy;
    if (!freeGround(edgex + dx, edgey + dy))
        return false;
    // The shifted cell with a one-pixel margin must be free as well as the pixel beyond the edge.
    return freeSquare(cellx1 + dx - 1, celly1 + dy - 1, cellx2 + dx + 1, celly2 + dy + 1);
}

void GeneratorFloor::declaremmb()
{
    alongside = 0;
    // Only a 3d maze can raise alongside; every other type leaves it at 0.
    if (mazetype != 2)
        return;
    const int dx = movedx, dy = movedy, w = cellw, h = cellh;
    const int x1 = cellx1, y1 = celly1, x2 = cellx2, y2 = celly2, ex = edgex, ey = edgey;
    const bool wandering = backok == -1;
    // flag only ever raises alongside to 1, so any one firing test holds for the rest of the call.
    const auto flag = [this](bool fires) {
        if (fires)
            alongside = 1;
    };
    // Codes 1 and 2 look at the rows above and below the cell. Codes 3 and 4 look at the columns
    // to the left and right.
    if (movecode == 1 || movecode == 2) {
        if (wandering) {
            // While wandering, a passage in the cell below or above counts when the current cell's
            // own edge pixels carry none.
            flag(passage(x1, y2 + h) && !passage(x1 - 1, y1) && !passage(x2 + 1, y1) && !passage(x1, y2 + 1));
            flag(passage(x1, y1 - h) && !passage(x1 - 1, y1) && !passage(x2 + 1, y1) && !passage(x1, y1 - 1));
        }
        for (const int row : {y1 - h, y2 + h})
            flag(passage(ex + dx, row) && !passage(x1 + dx - 1, row) && !passage(x2 + dx + 1, row));
    } else if (movecode == 3 || movecode == 4) {
        if (wandering) {
            flag(passage(x2 + w, y1) && !passage(x1, y1 - 1) && !passage(x1, y2 + 1) && !passage(x2 + 1, y1));
            flag(passage(x1 - w, y1) && !passage(x1, y1 - 1) && !passage(x1, y2 + 1) && !passage(x1 - 1, y1));
        }
        for (const int column : {x1 - w, x2 + w})
            flag(passage(column, ey + dy) && !passage(column, y1 + dy - 1) && !passage(column, y2 + dy + 1));
    }
}

void GeneratorFloor::nocrosses(int x1, int y1, int x2, int y2, int ex, int ey)
{
    const int dx = movedx, dy = movedy;
    // A passage straight ahead leaves underpassok untouched.
    if (passage(ex + dx, ey + dy))
        return;
    // These are the same alongside tests as in declaremmb. Here they only ever clear underpassok
    // and never set it.
    if (movecode == 1 || movecode == 2) {
        for (const int row : {y1 - cellh, y2 + cellh})
            if (passage(ex + dx, row) && !passage(x1 + dx - 1, row) && !passage(x2 + dx + 1, row))
                underpassok = 0;
    } else if (movecode == 3 || movecode == 4) {
        for (const int column : {x1 - cellw, x2 + cellw})
            if (passage(column, ey + dy) && !passage(column, y1 + dy - 1) && !passage(column, y2 + dy + 1))
                underpassok = 0;
    }
}

bool GeneratorFloor::grownAll(int x1, int y1, int x2, int y2, int m, bool passageToo) const
{
    // The box grown by m on each side is sampled on a grid of step m. For x1 = 10, x2 = 15 and m =
    // 2 the columns are 8, 10, 12, 14 and 16, so 17 is not read. With m = 1 every pixel is read.
    for (int y = y1 - m; y <= y2 + m; y += m)
        for (int x = x1 - m; x <= x2 + m; x += m) {
            const uint16_t c = classes.of(P(x, y));
            const bool isPassage = c & ColourClasses::Maze;
            // Each sample must be background that is not passage. With passageToo set, passage
            // also passes.
            if (!(passageToo && isPassage) && !((c & ColourClasses::Background) && !isPassage))
                return false;
        }
    return true;
}

// The scan under the paths ahead, from the square two steps ahead to the landing: it leaves
// underpassok and the scan square where the program's does.
void GeneratorFloor::findunderpasses()
{
    const int dx = movedx, dy = movedy, w = cellw, h = cellh;
    // g is 2 for long underpasses (shortunderpass 0) and 1 for short ones.
    const int g = 1 + (1 - shortunderpass);
    const int level = difficulty, code = movecode;
    const bool threeD = mazetype == 2;
    // edgeX and edgeY give the scan square's leading side in the direction of the move.
    const auto edgeX = [&] { return dx > 0 ? scanx2 : scanx1; };
    const auto edgeY = [&] { return dy > 0 ? scany2 : scany1; };
    const auto stepScan = [&] {
        scanx1 += dx;
        scanx2 += dx;
        scany1 += dy;
        scany2 += dy;
    };
    const auto scanNocrosses = [&] { nocrosses(scanx1, scany1, scanx2, scany2, edgeX(), edgeY()); };

    for (;;) { // ends at a landing, a refusal or the edge of the surface
        const int x1 = scanx1, y1 = scany1, x2 = scanx2, y2 = scany2;
        if (threeD) {
            // A lone passage pixel at the scan corner, with none of its four outside neighbours
            // being passage, refuses the underpass.
            if (passage(x1, y1) && !passage(x1 - 1, y1) && !passage(x2 + 1, y1) && !passage(x1, y1 - 1) &&
                !passage(x1, y2 + 1)) {
                underpassok = 0;
                return;
            }
            alongside = 0;
            // With no passage just ahead, at least one side cell of the next square must be
            // neither maze nor border and have its whole box free background. Otherwise the
            // underpass is refused.
            if (!passage(edgeX() + dx, edgeY() + dy)) {
                const int nx1 = x1 + dx, ny1 = y1 + dy, nx2 = x2 + dx, ny2 = y2 + dy;
                const struct
                {
                    int px, py, ox, oy;
                } neighbours[] = {{nx1 - w, edgeY() + dy, -w, 0},
                                  {nx1 + w, edgeY() + dy, w, 0},
                                  {edgeX() + dx, ny1 - h, 0, -h},
                                  {edgeX() + dx, ny2 + h, 0, h}};
                bool open = false;
                for (const auto& n : neighbours) {
                    const Colour c = P(n.px, n.py);
                    if (isMaze(c) || isBorder(c))
                        continue;
                    if (!grownAll(nx1 + n.ox, ny1 + n.oy, nx2 + n.ox, ny2 + n.oy, 1, false))
                        continue;
                    open = true;
                    break;
                }
                if (!open) {
                    underpassok = 0;
                    return;
                }
            }
            scanNocrosses();
            if (underpassok == 0)
                return;
        }

        // onScan, next and behind flag passage on the scan corner, just past its leading edge, and
        // one move behind.
        int onScan = passage(scanx1, scany1) ? 1 : 0;
        int next = passage(edgeX() + dx, edgeY() + dy) ? 1 : 0;
        const int behind = passage(x1 - dx, y1 - dy) ? 1 : 0;
        // On levels 1 and 2 this only clears the flag. The scan still runs until the check at the
        // end of the loop returns.
        if ((level == 1 || level == 2) && onScan == 1 && next == 1)
            underpassok = 0;
        // A free square with passage behind and passage ahead is a gap between paths. Levels 2 and
        // 4 step past it and reset sidecontacts, while levels 1, 3 and 5 refuse.
        if (freeGround(x1, y1) && grownAll(x1, y1, x2, y2, g, false) && onScan == 0 && next == 1 && behind == 1) {
            if (level == 2 || level == 4) {
                sidecontacts = 0;
                stepScan();
                if (threeD)
                    scanNocrosses();
                if (underpassok == 0)
                    return;
            } else if (level == 1 || level == 3 || level == 5) {
                underpassok = 0;
                return;
            }
        }

        // The square is copied before stepScan so the side tests use the position before the step.
        const int sx1 = scanx1, sy1 = scany1, sx2 = scanx2, sy2 = scany2;
        const bool onPath = passage(scanx1, scany1);
        int plusx = 0, minusx = 0, plusy = 0, minusy = 0;
        const auto joined = [&](int x, int y, int ox, int oy) {
            // joined needs passage at both 1 and g pixels beyond the point, so with g = 2 a single
            // stray pixel does not join.
            return passage(x + ox, y + oy) && passage(x + g * ox, y + g * oy);
        };
        // An unjoined path under a horizontal move must have passage in the cells on both sides.
        // If either is missing the underpass is refused.
        if ((code == 1 || code == 2) && onPath && !joined(sx1, sy1, 0, -1) && !joined(sx1, sy2, 0, 1)) {
            plusx = passage(sx1 + w, sy1) ? 1 : 0;
            minusx = passage(sx2 - w, sy1) ? 1 : 0;
            if (plusx == 0 || minusx == 0)
                underpassok = 0;
        }
        if ((code == 3 || code == 4) && onPath && !joined(sx1, sy1, -1, 0) && !joined(sx2, sy1, 1, 0)) {
            plusy = passage(sx1, sy1 + h) ? 1 : 0;
            minusy = passage(sx1, sy2 - h) ? 1 : 0;
            if (plusy == 0 || minusy == 0)
                underpassok = 0;
        }
        // A side contact is free ground g pixels outside the scan square, on the trailing side of
        // the move, where the path leaves. Each contact adds g.
        if ((code == 1 && minusx == 1 && freeGround(sx1 - g, sy1)) ||
            (code == 2 && plusx == 1 && freeGround(sx2 + g, sy1)) ||
            (code == 3 && minusy == 1 && freeGround(sx1, sy1 - g)) ||
            (code == 4 && plusy == 1 && freeGround(sx1, sy2 + g)))
            sidecontacts += g;

        stepScan();
        onScan = passage(scanx1, scany1) ? 1 : 0;
        next = passage(edgeX() + dx, edgeY() + dy) ? 1 : 0;
        const int nx1 = scanx1, ny1 = scany1, nx2 = scanx2, ny2 = scany2;
        const Colour corner = P(nx1, ny1);
        // The stepped square is blocked when any g-step sample is neither passage nor free
        // background, or when its corner is border or reads -1.
        const bool blocked = !grownAll(nx1, ny1, nx2, ny2, g, true) || isBorder(corner) || corner == -1;
        if (blocked) {
            // Blocked ground is allowed only where a path covers the square; bare blocked ground
            // refuses.
            if (onScan == 0) {
                underpassok = 0;
                return;
            }
        } else if (freeGround(edgeX() + dx, edgeY() + dy) &&
                   grownAll(nx1 + dx, ny1 + dy, nx2 + dx, ny2 + dy, g, false) && onScan == 0 && next == 0 &&
                   !passage(edgeX() + 2 * dx, edgeY() + 2 * dy)) {
            scanNocrosses();
            return;
        }

        // On levels 1 to 4 any side contact refuses the underpass.
        if (level >= 1 && level <= 4 && sidecontacts > 0)
            underpassok = 0;
        if (underpassok == 0)
            return;
    }
}

GeneratorFloor::Stage GeneratorFloor::maze3dmove()
{
    const int dx = movedx, dy = movedy;
    const bool pipes = mazetype == 1;
    // The hemmed-in test runs only when backok is 1, and it may turn wandering on.
    if (backok == 1)
        hemmedIn();

    const auto nearProbe = [&] { return P(edgex + dx, edgey + dy); };
    const auto farProbe = [&] { return P(edgex + 2 * dx, edgey + 2 * dy); };
    underpassok = 1;
    stepopen = 1;
    // ahead1 and ahead2 end as 1 for maze, 0 for free ground, or 3 for anything else.
    ahead2 = 3;
    ahead1 = 3;
    // In a 3d maze any far probe that is not maze counts as free. Only pipes check the ground two
    // moves ahead.
    if (isMaze(farProbe()))
        ahead2 = 1;
    else if (!pipes || freeAhead(2))
        ahead2 = 0;
    if (isMaze(nearProbe()))
        ahead1 = 1;
    else if (freeAhead(1))
        ahead1 = 0;
    declaremmb();

    // Both steps free, with nothing alongside, means a plain move. It may instead resume the
    // pattern when wandering under pattern use 3.
    if (ahead2 == 0 && ahead1 == 0 && alongside != 1) {
        if (patuse == 3 && patresume == 1 && backok == -1) {
            resumePattern();
            return Stage::Painting;
        }
        backok = 1;
        // Pipes advance two moves and 3d mazes one. The fill joins the new cell to the last cell
        // box, and clearing underpassok rules out a tunnel in this turn.
        stepHead(pipes ? 2 : 1);
        pixels.fillbox(cellx1, celly1, lastx2, lasty2, mazecolor);
        stepopen = 0;
        underpassok = 0;
    }

    alongside = 0;
    // The near probe in a 3d maze overrides the far one, so alongside ends as 1 rather than 2 when
    // both are maze.
    if (isMaze(farProbe()))
        alongside = 2;
    if (!pipes && isMaze(nearProbe()))
        alongside = 1;
    // While wandering with underpassok still 1, a maze cell ahead is stepped over instead of
    // tunnelled.
    if (underpassok == 1 && backok == -1 && (alongside == 1 || alongside == 2)) {
        stepHead(pipes || alongside == 2 ? 2 : 1);
        stepopen = 0;
    }
    alongside = 0;

    // A tunnel is sought only when not wandering, with maze two moves ahead, free ground one move
    // ahead, and no step taken yet.
    if (backok != 1 || ahead2 != 1 || ahead1 != 0 || stepopen == 0)
        return Stage::Menus;
    sidecontacts = 0;
    if (!pipes)
        nocrosses(cellx1, celly1, cellx2, celly2, edgex, edgey);
    // The scan starts at the cell two moves ahead, which is the maze cell to pass under.
    scanx1 = cellx1 + 2 * dx;
    scany1 = celly1 + 2 * dy;
    scanx2 = cellx2 + 2 * dx;
    scany2 = celly2 + 2 * dy;
    findunderpasses();
    if (underpassok == 1) {
        // The landing is counted in moves. For example, cellx1 = 100, scanx1 = 140 and dx = 10
        // give 4.
        drawTunnel(dx != 0 ? (scanx1 - cellx1) / dx : (scany1 - celly1) / dy);
        return Stage::Menus;
    }
    // A refused tunnel starts the watch once and records the cell where it began.
    if (upwatch != 1) {
        upwatch = 1;
        upwatchcount = 0;
        markx = cellx1;
        marky = celly1;
    }
    // With pathsize 1 a refusal switches to wandering and drops the watch.
    if (pathsize == 1) {
        backok = -1;
        upwatch = 0;
    }
    return Stage::Menus;
}

void GeneratorFloor::sideLine(int k, int sx, int sy)
{
    // The line runs one pixel outside the cell k moves ahead. A nonzero sx picks the right or left
    // column, and otherwise sy picks the bottom or top row.
    const int x1 = cellx1 + k * movedx, y1 = celly1 + k * movedy;
    const int x2 = cellx2 + k * movedx, y2 = celly2 + k * movedy;
    if (sx != 0) {
        const int x = sx > 0 ? x2 + 1 : x1 - 1;
        pixels.fillbox(x, y1, x, y2, mazecolor);
    } else {
        const int y = sy > 0 ? y2 + 1 : y1 - 1;
        pixels.fillbox(x1, y, x2, y, mazecolor);
    }
}

void GeneratorFloor::drawTunnel(int landing)
{
    const int dx = movedx, dy = movedy, ux = sign(dx), uy = sign(dy);
    // Side lines are drawn only for long underpasses.
    const bool lines = shortunderpass == 0;
    const auto setEdge = [&] {
        edgex = dx > 0 ? cellx2 : cellx1;
        edgey = dy > 0 ? celly2 : celly1;
    };
    const auto paintPair = [&](int k) {
        // This is the same two-box join as in pipeRecolour, here spanning the cells k and k + 1
        // moves ahead.
        pixels.fillbox(cellx1 + k * dx, celly1 + k * dy, cellx2 + (k + 1) * dx, celly2 + (k + 1) * dy, mazecolor);
        pixels.fillbox(cellx1 + (k + 1) * dx, celly1 + (k + 1) * dy, cellx2 + k * dx, celly2 + k * dy, mazecolor);
    };
    // mixcolors runs with the head k moves ahead, then the head is put back, so the colour
    // reflects the square ahead.
    const auto colourAhead = [&](int k) {
        stepHead(k);
        mixcolors();
        stepHead(-k);
    };
    const auto paintUnlessPassage = [&] {
        // A square already on a passage is left alone, so the path the tunnel passes under keeps
        // its colours.
        if (passage(cellx1, celly1))
            return;
        paintHead(mazecolor);
        if (lines) {
            sideLine(0, ux, uy);
            sideLine(0, -ux, -uy);
        }
    };

    // The entrance comes first: the colour mixed ahead, the join from the current cell into the
    // next, then the corridor and last-cell paints, and one side line.
    colourAhead(1);
    paintPair(0);
    mixcolors();
    paintCorridor();
    mixcolors2();
    paintLast(mazecolor);
    if (lines)
        sideLine(1, ux, uy);
    lastmazecolor = mazecolor;

    for (int p = 1;; ++p) { // one position per pass; the landing ends it
        stepHead(1);
        setEdge();
        mixcolors();
        const bool underPath = passage(edgex + dx, edgey + dy) || passage(edgex + 2 * dx, edgey + 2 * dy);
        // The loop stops once p + 1 reaches the landing. For landing 4, passes 1 and 2 run their
        // bodies and pass 3 stops. It also stops early when no path lies one, two or three moves
        // ahead.
        if (p + 1 >= landing || (!underPath && !passage(cellx1 + 3 * dx, celly1 + 3 * dy)))
            break;
        // Where no path crosses just ahead, the next cells are painted directly and the edge is
        // reset from the moved cell.
        if (!underPath) {
            colourAhead(2);
            paintPair(1);
            colourAhead(1);
            pixels.fillbox(cellx1 + dx, celly1 + dy, cellx2 + dx, celly2 + dy, mazecolor);
            setEdge();
        }
        lastmazecolor = mazecolor;
        paintUnlessPassage();
        stepHead(1);
        setEdge();
        mixcolors();
        paintUnlessPassage();
        // The head goes forward and back within a pass, so each pass nets one move.
        stepHead(-1);
        setEdge();
    }

    // The exit joins the head to the landing. The last box is recorded so a later fill can start
    // from it.
    paintPair(1);
    stepHead(1);
    mixcolors();
    paintPair(0);
    if (lines)
        sideLine(0, -ux, -uy);
    stepHead(1);
    mixcolors();
    lastx1 = cellx1;
    lasty1 = celly1;
    lastx2 = cellx2;
    lasty2 = celly2;
}

// In a 3d-maze only a free cell that can be joined from a side counts.
bool GeneratorFloor::joinable3d(int sx, int sy)
{
    const int w = cellw, h = cellh;
    // marked treats the cursor colour like any maze colour.
    auto marked = [this](Colour c) { return isMaze(c) || c == cursorcolor; };
    struct Point
    {
        int x, y;
    };
    struct Joining
    {
        Point n, o, x, c1, c1c, c2, c2c;
        int cross1, cross2;
    };
    // For each of the four sides there is: n the neighbour cell, o the opposite cell, x the pixel
    // just past n's far edge, c1 and c2 pixels at n's near edges with c1c and c2c the cells they
    // face, and cross1 and cross2 the indices of the cross tests.
    const Joining sides[] = {
        {{sx, sy + h},
         {sx, sy - h},
         {sx, sy + 2 * h - 1},
         {sx - 1, sy + h},
         {sx - w, sy + h},
         {sx + w - 1, sy + h},
         {sx + w, sy + h},
         0,
         1},
        {{sx, sy - h},
         {sx, sy + h},
         {sx, sy - h - 1},
         {sx - 1, sy - h},
         {sx - w, sy - h},
         {sx + w - 1, sy - h},
         {sx + w, sy - h},
         0,
         1},
        {{sx + w, sy},
         {sx - w, sy},
         {sx + 2 * w - 1, sy},
         {sx + w, sy - 1},
         {sx + w, sy - h},
         {sx + w, sy + h - 1},
         {sx + w, sy + h},
         2,
         3},
        {{sx - w, sy},
         {sx + w, sy},
         {sx - w - 1, sy},
         {sx - w, sy - 1},
         {sx - w, sy - h},
         {sx - w, sy + h - 1},
         {sx - w, sy + h},
         2,
         3},
    };
    const Point cross[4][3][2] = {
        {{{sx - 1, sy}, {sx - w, sy}}, {{sx - w, sy - 1}, {sx - w, sy}}, {{sx - w, sy + h - 1}, {sx - w, sy}}},
        {{{sx + w - 1, sy}, {sx + w, sy}}, {{sx + w, sy - 1}, {sx + w, sy}}, {{sx + w, sy + h - 1}, {sx + w, sy}}},
        {{{sx, sy - 1}, {sx, sy - h}}, {{sx - 1, sy - h}, {sx, sy - h}}, {{sx + w - 1, sy - h}, {sx, sy - h}}},
        {{{sx, sy + h - 1}, {sx, sy + h}}, {{sx - 1, sy + h}, {sx, sy + h}}, {{sx + w - 1, sy + h}, {sx, sy + h}}},
    };
    // The user's head matches any passage colour; only passage squares beside N or S refuse.
    const auto same = [&](Colour a, Colour b) {
        // For example, a head pixel against any maze colour is the same, but a head pixel against
        // background is not.
        return a == b || ((a == cursorcolor || b == cursorcolor) && marked(a) && marked(b));
    };
    // A cross test scores 1 when the cell beside is marked but none of its three edge probes
    // shares its colour, which means nothing joins it there.
    const auto crossTest = [&](int which) {
        const Point beside = cross[which][0][1];
        const Colour b = P(beside.x, beside.y);
        if (!marked(b))
            return 0;
        for (const auto& pair : cross[which])
            if (same(P(pair[0].x, pair[0].y), b))
                return 0;
        return 1;
    };
    for (const Joining& side : sides) {
        int hits = 0;
        const Colour n = P(side.n.x, side.n.y);
        // A side is considered only when its neighbour is marked and the opposite cell is not. The
        // neighbour on the finish is skipped.
        if (marked(P(side.o.x, side.o.y)) || !marked(n))
            continue;
        if (side.n.x == finishx1 && side.n.y == finishy1)
            continue;
        // The edge pixels count only when n does not run on past its far edge. A hit is an edge
        // pixel unlike both n and a marked cell beside it.
        if (!same(P(side.x.x, side.x.y), n)) {
            for (const auto& [c, compare] : {std::pair{side.c1, side.c1c}, std::pair{side.c2, side.c2c}}) {
                const Colour pc = P(c.x, c.y), beside = P(compare.x, compare.y);
                if (marked(beside) && !same(pc, n) && !same(pc, beside))
                    hits = 1;
            }
        }
        hits += crossTest(side.cross1);
        hits += crossTest(side.cross2);
        // The first side with no hits at all makes the cell joinable. If no side qualifies, the
        // result is false.
        if (hits == 0)
            return true;
    }
    return false;
}
