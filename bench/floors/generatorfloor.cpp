/*
 * Replays the program's maze-generator loop on a plain pixel array, so that a benchmark can time
 * that work alone. The constructor copies the form's picture, palette classes and fields, reads
 * each direction's pattern file into move codes, and records why a run cannot be reproduced. run
 * then drives a stage machine: each Stage enters the program's turn at a later point and falls
 * through the rest, and readAndMove picks the stage the next turn starts at. readPattern chooses a
 * move code from the open pattern or from random draws, move2d or the 3d moves carve or back off,
 * and sampleAndEvents counts the turn and advances a completion scan. The head rectangle
 * (cellx1..celly2), the previous one (lastx1..lasty2), backok and the pat fields carry the state
 * from step to step.
 */
#include "generatorfloor.h"

#include "form/form.h"
#include "patterns/patterns.h"
#include "surface/textfiles.h"

namespace {

constexpr int endItem = Patterns::endItem;

// 1 left, 2 right, 3 up, 4 down: each code's reverse.
bool reverses(int code, int last)
{
    // Indexed by a code to give its opposite. Entry 0 only pads the table: for example,
    // reverses(1, 2) is true because reverse[1] is 2.
    static constexpr int reverse[] = {0, 2, 1, 4, 3};
    // Codes 0 and 5 never count as reversing, and the range test keeps the index inside the table.
    return code >= 1 && code <= 4 && last == reverse[code];
}

// The move codes of a pattern file as the program takes them, up to its end item: items that
// are no move code are passed over, and a pattern without a code steps its own direction once.
std::vector<int> patternCodes(const QString& file, int direction)
{
    TextFiles in;
    std::vector<int> codes;
    // A file that does not open leaves codes empty, so the pattern falls back to its single
    // default step below.
    if (in.openInput(1, file)) {
        for (;;) { // one item per read; the end item or the file's end ends it
            const int item = Patterns::patternItem(in.readItem(1));
            if (item == endItem)
                break;
            // Code 5 is kept as well as the four directions, because readPattern treats it as a
            // back-off step.
            if (item >= 1 && item <= 5)
                codes.push_back(item);
        }
    }
    // For example, direction 3 with no readable codes gives the pattern {3}.
    if (codes.empty())
        codes.push_back(direction);
    return codes;
}

} // namespace

// The colour table gets no extra passable colours. The engine is seeded here so that its draws
// follow the same sequence as the program's.
GeneratorFloor::GeneratorFloor(const Form& f, unsigned seed) : pixels(f.surface), classes(f, {}), engine(seed)
{
    // The first matching reason wins. Everything below still runs, so picture() and unsupported()
    // stay usable on a rejected run.
    if (f.creator != 1)
        why = QStringLiteral("the user steers the head");
    else if (f.mazetype < 0 || f.mazetype > 2)
        why = QStringLiteral("no maze kind the program makes");
    else if (f.promptopen != 0 || f.panelwait == 1 || f.upwatch == 1)
        why = QStringLiteral("a prompt, a panel or a watched step is under way");
    else if ((f.rndpatmode == 5 || f.rndleft == 1) && f.returning != 1)
        why = QStringLiteral("the run starts with random patterns");
    else if (!f.surface.persistent())
        why = QStringLiteral("persistent drawing is off");
    // Slot 0 stays empty, so while openPattern is 0, readPatternItem answers endItem.
    for (int d = 1; d <= 4; ++d)
        patternCodes[size_t(d)] = ::patternCodes(Patterns::patternfile(f.mazetype, d), d);
    // Palette entry k to its maze colour, for choose to look up after a region colour is found.
    for (int k = 1; k <= 16; ++k)
        mazeOfEntry[size_t(k)] = f.maze(k);
    setUp(f);
}

QString GeneratorFloor::unsupported() const
{
    // The floor's own reason is reported before the colour table's.
    return why.isEmpty() ? classes.unsupported() : why;
}

// The per-run set-up of the program's loop, for a run without random patterns.
void GeneratorFloor::setUp(const Form& f)
{
    cellw = f.cellw;
    cellh = f.cellh;
    stepx = f.stepx;
    stepy = f.stepy;
    drawwidth = f.drawwidth;
    drawheight = f.drawheight;
    startx1 = f.startx1;
    starty1 = f.starty1;
    finishx1 = f.finishx1;
    finishy1 = f.finishy1;
    genx1 = f.genx1;
    geny1 = f.geny1;
    cellx1 = f.cellx1;
    celly1 = f.celly1;
    cellx2 = f.cellx2;
    celly2 = f.celly2;
    deadx1 = f.deadx1;
    deady1 = f.deady1;
    deadx2 = f.deadx2;
    deady2 = f.deady2;
    mazecolor = f.mazecolor;
    regioncolor = f.regioncolor;
    newcellcolor = f.newcellcolor;
    cursorcolor = f.cursorcolor;
    color1 = f.color(1);
    stoptofinish = f.stoptofinish;
    movecode = f.movecode;
    lastmovecode = f.lastmovecode;
    movedx = f.movedx;
    movedy = f.movedy;
    patuse = f.patuse;
    patdir = f.patdir;
    patresume = f.patresume;
    patbreak = f.patbreak;
    mazetype = f.mazetype;
    difficulty = f.difficulty;
    pathsize = f.pathsize;
    upwatch = f.upwatch;
    upwatchcount = f.upwatchcount;
    markx = f.markx;
    marky = f.marky;
    lastmazecolor = f.lastmazecolor;
    // The run reads the underpass length from its menu tick, unless it goes on after a kept maze.
    shortunderpass = f.shortunderpass;
    // Without the refresh item shown and outside a kept-maze run, a pipe maze (mazetype 1) with
    // the thin tick gets 0. Every other case gets 1.
    if (!f.ui.nrefresh.visible() && f.returning != 1)
        shortunderpass = mazetype == 1 && f.ui.pthin.checked() ? 0 : 1;

    deadfound = 1;
    // The value -20 falls in the table's off-surface entry, which has no class. So the first
    // takeUpColour leaves mazecolor as it is.
    undercolor = -20;
    // The scan starts one step early, because sampleAndEvents adds stepx before the first sample.
    // With cellw 10 and stepx 10, scanx is 1 and the first sample is at x 11.
    scanx = cellw + 1 - stepx;
    scany = cellh + 1 - stepy;
    // In a mode other than 0 without the kept picture, the base drawing is laid over the picture
    // if it loads, and the head starts at the generator's cell.
    if (f.mode != 0 && f.keeppicture == 0) {
        const QImage base(QStringLiteral("drawing1b.bmp"));
        if (!base.isNull())
            pixels.paste(base);
        cellx1 = genx1;
        celly1 = geny1;
        cellx2 = f.genx2;
        celly2 = f.geny2;
    }
    lastbackok = -9;
    backok = isMaze(P(cellx1, celly1)) ? -1 : 1;
    mixcolors();
    // Trace: patuse 3 with patresume set becomes 0, then loses its direction. So only a random
    // walk that is not resuming survives into the run.
    if (patuse == 3 && patresume != 0)
        patuse = 0;
    if (patuse != 3) {
        patuse = 0;
        patdir = 0;
    }
    patresume = 0;

    openPattern = 0;
    regionfound = 0;
    // With the last cell equal to the head, headMoved() is false until the first move.
    lastx1 = cellx1;
    lasty1 = celly1;
    lastx2 = cellx2;
    lasty2 = celly2;

    // A cell covers cellw-2 pixels: with cellw 10, from x1 to x1+7.
    genx2 = genx1 + cellw - 3;
    geny2 = geny1 + cellh - 3;
    cellx2 = cellx1 + cellw - 3;
    celly2 = celly1 + cellh - 3;
    backok = -1;
}

long long GeneratorFloor::run(long long limit)
{
    turns = 0;
    turnLimit = limit;
    Stage start = Stage::Menus;
    bool resumed = false;
    // readAndMove's Stage names where the next turn enters. Menus and WindowAndFinish both start
    // it from the top.
    for (;;) { // one turn per event pass; the completion scan, the finish when asked, or the limit ends it
        switch (start) {
        case Stage::Menus:
        case Stage::WindowAndFinish:
            if (!windowAndFinish())
                return turns;
            [[fallthrough]];
        case Stage::Painting:
            painting();
            // When the move that led into painting resumed a pattern (patresume 2), the turn skips
            // the direction choice and the sampling and reads the pattern straight away.
            resumed = patresume == 2;
            [[fallthrough]];
        case Stage::Direction:
            if (headMoved())
                takeUpColour();
            if (!resumed) {
                chooseDirection();
                randomCode();
                // A false result means the scan has swept the drawing without finding room, or the
                // turn limit has been reached.
                if (!sampleAndEvents())
                    return turns;
                checks();
            }
            start = readAndMove();
            break;
        case Stage::RandomCode:
            randomCode();
            [[fallthrough]];
        case Stage::Sample:
            if (!sampleAndEvents())
                return turns;
            checks();
            start = readAndMove();
            break;
        case Stage::Move:
            start = readAndMove();
            break;
        }
    }
}

bool GeneratorFloor::windowAndFinish()
{
    // Nothing happens until the head stands on the finish cell.
    if (cellx1 != finishx1 || celly1 != finishy1)
        return true;
    if (backok == 1)
        paintCorridor();
    mixcolors();
    paintHead(mazecolor);
    // The run stops only when start and finish are both maze-coloured. Otherwise the head returns
    // to the generator's cell and backs off to look for new ground.
    if (stoptofinish == 1 && isMaze(P(startx1, starty1)) && isMaze(P(finishx1, finishy1))) {
        paintLast(mazecolor);
        return false;
    }
    cellx1 = genx1;
    celly1 = geny1;
    cellx2 = genx2;
    celly2 = geny2;
    backok = -1;
    return true;
}

void GeneratorFloor::painting()
{
    regionfound = 0;
    mixcolors2();
    newcellcolor = P(cellx1, celly1);
    if (backok == 1 && headMoved())
        paintCorridor();
    if (mazetype == 1)
        pipeRecolour();
    // When backing off has just begun, the generator switches to a random walk heading up (patdir
    // 3) that is marked to resume a pattern.
    if (backok == -1 && lastbackok != backok && patuse != 3) {
        patdir = 3;
        patresume = 1;
        patuse = 3;
        openPattern = 0;
    }
    cursorcolor = color1 + 3;
    if (headMoved() && lastbackok != backok)
        paintLast(mazecolor);
    if (headMoved()) {
        lastbackok = backok;
        takeUpColour();
    }
}

void GeneratorFloor::takeUpColour()
{
    // The head carries forward a maze colour it passed over. The cursor's own paint is never taken
    // up as undercolor.
    if (isMaze(undercolor))
        mazecolor = undercolor;
    const Colour under = P(cellx1, celly1);
    if (under != cursorcolor)
        undercolor = under;
}

bool GeneratorFloor::sampleAndEvents()
{
    // The sample comes before the scan point advances. A finishmaking that finds room resets the
    // scan, which keeps the run going.
    finishmaking();
    scanx += stepx;
    if (scanx > drawwidth) {
        scanx = cellw + 1 - stepx;
        scany += stepy;
    }
    if (scany > drawheight)
        return false;
    ++turns;
    // The turn that reaches the limit is counted and ends the run, so the result never exceeds the
    // limit.
    return turns < turnLimit;
}

void GeneratorFloor::checks()
{
    deadEndRecord();
    // Cells still left in the cursor colour are repainted with the maze colour, sampled one pixel
    // inside their corner.
    if (P(cellx1 + 1, celly1 + 1) == cursorcolor)
        paintHead(mazecolor);
    if (P(lastx1 + 1, lasty1 + 1) == cursorcolor)
        paintLast(mazecolor);
}

void GeneratorFloor::deadEndRecord()
{
    // The pixels just outside the head's left, right, top and bottom sides.
    const Colour gaps[] = {P(cellx1 - 1, celly1), P(cellx2 + 1, celly1), P(cellx1, celly1 - 1), P(cellx1, celly2 + 1)};
    int closed = 0;
    for (Colour c : gaps)
        if (!isMaze(c))
            ++closed;
    const bool onStart = cellx1 == startx1 && celly1 == starty1;
    // A dead end is three closed sides while carving. deadfound 0 forces the next position to be
    // recorded, and the start cell is never recorded.
    if (((closed == 3 && backok == 1) || deadfound == 0) && !onStart) {
        if (backok == 1)
            deadfound = 1;
        deadx1 = cellx1;
        deady1 = celly1;
        deadx2 = cellx2;
        deady2 = celly2;
    }
}

void GeneratorFloor::chooseDirection()
{
    // With patbreak on, a pattern step that left the head in place drops the pattern, unless that
    // step was code 5.
    if (patbreak == 1 && patuse == 1 && !headMoved() && movecode != 5)
        patuse = 0;
    if (patuse == 0) {
        openPattern = 0;
        // This draw happens even when backing off replaces its result just below, so the engine
        // stays in step with the program. With a draw of 0.6, int(2.4)+1 gives direction 3.
        patdir = randomDirection();
        if (backok == -1) {
            patdir = 3;
            patuse = 3;
            patresume = 1;
        }
    }
    lastmovecode = movecode;
    movecode = 0;
}

void GeneratorFloor::randomCode()
{
    if (patuse == 3)
        movecode = randomDirection();
}

int GeneratorFloor::readPatternItem()
{
    const std::vector<int>& codes = patternCodes[size_t(openPattern)];
    // At the end, the position stays put, so every further read also answers endItem.
    return patternPosition < codes.size() ? codes[patternPosition++] : endItem;
}

GeneratorFloor::Stage GeneratorFloor::readPattern()
{
    // A pattern opens only when none is in use and there is a direction from 1 to 4, and reading
    // restarts from its first item.
    if (patuse == 0 && patdir >= 1 && patdir <= 4) {
        openPattern = patdir;
        patternPosition = 0;
    }
    if (patdir != 0 && patuse == 0) {
        deadx1 = cellx1;
        deady1 = celly1;
        deadx2 = cellx2;
        deady2 = celly2;
    }
    if (patuse == 0)
        patuse = 1;
    // With no direction and no random walk, any open pattern is dropped and the move is cleared.
    if (patdir == 0 && patuse != 3) {
        if (patuse == 1)
            patuse = 0;
        movecode = 0;
    }

    for (;;) { // a rejected pattern code or a code 5 reads the next item; the pattern's end bounds it
        if (patdir != 0 && patuse != 3) {
            int item = 0;
            // Only the regular maze skips one item when resuming. Both kinds clear the resume
            // flag.
            if (patresume == 2) {
                // Only the regular maze drops the resuming step's item.
                if (mazetype == 0)
                    item = readPatternItem();
                patresume = 0;
            }
            if (item != endItem)
                item = readPatternItem();
            // At the pattern's end, the head's cell is recorded as the dead end and the next turn
            // starts by choosing a direction.
            if (item == endItem) {
                patuse = 0;
                patdir = 0;
                deadx1 = cellx1;
                deady1 = celly1;
                deadx2 = cellx2;
                deady2 = celly2;
                return Stage::Direction;
            }
            movecode = item;
        }

        if (upwatch != 1) {
            // A code is rejected when it repeats after a step that did not move the head, or when
            // it would reverse the last move while carving.
            const bool rejected =
                (!headMoved() && movecode == lastmovecode) || (backok == 1 && reverses(movecode, lastmovecode));
            if (rejected) {
                // A pattern reads its next item, and a random walk draws a new code. Any other
                // case goes ahead with the rejected code.
                if (patdir != 0 && patuse != 3)
                    continue;
                if (patuse == 3)
                    return Stage::RandomCode;
            }
        } else {
            // A watched step uses its own counter as the move code: 1 gives 2, then 3, 4, 5. It
            // stops after five turns or once the head leaves the mark, and after five turns it
            // also backs off.
            upwatchcount += 1;
            if (cellx1 != markx || celly1 != marky || upwatchcount > 5)
                upwatch = 0;
            if (upwatchcount > 5)
                backok = -1;
            if (upwatch == 1)
                movecode = upwatchcount;
        }

        lastx1 = cellx1;
        lasty1 = celly1;
        lastx2 = cellx2;
        lasty2 = celly2;
        movedx = 0;
        movedy = 0;
        // A move is one whole cell in the code's direction.
        switch (movecode) {
        case 1:
            movedx = -cellw;
            break;
        case 2:
            movedx = cellw;
            break;
        case 3:
            movedy = -cellh;
            break;
        case 4:
            movedy = cellh;
            break;
        case 5:
            // Outside a watched step, code 5 starts backing off. A pattern then reads its next
            // item; otherwise the move is cleared.
            if (upwatch != 1) {
                backok = -1;
                lastbackok = -1;
                if (patdir != 0 && patuse != 3)
                    continue;
                movecode = 0;
            }
            break;
        default:
            break;
        }
        // No movement and no code 5 ends the turn with the finish test.
        if (movedx == 0 && movedy == 0 && movecode != 5)
            return Stage::WindowAndFinish;
        return Stage::Move;
    }
}

GeneratorFloor::Stage GeneratorFloor::readAndMove()
{
    const Stage afterRead = readPattern();
    if (afterRead != Stage::Move)
        return afterRead;
    // Only the regular maze can hop.
    if (mazetype == 0)
        hop();
    // The edge is the head's leading side in the direction of the move.
    edgex = movedx > 0 ? cellx2 : cellx1;
    edgey = movedy > 0 ? celly2 : celly1;
    notrap1();
    if (mazetype == 1 && backok == -1)
        if (Stage next; pipeWanderTest(next))
            return next;
    if (movecode == 0)
        return Stage::Menus;
    // While carving, a probe that is neither maze nor background, such as a border, blocks the
    // move.
    if (backok != -1) {
        const Colour probe = P(edgex + movedx, edgey + movedy);
        if (!isMaze(probe) && !isBackground(probe))
            return Stage::Menus;
    }
    return mazetype != 0 ? maze3dmove() : move2d();
}

void GeneratorFloor::hop()
{
    // While backing off, the head jumps over one cell of another colour onto maze two cells away.
    if (backok != -1 || (movedx == 0 && movedy == 0))
        return;
    const Colour target = P(cellx1 + movedx, celly1 + movedy);
    if (isBackground(target) || isMaze(target))
        return;
    if (!isMaze(P(cellx1 + 2 * movedx, celly1 + 2 * movedy)))
        return;
    cellx1 += 2 * movedx;
    cellx2 += 2 * movedx;
    celly1 += 2 * movedy;
    celly2 += 2 * movedy;
    // The deltas are cleared so that the move after the hop does not shift the head again.
    movedx = 0;
    movedy = 0;
}

bool GeneratorFloor::freeSquare(int x1, int y1, int x2, int y2) const
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const uint16_t c = classes.of(P(x, y));
            // Off-surface pixels (-1) have no class, so a square reaching past the edge is never
            // free.
            if (!(c & ColourClasses::Background) || (c & ColourClasses::Maze))
                return false;
        }
    return true;
}

// The run forces the imported flag on, so a carving step always checks the whole target.
GeneratorFloor::Stage GeneratorFloor::move2d()
{
    // 1 means backing into maze, 2 means carving into background, and 0 means the move is blocked.
    hitflag = 0;
    const Colour probe = P(edgex + movedx, edgey + movedy);
    if (isMaze(probe)) {
        if (backok == -1)
            hitflag = 1;
    } else if (isBackground(probe)) {
        hitflag = 2;
    }
    if (hitflag == 0)
        return Stage::Menus;
    // Carving needs the target plus a one-pixel margin to be free. With cellw 10 and movedx 10,
    // that covers x1+9 to x2+11.
    if (hitflag == 2 && !freeSquare(cellx1 + movedx - 1, celly1 + movedy - 1, cellx2 + movedx + 1, celly2 + movedy + 1))
        return Stage::Menus;

    cellx1 += movedx;
    cellx2 += movedx;
    celly1 += movedy;
    celly2 += movedy;

    const Colour under = P(cellx1, celly1);
    // A landing that is not unmarked background ends the turn without changing backok.
    if (!isBackground(under) || isMaze(under))
        return Stage::Menus;
    // A random walk that backs onto fresh ground resumes a pattern in the move's direction and
    // paints within this same turn.
    if (patuse == 3 && patresume == 1 && backok == -1) {
        patuse = 0;
        patdir = movecode;
        backok = 1;
        patresume = 2;
        return Stage::Painting;
    }
    backok = 1;
    return Stage::Menus;
}

void GeneratorFloor::notrap1()
{
    if (mazetype == 1)
        return notrapPipe();
    if (backok != 1)
        return;
    const int x1 = cellx1, y1 = celly1, x2 = cellx2, y2 = celly2, w = cellw, h = cellh;
    static constexpr int sideX[] = {-1, 1, 0, 0}, sideY[] = {0, 0, -1, 1};
    const int besideX[] = {x1 - 1, x2 + 1, x1, x1};
    const int besideY[] = {y1, y1, y1 - 1, y2 + 1};
    hitflag = 0;
    for (int k = 0; k < 4; ++k) {
        const int dx = sideX[k] * w, dy = sideY[k] * h;
        // A side is closed when the cell beyond it, plus a margin, is not free, when the pixel
        // just beside it is maze or border, or, in the 3d maze, when its flank is closed.
        bool closed = !freeSquare(x1 + dx - 1, y1 + dy - 1, x2 + dx + 1, y2 + dy + 1);
        if (!closed) {
            const Colour beside = P(besideX[k], besideY[k]);
            closed = isMaze(beside) || isBorder(beside);
        }
        if (!closed && mazetype == 2)
            closed = flankClosed(k);
        if (closed)
            ++hitflag;
    }
    // With all four sides closed, the head is painted and starts backing off.
    if (hitflag > 3) {
        paintHead(mazecolor);
        backok = -1;
    }
}

void GeneratorFloor::finishmaking()
{
    const int sx = scanx, sy = scany;
    auto marked = [this](Colour c) { return isMaze(c) || c == cursorcolor; };
    const Colour sample = P(sx, sy);
    if (!isBackground(sample) || marked(sample))
        return;
    // A block one cell in size, starting one pixel above and left of the sample, must be free and
    // unmarked. With cellw 10, x runs from sx-1 to sx+8.
    for (int y = sy - 1; y <= sy + cellh - 2; ++y)
        for (int x = sx - 1; x <= sx + cellw - 2; ++x) {
            const Colour c = P(x, y);
            if (marked(c) || !isBackground(c))
                return;
        }
    if (mazetype == 2 && !joinable3d(sx, sy))
        return;
    // Finding room restarts the sweep, so the run ends only after a full sweep that finds none.
    scanx = cellw + 1 - stepx;
    scany = cellh + 1 - stepy;
}

void GeneratorFloor::mixcolors()
{
    regionfound = 0;
    const int x1 = cellx1, y1 = celly1, x2 = cellx2, y2 = celly2;
    const Colour S = P(x1, y1);
    // Reads the head's pixel, the pixels just outside its four sides and the pixels one cell
    // further on each side.
    choose(S, S, P(x1 - 1, y1), P(x2 + 1, y1), P(x1, y1 - 1), P(x1, y2 + 1), P(x1 - cellw, y1), P(x2 + cellw, y1),
           P(x1, y1 - cellh), P(x1, y2 + cellh));
}

void GeneratorFloor::mixcolors2()
{
    const int x1 = lastx1, y1 = lasty1, x2 = lastx2, y2 = lasty2;
    // Reads the same neighbourhood around the previous cell, starting from the colour the head
    // found there.
    choose(newcellcolor, P(x1, y1), P(x1 - 1, y1), P(x2 + 1, y1), P(x1, y1 - 1), P(x1, y2 + 1), P(x1 - cellw, y1),
           P(x1 + cellw, y1), P(x1, y1 - cellh), P(x1, y1 + cellh));
}

void GeneratorFloor::choose(Colour start, Colour S, Colour L, Colour R, Colour U, Colour D, Colour NL, Colour NR,
                            Colour NU, Colour ND)
{
    // A start that is not maze gives the region colour directly.
    if (!isMaze(start)) {
        regioncolor = start;
        regionfound = 1;
    } else {
        const auto candidate = [this](Colour c, bool applies, Colour n1, Colour n2, Colour n3) {
            if (!applies)
                return;
            if (!isMaze(c)) {
                regioncolor = c;
                regionfound = 1;
            } else if (c == n1 || c == n2 || c == n3) {
                mazecolor = c;
            }
        };
        // A side that differs from the centre and matches another side becomes the region colour
        // if it is not maze. If it is maze and matches a pixel one cell further out, it becomes
        // the maze colour; later sides override earlier ones.
        candidate(L, L != S && (L == R || L == U || L == D), NR, NU, ND);
        candidate(R, R != S && (R == U || R == D), NL, NU, ND);
        candidate(U, U != S && U == D, NL, NR, ND);
    }
    if (regionfound != 1)
        return;
    // A region colour that belongs to the palette sets the maze colour of its first matching
    // entry.
    if (const int k = classes.paletteEntry(regioncolor); k != 0)
        mazecolor = mazeOfEntry[size_t(k)];
}
