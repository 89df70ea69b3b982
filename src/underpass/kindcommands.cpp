#include "underpass.h"

#include "form/form.h"

namespace {

void tickKind(Controls& ui, int kind)
{
    if (kind == MazeType::Pipe3d)
        tickOnly(ui.create3dpipe, {&ui.createreg, &ui.create3d});
    else
        tickOnly(ui.create3d, {&ui.createreg, &ui.create3dpipe});
}

// The pattern-set lists filter by kind, and a set of another kind is no longer the current one.
void leaveKind(Form& f, int kind)
{
    if (f.mazetype == kind)
        return;
    f.ui.File3.refresh();
    f.ui.File4.refresh();
    f.patsetname.clear();
}

} // namespace

void Underpass::create3d_Click()
{
    if (!f.gate())
        return;
    leaveKind(f, MazeType::Maze3d);
    if (f.mode == Mode::Drawing) {
        f.ui.setCaption(App::drawingCaption(MazeType::Maze3d));
        if (f.mazetype == MazeType::Pipe3d)
            f.nostroke = 1;
        f.mazetype = MazeType::Maze3d;
        tickKind(f.ui, MazeType::Maze3d);
        // Every pipe-grid place is on the regular grid too, so the squares stay where they are.
        f.stepy = f.cellh;
        f.stepx = f.cellw;
        return;
    }
    if (!f.ui.create3d.checked())
        convertToKind(MazeType::Maze3d);
}

void Underpass::create3dpipe_Click()
{
    // A picture with too few cells on the pipe grid keeps the maze it has.
    if (f.clicklock != 0 || (f.nopipe != 0 && f.mode != Mode::Drawing))
        return;
    f.clicklock = 1;
    leaveKind(f, MazeType::Pipe3d);
    if (f.mode == Mode::Drawing) {
        f.ui.setCaption(App::drawingCaption(MazeType::Pipe3d));
        f.stepx = 2 * f.cellw;
        f.stepy = 2 * f.cellh;
        if (f.mazetype != MazeType::Pipe3d) {
            snapCursorToPipeGrid();
            f.nostroke = 1;
        }
        f.mazetype = MazeType::Pipe3d;
        tickKind(f.ui, MazeType::Pipe3d);
        pipeGridEnds();
        return;
    }
    if (!f.ui.create3dpipe.checked())
        convertToKind(MazeType::Pipe3d);
}

// A square whose edges start and end pipe cells keeps its place and size; any other cursor goes
// to the first pipe cell.
void Underpass::snapCursorToPipeGrid()
{
    const Square cursor = f.cell();
    const int w = f.cellw, h = f.cellh, maxx = f.maxx, maxy = f.maxy;
    const auto firstCell = [&] { f.cell() = Square{w, h, 2 * w - 1, 2 * h - 1}; };
    // Whole pipe cells to the right and down while the tested edge stays within its limit; the
    // grid extent bounds them too.
    const auto stepRight = [&](const Var& edge, int limit) {
        while (edge + 2 * w <= limit) {
            f.cellx1 += 2 * w;
            f.cellx2 += 2 * w;
            if (f.cellx1 >= maxx)
                break;
        }
    };
    const auto stepDown = [&](const Var& edge, int limit) {
        while (edge + 2 * h <= limit) {
            f.celly1 += 2 * h;
            f.celly2 += 2 * h;
            if (f.celly1 >= maxy)
                break;
        }
    };

    firstCell();
    stepRight(f.cellx1, cursor.x1);
    stepDown(f.celly1, cursor.y1);
    if (f.cellx1 != cursor.x1 || f.celly1 != cursor.y1)
        return firstCell();
    firstCell();
    stepRight(f.cellx2, cursor.x2);
    stepDown(f.celly2, cursor.y2);
    if (f.cellx2 != cursor.x2 || f.celly2 != cursor.y2)
        return firstCell();
    f.cell() = cursor;
}

// The start and the finish stay only where the pipe grid has a square.
void Underpass::pipeGridEnds()
{
    const int w = f.cellw, h = f.cellh, sx = f.stepx, sy = f.stepy, maxx = f.maxx, maxy = f.maxy;
    const auto onGrid = [&](int x1, int y1) {
        return x1 >= w + 1 && x1 <= maxx && (x1 - w - 1) % sx == 0 && y1 >= h + 1 && y1 <= maxy &&
               (y1 - h - 1) % sy == 0;
    };
    if (!onGrid(f.startx1, f.starty1))
        f.start() = Solver::none;
    if (!onGrid(f.finishx1, f.finishy1))
        f.finish() = Solver::none;
}

// The maze in hand is thrown away: the accepted drawing comes back as the base picture and
// making starts again from the start square in the new kind.
void Underpass::convertToKind(int kind)
{
    Generator& g = f.generator;
    Controls& ui = f.ui;
    g.persistentSwitch();
    g.finishRestore();
    ui.nrefresh.setVisible(false);
    f.shortunderpass = 1;
    f.patdir = 0;
    f.movecode = MoveCode::None;
    if (kind == MazeType::Pipe3d) {
        if (ui.pthin.checked())
            f.shortunderpass = 0;
        // The pipe squares the maze had before it left the pipe kind come back.
        if (f.pipestartx1 > 0) {
            f.start() = Square(f.pipeStart());
            f.gen() = Square(f.pipeStart());
            f.finish() = Square(f.pipeFinish());
        }
        f.stepx = 2 * f.cellw;
        f.stepy = 2 * f.cellh;
        int maxx = f.cellw, maxy = f.cellh;
        const int width = f.surface.width(), height = f.surface.height();
        while (maxx + f.stepx <= width - f.stepx) // one pitch at a time across the surface
            maxx += f.stepx;
        while (maxy + f.stepy <= height - f.stepy)
            maxy += f.stepy;
        f.maxx = maxx;
        f.maxy = maxy;
    }
    ui.setCaption(App::makingCaption(kind));
    if (kind == MazeType::Pipe3d) {
        if (f.mazetype != MazeType::Pipe3d)
            f.nostroke = 1;
    } else if (f.mazetype == MazeType::Pipe3d) {
        // Leaving pipes: their squares are kept for a way back.
        f.nostroke = 1;
        g.keepPipeEnds();
    }
    f.mazetype = kind;
    tickKind(ui, kind);
    if (kind == MazeType::Maze3d) {
        f.stepy = f.cellh;
        f.stepx = f.cellw;
    }
    g.restartConverted();
}

void Underpass::mazes3d1_Click()
{
    newKindDrawing(MazeType::Maze3d);
}

void Underpass::mazes3d_Click()
{
    newKindDrawing(MazeType::Pipe3d);
}

// A blank drawing for the kind, in a window colour no maze or ground uses.
void Underpass::newKindDrawing(int kind)
{
    if (f.clicklock != 0)
        return;
    Controls& ui = f.ui;
    Surface& s = f.surface;
    f.platform.maximize();
    f.generator.freeWindowColour(true);
    f.clicklock = 1;
    leaveKind(f, kind);

    const bool pipes = kind == MazeType::Pipe3d;
    const auto offer = [](MenuItem& item, bool on) {
        item.setVisible(on);
        item.setEnabled(on);
    };
    if (pipes) {
        for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe, &ui.changewallsize})
            item->setEnabled(false);
    } else {
        ui.create3dpipe.setEnabled(false);
        offer(ui.createreg, true);
        offer(ui.create3d, true);
        ui.changewallsize.setEnabled(false);
    }
    ui.setCaption(App::drawingCaption(kind));
    s.clearPicture();
    f.mazetype = kind;
    offer(ui.mazemode1, true);
    offer(ui.lengthp, pipes);

    f.generator.blankDrawing();
    f.saveSnapshot(QStringLiteral("drawing1.bmp"));
    f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
}
