#include "support/harness.h"
#include "support/mazepainter.h"

#include "form/form.h"

#include <gtest/gtest.h>

namespace {

// The underpass rules on a small painted map, with a head on a cell of it facing a move.
struct Rules
{
    explicit Rules(int mazetype) : h(200, 120)
    {
        h.beginPalette();
        f.mazetype = mazetype;
        f.cellw = 10;
        f.cellh = 10;
        f.stepx = mazetype == MazeType::Pipe3d ? 20 : 10;
        f.stepy = f.stepx;
        f.imported = 1;
        f.shortunderpass = 1;
        f.underpassok = 1;
        f.sidecontacts = 0;
    }
    void paint(const QStringList& map)
    {
        f.surface.setPersistent(true);
        paintMap(f.surface, 10, map, {f.color(2), f.maze(1), f.color(15)});
    }
    static int x1(int i) { return 11 + 10 * i; }
    // The head on cell (i, j), moving by the code.
    void head(int i, int j, int code)
    {
        f.cellx1 = x1(i);
        f.celly1 = x1(j);
        f.cellx2 = f.cellx1 + 7;
        f.celly2 = f.celly1 + 7;
        f.movecode = code;
        f.movedx = code == MoveCode::Left ? -10 : code == MoveCode::Right ? 10 : 0;
        f.movedy = code == MoveCode::Up ? -10 : code == MoveCode::Down ? 10 : 0;
        f.edgex = f.movedx > 0 ? int(f.cellx2) : int(f.cellx1);
        f.edgey = f.movedy > 0 ? int(f.celly2) : int(f.celly1);
    }
    // The scan square k steps ahead of the head, with its leading edge.
    void scanAhead(int k)
    {
        f.scanx1 = f.cellx1 + k * f.movedx;
        f.scany1 = f.celly1 + k * f.movedy;
        f.scanx2 = f.scanx1 + 7;
        f.scany2 = f.scany1 + 7;
        f.scanedgex = f.movedx > 0 ? int(f.scanx2) : int(f.scanx1);
        f.scanedgey = f.movedy > 0 ? int(f.scany2) : int(f.scany1);
    }

    Harness h;
    Form& f = h.f;
};

// A head carving right on row 1 faces the paths of the map; the tunnel is tried at each level.
struct ScanCase
{
    const char* name;
    QStringList map;
    const char* byLevel; // A accepted, R refused, for levels 1 to 6
    int landing;         // the landing column when accepted
};

void PrintTo(const ScanCase& c, std::ostream* os)
{
    *os << c.name;
}

class FindUnderpasses : public testing::TestWithParam<ScanCase>
{
};

TEST_P(FindUnderpasses, AcceptsOrRefusesByLevel)
{
    const ScanCase& c = GetParam();
    for (int level = 1; level <= 6; ++level) {
        Rules r(MazeType::Maze3d);
        r.paint(c.map);
        r.head(0, 1, MoveCode::Right);
        r.scanAhead(2);
        r.f.difficulty = level;
        // Fields the scan borrows come back as they were, an empty one still empty.
        r.f.colorunderstartnew = 0x123456;
        r.f.colorunderfinishnew = 7;
        r.f.colorunderstart = -3;
        r.f.colorunderfinish.clear();
        r.f.pathminusx = 99;
        r.f.underpass.findunderpasses();
        const bool accepted = c.byLevel[level - 1] == 'A';
        EXPECT_EQ(r.f.underpassok, accepted ? 1 : 0) << "level " << level;
        if (accepted) {
            EXPECT_EQ(r.f.scanx1, Rules::x1(c.landing)) << "level " << level;
        }
        EXPECT_EQ(r.f.colorunderstartnew, 0x123456);
        EXPECT_EQ(r.f.colorunderfinishnew, 7);
        EXPECT_EQ(r.f.colorunderstart, -3);
        EXPECT_TRUE(r.f.colorunderfinish.isEmpty());
        EXPECT_EQ(r.f.pathminusx, 99);
    }
}

const ScanCase scanCases[] = {
    {"UnderOnePath",
     {". . # . . . .", //
      "    |", "#-. # . . . .", "    |", ". . # . . . ."},
     "AAAAAA",
     3},
    {"PathJoinedToNothing",
     {". . . . . . .", //
      "", "#-. # . . . .", "", ". . . . . . ."},
     "RRRRRR",
     0},
    {"LandingClosedIn",
     {". . # X . . .", //
      "    |", "#-. # . X . .", "    |", ". . # X . . ."},
     "RRRRRR",
     0},
    {"TwoPathsSideBySide",
     {". . # # . . . .", //
      "    | |", "#-. # # . . . .", "    | |", ". . # # . . . ."},
     "RRAAAA",
     4},
    {"OneFreeSquareBetweenTwo",
     {". . # . # . . . .", //
      "    |   |", "#-. # . # . . . .", "    |   |", ". . # . # . . . ."},
     "RARARA",
     5},
    // The second square runs on from the first and stops short of the third: a side contact.
    {"SideContact",
     {". . # . # . . . .", //
      "    |   |", "#-. #-# # . . . .", "    |   |", ". . # . # . . . ."},
     "RRRRAA",
     5},
    {"BorderAfterThePath",
     {". . # . . . .", //
      "    |", "#-. # X . . .", "    |", ". . # . . . ."},
     "RRRRRR",
     0},
    {"TwoFreeSquaresThenAnotherPath",
     {". . # . . # . . . .", //
      "    |     |", "#-. # . . # . . . .", "    |     |", ". . # . . # . . . ."},
     "AAAAAA",
     6},
    // The square after the second path is closed in; a chain reaches the third path without
    // asking, the next cycle of level 6 refuses it.
    {"ChainingPassesAClosedInSquare",
     {". . # . # X # . . .", //
      "    |   |   |", "#-. # . # . # . . .", "    |   |   |", ". . # . # X # . . ."},
     "RARARR",
     7},
};

INSTANTIATE_TEST_SUITE_P(Maps, FindUnderpasses, testing::ValuesIn(scanCases),
                         [](const testing::TestParamInfo<ScanCase>& p) { return std::string(p.param.name); });

// Long underpasses count each side contact twice, and look past the side lines: a square joined
// across only by its neighbour's side line is no crossing.
TEST(FindUnderpasses, LongUnderpassesLookPastTheSideLines)
{
    Rules r(MazeType::Pipe3d);
    r.f.shortunderpass = 0;
    r.f.difficulty = 6;
    r.paint({". . # . # . . . .", "    |   |", "#-. #-# # . . . .", "    |   |", ". . # . # . . . ."});
    r.head(0, 1, MoveCode::Right);
    r.scanAhead(2);
    r.f.underpass.findunderpasses();
    EXPECT_EQ(r.f.underpassok, 1);
    EXPECT_EQ(r.f.sidecontacts, 2);

    // Square 4 of row 1 has a side line in only one pixel of each gap, its own or its
    // neighbour's: it is joined to neither, so the square after it must be passage.
    for (const char* gaps : {"v^", "^v"}) {
        Rules lines(1);
        lines.f.shortunderpass = 0;
        lines.f.difficulty = 6;
        lines.paint({". . # . # . . . .", QStringLiteral("    |   ") + QChar::fromLatin1(gaps[0]), "#-. # # # . . . .",
                     QStringLiteral("    |   ") + QChar::fromLatin1(gaps[1]), ". . # . # . . . ."});
        lines.head(0, 1, MoveCode::Right);
        lines.scanAhead(2);
        lines.f.underpass.findunderpasses();
        EXPECT_EQ(lines.f.underpassok, 0) << gaps;
    }
}

TEST(Nocrosses, RefusesALandingBesideALoosePassage)
{
    struct Case
    {
        QStringList map;
        int expected;
    } cases[] = {
        {{". . .", "", "#-. .", "", ". . ."}, 1},
        {{". # .", "", "#-. .", "", ". . ."}, 0}, // loose above the square ahead
        {{". . .", "", "#-. .", "", ". # ."}, 0}, // and below it
        {{"#-#-#", "", "#-. .", "", ". . ."}, 1}, // joined along the move
        {{". # .", "", "# # .", "", ". . ."}, 1}, // the square ahead is passage: nothing is judged
    };
    for (const Case& c : cases) {
        Rules r(MazeType::Maze3d);
        r.paint(c.map);
        r.head(0, 1, MoveCode::Right);
        r.scanAhead(0);
        r.f.underpass.nocrosses();
        EXPECT_EQ(r.f.underpassok, c.expected) << c.map.join('/').toStdString();
    }
}

TEST(Declaremmb, FlagsAMoveAlongsideAPassage)
{
    struct Case
    {
        QStringList map;
        int mazetype, backok, expected;
    } cases[] = {
        {{". . # .", "", ". # . .", "", ". . . ."}, MazeType::Maze3d, 1, 1},  // loose passage above the square ahead
        {{". . # .", "", ". # . .", "", ". . . ."}, MazeType::Pipe3d, 1, 0},  // pipes never
        {{". # . .", "", ". # . .", "", ". . . ."}, MazeType::Maze3d, 1, 0},  // above the head: only for a wanderer
        {{". # . .", "", ". # . .", "", ". . . ."}, MazeType::Maze3d, -1, 1}, //
        {{". # . .", "", "#-# . .", "", ". . . ."}, MazeType::Maze3d, -1, 0}, // the head joined along the move
        {{". . . .", "", ". # . .", "", ". . . ."}, MazeType::Maze3d, -1, 0},
    };
    for (const Case& c : cases) {
        Rules r(c.mazetype);
        r.paint(c.map);
        r.head(1, 1, MoveCode::Right);
        r.f.backok = c.backok;
        r.f.alongside = 7;
        r.f.underpass.declaremmb();
        EXPECT_EQ(r.f.alongside, c.expected) << c.map.join('/').toStdString();
    }
}

} // namespace
