/*
 * Copies the form's solve state into plain fields, then repeats the solve loop on them. Each pass
 * of run draws and mends the trail, scores the square as a finish candidate when searching, keeps
 * the last-cell records, and then moves a walker one pixel, carrying the cell box along. A pass
 * ends at the finish, when the search tour returns to the start, or at the pass limit. searching
 * and finishCounts split the two kinds of solve: a search scores squares and ends in searchDone,
 * while a normal solve ends in solvedSequence. unsupported returns the first reason the
 * constructor found, or else the colour classes' own.
 */
#include "solverfloor.h"

#include "form/form.h"

namespace {

int playLevelTicked(const Form& f)
{
    // The last ticked item wins, as at the start of every solve.
    int level = f.playlevel;
    // For example, with both easy and hard ticked the result is 2.
    if (f.ui.playmodeoff.checked())
        level = 0;
    if (f.ui.easymode.checked())
        level = 1;
    if (f.ui.hardmode.checked())
        level = 2;
    return level;
}

} // namespace

SolverFloor::SolverFloor(const Form& f) : pixels(f.surface), classes(f, {f.startcolor, int(f.endcolor)})
{
    // When finishfound is 0 or 1 these two flags are opposites: a search runs until a finish is
    // found.
    searching = f.endpointmode != 0 && f.finishfound == 0;
    finishCounts = f.endpointmode == 0 || f.finishfound == 1;
    // The reasons are tried in order and the first match is kept. Search mode is not refused for a
    // ticked play level.
    if (f.mode != 3 || f.mazetype < 0 || f.mazetype > 2)
        why = QStringLiteral("not a solve of a maze kind the program makes");
    else if (f.promptopen != 0 || f.printkind != 0 || f.notrail != 0)
        why = QStringLiteral("a prompt, a print batch or play without trail");
    else if (!searching && playLevelTicked(f) != 0)
        why = QStringLiteral("the user plays");
    else if (!f.surface.persistent())
        why = QStringLiteral("persistent drawing is off");

    cellw = f.cellw;
    cellh = f.cellh;
    startx1 = f.startx1;
    starty1 = f.starty1;
    startx2 = f.startx2;
    starty2 = f.starty2;
    finishx1 = f.finishx1;
    finishy1 = f.finishy1;
    finishx2 = f.finishx2;
    finishy2 = f.finishy2;
    cellx1 = f.cellx1;
    celly1 = f.celly1;
    cellx2 = f.cellx2;
    celly2 = f.celly2;
    lastx1 = f.lastx1;
    lasty1 = f.lasty1;
    lastx2 = f.lastx2;
    lasty2 = f.lasty2;
    walkx = f.walkx;
    walky = f.walky;
    movedx = f.movedx;
    movedy = f.movedy;
    startcolor = f.startcolor;
    endcolor = f.endcolor;
    colorunderstart = f.colorunderstart;
    pathlength = f.pathlength;
    bestlength = f.bestlength;
    endpointmode = f.endpointmode;
    lastplaylevel = f.lastplaylevel;
    mazetype = f.mazetype;
    shortunderpass = f.shortunderpass;
    firstMaze = int(f.maze(1));

    // The start of every solve.
    underpasses = 0;
    underpassstate = 0;
    if (mazetype == 2)
        firstnoxy();
    mazecolor = f.mazecolor;
    // The colour falls back to the colour under the start, then to the first maze colour. The last
    // fallback is not checked.
    if (!classes.maze(mazecolor)) {
        mazecolor = f.colorunderstart;
        if (!classes.maze(mazecolor))
            mazecolor = f.maze(1);
    }
    bestunderpasses = 0;
    starthits = 0;
    markx = -1;
    marky = -1;
    // Taken after all fields are set, so it records the walker as the solve begins.
    tourKept = walkerState();
}

QString SolverFloor::unsupported() const
{
    return why.isEmpty() ? classes.unsupported() : why;
}

long long SolverFloor::run(long long passLimit)
{
    long long passes = 0;
    for (;;) { // one pass per walker step; the finish, the walker back on the start, or the limit ends it
        const bool onStart = walkx == startx1 && walky == starty1;
        if (searching && onStart)
            starthits += 1;
        // A search ends on the second visit to the start, on any visit while moving right, or on a
        // repeated tour. For example, a first visit with movedx 0 gives starthits 1 and goes on.
        if (searching && ((onStart && (starthits == 2 || movedx == 1)) || tourRepeated)) {
            searchDone();
            return passes;
        }
        if (cellx1 == finishx1 && celly1 == finishy1 && finishCounts) {
            solvedSequence();
            // The pass that reaches the finish is counted.
            return passes + 1;
        }
        // tempcolor is reset every pass, and trailStep may change it to mazecolor.
        tempcolor = startcolor;
        trailStep();
        candidateTest();
        bookkeeping();
        // A pass stopped by the limit has drawn and booked its step but has not moved the walker.
        if (++passes >= passLimit)
            return passes;
        walkerStep();
        // 3d mazes and short-underpass pipes use one tunnel jump; long-underpass pipes use the
        // other.
        if (mazetype == 2 || (mazetype == 1 && shortunderpass == 1))
            jumpThroughTunnels(false);
        if (mazetype == 1 && shortunderpass == 0)
            jumpThroughTunnels(true);
        if (searching)
            tourStep();
    }
}

void SolverFloor::trailStep()
{
    const bool moved = lastx1 != cellx1 || lasty1 != celly1;
    const bool open = leftSquareOpen();
    if (moved && open)
        pathlength += 1;

    const Colour corner = P(cellx1, celly1);
    const bool onFinish = cellx1 == finishx1 && celly1 == finishy1;
    const bool onStart = cellx1 == startx1 && celly1 == starty1;
    // mazecolor follows the square's corner except on the start and finish squares or on start and
    // end colours.
    if (!onFinish && !onStart && corner != startcolor && corner != endcolor)
        mazecolor = corner;

    const int cx = centreX(cellx1), cy = centreY(celly1);
    const int lx = centreX(lastx1), ly = centreY(lasty1);
    // A centre already in the start colour means the trail is being retraced. It is drawn in
    // mazecolor instead, and the -2 undoes this step and the one before. For example, 10 becomes
    // 11 and then 9.
    if (P(cx, cy) == startcolor) {
        tempcolor = mazecolor;
        if (moved && open)
            pathlength -= 2;
    }
    if (!moved)
        return;
    if (!open)
        return islandLine(cx, cy, lx, ly);

    const Colour colour = tempcolor;
    pixels.fillbox(lx, ly, cx, cy, colour);
    if (colour == startcolor)
        return;
    // Where the entry gap pixel is maze but differs from the pixel at the cell's edge beside it, a
    // short line in that edge colour is drawn from the gap two pixels outward.
    const auto mend = [&](int gx, int gy, int sx, int sy, int ex, int ey) {
        const Colour g = P(gx, gy), side = P(sx, sy);
        if (classes.maze(g) && side != startcolor && g != side)
            pixels.straightLine(gx, gy, ex, ey, side);
    };
    if (lasty1 < celly1)
        mend(cx, celly1 - 1, cellx1, celly1 - 1, cx, celly1 - 3);
    if (lasty1 > celly1)
        mend(cx, celly2 + 1, cellx1, celly2 + 1, cx, celly2 + 3);
    if (lastx1 < cellx1)
        mend(cellx1 - 1, cy, cellx1 - 1, celly1, cellx1 - 3, cy);
    if (lastx1 > cellx1)
        mend(cellx2 + 1, cy, cellx2 + 1, celly1, cellx2 + 3, cy);
    // The left square is refilled with its corner colour only when that colour is not mazecolor.
    const Colour left = P(lastx1, lasty1);
    if (left != mazecolor)
        pixels.fillbox(lastx1, lasty1, lastx2, lasty2, left);
}

void SolverFloor::candidateTest()
{
    if (!searching)
        return;
    const int length = pathlength, best = bestlength, mode = endpointmode, under = underpasses,
              bestUnder = bestunderpasses;
    // For example, in mode 1 with length 12 over best 10 and underpasses 0 against 0, the square
    // is taken. In mode 3, underpasses 2 over 1 win even with a shorter length.
    if ((length > best && (mode < 3 || under >= bestUnder)) || ((mode == 3 || length > best) && under > bestUnder)) {
        bestunderpasses = under;
        bestlength = length;
        finishx1 = cellx1;
        finishy1 = celly1;
        finishx2 = cellx2;
        finishy2 = celly2;
    }
}

// The computer plays, so the play level is 0 from the first pass on.
void SolverFloor::bookkeeping()
{
    // A change from a play level other than 0 repaints the start once.
    if (lastplaylevel != 0)
        fillStart(startcolor);
    lastplaylevel = 0;
    // The mark keeps the last cell the walker left, and it is not cleared when staying put.
    if (lastx1 != cellx1 || lasty1 != celly1) {
        markx = lastx1;
        marky = lasty1;
    }
    lastx1 = cellx1;
    lasty1 = celly1;
    lastx2 = cellx2;
    lasty2 = celly2;
    const bool onStart = cellx1 == startx1 && celly1 == starty1;
    // The start is repainted when the square is on start colour, or when the walker is on the
    // start and its centre has lost that colour.
    if (P(cellx1, celly1) == startcolor || (onStart && P(centreX(cellx1), centreY(celly1)) != startcolor))
        fillStart(startcolor);
}

void SolverFloor::walkerStep()
{
    int x = walkx, y = walky, dx = movedx, dy = movedy;
    // turn swaps the axis and always points along it the positive way: (0, -1) becomes (1, 0).
    // flip then reverses to the negative way.
    const auto turn = [&] {
        dx = dx == 0 ? 1 : 0;
        dy = dy == 0 ? 1 : 0;
    };
    const auto flip = [&] {
        if (dy == 1)
            dy = -1;
        if (dx == 1)
            dx = -1;
    };
    const auto openAround = [&](int px, int py) {
        return passableAt(px, py) && passableAt(px - 1, py) && passableAt(px + 1, py) && passableAt(px, py - 1) &&
               passableAt(px, py + 1);
    };

    x += dx;
    y += dy;
    // A wall ahead makes the walker turn, and flip if the turned way is blocked too.
    if (!passableAt(x + dx, y + dy)) {
        turn();
        if (!passableAt(x + dx, y + dy))
            flip();
    }
    // Ground open on all four sides also turns the walker, and flips it when the turned square is
    // open as well.
    if (openAround(x, y)) {
        turn();
        if (openAround(x + dx, y + dy))
            flip();
    }
    walkx = x;
    walky = y;
    movedx = dx;
    movedy = dy;

    // The cell box follows the walker by one cell whenever it leaves the box.
    if (x > cellx2) {
        cellx1 += cellw;
        cellx2 += cellw;
    }
    if (x < cellx1) {
        cellx1 -= cellw;
        cellx2 -= cellw;
    }
    if (y > celly2) {
        celly1 += cellh;
        celly2 += cellh;
    }
    if (y < celly1) {
        celly1 -= cellh;
        celly2 -= cellh;
    }
}

// The head on the finish, then the first turn of the wait after it. The stub into the finish is
// painted once: the program's second fill of it changes nothing.
void SolverFloor::solvedSequence()
{
    // Long underpasses of a 3d-pipe maze leave one pixel more at each end of the island.
    const int e = mazetype == 1 && shortunderpass == 0 ? 1 : 0;
    const bool open = leftSquareOpen();
    // When the left square is not open, its crossing line is repainted in start colour: horizontal
    // for a jump of more than one cell, vertical for any row change.
    if (!open) {
        const int ly = centreY(lasty1), lx = centreX(lastx1);
        if (cellx1 < lastx1 - cellw || cellx1 > lastx1 + cellw)
            pixels.fillbox(lastx1 - e, ly, lastx2 + e, ly, startcolor);
        if (celly1 != lasty1)
            pixels.fillbox(lx, lasty1 - e, lx, lasty2 + e, startcolor);
    }
    const bool moved = cellx1 != lastx1 || celly1 != lasty1;
    // The finish is painted only when the walker moved onto it.
    if (moved)
        pixels.fillbox(finishx1, finishy1, finishx2, finishy2, endcolor);
    const int cx = centreX(cellx1), cy = centreY(celly1);
    const int lastcx = cellx1 != lastx1 ? centreX(lastx1) : cx;
    const int lastcy = celly1 != lasty1 ? centreY(lasty1) : cy;
    if (open)
        pixels.fillbox(lastcx, lastcy, cx, cy, startcolor);
    fillStart(startcolor);
    // A stub is drawn from the centre to the edge facing the last cell, extended by e.
    if (lastx1 > cellx1)
        pixels.fillbox(cx, cy, cellx2 + e, cy, startcolor);
    if (lastx1 < cellx1)
        pixels.fillbox(cx, cy, cellx1 - e, cy, startcolor);
    if (lasty1 > celly1)
        pixels.fillbox(cx, cy, cx, celly2 + e, startcolor);
    if (lasty1 < celly1)
        pixels.fillbox(cx, celly1 - e, cx, cy, startcolor);

    // The start is filled again when the left square itself is in start colour.
    if (P(lastx1, lasty1) == startcolor)
        fillStart(startcolor);
}

// The tour is complete: the walker's last steps back into the start were never drawn or erased.
void SolverFloor::searchDone()
{
    const int x1 = startx1, y1 = starty1, cw = cellw, ch = cellh;
    const int cx = centreX(x1), cy = centreY(y1);
    struct Side
    {
        int gx, gy;
        bool tested;
        int tx, ty;
        int ex, ey;
    };
    // The sides are left, right, top and bottom gap pixels. The first three also need start colour
    // just outside them; the bottom one is not tested.
    const Side sides[] = {
        {x1 - 1, y1, true, x1 - 3, cy, cx - cw, cy},
        {x1 + cw - 1, y1, true, x1 + cw + 2, cy, cx + cw, cy},
        {x1, y1 - 1, true, cx, y1 - 3, cx, cy - ch},
        {x1, y1 + ch - 1, false, 0, 0, cx, cy + ch},
    };
    for (const Side& side : sides) {
        const Colour c = P(side.gx, side.gy);
        if (!classes.maze(c))
            continue;
        if (side.tested && P(side.tx, side.ty) != startcolor)
            continue;
        // Each accepted side gets a line from the start centre to its neighbour's centre, in that
        // gap's maze colour.
        pixels.fillbox(cx, cy, side.ex, side.ey, c);
    }
    // Finish coordinates of -100 mean no square was scored, so they are reported as the reason.
    if (finishx1 == -100 && finishy1 == -100)
        why = QStringLiteral("no square scored, so the program placed the finish by another rule");
    // The start is restored with the colour that lay under it.
    fillStart(colorunderstart);
}
