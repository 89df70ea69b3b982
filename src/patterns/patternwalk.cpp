#include "patterns.h"

#include "form/form.h"

#include <utility>

// The canvas the pattern editor and the random pattern maker walk on: yellow outside, a navy
// pattern area, the path in white and the editing square in black, at wall size 5.

namespace {

using Field = Var State::*;

// The drawing's fields the editors borrow, each with the field that keeps it meanwhile.
constexpr std::pair<Field, Field> borrowed[] = {
    {&State::cellx1, &State::savecellx1},     {&State::celly1, &State::savecelly1},
    {&State::cellx2, &State::savecellx2},     {&State::celly2, &State::savecelly2},
    {&State::lastx1, &State::savelastx1},     {&State::lasty1, &State::savelasty1},
    {&State::lastx2, &State::savelastx2},     {&State::lasty2, &State::savelasty2},
    {&State::cellw, &State::savecellw},       {&State::cellh, &State::savecellh},
    {&State::stepx, &State::savestepx},       {&State::stepy, &State::savestepy},
    {&State::mirrorx1, &State::savemirrorx1}, {&State::mirrory1, &State::savemirrory1},
    {&State::mirrorx2, &State::savemirrorx2}, {&State::mirrory2, &State::savemirrory2},
    {&State::maxx, &State::savemaxx},         {&State::maxy, &State::savemaxy},
    {&State::gridcx, &State::savegridcx},     {&State::gridcy, &State::savegridcy},
};

// One step of a move code, in wall sizes: 1 left, 2 right, 3 up, 4 down; 0 and 5 stay.
constexpr int steps[6][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};

constexpr int canvasWall = 5;

// The pattern area around the start square: 101 by 101 cells at pitch 5, or 49 by 49 at the
// pipe pitch of 10, with the wall lines around them.
struct Reach
{
    int before, after;
};
constexpr Reach areaReach = {251, 254}, pipeAreaReach = {241, 244};

} // namespace

void Patterns::keepwindow()
{
    f.saveSnapshot(QStringLiteral("drawing4.bmp"));
    // The file may not be writable; the picture must come back all the same.
    keptwindow = f.surface.keepPersistent();
}

void Patterns::putwindowback()
{
    if (!keptwindow.isNull())
        f.surface.restorePersistent(keptwindow);
}

void Patterns::keepBorrowedFields()
{
    for (const auto& [field, kept] : borrowed)
        f.*kept = f.*field;
}

void Patterns::restoreBorrowedFields()
{
    for (const auto& [field, kept] : borrowed)
        f.*field = f.*kept;
}

void Patterns::lendfields()
{
    f.savebackok = short(int(f.backok));
    f.savemode = int(f.mode);
    keepBorrowedFields();
}

void Patterns::takebackfields()
{
    f.difficulty = f.savedifficulty;
    restoreBorrowedFields();
    f.backok = int(f.savebackok);
}

void Patterns::layoutcanvas(int offset)
{
    Surface& s = f.surface;
    const int width = s.width(), height = s.height();
    s.fillbox(-10, -10, width + 10, height + 10, f.color(15));

    const bool pipes = f.mazetype == MazeType::Pipe3d;
    f.cellw = canvasWall;
    f.cellh = canvasWall;
    f.stepx = pipes ? 2 * canvasWall : canvasWall;
    f.stepy = f.stepx;

    // The grid as the drawing fits it, for its centre.
    const int stepx = f.stepx, stepy = f.stepy;
    int maxx = f.cellw, ncols = 1;
    while (maxx + stepx <= width - stepx) { // bounded by the surface width
        ++ncols;
        maxx += stepx;
    }
    int maxy = f.cellh, nrows = 1;
    while (maxy + stepy <= height - stepy) { // bounded by the surface height
        ++nrows;
        maxy += stepy;
    }
    f.maxx = maxx;
    f.ncols = ncols;
    f.maxy = maxy;
    f.nrows = nrows;
    f.gridcx = (ncols - 1) / 2 * stepx - f.cellw;
    f.gridcy = (nrows - 1) / 2 * stepy - f.cellh;

    f.cellx1 = f.gridcx + offset;
    f.celly1 = f.gridcy + offset;
    f.cellx2 = f.cellx1 + f.cellw - 2;
    f.celly2 = f.celly1 + f.cellh - 2;
    const Reach reach = pipes ? pipeAreaReach : areaReach;
    s.fillbox(f.cellx1 - reach.before, f.celly1 - reach.before, f.cellx1 + reach.after, f.celly1 + reach.after,
              f.color(2));
}

void Patterns::setstep()
{
    const int code = f.movecode;
    const bool known = code >= MoveCode::None && code <= MoveCode::BackAcross;
    f.movedx = known ? steps[code][0] * f.cellw : 0;
    f.movedy = known ? steps[code][1] * f.cellh : 0;
    if (code == MoveCode::BackAcross)
        f.backok = -1;
}

void Patterns::shiftsquare()
{
    f.cellx1 += f.movedx;
    f.cellx2 += f.movedx;
    f.celly1 += f.movedy;
    f.celly2 += f.movedy;
}

void Patterns::keeplast()
{
    f.last() = f.cell();
}

bool Patterns::squaremoved() const
{
    return f.cellx1 != f.lastx1 || f.celly1 != f.lasty1;
}

// Two boxes join both squares and the wall between, whichever the direction.
void Patterns::paintcorridor()
{
    f.surface.fillbox(f.cellx1, f.celly1, f.lastx2, f.lasty2, f.color(16));
    f.surface.fillbox(f.lastx1, f.lasty1, f.cellx2, f.celly2, f.color(16));
}

void Patterns::paintsquare()
{
    f.surface.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, f.color(1));
}

void Patterns::replay()
{
    const int kind = f.mazetype, direction = f.patedit;
    f.io.openInput(1, patternfile(kind, direction));
    f.io.openOutput(2, scratchfile(kind, direction));
    for (;;) { // bounded by the pattern file: its end item, or its end
        f.patreplayed = 0;
        f.movecode = readPatternItem(1);
        if (f.movecode == endItem)
            break;
        f.io.writeRecord(2, {int(f.movecode)});
        keeplast();
        setstep();
        f.underpass.makeunderpasses();
        // The stored pattern is trusted: a regular pattern's square goes where its codes say.
        if (f.mazetype == MazeType::Regular) {
            if (f.surface.point(f.cellx1, f.celly1) == f.color(2))
                f.backok = 1;
            shiftsquare();
        }
        if (f.backok == 1 || f.surface.point(f.cellx1, f.celly1) == f.color(2))
            paintcorridor();
    }
    f.io.writeRecord(2, {endItem, sectionEnd});
    f.io.close(1);
    f.io.close(2);

    // The pattern file is written afresh from its twin and stays open for the new moves.
    f.io.openOutput(1, patternfile(kind, direction));
    f.io.openInput(2, scratchfile(kind, direction));
    for (;;) { // bounded by the twin just written
        f.movecode = readPatternItem(2);
        if (f.movecode == endItem)
            break;
        writecode(f.movecode);
    }
    f.patreplayed = 1;
}

void Patterns::underpasswatch()
{
    if (f.upwatch != 1)
        return;
    if (f.promptopen == 0)
        f.upwatchcount += 1;
    if (f.upwatchcount > 5 || f.markx != f.cellx1 || f.marky != f.celly1) {
        f.upwatch = 0;
        if (f.upwatchcount > 5) {
            f.backok = -1;
            writecode(MoveCode::BackAcross);
        }
    }
    // The square tries the codes 1 to 5 in turn from where the underpass was refused.
    if (f.upwatch != 0)
        f.movecode = f.upwatchcount;
}

void Patterns::walkstep()
{
    setstep();
    f.underpass.makeunderpasses();
    // A regular pattern's square carves onto free cells, and goes back over the path only while
    // wandering; the 3-d kinds' moves are the underpass rules'.
    if (f.mazetype == MazeType::Regular) {
        const Colour ahead = f.surface.point(f.cellx1 + f.movedx, f.celly1 + f.movedy);
        if (ahead == f.color(2))
            f.backok = 1;
        if ((f.backok == 1 && ahead == f.color(2)) || (f.backok == -1 && ahead == f.color(16))) {
            shiftsquare();
            if (f.backok == 1)
                f.rndcount += 1;
        }
    }
    if (squaremoved() || f.movecode == MoveCode::BackAcross)
        writecode(f.movecode);
}

void Patterns::paintstep()
{
    if (!squaremoved())
        return;
    f.surface.fillbox(f.lastx1, f.lasty1, f.lastx2, f.lasty2, f.color(16));
    if ((f.backok == 1 || f.surface.point(f.cellx1, f.celly1) == f.color(2)) && f.promptopen == 0)
        paintcorridor();
}

void Patterns::writecode(int code)
{
    f.io.writeRecord(1, {code});
}

void Patterns::endpattern()
{
    f.io.writeRecord(1, {endItem, sectionEnd});
}

bool Patterns::RandomWalkStall::stalled(int rndcount)
{
    if (rndcount != cells) {
        cells = rndcount;
        turns = 0;
        return false;
    }
    // A walk that has wandered this long over a path of this size without finding free ground
    // is boxed in, or the size is more than the canvas holds.
    const long limit = 64 + 4L * (cells + 1) * (cells + 1);
    return ++turns > limit;
}
