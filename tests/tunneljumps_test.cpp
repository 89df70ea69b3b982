#include "support/mazepainter.h"
#include "support/solvefixture.h"
#include "support/tunnelmaze.h"

#include "form/form.h"

#include <gtest/gtest.h>

namespace {

// Row 1 runs from the left to the right under a vertical path at column 3: cells 0 to 2 on one
// side, 4 to 6 on the other. The tunnel's mouth is cell 2, its landing cell 4.
const QStringList underOnePath = {". . . # . . .", //
                                  "      |", "#-#-# # #-#-#", "      |", ". . . # . . ."};

// The solver's jumps on a painted map, with the head on a cell and the walker where a pass left it.
struct Jumps
{
    explicit Jumps(const QStringList& map, int mazetype = MazeType::Maze3d, bool longTunnels = false) : h(200, 100)
    {
        h.beginPalette();
        f.mazetype = mazetype;
        f.shortunderpass = longTunnels ? 0 : 1;
        f.cellw = 10;
        f.cellh = 10;
        f.stepx = mazetype == MazeType::Pipe3d ? 20 : 10;
        f.stepy = f.stepx;
        f.startcolor = f.app.shiftOff(f.color(14));
        f.endcolor = f.app.shiftOff(f.color(9));
        f.mazecolor = f.maze(1);
        f.markx = -1;
        f.marky = -1;
        f.surface.setPersistent(true);
        paintMap(f.surface, 10, map, {f.color(2), f.maze(1), f.color(15)});
    }
    static int x1(int i) { return 11 + 10 * i; }
    static int centre(int i) { return x1(i) + 4; }
    void head(int i, int j)
    {
        f.cellx1 = x1(i);
        f.celly1 = x1(j);
        f.cellx2 = f.cellx1 + 7;
        f.celly2 = f.celly1 + 7;
        f.last() = Square(f.cell());
    }
    void walker(int x, int y, int dx, int dy)
    {
        f.walkx = x;
        f.walky = y;
        f.movedx = dx;
        f.movedy = dy;
    }
    // The walker on the head's right edge, going down it, as it turns at a wall ahead.
    void onRightEdge() { walker(f.cellx2, f.celly1 + 3, 0, 1); }
    Colour at(int x, int y) const { return f.surface.point(x, y); }

    Harness h;
    Form& f = h.f;
};

TEST(ShortJump, PassesUnderACrossingPath)
{
    Jumps j(underOnePath);
    j.head(2, 1);
    j.onRightEdge();
    j.f.pathlength = 5;
    j.f.underpass.maze3dunderpass();

    EXPECT_EQ(j.f.cellx1, Jumps::x1(4));
    EXPECT_EQ(j.f.celly1, Jumps::x1(1));
    EXPECT_EQ(j.f.underpasscells, 2);
    EXPECT_EQ(j.f.underpasses, 1);
    EXPECT_EQ(j.f.pathlength, 5); // only the underpass option counts the squares passed under
    EXPECT_EQ(j.f.walkx, Jumps::x1(4) + 1);
    EXPECT_EQ(j.f.movedx, 1);
    EXPECT_EQ(j.f.movedy, 0);
    // The next pass draws no segment through the tunnel.
    EXPECT_EQ(j.f.lastx1, j.f.cellx1);
    EXPECT_EQ(j.f.markx, Jumps::x1(2));

    // The trail runs across the mouth square and from the landing's edge to its centre; nothing
    // is drawn on the crossed path.
    const int cy = Jumps::centre(1);
    const Colour trail = j.f.startcolor, white = j.f.maze(1);
    for (int x = Jumps::x1(2); x <= Jumps::x1(2) + 7; ++x)
        EXPECT_EQ(j.at(x, cy), trail) << x;
    for (int x = Jumps::x1(4); x <= Jumps::centre(4); ++x)
        EXPECT_EQ(j.at(x, cy), trail) << x;
    EXPECT_EQ(j.at(Jumps::centre(4) + 1, cy), white);
    EXPECT_EQ(j.at(Jumps::centre(3), cy), white);
}

TEST(ShortJump, NeedsTheWalkerOnTheMouthAndAnOpenAxis)
{
    const struct
    {
        int edgeOffset, underpassstate;
        bool jumps;
    } cases[] = {{0, 0, true}, {-1, 0, false}, {0, 2, false}, {0, 1, true}};
    for (const auto& c : cases) {
        Jumps j(underOnePath);
        j.head(2, 1);
        j.onRightEdge();
        j.f.walkx += c.edgeOffset;
        j.f.underpassstate = c.underpassstate;
        j.f.underpass.maze3dunderpass();
        EXPECT_EQ(j.f.cellx1, Jumps::x1(c.jumps ? 4 : 2)) << c.edgeOffset << " " << c.underpassstate;
        EXPECT_EQ(j.f.underpasses, c.jumps ? 1 : 0);
    }
}

// Through a tunnel and back again: the counts come back to where they were, and the way back
// takes the trail off the tunnel's ends but for the centre of the first square.
TEST(ShortJump, ThereAndBackCountsNothing)
{
    Jumps j(underOnePath);
    j.f.endpointmode = 2;
    j.f.pathlength = 5;
    j.head(2, 1);
    j.onRightEdge();
    j.f.underpass.maze3dunderpass();
    EXPECT_EQ(j.f.pathlength, 7);
    j.walker(j.f.cellx1, j.f.celly1 + 3, 0, 1);
    j.f.underpass.maze3dunderpass();
    EXPECT_EQ(j.f.cellx1, Jumps::x1(2));
    EXPECT_EQ(j.f.underpasses, 0);
    EXPECT_EQ(j.f.pathlength, 5);
    const int cy = Jumps::centre(1);
    EXPECT_EQ(j.at(Jumps::centre(2), cy), j.f.startcolor);
    EXPECT_EQ(j.at(Jumps::centre(2) + 1, cy), j.f.maze(1));
    EXPECT_EQ(j.at(Jumps::x1(4), cy), j.f.maze(1));
}

// A square walled on all four sides between two tunnels: the head stops on it, and leaves it
// only along the same axis, drawing nothing through it and keeping its left square.
TEST(ShortJump, AnIslandKeepsTheAxis)
{
    Jumps j({". . . # . # . .", //
             "      |   |", "#-#-# # # # #-#", "      |   |", ". . . # . # . ."});
    j.head(2, 1);
    j.onRightEdge();
    j.f.underpass.maze3dunderpass();
    EXPECT_EQ(j.f.cellx1, Jumps::x1(4));
    EXPECT_EQ(j.f.underpassstate, 1);
    j.f.lastx1 = 5;
    j.onRightEdge();
    j.f.underpass.maze3dunderpass();
    EXPECT_EQ(j.f.cellx1, Jumps::x1(6));
    EXPECT_EQ(j.f.underpassstate, 0);
    EXPECT_EQ(j.f.lastx1, 5);
    EXPECT_EQ(j.f.underpasses, 2);
    EXPECT_EQ(j.at(Jumps::x1(4) + 7, Jumps::centre(1)), j.f.maze(1));
}

TEST(ShortJump, APlayerWithoutTrailJumpsWithoutDrawing)
{
    Jumps j(underOnePath);
    j.f.playlevel = 1;
    j.f.notrail = 1;
    j.head(2, 1);
    j.f.lastx1 = 5;
    j.onRightEdge();
    j.f.underpass.maze3dunderpass();
    EXPECT_EQ(j.f.cellx1, Jumps::x1(4));
    EXPECT_EQ(j.f.underpasses, 1);
    EXPECT_EQ(j.f.lastx1, 5);
    EXPECT_EQ(pixelsOf(j.f.surface.persistentImage(), j.f.startcolor), 0);
}

// A scan that runs off the surface, or comes up on a square that is no passage, makes no jump:
// the head, the walker, the counts and the picture stay as they were.
TEST(ShortJump, NeverLeavesTheMaze)
{
    const QStringList maps[] = {
        // The square after the path ends another run along the tunnel: one more ending square is
        // needed, and none follows before the edge.
        {". . . # . . . . . . . . . . . . . . .", //
         "      |", "#-#-# #-# . . . . . . . . . . . . . .", "      |", ". . . # . . . . . . . . . . . . . . ."},
        // Free ground walled all round beyond the path.
        {". . . # . . .", //
         "      |", "#-#-# # . . .", "      |", ". . . # . . ."},
    };
    for (const QStringList& map : maps) {
        Jumps j(map);
        j.head(2, 1);
        j.onRightEdge();
        const QImage before = j.f.surface.persistentImage();
        j.f.underpass.maze3dunderpass();
        EXPECT_EQ(j.f.cellx1, Jumps::x1(2));
        EXPECT_EQ(j.f.walkx, Jumps::x1(2) + 7);
        EXPECT_EQ(j.f.movedy, 1);
        EXPECT_EQ(j.f.underpasses, 0);
        EXPECT_EQ(j.f.underpassstate, 0);
        EXPECT_EQ(j.f.surface.persistentImage(), before);
    }
}

// The start is cell 3 of row 1; the caller's walker stands at (x1 + 1, y1), marked by movedx 7.
TEST(Firstnoxy, SetsOffAClosedStartAlongItsTunnels)
{
    const QStringList crossings = {". . # . # . . .", "    |   |"};
    const struct
    {
        const char* name;
        QString row;
        int underpassstate, walkx, walky, movedx, movedy;
    } cases[] = {
        {"OpenStart", "#-#-#-# . . .", 0, 42, 21, 7, 0},
        {"NothingOnTheRight", ". . # # . . .", 2, 42, 21, 1, 0},
        {"BetweenTwoTunnels", "#-# # # # #-#", 1, 41, 22, 0, 1},
        {"LeftScanMeetsFreeGround", ". . # # # #-#", 2, 42, 21, 1, 0},
    };
    for (const auto& c : cases) {
        Jumps j(crossings + QStringList{c.row} + crossings.mid(1) + crossings.mid(0, 1));
        j.f.startx1 = Jumps::x1(3);
        j.f.starty1 = Jumps::x1(1);
        j.f.startx2 = j.f.startx1 + 7;
        j.f.starty2 = j.f.starty1 + 7;
        j.walker(j.f.startx1 + 1, j.f.starty1, 7, 0);
        j.f.underpass.firstnoxy();
        EXPECT_EQ(j.f.underpassstate, c.underpassstate) << c.name;
        EXPECT_EQ(j.f.walkx, c.walkx) << c.name;
        EXPECT_EQ(j.f.walky, c.walky) << c.name;
        EXPECT_EQ(j.f.movedx, c.movedx) << c.name;
        EXPECT_EQ(j.f.movedy, c.movedy) << c.name;
    }
}

// Long underpasses fill the near gap pixel at each end with a side line: the jump looks at the
// far one when the walker runs along the tunnel, and its trail reaches into the gap.
TEST(LongJump, LooksPastTheSideLines)
{
    const QStringList map = {". . . # . . .", //
                             "      |", "#-#-#<#>#-#-#", "      |", ". . . # . . ."};
    {
        Jumps j(map, MazeType::Pipe3d, true);
        j.head(2, 1);
        j.walker(j.f.cellx2, j.f.celly1, 1, 0);
        j.f.underpass.maze3dunderpass(); // the short jump leaves long underpasses alone
        EXPECT_EQ(j.f.cellx1, Jumps::x1(2));
        j.f.underpass.mazethickunderpass();
        EXPECT_EQ(j.f.cellx1, Jumps::x1(4));
        EXPECT_EQ(j.f.underpasscells, 2);
        const int cy = Jumps::centre(1);
        EXPECT_EQ(j.at(Jumps::x1(2) + 8, cy), j.f.startcolor);
        EXPECT_EQ(j.at(Jumps::x1(4) - 1, cy), j.f.startcolor);
    }
    {
        // Going down the right edge the walker reads the near gap pixel: the side line.
        Jumps j(map, MazeType::Pipe3d, true);
        j.head(2, 1);
        j.onRightEdge();
        j.f.underpass.mazethickunderpass();
        EXPECT_EQ(j.f.cellx1, Jumps::x1(2));
    }
    {
        Jumps j(underOnePath);
        j.head(2, 1);
        j.onRightEdge();
        j.f.underpass.mazethickunderpass(); // nor does the long jump act in a 3d-maze
        EXPECT_EQ(j.f.cellx1, Jumps::x1(2));
    }
}

// The across probes of the long jump take the far gap pixel when the walker runs across them, the
// near one when it runs along the tunnel: a side line in the other pixel leaves the head closed.
TEST(LongJump, AcrossProbesFollowTheWalker)
{
    const struct
    {
        const char* name;
        QString above; // the gaps between rows 0 and 1
        QString row;
        bool alongTheTunnel, jumps;
    } cases[] = {
        {"AlongClosed", "      |", "#-#-#<#>#-#-#", true, true},
        {"AlongNearSideLine", "    v |", "#-#-#<#>#-#-#", true, false},
        {"AcrossClosed", "      |", "#-#-# # #-#-#", false, true},
        {"AcrossFarSideLine", "    ^ |", "#-#-# # #-#-#", false, false},
    };
    for (const auto& c : cases) {
        Jumps j({". . . # . . .", c.above, c.row, "      |", ". . . # . . ."}, 1, true);
        j.head(2, 1);
        if (c.alongTheTunnel)
            j.walker(j.f.cellx2, j.f.celly1, 1, 0);
        else
            j.onRightEdge();
        j.f.underpass.mazethickunderpass();
        EXPECT_EQ(j.f.cellx1, Jumps::x1(c.jumps ? 4 : 2)) << c.name;
    }
}

// A long down jump from a square whose only way in is a black passage pixel on its left: that way
// counts only while black is the first maze colour, and without a way in no trail is drawn.
TEST(LongJump, TheDownTestTakesABlackLeftPixelOnlyAsTheFirstMazeColour)
{
    const struct
    {
        const char* name;
        Colour left;
        bool blackFirst, entrance;
    } cases[] = {
        {"White", 0xFFFFFF, false, true},
        {"Black", 0x000000, false, false},
        {"BlackFirst", 0x000000, true, true},
    };
    for (const auto& c : cases) {
        Jumps j({". . . . .", "", ". . # . .", "", "#-#-#-#-#", "", ". . # . .", "    |", ". . # . ."}, 1, true);
        const Colour white = j.f.maze(1);
        j.f.maze(2) = 0x000000;
        if (c.blackFirst) {
            j.f.maze(1) = 0x000000;
            j.f.maze(2) = white;
        }
        j.head(2, 1);
        j.f.surface.fillbox(Jumps::x1(2) - 1, Jumps::x1(1), Jumps::x1(2) - 1, Jumps::x1(1) + 7, c.left);
        j.walker(Jumps::centre(2), j.f.celly2, -1, 0);
        j.f.underpass.mazethickunderpass();
        EXPECT_EQ(j.f.celly1, Jumps::x1(3)) << c.name;
        EXPECT_EQ(j.at(Jumps::centre(2), Jumps::x1(1)) == j.f.startcolor, c.entrance) << c.name;
        EXPECT_EQ(j.f.lasty1 == Jumps::x1(3), c.entrance) << c.name;
    }
}

// A player without trail still leaves the short jump's trail while the finish is being searched
// for; the long jump draws only for a trail the player asked for.
TEST(TunnelTrail, DrawnDuringAFinishSearchOnlyThroughShortTunnels)
{
    const QStringList longMap = {". . . # . . .", "      |", "#-#-#<#>#-#-#", "      |", ". . . # . . ."};
    const struct
    {
        const char* name;
        bool longTunnels;
        int endpointmode, finishfound;
        bool drawn;
    } cases[] = {
        {"ShortSearching", false, 1, 0, true},
        {"ShortFound", false, 1, 1, false},
        {"ShortNoSearch", false, 0, 0, false},
        {"LongSearching", true, 1, 0, false},
    };
    for (const auto& c : cases) {
        Jumps j(c.longTunnels ? longMap : underOnePath, c.longTunnels ? 1 : 2, c.longTunnels);
        j.f.playlevel = 1;
        j.f.notrail = 1;
        j.f.endpointmode = c.endpointmode;
        j.f.finishfound = c.finishfound;
        j.head(2, 1);
        if (c.longTunnels)
            j.walker(j.f.cellx2, j.f.celly1, 1, 0);
        else
            j.onRightEdge();
        j.f.underpass.maze3dunderpass();
        j.f.underpass.mazethickunderpass();
        EXPECT_EQ(j.f.cellx1, Jumps::x1(4)) << c.name;
        EXPECT_EQ(pixelsOf(j.f.surface.persistentImage(), j.f.startcolor) > 0, c.drawn) << c.name;
    }
}

// The solve of a maze whose only way to the finish passes under a path.
struct TunnelSolve : Jumps
{
    TunnelSolve() : Jumps(underOnePath)
    {
        f.startx1 = x1(0);
        f.starty1 = x1(1);
        f.startx2 = f.startx1 + 7;
        f.starty2 = f.starty1 + 7;
        f.finishx1 = x1(6);
        f.finishy1 = x1(1);
        f.finishx2 = f.finishx1 + 7;
        f.finishy2 = f.finishy1 + 7;
        f.colorunderstart = f.maze(1);
        f.colorunderfinish = f.maze(1);
        setUpSolve(f);
        before = f.surface.persistentImage();
    }
    QImage before;
};

TEST(TunnelSolve, TheComputerFollowsTheTrailThroughTheTunnel)
{
    TunnelSolve s;
    QImage after;
    s.h.when([&s] { return s.f.mode == Mode::Solved; }, [&] { after = s.f.surface.persistentImage(); });
    ASSERT_EQ(runDirect(s.h, [&s] { s.f.solver.solvingmaze(); }), LoopEnd::ScriptDone);
    SolvedPicture solved = solvedPicture(s.f, s.before, after);
    solved.tunnels = Tunnels::Short;
    EXPECT_TRUE(trailSolvesMaze(solved));
    EXPECT_EQ(s.f.underpasses, 1);

    // The checker tells a trail through the tunnel from a broken one or one over its walls.
    const QRgb trail = toQRgb(s.f.startcolor);
    const int cy = Jumps::centre(1);
    SolvedPicture broken = solved;
    broken.after.setPixel(Jumps::x1(4), cy, toQRgb(s.f.maze(1)));
    EXPECT_FALSE(trailSolvesMaze(broken));
    SolvedPicture overTheWall = solved;
    for (int x = Jumps::x1(2) + 8; x < Jumps::x1(4); ++x)
        overTheWall.after.setPixel(x, cy, trail);
    EXPECT_FALSE(trailSolvesMaze(overTheWall));
}

TEST(TunnelSolve, AKeyTowardsTheMouthTakesThePlayerThroughTheTunnel)
{
    TunnelSolve s;
    s.f.ui.easymode.setChecked(true);
    s.f.ui.playmodeoff.setChecked(false);
    for (int k = 0; k < 3; ++k)
        s.h.then([&s] { s.h.key(Qt::Key_Right); });
    int landed = 0;
    s.h.then([&] { landed = s.f.cellx1; });
    EXPECT_EQ(runDirect(s.h, [&s] { s.f.solver.solvingmaze(); }), LoopEnd::ScriptDone);
    EXPECT_EQ(landed, Jumps::x1(4));
    EXPECT_EQ(s.f.playlevel, 1);
}

// The start on the landing square of a tunnel: the walker comes back into it only through the
// tunnel, one pixel inside its edge, so it never stands on the start corner again; the search
// ends once the walker has come round to a state it was in before.
TEST(FinishSearch, EndsWhenTheWalkerGoesRoundWithoutMeetingTheStartCorner)
{
    Jumps j(underOnePath);
    j.f.startx1 = Jumps::x1(4);
    j.f.starty1 = Jumps::x1(1);
    j.f.startx2 = j.f.startx1 + 7;
    j.f.starty2 = j.f.starty1 + 7;
    j.f.colorunderstart = j.f.maze(1);
    j.f.endpointmode = 1;
    j.f.finishfound = 0;
    j.f.finish() = Solver::unplaced;
    setUpSolve(j.f);
    ASSERT_EQ(runDirect(
                  j.h, [&j] { j.f.solver.solvingmaze(); }, 200'000),
              LoopEnd::Returned);
    EXPECT_EQ(j.f.mode, Mode::EndPoints);
    EXPECT_EQ(j.f.finishfound, 1);
    // Two squares along either end of the row, the tunnel counting for nothing: the first
    // reached keeps the finish.
    EXPECT_EQ(j.f.finishx1, Jumps::x1(6));
    EXPECT_EQ(j.f.finishy1, Jumps::x1(1));
}

// "(3)-Computer finds most underpasses from start" puts the finish where the path from the start
// passes through the most tunnels.
TEST(FinishSearch, MostUnderpassesFromTheStart)
{
    Harness h(240, 160, 11);
    const TunnelMazeRequest r{MazeType::Maze3d, false, 6, 1, 10, [](Surface& s) {
                                  s.fillbox(0, 0, s.width() - 1, s.height() - 1, 0x00FFFF);
                                  s.fillbox(10, 10, s.width() - 11, s.height() - 11, 0x800000);
                              }};
    requestTunnelMaze(h, r).then([&h] { h.ui.mostunderpasses.trigger(); });
    h.when([&h] { return h.f.mode == Mode::EndPoints && h.f.finishfound == 1; });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.f.endpointmode, 3);

    const MazeGraph maze(h.picture(QStringLiteral("drawing3.bmp")), 10, mazeColours(h.f), Tunnels::Short);
    const int start = maze.cellAt(QPoint(h.f.startx1, h.f.starty1));
    ASSERT_GE(start, 0);
    const auto tunnelsTo = [&](int cell) {
        const std::vector<int> path = maze.path(start, cell);
        int tunnels = 0;
        for (size_t k = 1; k < path.size(); ++k)
            tunnels += maze.joined(path[k - 1], path[k]) ? 0 : 1;
        return path.empty() ? -1 : tunnels;
    };
    int most = 0;
    const std::vector<int> distance = maze.distances(start);
    for (size_t cell = 0; cell < distance.size(); ++cell)
        if (distance[cell] >= 0)
            most = std::max(most, tunnelsTo(int(cell)));
    EXPECT_GE(most, 2);
    EXPECT_EQ(tunnelsTo(maze.cellAt(QPoint(h.f.finishx1, h.f.finishy1))), most);
}

} // namespace
