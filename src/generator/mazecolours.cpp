#include "generator.h"

#include "form/form.h"

namespace {

// The square examined, with the pixels around it. The right and lower neighbour cells are read
// at their outer edge for the head, at their top-left corner for the previous square.
struct Around
{
    Colour S, L, R, U, D, NL, NR, NU, ND;
};

Around around(const Form& f, int x1, int y1, int x2, int y2, bool outerEdge)
{
    const Surface& s = f.surface;
    const int w = f.cellw, h = f.cellh;
    return {s.point(x1, y1),
            s.point(x1 - 1, y1),
            s.point(x2 + 1, y1),
            s.point(x1, y1 - 1),
            s.point(x1, y2 + 1),
            s.point(x1 - w, y1),
            outerEdge ? s.point(x2 + w, y1) : s.point(x1 + w, y1),
            s.point(x1, y1 - h),
            outerEdge ? s.point(x1, y2 + h) : s.point(x1, y1 + h)};
}

// A colour seen just outside the square on two of its sides, and different from the square,
// is the colour around it: a background names the region, a maze colour is taken over when a
// neighbouring cell on another side shows it too. A region found decides over a maze colour.
void choose(Form& f, Colour start, const Around& a)
{
    if (!f.isMaze(start)) {
        f.regioncolor = start;
        f.regionfound = 1;
    } else {
        struct Candidate
        {
            Colour c;
            bool applies;
            Colour n1, n2, n3;
        };
        const Candidate candidates[] = {
            {a.L, a.L != a.S && (a.L == a.R || a.L == a.U || a.L == a.D), a.NR, a.NU, a.ND},
            {a.R, a.R != a.S && (a.R == a.U || a.R == a.D), a.NL, a.NU, a.ND},
            {a.U, a.U != a.S && a.U == a.D, a.NL, a.NR, a.ND},
        };
        for (const Candidate& k : candidates) {
            if (!k.applies)
                continue;
            if (!f.isMaze(k.c)) {
                f.regioncolor = k.c;
                f.regionfound = 1;
            } else if (k.c == k.n1 || k.c == k.n2 || k.c == k.n3) {
                f.mazecolor = k.c;
            }
        }
    }
    if (f.regionfound != 1)
        return;
    // A region colour that is no palette colour leaves the maze colour as it is.
    if (const int k = f.paletteEntry(f.regioncolor); k != 0)
        f.mazecolor = f.maze(k);
}

} // namespace

void Generator::mixcolors()
{
    f.regionfound = 0;
    const Around a = around(f, f.cellx1, f.celly1, f.cellx2, f.celly2, true);
    choose(f, a.S, a);
}

void Generator::mixcolors2()
{
    const Around a = around(f, f.lastx1, f.lasty1, f.lastx2, f.lasty2, false);
    choose(f, f.newcellcolor, a);
}
