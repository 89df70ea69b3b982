/*
 * Tests the regular and tunnel maze checkers against pictures built by hand. The regular cases
 * paint a 4 x 3 grid of squares and gaps with QPainter onto a navy block in a grey frame. They
 * start from a snake that joins every cell as a tree, and each fault case spoils one copy of it.
 * The tunnel cases draw text maps with paintMap and compare each with the same map turned into
 * free ground. Each check gets the untouched picture as its base and the painted one as the maze,
 * and a failing expectation prints the report's description.
 */
#include "mazechecker.h"
#include "mazepainter.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr Colour navy = 0x800000, grey = 0x808080, white = 0xFFFFFF, red = 0x0000FF;
constexpr int wall = 10;

// Navy is the ground the regular pictures are painted on and white their passage colour; the
// tunnel maps below paint with the same pair.
const MazeColours colours{{navy}, {white}};

QImage blank(Colour c)
{
    // The 40 x 30 block at (10, 10) holds exactly four columns and three rows of 10-pixel cells.
    // The grey around it must stay as it is, which PaintedOverBorder tests.
    QImage image(60, 50, QImage::Format_RGB32);
    image.fill(toQRgb(grey));
    QPainter(&image).fillRect(QRect(10, 10, 40, 30), QColor::fromRgb(toQRgb(c)));
    return image;
}

void fill(QImage& image, int x1, int y1, int x2, int y2, Colour c)
{
    // A QRect built from two points includes both corners, so fill(image, 11, 11, 18, 18, c)
    // paints an 8 x 8 square.
    QPainter(&image).fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), QColor::fromRgb(toQRgb(c)));
}

// Cell (i, j) of the 4 x 3 grid on the navy block has its square at (11 + 10i, 11 + 10j).
void cell(QImage& image, int i, int j, Colour c = white)
{
    fill(image, 11 + wall * i, 11 + wall * j, 18 + wall * i, 18 + wall * j, c);
}
void across(QImage& image, int i, int j, Colour c = white)
{
    // The two-pixel gap right of cell (i, j), x from 19 + 10i to 20 + 10i over the square's
    // height; painting it joins the cell to (i + 1, j).
    fill(image, 19 + wall * i, 11 + wall * j, 20 + wall * i, 18 + wall * j, c);
}
void down(QImage& image, int i, int j, Colour c = white)
{
    // The two-pixel gap below cell (i, j), y from 19 + 10j to 20 + 10j over the square's width,
    // joining it to (i, j + 1).
    fill(image, 11 + wall * i, 19 + wall * j, 18 + wall * i, 20 + wall * j, c);
}

// A snake through all twelve cells: a tree.
QImage snake()
{
    QImage image = blank(navy);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            cell(image, i, j);
            if (i < 3)
                across(image, i, j);
        }
    // Row 0 meets row 1 at its right end and row 1 meets row 2 at its left end, so the twelve
    // cells form one path with 9 + 2 = 11 corridors.
    down(image, 3, 0);
    down(image, 0, 1);
    return image;
}

TEST(MazeChecker, AcceptsATreeOverEveryCell)
{
    // The blank navy block is the base, so every white pixel of the snake is new paint on it.
    const MazeReport report = checkRegularMaze(blank(navy), snake(), wall, colours);
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    EXPECT_EQ(report.cells, 12);
    EXPECT_EQ(report.corridors, 11);
    EXPECT_EQ(report.trees, 1);
    EXPECT_EQ(report.regions, 1);
}

struct Fault
{
    const char* name;
    std::function<void(QImage&)> spoil;
    const char* expected;
};

// Lets gtest print a case by its name instead of its bytes when it reports a failure.
void PrintTo(const Fault& c, std::ostream* os)
{
    *os << c.name;
}

class MazeCheckerFaults : public ::testing::TestWithParam<Fault>
{
};

TEST_P(MazeCheckerFaults, AreFound)
{
    QImage maze = snake();
    GetParam().spoil(maze);
    const MazeReport report = checkRegularMaze(blank(navy), maze, wall, colours);
    EXPECT_FALSE(report.ok());
    // The faults are joined into one string, so a case passes when any fault message contains the
    // expected words.
    EXPECT_TRUE(report.faults.join(QLatin1Char('\n')).contains(QLatin1String(GetParam().expected)))
        << report.describe().toStdString();
}

// Each case spoils one copy of the snake. Loop adds a twelfth corridor between rows 0 and 1, and
// FreeCellLeft repaints the last cell and its corridor navy. TwoMazes cuts row 2 after its second
// cell, so the last two cells stand apart. CornerPainted fills the point where four gaps meet, and
// HalfASquare turns the left half of cell (0, 0) navy.
const Fault faults[] = {
    {"Loop", [](QImage& m) { down(m, 1, 0); }, "loop"},
    {"FreeCellLeft",
     [](QImage& m) {
         cell(m, 3, 2, navy);
         across(m, 2, 2, navy);
     },
     "free cell left"},
    {"TwoMazes", [](QImage& m) { across(m, 1, 2, navy); }, "split"},
    {"NotPassageColour", [](QImage& m) { cell(m, 2, 1, red); }, "no passage"},
    {"PaintedOverBorder", [](QImage& m) { fill(m, 0, 0, 1, 1, white); }, "not background"},
    {"CornerPainted", [](QImage& m) { fill(m, 19, 19, 20, 20, white); }, "corner"},
    {"HalfASquare", [](QImage& m) { fill(m, 11, 11, 14, 18, navy); }, "partly"},
    {"NoPassage", [](QImage& m) { m = blank(navy); }, "no passage at all"},
};

// The name generator makes each case run as Spoilt/MazeCheckerFaults.AreFound/ followed by the
// case's name.
INSTANTIATE_TEST_SUITE_P(Spoilt, MazeCheckerFaults, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<Fault>& p) { return std::string(p.param.name); });

TEST(MazeChecker, CountsATreePerRegion)
{
    // A grey line splits the block into two regions, each with a maze of its own.
    QImage base = blank(navy);
    // x from 30 to 39 covers the whole of column 2 (squares at 31 to 38) and the gaps on both
    // sides of it. That leaves columns 0 and 1 on the left and column 3 on the right.
    fill(base, 30, 10, 39, 39, grey);
    // The maze starts as a copy of the split base, so the grey line is no change between the two
    // pictures.
    QImage maze = base;
    for (int j = 0; j < 3; ++j) {
        cell(maze, 0, j);
        cell(maze, 3, j);
        across(maze, 0, j);
        cell(maze, 1, j);
    }
    // The left part has six cells joined by three corridors across and two down, and the right
    // part has three cells joined by two downs, so each half is a tree of its own.
    down(maze, 0, 0);
    down(maze, 0, 1);
    down(maze, 3, 0);
    down(maze, 3, 1);
    const MazeReport report = checkRegularMaze(base, maze, wall, colours);
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    EXPECT_EQ(report.regions, 2);
    EXPECT_EQ(report.trees, 2);
}

// Pictures of 3-d and pipe mazes from text maps (see paintMap), with the picture they grew on:
// the same block of free ground.
QImage mapPicture(const QStringList& map)
{
    // A 100 x 60 surface holds any of these maps: seven columns and three rows of a 10-pixel wall
    // end at x 79 and y 39.
    Surface s;
    s.resize(100, 60);
    s.setPersistent(true);
    paintMap(s, wall, map, {navy, white, grey});
    return s.persistentImage();
}
QImage blankFor(const QStringList& map)
{
    // Every character becomes '.', which keeps each line's length. The free rectangle therefore
    // matches the map's, and only the passages differ between the two pictures.
    QStringList free;
    for (const QString& line : map)
        free << QString(line.size(), QLatin1Char('.'));
    return mapPicture(free);
}
MazeReport checkMap(const QStringList& map, TunnelKind kind = TunnelKind::ThreeD, bool longTunnels = false)
{
    // The blank version of the same map is the base the painted map is checked against.
    return checkTunnelMaze(blankFor(map), mapPicture(map), wall, kind, longTunnels, colours);
}

// Row 1 passes under the vertical path at column 3, which the top row joins to the rest.
const QStringList tunnelTree = {"#-#-#-# . . .", //
                                "|     |", "#-#-# # #-#-#", "      |", ". . . # . . ."};

TEST(TunnelChecker, AcceptsATreeJoinedThroughATunnel)
{
    const MazeReport report = checkMap(tunnelTree);
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    // Row 0 has four cells, row 1 seven and row 2 one, which makes twelve. The ten corridors are
    // three across row 0, two down from it, two on each side of row 1 and one down from (3, 1).
    // Adding the tunnel gives eleven joins over twelve cells, a tree.
    EXPECT_EQ(report.cells, 12);
    EXPECT_EQ(report.corridors, 10);
    EXPECT_EQ(report.tunnels, 1);
    EXPECT_EQ(report.trees, 1);
}

TEST(TunnelChecker, FindsTunnelFaults)
{
    // LeadsOffTheMaze leaves free ground where the tunnel from (2, 1) would come out. ClosesALoop
    // also joins the right half along the top row, so the tunnel makes a second way round.
    // NoTunnelBetween clears cell (3, 1) and the corridor below it, leaving nothing to pass under.
    // SideLineOfShortTunnels adds a '<' line in the gap left of (3, 1).
    const struct
    {
        const char* name;
        QStringList map;
        const char* expected;
    } cases[] = {
        {"LeadsOffTheMaze",
         {"#-#-#-# . . .", "|     |", "#-#-# # . . .", "      |", ". . . # . . ."},
         "runs off the maze"},
        {"ClosesALoop", {"#-#-#-#-#-#-#", "|     |     |", "#-#-# # #-#-#", "      |", ". . . # . . ."}, "loop"},
        // Without the tunnel the two halves are two mazes.
        {"NoTunnelBetween", {"#-#-#-# . . .", "|     |", "#-#-# . #-#-#", "      ", ". . . . . . ."}, "split"},
        // A side line belongs to long underpasses only.
        {"SideLineOfShortTunnels", {"#-#-#-# . . .", "|     |", "#-#-#<# #-#-#", "      |", ". . . # . . ."}, "gap"},
    };
    for (const auto& c : cases) {
        const MazeReport report = checkMap(c.map);
        EXPECT_TRUE(report.faults.join(QLatin1Char(' ')).contains(QLatin1String(c.expected)))
            << c.name << ": " << report.describe().toStdString();
    }
}

TEST(TunnelChecker, LongUnderpassesMayPaintTheGapLineBesideTheirSquares)
{
    const QStringList longTunnel = {"#-#-#-# . . .", //
                                    "|     |", "#-#-#<#>#-#-#", "      |", ". . . # . . ."};
    // With long tunnels the '<' and '>' lines on both sides of (3, 1) are accepted, unlike the
    // short-tunnel case above.
    const MazeReport report = checkMap(longTunnel, TunnelKind::ThreeD, true);
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    EXPECT_EQ(report.tunnels, 1);
}

TEST(TunnelChecker, PipesLeaveNoPipeCellFreeAndNothingBetweenFourCells)
{
    const QStringList pipes = {"#-#-#-#-#", //
                               "|", "# . . . .", "|", "#-#-#-#-#"};
    // The good pipe map is a U of eleven cells: five across row 0, five across row 2, and cell (0,
    // 1) joining them.
    const MazeReport good = checkMap(pipes, TunnelKind::Pipe);
    EXPECT_TRUE(good.ok()) << good.describe().toStdString();
    QStringList between = pipes;
    // Cell (1, 1) becomes a lone passage square inside the U, and the faults must mention "between
    // four".
    between[2] = QStringLiteral("# # . . .");
    EXPECT_TRUE(checkMap(between, TunnelKind::Pipe).faults.join(' ').contains(QLatin1String("between four")));
    QStringList unfinished = pipes;
    // The last two cells of row 2 become free ground, which the pipe check reports as a free cell
    // left.
    unfinished[4] = QStringLiteral("#-#-# . .");
    EXPECT_TRUE(checkMap(unfinished, TunnelKind::Pipe).faults.join(' ').contains(QLatin1String("free cell left")));
}

} // namespace
