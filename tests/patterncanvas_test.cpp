#include "support/harness.h"

#include "form/form.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The pattern editor's canvas at wall size 5: yellow (color15) around a navy (color2) pattern
// area, white (color16) paths. Cell (i, j) has its square from (20 + 5i, 20 + 5j), 4 pixels
// wide, with a one-pixel wall to the next cell.
struct PatternCanvas
{
    explicit PatternCanvas(int mazetype, int width = 120) : h(width, 80)
    {
        h.beginPalette();
        f.mazetype = mazetype;
        f.cellw = 5;
        f.cellh = 5;
        f.difficulty = 4;
        f.surface.setPersistent(true);
        f.surface.fillbox(0, 0, f.surface.width() - 1, f.surface.height() - 1, f.color(15));
        f.surface.fillbox(15, 15, f.surface.width() - 16, 64, f.color(2));
    }
    static int x(int i) { return 20 + 5 * i; }
    // Path cells from (i1, j1) to (i2, j2), joined into one run.
    void path(int i1, int j1, int i2, int j2) { f.surface.fillbox(x(i1), x(j1), x(i2) + 3, x(j2) + 3, f.color(16)); }
    // The square on cell (i, j) about to move by the code, carving (1) or wandering (-1).
    void square(int i, int j, int code, int backok)
    {
        f.cellx1 = x(i);
        f.celly1 = x(j);
        f.cellx2 = f.cellx1 + 3;
        f.celly2 = f.celly1 + 3;
        f.last() = Square(f.cell());
        f.movecode = code;
        f.movedx = code == 1 ? -5 : code == 2 ? 5 : 0;
        f.movedy = code == 3 ? -5 : code == 4 ? 5 : 0;
        f.backok = backok;
        f.surface.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, f.color(16));
    }
    Colour at(int px, int py) const { return f.surface.point(px, py); }

    Harness h;
    Form& f = h.f;
};

TEST(PatternCanvasMove, PlainMovesAndHops)
{
    const struct
    {
        const char* name;
        int mazetype, backok;
        int pathAt; // a path cell on row 4 at this column, or -1
        int endsAt, rndcount;
        bool joined;
    } cases[] = {
        {"ThreeDCarves", 2, 1, -1, 3, 1, true},
        {"PipeCarvesToTheNextCell", 1, 1, -1, 4, 1, true},
        {"ThreeDHopsOntoThePathAhead", 2, -1, 3, 3, 0, false},
        {"ThreeDHopsOverASquareOntoAPath", 2, -1, 4, 4, 0, false},
        {"PipeHopsToThePathAtTheNextCell", 1, -1, 4, 4, 0, false},
    };
    for (const auto& c : cases) {
        PatternCanvas p(c.mazetype);
        if (c.pathAt >= 0)
            p.path(c.pathAt, 4, c.pathAt, 4);
        p.square(2, 4, 2, c.backok);
        p.f.underpass.makeunderpasses();
        EXPECT_EQ(p.f.cellx1, PatternCanvas::x(c.endsAt)) << c.name;
        EXPECT_EQ(p.f.celly1, PatternCanvas::x(4)) << c.name;
        EXPECT_EQ(p.f.rndcount, c.rndcount) << c.name;
        // A plain move joins the new square to the one it left; a hop draws nothing.
        EXPECT_EQ(p.at(PatternCanvas::x(3) - 1, PatternCanvas::x(4)) == p.f.color(16), c.joined) << c.name;
        EXPECT_EQ(p.f.lastx1, PatternCanvas::x(2)) << c.name;
    }
}

TEST(PatternCanvasMove, NoPlainMoveAlongsideALoosePath)
{
    PatternCanvas p(2);
    p.path(3, 3, 3, 3); // above the cell ahead, joined to nothing
    p.square(2, 4, 2, 1);
    p.f.underpass.makeunderpasses();
    EXPECT_EQ(p.f.cellx1, PatternCanvas::x(2));
    EXPECT_EQ(p.f.upwatch, 0);
}

// A carving square with free ground one step ahead and a path two steps ahead dives under it:
// recorded once in the pattern file, drawn as a tunnel, and the square ends after the landing.
TEST(PatternCanvasMove, AnUnderpassIsDrawnAndRecorded)
{
    for (const int mazetype : {2, 1}) {
        PatternCanvas p(mazetype);
        const int pathColumn = 4;
        p.path(pathColumn, 2, pathColumn, 6);
        p.square(pathColumn - 2, 4, 2, 1);
        ASSERT_TRUE(p.f.io.openOutput(1, QStringLiteral("3dRight.pt")));
        p.f.patlive = 1;
        p.f.underpass.makeunderpasses();
        p.f.io.close(1);
        const int x1 = PatternCanvas::x(pathColumn), y = PatternCanvas::x(4);
        EXPECT_EQ(p.f.cellx1, PatternCanvas::x(pathColumn + 2)) << mazetype;
        EXPECT_EQ(p.f.lastx1, p.f.cellx1) << mazetype;
        EXPECT_EQ(p.f.rndcount, 1) << mazetype;
        EXPECT_EQ(p.h.contents(QStringLiteral("3dRight.pt")).trimmed(), QByteArray("2")) << mazetype;
        // The crossed path stays whole, its walls along the dive unpainted.
        EXPECT_EQ(p.at(x1 - 1, y), p.f.color(2)) << mazetype;
        EXPECT_EQ(p.at(x1 + 4, y), p.f.color(2)) << mazetype;
        EXPECT_EQ(p.at(x1 - 5, y), p.f.color(16)) << mazetype;
        EXPECT_EQ(p.at(x1 + 5, y), p.f.color(16)) << mazetype;
        EXPECT_EQ(p.at(x1 + 9, y), p.f.color(16)) << mazetype;
    }
}

// A refused underpass leaves the square where it is and starts the watch; so does a scan that
// runs off the surface, which counts as outside.
TEST(PatternCanvasMove, ARefusedUnderpassStartsTheWatch)
{
    {
        PatternCanvas p(2);
        p.path(4, 4, 4, 4); // joined to nothing
        p.square(2, 4, 2, 1);
        p.f.underpass.makeunderpasses();
        EXPECT_EQ(p.f.cellx1, PatternCanvas::x(2));
        EXPECT_EQ(p.f.upwatch, 1);
        EXPECT_EQ(p.f.upwatchcount, 0);
        EXPECT_EQ(p.f.markx, PatternCanvas::x(2));
        EXPECT_EQ(p.f.marky, PatternCanvas::x(4));
    }
    {
        // Beyond the path a stretch of no class reaches the right edge of the surface.
        PatternCanvas p(2);
        p.path(4, 2, 4, 6);
        p.f.surface.fillbox(PatternCanvas::x(5), 15, p.f.surface.width() - 1, 64, p.f.color(1));
        p.square(2, 4, 2, 1);
        p.f.underpass.makeunderpasses();
        EXPECT_EQ(p.f.cellx1, PatternCanvas::x(2));
        EXPECT_EQ(p.f.upwatch, 1);
    }
}

} // namespace
