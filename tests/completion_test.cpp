#include "support/tunnelmaze.h"

#include "form/form.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr Colour yellow = 0x00FFFF, navy = 0x800000, grey = 0x808080;

// Grid cells, at the maze's pitch, that are still free ground when making has ended: every
// pixel of the cell a background colour and none a maze colour.
int freeCellsLeft(const QImage& finished, int wall, int pitch, const MazeColours& colours)
{
    const QImage image = finished.convertToFormat(QImage::Format_RGB32);
    auto in = [](const std::vector<Colour>& list, Colour c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    int left = 0;
    for (int y = wall; y + wall <= image.height(); y += pitch)
        for (int x = wall; x + wall <= image.width(); x += pitch) {
            bool free = true;
            for (int v = y; v < y + wall && free; ++v)
                for (int u = x; u < x + wall && free; ++u) {
                    const Colour c = fromQRgb(image.pixel(u, v) & 0xFFFFFF);
                    free = in(colours.background, c) && !in(colours.maze, c);
                }
            left += free;
        }
    return left;
}

// A "J" drawn with the brush on a new drawing of the kind: "." takes the last background colour,
// then one-cell strokes right along the bar, down the stem and left along the hook, and one up
// at its end. The default finish is the stem's foot, and the hook touches the rest only there.
void paintJ(Harness& h, int kind)
{
    if (kind == MazeType::Maze3d)
        h.then([&h] { h.ui.mazes3d1.trigger(); });
    else if (kind == MazeType::Pipe3d)
        h.then([&h] { h.ui.mazes3d.trigger(); });
    for (const QChar c : QStringLiteral(".LLLLLLLLLLKKKKKKKKKKJJJJJI/"))
        h.then([&h, c] { h.key(c.unicode()); });
}

// An imported 60 x 50 grey picture holding seven navy 10-pixel cells: a bar, a step down and a
// foot whose left end touches the rest only through the finish in the foot's right cell.
void importSevenCells(Harness& h, int kind)
{
    QImage picture(60, 50, QImage::Format_RGB32);
    picture.fill(QColor(0x80, 0x80, 0x80));
    for (const auto& [x, y] : {std::pair{10, 10}, {20, 10}, {30, 10}, {30, 20}, {10, 30}, {20, 30}, {30, 30}})
        for (int v = y; v < y + 10; ++v)
            for (int u = x; u < x + 10; ++u)
                picture.setPixel(u, v, qRgb(0, 0, 0x80));
    picture.save(h.path(QStringLiteral("seven.bmp")));
    h.then([&h] {
        h.ui.importdrawing.trigger();
        h.ui.Text8.setText(QStringLiteral("seven"));
        h.ui.Text8.keyDownEvent(13, 0);
    });
    if (kind == MazeType::Maze3d)
        h.then([&h] { h.ui.create3d.trigger(); });
    else if (kind == MazeType::Pipe3d)
        h.then([&h] { h.ui.create3dpipe.trigger(); });
}

struct WholeShape
{
    const char* name;
    int kind;
    void (*picture)(Harness&, int);
};

void PrintTo(const WholeShape& c, std::ostream* os)
{
    *os << c.name;
}

class GroundBehindTheFinish : public testing::TestWithParam<WholeShape>
{
};

// Once nothing else is left to carve, the head carries on from the finish into the ground
// behind it, and making ends with the whole shape carved.
TEST_P(GroundBehindTheFinish, IsCarvedAndMakingEnds)
{
    const WholeShape& c = GetParam();
    for (const unsigned seed : {1u, 2u, 3u}) {
        Harness h(400, 300, seed);
        h.begin();
        c.picture(h, c.kind);
        h.then([&h] { h.ui.cgenerate.trigger(); }).then([&h] { h.ui.newmaze.trigger(); }).when([&h] {
            return h.f.mode == Mode::EndPoints;
        });
        ASSERT_EQ(h.run(300'000), Harness::Outcome::ScriptDone) << "seed " << seed;
        const int pitch = c.kind == MazeType::Pipe3d ? 2 * h.f.cellw : h.f.cellw;
        EXPECT_EQ(freeCellsLeft(h.picture(QStringLiteral("drawing3.bmp")), h.f.cellw, pitch, MazeColours::of(h.f)), 0)
            << "seed " << seed;
    }
}

const WholeShape wholeShapes[] = {
    {"JRegular", MazeType::Regular, paintJ},
    {"J3d", MazeType::Maze3d, paintJ},
    {"JPipe", MazeType::Pipe3d, paintJ},
    {"SevenCellsRegular", MazeType::Regular, importSevenCells},
    {"SevenCells3d", MazeType::Maze3d, importSevenCells},
    {"SevenCellsPipe", MazeType::Pipe3d, importSevenCells},
};

INSTANTIATE_TEST_SUITE_P(Pictures, GroundBehindTheFinish, testing::ValuesIn(wholeShapes),
                         [](const testing::TestParamInfo<WholeShape>& p) { return std::string(p.param.name); });

// A pipe head that carves into the top-right cell of a block two pipe cells wide and three high
// has a free connector on its right with no pipe cell beyond it, and a border speck in the
// connector down to the next cell: no side lets it carve on, though each reach alone leaves two
// sides open. It must turn wanderer, or making stalls with the cells below left free.
TEST(PipeHead, ClosedInAtTwoReachesWandersOn)
{
    const struct
    {
        const char* name;
        bool longTunnels;
        int level, pathsize;
    } cases[] = {{"LongLargePaths", true, 4, 2}, {"ShortNormalPaths", false, 1, 1}, {"ShortLevel6", false, 6, 1}};
    for (const auto& c : cases)
        for (const unsigned seed : {1u, 2u}) {
            Harness h(120, 90, seed);
            const TunnelMazeRequest r{MazeType::Pipe3d, c.longTunnels, c.level, c.pathsize, 10, [](Surface& s) {
                                          s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
                                          s.fillbox(10, 10, 49, 69, navy);
                                          s.pset(34, 24, grey);
                                      }};
            requestTunnelMaze(h, r).when([&h] { return h.f.mode == Mode::EndPoints; });
            ASSERT_EQ(h.run(100'000), Harness::Outcome::ScriptDone) << c.name << ", seed " << seed;
            const MazeReport report = checkSavedTunnelMaze(h, r);
            EXPECT_TRUE(report.ok()) << c.name << ", seed " << seed << ": " << report.describe().toStdString();
        }
}

} // namespace
