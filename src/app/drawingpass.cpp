#include "app.h"

#include "form/form.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <span>

namespace {
constexpr int neverAPixel = -5814440;
constexpr Colour backextraGreen = 0x007C00;
constexpr int pixelColours = 1 << 24;

// The colour nearest to p, counting from its low bits, that the picture nowhere holds and that
// the palette, the end points and the steered head do not use. The candidates p ^ d are taken a
// window of d at a time, and one look over the picture marks those of the window it holds: a
// picture seldom holds more than a few colours next to p, so the first window nearly always
// has one.
Colour unusedColourNear(Form& f, Colour p)
{
    constexpr int window = 4096;
    Surface& s = f.surface;
    const bool was = s.persistent();
    s.setPersistent(true); // the picture the mazes grow on
    Colour found = p;
    // Bounded: the picture and these take fewer colours than there are.
    for (int from = 0; from < pixelColours && found == p; from += window) { // windows of d, nearest first
        std::bitset<window> held;
        s.everyPixel(0, 0, s.width() - 1, s.height() - 1, [&held, p, from](Colour q) {
            if (const unsigned d = unsigned((q ^ p) - from); d < window)
                held.set(d);
            return true;
        });
        for (int d = std::max(from, 1); d < from + window && found == p; ++d) { // the window, nearest first
            const Colour c = p ^ d;
            const bool taken = held[size_t(d - from)] || f.classesOf(c) != 0 || c == backextraGreen ||
                               c == int(f.startcolor) || c == int(f.endcolor) || c == f.headcolour();
            if (!taken)
                found = c;
        }
    }
    s.setPersistent(was);
    return found;
}

// A maze colour p that the picture holds moves to the first maze colour that differs from it, or,
// when every maze colour is p (all white, as they start), to a near colour the picture lacks: else
// the picture's own pixels of it would be passage to the head. False when nothing could take it.
bool moveAside(Form& f, Colour p)
{
    int c = p;
    for (int k = 1; k <= 16 && c == p; ++k)
        c = f.maze(k);
    if (c == p)
        c = unusedColourNear(f, p);
    if (c == p)
        return false;
    for (int j = 1; j <= 16; ++j)
        if (f.maze(j) == p)
            f.maze(j) = c;
    return true;
}

// The maze colours, each once: a picture's pixels are compared with these few.
struct DistinctMazeColours
{
    explicit DistinctMazeColours(const Form& f)
    {
        for (int k = 1; k <= 16; ++k)
            if (std::find(colours.begin(), colours.begin() + n, int(f.maze(k))) == colours.begin() + n)
                colours[size_t(n++)] = f.maze(k);
    }
    std::span<const Colour> all() const { return {colours.data(), size_t(n)}; }
    std::array<Colour, 16> colours{};
    int n = 0;
};
} // namespace

// Everything before the drawing loop: the cursor and colour the last pass saved, the menus and
// caption of the drawing stage, and the accepted drawing pasted back.
void App::drawingpass()
{
    // A 3d-pipe cursor saved off the inner pipe cells moves to the first pipe cell.
    const Square kept = f.save();
    if (f.mazetype == MazeType::Pipe3d && f.cellw > 0 && f.cellh > 0) {
        const int cw = f.cellw, ch = f.cellh;
        int hits = 0;
        int x1 = cw - f.stepx, y1 = ch, x2 = x1 + cw - 1, y2 = y1 + ch - 1;
        for (;;) { // bounded by maxx and maxy
            x1 += 2 * cw;
            x2 += 2 * cw;
            if (x1 >= f.maxx) {
                x1 = cw - f.stepx;
                x2 = x1 + cw - 1;
                y1 += 2 * ch;
                y2 += 2 * ch;
                if (y1 >= f.maxy)
                    break;
            }
            if (kept.x1 == x1 && kept.y1 == y1)
                ++hits;
            if (kept.x2 == x2 && kept.y2 == y2)
                ++hits;
        }
        f.save() = hits < 2 ? Square{cw, ch, 2 * cw - 1, 2 * ch - 1} : kept;
    }

    panelWait();

    Controls& ui = f.ui;
    f.keeppicture = 0;
    for (MenuItem* item :
         {&ui.resetcolors, &ui.savepatterns, &ui.loadpatterns, &ui.quit2, &ui.editpatterns, &ui.rightpattern,
          &ui.downpattern, &ui.uppattern, &ui.resetpatterns, &ui.choosew, &ui.selectcolor, &ui.drawingon,
          &ui.drawingoff, &ui.multdrawing, &ui.sdrawing, &ui.ldrawing, &ui.ndrawing, &ui.newmaze})
        item->setVisible(true);
    for (MenuItem* item : {&ui.backtomaze, &ui.resetpattern, &ui.crpattern, &ui.makeidentical, &ui.exitpattern,
                           &ui.mpdrawing, &ui.backtodrawing, &ui.sandf, &ui.solvemaze})
        item->setVisible(false);
    f.io.close(1);
    f.mazecolor = f.savemazecolor;
    f.mazepart = 0;
    if (const QString caption = drawingCaption(f.mazetype); !caption.isEmpty())
        ui.setCaption(caption);

    f.surface.setPersistent(true);
    if (picturesaved)
        f.pasteSnapshot(QStringLiteral("drawing1.bmp"));
    picturesaved = false;
    f.surface.setPersistent(false);

    if (f.savex2 != f.savex1 && f.savey2 != f.savey1 && f.drawnbefore != 0) {
        f.cell() = f.save();
        f.drawcolor = f.savecolor;
    }
    f.drawnbefore = 1;
    f.last() = f.cell();
    f.drawinit = 1;
    f.drawing.drawpicture();
}

// Free cells on the grid of the current pitch, counted row by row up to limit.
int App::freeCells(int limit)
{
    int n = 0;
    int x = f.cellw, y = f.cellh;
    if (f.stepx < 1 || f.stepy < 1) // no grid to walk
        return n;
    for (;;) { // bounded by maxx and maxy
        if (f.solver.cellisfree(x, y, Solver::Probe::TopLeft) && ++n >= limit)
            return n;
        x += f.stepx;
        if (x > f.maxx) {
            x = f.cellw;
            y += f.stepy;
            if (y > f.maxy)
                return n;
        }
    }
}

// After the drawing loop: grid extent, frame colour, maze-colour collisions and the free-cell
// count. False when the picture goes back to drawing.
bool App::picturechecks()
{
    f.platform.maximize();
    // A pitch below one pixel can only come from a damaged drawing file; the walks need one.
    const int cw = f.cellw, ch = f.cellh, sx = std::max(1, int(f.stepx)), sy = std::max(1, int(f.stepy));
    f.maxx = cw;
    while (f.maxx + sx <= f.surface.width() - sx) // bounded by the surface width
        f.maxx += sx;
    f.maxy = ch;
    while (f.maxy + sy <= f.surface.height() - sy)
        f.maxy += sy;

    f.io.close(1);
    f.io.close(2);
    f.patdir = 0;
    f.prevmode = Mode::Drawing;

    // The frame colour is never a background.
    const Colour frame = f.surface.point(1, 1);
    for (int k = 1; k <= 16; ++k)
        if (f.back(k) == frame) {
            f.palette.makeborder(k);
            break;
        }
    // At least one background.
    bool anyBackground = false;
    for (int k = 1; k <= 16; ++k) {
        CheckBox& box = f.ui.Check(k);
        if (box.value() != 0 && box.caption() != QLatin1String("Maze Color"))
            anyBackground = true;
    }
    if (!anyBackground)
        for (int k = 1; k <= 16; ++k) {
            CheckBox& box = f.ui.Check(k);
            if (box.value() == 0 && box.caption() != QLatin1String("Maze Color") && f.color(k) != frame) {
                f.palette.makebackground(k);
                break;
            }
        }

    // Maze colours that the picture already holds move aside: first those at one point of every
    // grid cell, then any the picture holds elsewhere.
    int px = cw + 1 - sx, py = ch + 1 - sy;
    for (;;) { // bounded by the drawing size
        const Colour p = f.surface.point(px, py);
        if (f.isMaze(p))
            moveAside(f, p);
        px += sx;
        if (px > f.drawwidth) {
            px = cw + 1 - sx;
            py += sy;
        }
        if (py > f.drawheight)
            break;
    }
    moveMazeColoursOffThePicture();

    setbackextra();

    if (f.mode == Mode::LeavingForTitle)
        return false;

    for (MenuItem* item : {&f.ui.drawingon, &f.ui.drawingoff, &f.ui.multdrawing, &f.ui.choosew, &f.ui.selectcolor})
        item->setVisible(false);
    if (f.drawoff == 0) {
        f.surface.setPersistent(false);
        f.surface.cls();
    }
    f.surface.setPersistent(true);

    if (freeCells(3) < 3) {
        f.mode = Mode::Drawing;
        saveCursor();
        f.surface.setPersistent(true);
        return false;
    }

    f.nopipe = 0;
    if (f.ui.create3dpipe.enabled() && f.mazetype != MazeType::Pipe3d) {
        f.stepx = 2 * cw;
        f.stepy = 2 * ch;
        if (freeCells(3) < 3)
            f.nopipe = 1;
        f.stepx = cw;
        f.stepy = ch;
    }
    return true;
}

// The samples miss what lies between them: specks, one-pixel lines on the gaps, strips past the
// last grid row and column, and most of every pipe cell. So every pixel of the picture is looked
// at, and a maze colour found moves aside as a sampled one does.
void App::moveMazeColoursOffThePicture()
{
    Surface& s = f.surface;
    DistinctMazeColours maze(f);
    for (int y = 0; y < s.height(); ++y) { // every row of the picture the mazes grow on
        // A move goes onto another maze colour, which the rows passed lack, or onto a colour the
        // picture lacks; so the row is looked at again from its start and the rows passed stay
        // clean. Bounded: each move takes one of the sixteen maze colours off the picture.
        for (;;) {
            const Colour found = s.firstOf(y, maze.all());
            if (found == -1 || !moveAside(f, found)) // nothing left, or no colour could take it
                break;
            maze = DistinctMazeColours(f);
        }
    }
}

// An accepted picture keeps its start and finish while they still stand on free cells, gets
// its 3d-pipe end points, and becomes the drawing to return to and the base of every new maze.
void App::defaultends()
{
    f.surface.setPersistent(false);
    f.solver.keepdefaults();
    f.solver.placepipefinish();
    f.surface.setPersistent(true);
    f.saveSnapshot(QStringLiteral("drawing1.bmp"));
    f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
    picturesaved = true;
    saveCursor();
}

// The cursor square and the drawing colour the next drawing pass puts back.
void App::saveCursor()
{
    f.save() = f.cell();
    f.savecolor = f.drawcolor;
}

// The 17th background slot: a green beside entry 3 while entry 3 is a background, else a colour
// no pixel has.
void App::setbackextra()
{
    f.backextra = f.color(3) == f.back(3) ? backextraGreen : neverAPixel;
}
