#include "support/harness.h"

#include <gtest/gtest.h>

// Found by the test framework through the square's own namespace.
static void PrintTo(const Square& s, std::ostream* os)
{
    *os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

namespace {

constexpr Colour navy = 0x800000;  // entry 2, a background
constexpr Colour grey = 0x808080;  // entry 9, a border
constexpr Colour white = 0xFFFFFF; // every maze colour
constexpr Colour red = 0x0000FF;   // entry 13, a border

// A 200 x 150 picture with the default roles (entries 1 to 8 backgrounds), every maze colour
// white, all navy, on a grid of the given wall size.
class Placement : public ::testing::Test
{
protected:
    Harness h{200, 150};
    Form& f = h.f;

    void SetUp() override
    {
        h.beginPalette();
        h.surface.setPersistent(true);
        h.surface.fillbox(0, 0, 199, 149, navy);
        grid(10, MazeType::Regular);
    }

    void grid(int wall, int mazetype)
    {
        f.mazetype = mazetype;
        f.cellw = wall;
        f.cellh = wall;
        f.stepx = mazetype == MazeType::Pipe3d ? 2 * wall : wall;
        f.stepy = f.stepx;
        f.maxx = int(f.cellw);
        while (f.maxx + f.stepx <= 200 - f.stepx)
            f.maxx += f.stepx;
        f.maxy = int(f.cellh);
        while (f.maxy + f.stepy <= 150 - f.stepy)
            f.maxy += f.stepy;
    }

    Square start() const { return f.start(); }
    Square finish() const { return f.finish(); }
    Square pipestart() const { return f.pipeStart(); }
    Square pipefinish() const { return f.pipeFinish(); }
    void setStart(Square s) { f.start() = s; }
    void setFinish(Square s) { f.finish() = s; }
    // A cell of the grid in the given colour (top-left pixel x, y).
    void paintCell(int x, int y, Colour c) { h.surface.fillbox(x, y, x + f.cellw - 1, y + f.cellh - 1, c); }
};

TEST_F(Placement, DefaultsOnAnAllFreeDrawingByWallSizeAndKind)
{
    struct Case
    {
        int wall, mazetype;
        Square start, finish;
    };
    // The regular finish lies one column left of the last (x 190 for wall 10, 195 for wall 5);
    // the pipe finish in the last pipe column (170), the strip below the grid being off the surface.
    for (const Case& c : {Case{10, MazeType::Regular, {11, 11, 18, 18}, {181, 141, 188, 148}},
                          Case{10, MazeType::Maze3d, {11, 11, 18, 18}, {181, 141, 188, 148}},
                          Case{5, MazeType::Regular, {6, 6, 8, 8}, {191, 146, 193, 148}},
                          Case{10, MazeType::Pipe3d, {11, 11, 18, 18}, {171, 131, 178, 138}},
                          Case{50, MazeType::Regular, {51, 51, 98, 98}, {101, 101, 148, 148}}}) {
        grid(c.wall, c.mazetype);
        setStart({0, 0, -5, -5});
        setFinish({0, 0, -3, -3});
        f.solver.keepdefaults();
        EXPECT_EQ(start(), c.start) << "wall " << c.wall << " kind " << c.mazetype;
        EXPECT_EQ(finish(), c.finish) << "wall " << c.wall << " kind " << c.mazetype;
    }
}

TEST_F(Placement, KeptEndPointsStayOnlyOnWholeFreeCells)
{
    setStart({31, 21, 38, 28});
    setFinish({101, 71, 108, 78});
    f.solver.keepdefaults();
    EXPECT_EQ(start(), (Square{31, 21, 38, 28}));
    EXPECT_EQ(finish(), (Square{101, 71, 108, 78}));

    // One border pixel anywhere in a cell renews that end point.
    h.surface.pset(39, 29, grey);
    h.surface.pset(100, 70, white);
    f.solver.keepdefaults();
    EXPECT_EQ(start(), (Square{11, 11, 18, 18}));
    EXPECT_EQ(finish(), (Square{181, 141, 188, 148}));

    // A start moved one pixel off its cell is renewed too.
    h.surface.fillbox(0, 0, 199, 149, navy);
    setStart({32, 21, 39, 28});
    h.surface.pset(40, 25, red);
    f.solver.keepdefaults();
    EXPECT_EQ(start(), (Square{11, 11, 18, 18}));
}

TEST_F(Placement, FinishOnTheStartCornerIsSearchedAnew)
{
    setStart({51, 51, 58, 58});
    setFinish({51, 51, 58, 58});
    f.solver.keepdefaults();
    EXPECT_EQ(start(), (Square{51, 51, 58, 58}));
    EXPECT_EQ(finish(), (Square{181, 141, 188, 148}));
}

TEST_F(Placement, FreeCellsOnlyInTheLastColumnGiveAStartAndNoFinish)
{
    h.surface.fillbox(0, 0, 199, 149, grey);
    h.surface.fillbox(190, 10, 199, 149, navy);
    setStart({0, 0, -5, -5});
    setFinish({0, 0, -3, -3});
    f.solver.keepdefaults();
    EXPECT_EQ(start(), (Square{191, 11, 198, 18}));
    EXPECT_EQ(finish(), Solver::none);
}

TEST_F(Placement, CellTestsReadTheirProbeFirstAndTheirRegion)
{
    f.cursorcolor = 3;
    struct Case
    {
        const char* what;
        Colour fill; // the whole cell (40, 40)
        Colour spot; // one pixel of it
        int spotx, spoty;
        bool isfree, holdsstart, openwhilemaking, holdsfinish;
    };
    for (const Case& c : {
             Case{"free ground", navy, navy, 47, 47, true, false, true, false},
             Case{"passage", white, white, 47, 47, false, true, true, true},
             Case{"head", 3, 3, 47, 47, false, true, true, true},
             Case{"passage, border in the square's last column", white, grey, 48, 45, false, true, false, true},
             Case{"passage, border in the gap", white, grey, 49, 45, false, true, false, true},
             Case{"passage, free ground in the square", white, navy, 47, 47, false, false, true, false},
             Case{"border", grey, grey, 47, 47, false, false, false, false},
         }) {
        paintCell(40, 40, c.fill);
        h.surface.pset(c.spotx, c.spoty, c.spot);
        Solver& s = f.solver;
        EXPECT_EQ(s.cellisfree(40, 40, Solver::Probe::TopLeft), c.isfree) << c.what;
        EXPECT_EQ(s.cellholdsstart(40, 40, Solver::Probe::TopLeft), c.holdsstart) << c.what;
        EXPECT_EQ(s.cellopenwhilemaking(40, 40, Solver::Probe::TopLeft), c.openwhilemaking) << c.what;
        EXPECT_EQ(s.cellholdsfinish(40, 40, Solver::Probe::TopLeft), c.holdsfinish) << c.what;
    }
    // The probe of the scan from the bottom-right is the square's bottom-right pixel.
    paintCell(40, 40, white);
    h.surface.pset(48, 48, grey);
    EXPECT_TRUE(f.solver.cellholdsfinish(40, 40, Solver::Probe::TopLeft));
    EXPECT_FALSE(f.solver.cellholdsfinish(40, 40, Solver::Probe::BottomRight));
}

TEST_F(Placement, PipeEndPointsLeaveTheGridAsItWas)
{
    f.stepx = 10;
    f.maxx = 190;
    f.maxy = 140;
    f.solver.placepipefinish();
    EXPECT_EQ(pipestart(), (Square{11, 11, 18, 18}));
    EXPECT_EQ(pipefinish(), (Square{171, 131, 178, 138}));
    EXPECT_EQ(int(f.stepx), 10);
    EXPECT_EQ(int(f.stepy), 10);
    EXPECT_EQ(int(f.maxx), 190);
    EXPECT_EQ(int(f.maxy), 140);
    EXPECT_EQ(int(f.hitflag), 1);

    h.surface.fillbox(0, 0, 199, 149, grey);
    f.solver.placepipefinish();
    EXPECT_EQ(pipestart(), Solver::none);
    EXPECT_EQ(pipefinish(), Solver::none);
}

TEST(PipePlacement, FinishCanLandInAFreeStripBelowTheGrid)
{
    // On 200 x 160 the pipe grid's last row is 130 and the strip below reaches 159.
    Harness tall(200, 160);
    Form& t = tall.f;
    t.palette.beginpalette();
    tall.surface.setPersistent(true);
    tall.surface.fillbox(0, 0, 199, 159, navy);
    t.mazetype = MazeType::Pipe3d;
    t.cellw = 10;
    t.cellh = 10;
    t.stepx = 20;
    t.stepy = 20;
    t.maxx = 170;
    t.maxy = 130;
    t.solver.placepipefinish();
    // The first row tested lies one pitch below the last row, in the gap right of the last column.
    EXPECT_EQ((Square{t.pipefinishx1, t.pipefinishy1, t.pipefinishx2, t.pipefinishy2}), (Square{181, 151, 188, 158}));
}

class Settling : public Placement
{
protected:
    void SetUp() override
    {
        Placement::SetUp();
        f.cursorcolor = 3;
        // A corridor of passage along the row 50 from the cell 20 to the cell 110.
        h.surface.fillbox(21, 51, 118, 58, white);
        f.creator = 1;
        f.genx1 = 21, f.geny1 = 51, f.genx2 = 28, f.geny2 = 58;
        f.deadx1 = 111, f.deady1 = 51, f.deadx2 = 118, f.deady2 = 58;
        f.cellx1 = 61, f.celly1 = 51, f.cellx2 = 68, f.celly2 = 58;
    }
};

TEST_F(Settling, EndPointsOnTheMazeStay)
{
    setStart({31, 51, 38, 58});
    setFinish({81, 51, 88, 58});
    f.solver.settleends();
    EXPECT_EQ(start(), (Square{31, 51, 38, 58}));
    EXPECT_EQ(finish(), (Square{81, 51, 88, 58}));
}

TEST_F(Settling, RegularMazeFallsBackToDeadEndHeadOrScan)
{
    setStart({11, 11, 18, 18});
    setFinish({181, 141, 188, 148});
    f.solver.settleends();
    EXPECT_EQ(finish(), (Square{111, 51, 118, 58})) << "the computer's last dead end";
    EXPECT_EQ(start(), (Square{21, 51, 28, 58})) << "the generation start";

    setFinish({181, 141, 188, 148});
    f.creator = -1;
    f.solver.settleends();
    EXPECT_EQ(finish(), (Square{61, 51, 68, 58})) << "the user's head";

    // The head on the start sends the finish to the dead end; a dead end on the start sends it
    // to the scan, which passes over the start's own cell.
    setFinish({181, 141, 188, 148});
    f.cellx1 = 21;
    f.celly1 = 51;
    f.deadx1 = 21, f.deady1 = 51, f.deadx2 = 28, f.deady2 = 58;
    f.solver.settleends();
    EXPECT_EQ(finish(), (Square{111, 51, 118, 58})) << "the scan from the bottom-right";

    // With the start holding the only passage cell, no finish is left.
    h.surface.fillbox(0, 0, 199, 149, navy);
    paintCell(20, 50, white);
    setFinish({181, 141, 188, 148});
    f.solver.settleends();
    EXPECT_EQ(finish(), Solver::none);
}

TEST_F(Settling, ThreeDMazeEndPointsMoveToTheFirstNeighbourOnTheMaze)
{
    f.mazetype = MazeType::Maze3d;
    // The finish's corner one cell below the corridor: up-right is tried before up.
    setFinish({51, 61, 58, 68});
    // The start's corner one cell above: down-left is tried before down.
    setStart({51, 41, 58, 48});
    f.solver.settleends();
    EXPECT_EQ(finish(), (Square{61, 51, 68, 58}));
    EXPECT_EQ(start(), (Square{41, 51, 48, 58}));

    // Far off the maze: the corner is left at the up (finish) or down (start) neighbour, and the
    // fall-backs take over.
    setFinish({151, 111, 158, 118});
    setStart({151, 11, 158, 18});
    f.solver.settleends();
    EXPECT_EQ(finish(), (Square{111, 51, 118, 58}));
    EXPECT_EQ(start(), (Square{21, 51, 28, 58}));
}

} // namespace
