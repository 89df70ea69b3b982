#include "support/harness.h"

#include "form/form.h"

#include <QFile>
#include <functional>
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
        f.movedx = code == MoveCode::Left ? -5 : code == MoveCode::Right ? 5 : 0;
        f.movedy = code == MoveCode::Up ? -5 : code == MoveCode::Down ? 5 : 0;
        f.backok = backok;
        f.surface.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, f.color(16));
    }
    Colour at(int px, int py) const { return f.surface.point(px, py); }

    Harness h;
    Form& f = h.f;
};

// A 3d-maze square closed on three sides by path cells, and on its fourth by nothing but a path
// cell diagonal to it whose side pixels are outside (yellow) or free: the fourth side closes when
// neither side pixel is in that side's class, path for left, up and down, blocked for right.
TEST(PatternCanvasDeadEnd, DiagonalCellsCloseASideByItsClass)
{
    enum Side
    {
        Left,
        Right,
        Up,
        Down
    };
    const struct
    {
        int ox, oy;         // the neighbour cell on the side
        int dx, dy;         // the diagonal cell
        int ax, ay, bx, by; // its side pixels, from the diagonal cell's corner
    } sides[] = {
        {-1, 0, -1, -1, -1, 0, 4, 0},
        {1, 0, 1, -1, -1, 0, 4, 0},
        {0, -1, -1, -1, 0, -1, 0, 4},
        {0, 1, -1, 1, 0, -1, 0, 4},
    };
    const struct
    {
        const char* name;
        Side side;
        bool outside; // the side pixels' colour: outside, else free
        bool deadEnd;
    } cases[] = {
        {"LeftOutside", Left, true, true}, {"LeftFree", Left, false, true}, {"RightOutside", Right, true, false},
        {"RightFree", Right, false, true}, {"UpOutside", Up, true, true},   {"UpFree", Up, false, true},
        {"DownOutside", Down, true, true}, {"DownFree", Down, false, true},
    };
    for (const auto& c : cases) {
        PatternCanvas p(2);
        const int i = 6, j = 4;
        for (int k = 0; k < 4; ++k)
            if (k != c.side)
                p.path(i + sides[k].ox, j + sides[k].oy, i + sides[k].ox, j + sides[k].oy);
        const auto& s = sides[c.side];
        p.path(i + s.dx, j + s.dy, i + s.dx, j + s.dy);
        const int cx = PatternCanvas::x(i + s.dx), cy = PatternCanvas::x(j + s.dy);
        const Colour side = c.outside ? p.f.color(15) : p.f.color(2);
        p.f.surface.pset(cx + s.ax, cy + s.ay, side);
        p.f.surface.pset(cx + s.bx, cy + s.by, side);
        p.square(i, j, 0, 1); // no move: only the dead-end test acts
        p.f.underpass.makeunderpasses();
        EXPECT_EQ(p.f.backok, c.deadEnd ? -1 : 1) << c.name;
    }
}

// A carving square dives right under the paths of row 4; whether it may depends on the level.
TEST(PatternCanvasMove, UnderpassesByLevel)
{
    const auto vertical = [](PatternCanvas& p, int i) { p.path(i, 2, i, 6); };
    const struct
    {
        const char* name;
        std::function<void(PatternCanvas&)> draw;
        const char* byLevel; // A accepted, R refused, for levels 1 to 6
    } cases[] = {
        {"UnderOnePath", [&](PatternCanvas& p) { vertical(p, 4); }, "AAAAAA"},
        // The path at 4 runs on into a cell at 5 not joined to the path at 6: a side contact, and
        // two path cells in a row.
        {"SideContact",
         [&](PatternCanvas& p) {
             vertical(p, 4);
             p.path(4, 4, 5, 4);
             vertical(p, 6);
         },
         "RRRRAA"},
        // Free cells between the paths at 4, 6 and 8; the one at 7 is closed in, which only a
        // chain passes without asking.
        {"ChainingPassesAClosedInCell",
         [&](PatternCanvas& p) {
             for (const int i : {4, 6, 8})
                 vertical(p, i);
             for (const int j : {3, 5})
                 p.f.surface.fillbox(PatternCanvas::x(7), PatternCanvas::x(j), PatternCanvas::x(7) + 3,
                                     PatternCanvas::x(j) + 3, p.f.color(15));
         },
         "RARARR"},
    };
    for (const auto& c : cases)
        for (int level = 1; level <= 6; ++level) {
            PatternCanvas p(2);
            p.f.difficulty = level;
            c.draw(p);
            p.square(2, 4, 2, 1);
            p.f.underpass.makeunderpasses();
            const bool accepted = c.byLevel[level - 1] == 'A';
            EXPECT_EQ(p.f.upwatch, accepted ? 0 : 1) << c.name << " level " << level;
            EXPECT_EQ(p.f.cellx1 != PatternCanvas::x(2), accepted) << c.name << " level " << level;
        }
}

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
        {"ThreeDCarves", MazeType::Maze3d, 1, -1, 3, 1, true},
        {"PipeCarvesToTheNextCell", MazeType::Pipe3d, 1, -1, 4, 1, true},
        {"ThreeDHopsOntoThePathAhead", MazeType::Maze3d, -1, 3, 3, 0, false},
        {"ThreeDHopsOverASquareOntoAPath", MazeType::Maze3d, -1, 4, 4, 0, false},
        {"PipeHopsToThePathAtTheNextCell", MazeType::Pipe3d, -1, 4, 4, 0, false},
    };
    for (const auto& c : cases) {
        PatternCanvas p(c.mazetype);
        if (c.pathAt >= 0)
            p.path(c.pathAt, 4, c.pathAt, 4);
        p.square(2, 4, MoveCode::Right, c.backok);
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
    PatternCanvas p(MazeType::Maze3d);
    p.path(3, 3, 3, 3); // above the cell ahead, joined to nothing
    p.square(2, 4, MoveCode::Right, 1);
    p.f.underpass.makeunderpasses();
    EXPECT_EQ(p.f.cellx1, PatternCanvas::x(2));
    EXPECT_EQ(p.f.upwatch, 0);
}

// A carving square with free ground one step ahead and a path two steps ahead dives under it:
// recorded once in the pattern file, drawn as a tunnel, and the square ends after the landing.
TEST(PatternCanvasMove, AnUnderpassIsDrawnAndRecorded)
{
    for (const int mazetype : {MazeType::Maze3d, MazeType::Pipe3d}) {
        PatternCanvas p(mazetype);
        const int pathColumn = 4;
        p.path(pathColumn, 2, pathColumn, 6);
        p.square(pathColumn - 2, 4, MoveCode::Right, 1);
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
        PatternCanvas p(MazeType::Maze3d);
        p.path(4, 4, 4, 4); // joined to nothing
        p.square(2, 4, MoveCode::Right, 1);
        p.f.underpass.makeunderpasses();
        EXPECT_EQ(p.f.cellx1, PatternCanvas::x(2));
        EXPECT_EQ(p.f.upwatch, 1);
        EXPECT_EQ(p.f.upwatchcount, 0);
        EXPECT_EQ(p.f.markx, PatternCanvas::x(2));
        EXPECT_EQ(p.f.marky, PatternCanvas::x(4));
    }
    {
        // Beyond the path a stretch of no class reaches the right edge of the surface.
        PatternCanvas p(MazeType::Maze3d);
        p.path(4, 2, 4, 6);
        p.f.surface.fillbox(PatternCanvas::x(5), 15, p.f.surface.width() - 1, 64, p.f.color(1));
        p.square(2, 4, MoveCode::Right, 1);
        p.f.underpass.makeunderpasses();
        EXPECT_EQ(p.f.cellx1, PatternCanvas::x(2));
        EXPECT_EQ(p.f.upwatch, 1);
    }
}

} // namespace
