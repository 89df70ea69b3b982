#include "drawing.h"

#include "form/form.h"

#include <algorithm>

namespace {

// The grid point near the middle of ncells grid lines. A grid of one to four lines has no
// such point inside it by the middle rule, so the first line stands in.
int middleLine(int ncells, int first, int pitch)
{
    return std::max((ncells - 1) / 2 * pitch - first, first);
}

} // namespace

// The grid is measured again when the surface changed size or the square was placed; true
// when the loop returns after the column scan's event pass.
bool Drawing::rescan()
{
    if (f.surface.width() != f.drawwidth || f.nostroke == 1) {
        if (rescancolumns())
            return true;
    }
    if (f.surface.height() != f.drawheight || f.nostroke == 1)
        rescanrows();
    f.drawwidth = f.surface.width();
    f.drawheight = f.surface.height();
    if (f.mazetype == MazeType::Pipe3d) {
        f.stepx = 2 * f.cellw;
        f.stepy = 2 * f.cellh;
    }
    return false;
}

// The mirror square is the cursor square reflected about the middle of the grid. For a cursor
// on a grid column this is the column counted from the right; a cursor off the grid (moved by
// its own width) is reflected the same way.
bool Drawing::rescancolumns()
{
    const int cw = f.cellw, pitch = std::max(1, int(f.stepx));
    f.maxx = cw;
    f.ncols = 1;
    if (eventpass())
        return true;
    while (f.maxx + pitch <= f.surface.width() - pitch) { // bounded by the surface width
        ++f.ncols;
        f.maxx += pitch;
    }
    const int pipe = f.mazetype == MazeType::Pipe3d ? pitch : 0;
    f.mirrorx1 = f.maxx + 2 * cw - pitch - 1 - f.cellx1 - f.spanx + pipe;
    f.mirrorx2 = f.mirrorx1 + f.spanx;
    f.gridcx = middleLine(f.ncols, cw, pitch);
    return false;
}

// Rows as columns, except that the drawing stage keeps one pitch more in maxy for the kinds
// other than the 3d-pipe maze, and the row reflection is one pitch lower for a wall size of 5
// and for a 3d-pipe maze.
void Drawing::rescanrows()
{
    const int ch = f.cellh, pitch = std::max(1, int(f.stepy));
    f.maxy = ch;
    f.nrows = 1;
    while (f.maxy + pitch <= f.surface.height() - pitch) { // bounded by the surface height
        ++f.nrows;
        f.maxy += pitch;
    }
    const int lastrow = f.maxy;
    if (f.mazetype != MazeType::Pipe3d)
        f.maxy += pitch;
    const int lower = (ch == 5 ? pitch : 0) + (f.mazetype == MazeType::Pipe3d ? pitch : 0);
    f.mirrory1 = lastrow + 2 * ch - pitch - 1 - f.celly1 - f.spany + lower;
    f.mirrory2 = f.mirrory1 + f.spany;
    f.gridcy = middleLine(f.nrows, ch, pitch);
}

void Drawing::outline()
{
    f.surface.box(f.cellx1, f.celly1, f.cellx2, f.celly2, f.color(13));
}

// Two boxes from the old square to the new one cover both and the band swept between them;
// each mirror square gets its own pair.
void Drawing::stroke(Colour lastcolor)
{
    const int x1 = f.cellx1, y1 = f.celly1, x2 = f.cellx2, y2 = f.celly2;
    const int lx1 = f.lastx1, ly1 = f.lasty1, lx2 = f.lastx2, ly2 = f.lasty2;
    const Colour c = f.drawcolor;
    const bool moved = x1 != lx1 || y1 != ly1 || x2 != lx2 || y2 != ly2 || c != lastcolor;
    if (moved && (c == lastcolor || f.drawinit != 1)) {
        Surface& s = f.surface;
        const int mx1 = f.mirrorx1, my1 = f.mirrory1, mx2 = f.mirrorx2, my2 = f.mirrory2;
        const int lmx1 = f.lastmirrorx1, lmy1 = f.lastmirrory1, lmx2 = f.lastmirrorx2, lmy2 = f.lastmirrory2;
        const int symmetry = f.symmetry;
        s.fillbox(lx1, ly1, x2, y2, c);
        s.fillbox(lx2, ly2, x1, y1, c);
        if (symmetry == 1 || symmetry == 3) {
            s.fillbox(lmx1, ly1, mx2, y2, c);
            s.fillbox(lmx2, ly2, mx1, y1, c);
        }
        if (symmetry > 1) {
            s.fillbox(lx1, lmy1, x2, my2, c);
            s.fillbox(lx2, lmy2, x1, my1, c);
        }
        if (symmetry == 3) {
            s.fillbox(lmx1, lmy1, mx2, my2, c);
            s.fillbox(lmx2, lmy2, mx1, my1, c);
        }
    }
    f.drawinit = 0;
}

// With the pen up every change of the square wipes the temporary stroke and the old outline;
// with the pen down a change of the left edge alone needs no wipe, the stroke has covered it.
void Drawing::endofturn(Colour& lastcolor)
{
    f.nostroke = 0;
    f.surface.setPersistent(false);
    if ((f.drawoff == 1 && f.cellx1 != f.lastx1) || f.celly1 != f.lasty1 || f.cellx2 != f.lastx2 ||
        f.celly2 != f.lasty2)
        f.surface.cls();
    lastcolor = f.drawcolor;
    f.last() = Square(f.cell());
    f.lastMirror() = Square(f.mirror());
}
