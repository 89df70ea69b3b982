/*
 * Drives the program through a scripted Harness and checks what the maze generator leaves behind:
 * finished mazes, menus and captions while making, pattern files, keys, and single cell tests.
 * Most tests start at the title with drawAndRequest, which paints a drawing into the persistent
 * picture, picks the computer as maker and asks for a new maze. Callers then chain when/then
 * steps, and h.run must end with ScriptDone. Finished mazes are judged on saved pictures, with
 * drawing1b.bmp or drawing1.bmp as the base and drawing3.bmp as the maze, using checkRegularMaze
 * or the tunnel checker. Lower-level tests reach the drawing stage with toDrawing, set Form fields
 * by hand, and call one generator or pattern method.
 */
#include "support/harness.h"
#include "support/mazechecker.h"
#include "support/tunnelmaze.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Colours in the form Surface and Form compare; pixelOf reduces image pixels to the same form so
// they can be compared with these constants.
constexpr Colour yellow = 0x00FFFF, black = 0x000000, navy = 0x800000, grey = 0x808080, white = 0xFFFFFF,
                 red = 0x0000FF;

using Painter = std::function<void(Surface&)>;

// Paints on the drawing as the brush does: into the persistent picture.
void paint(Surface& s, const Painter& painter)
{
    // The flag is read first and put back after painting. Otherwise later painting through the
    // same surface would also go into the persistent picture.
    const bool was = s.persistent();
    s.setPersistent(true);
    painter(s);
    s.setPersistent(was);
}

// Cell size and step are set to the same value on both axes, so one step moves the head exactly
// one cell. At wall size 10 the arrow-key tests count on cellx1 growing by 10 per step.
void setWallSize(Form& f, int wall)
{
    f.cellw = wall;
    f.cellh = wall;
    f.stepx = wall;
    f.stepy = wall;
}

// From the title: a drawing of the given wall size, the computer chosen to make mazes, then
// "New maze " once the picture is painted.
Harness& drawAndRequest(Harness& h, int wall, const Painter& painter, const std::function<void(Form&)>& setup = {})
{
    // begin queues the steps up to the drawing stage, so the steps below run only once that stage
    // is reached.
    h.begin();
    // painter and setup are captured by value because the step runs after drawAndRequest has
    // returned. h is captured by reference and must outlive the script.
    h.then([&h, wall, painter, setup] {
        setWallSize(h.f, wall);
        paint(h.surface, painter);
        // setup runs after painting and before cgenerate, so any pattern files or colour changes
        // it makes are in place when the maze is requested.
        if (setup)
            setup(h.f);
        // Choosing the computer as maker comes in its own step, ahead of the step that triggers
        // newmaze.
        h.ui.cgenerate.trigger();
    });
    // Returns the harness so callers can add their own when/then steps after the request.
    return h.then([&h] { h.ui.newmaze.trigger(); });
}

// Uses the form's current cell width and maze colours at the time of the call, so it must run
// after the maze is made. Tests pass drawing1b.bmp as base when a kept maze belongs to the
// drawing, and drawing1.bmp after a refresh.
MazeReport checkFiles(const Harness& h, const QString& base, const QString& maze)
{
    return checkRegularMaze(h.picture(base), h.picture(maze), h.f.cellw, MazeColours::of(h.f));
}

// One finished-maze case: surface size, wall size, seed and drawing. regions is the count the
// checker must find both as regions and as trees.
struct Fixture
{
    const char* name;
    int width, height, wall;
    unsigned seed;
    Painter painter;
    int regions;
    std::function<void(Form&)> setup = {};
    // keepEarlierMaze paints this after the request, before the test waits for the end-point
    // stage.
    Painter earlierMaze = {}; // passages kept in the base picture
};

// Lets gtest print a parameter by its name instead of dumping its bytes.
void PrintTo(const Fixture& c, std::ostream* os)
{
    *os << c.name;
}

class FinishedMaze : public ::testing::TestWithParam<Fixture>
{
};

TEST_P(FinishedMaze, PassesTheChecker)
{
    const Fixture& fx = GetParam();
    Harness h(fx.width, fx.height, fx.seed);
    drawAndRequest(h, fx.wall, fx.painter, fx.setup);
    // Only OneCellBorderLine has an earlier maze: the white cell beyond its grey line.
    if (fx.earlierMaze)
        keepEarlierMaze(h, fx.earlierMaze);
    // The script ends once the form reaches the end-point stage, which it enters after makemaze.
    h.when([&h] { return h.f.mode == Mode::EndPoints; });
    // 2'000'000 is the larger count the long making scripts pass to run. Any outcome other than
    // ScriptDone means the steps were not all reached.
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    // Making a maze from a drawing leaves imported at 0. The quit test shows it is 1 once the
    // title is reached.
    EXPECT_EQ(h.f.imported, 0);
    const MazeReport report = checkFiles(h, QStringLiteral("drawing1b.bmp"), QStringLiteral("drawing3.bmp"));
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    // One tree per region: more trees than regions would mean a region split into unconnected
    // parts.
    EXPECT_EQ(report.regions, fx.regions) << report.describe().toStdString();
    EXPECT_EQ(report.trees, fx.regions) << report.describe().toStdString();
    // More than two cells, so an almost empty maze fails even if it has no faults.
    EXPECT_GT(report.cells, 2);
}

// Every region starts and ends on wall-size multiples offset by the wall, so cells fit whole. For
// example, at wall 10, navy 20..179 spans 16 cells.
const Fixture fixtures[] = {
    {"Rectangle", 200, 150, 10, 1, [](Surface& s) { s.fillbox(20, 20, 179, 129, navy); }, 1},
    {"TwoColoursSideBySide", 200, 150, 10, 2,
     [](Surface& s) {
         // The navy and black halves touch, and the checker counts them as one region. Setup makes
         // maze colour 1 red.
         s.fillbox(10, 10, 99, 139, navy);
         s.fillbox(100, 10, 189, 139, black);
     },
     1, [](Form& f) { f.maze(1) = red; }},
    {"OneCellChannel", 200, 150, 10, 3,
     [](Surface& s) {
         // Two blocks joined by a channel 70..79 high, exactly one cell at wall 10.
         s.fillbox(10, 10, 79, 139, navy);
         s.fillbox(80, 70, 119, 79, navy);
         s.fillbox(120, 10, 189, 139, navy);
     },
     1},
    // The right half is reached only by hopping the line onto the maze cell beyond it.
    {"OneCellBorderLine",
     200,
     150,
     10,
     4,
     [](Surface& s) {
         // The grey strip 100..109 is one wall wide and splits the navy block into two regions.
         // The earlier maze cell at 111..118 lies just beyond it.
         s.fillbox(10, 10, 189, 139, navy);
         s.fillbox(100, 10, 109, 139, grey);
     },
     2,
     {},
     [](Surface& s) { s.fillbox(111, 71, 118, 78, white); }},
    {"WallSize5", 200, 150, 5, 5, [](Surface& s) { s.fillbox(10, 10, 189, 139, navy); }, 1},
    {"WallSize50", 400, 300, 50, 6, [](Surface& s) { s.fillbox(50, 50, 349, 249, navy); }, 1},
};

// The fixture's name becomes the test name, so a failure shows the case.
INSTANTIATE_TEST_SUITE_P(Fixtures, FinishedMaze, ::testing::ValuesIn(fixtures),
                         [](const ::testing::TestParamInfo<Fixture>& p) { return std::string(p.param.name); });

// True once the given number of event passes has gone by since the condition was first asked.
std::function<bool()> after(Harness& h, long passes)
{
    // Shared between the copies of the lambda the harness may keep. -1 marks that no start has
    // been taken yet, so counting begins at the first ask, not when the condition is built.
    auto start = std::make_shared<long>(-1);
    return [&h, passes, start] {
        if (*start < 0)
            *start = h.platform.passes;
        // With passes 50 and a first ask at pass 120, the condition turns true from pass 170 on.
        return h.platform.passes - *start >= passes;
    };
}

bool sameImage(const QImage& a, const QImage& b)
{
    // Both sides are converted to one format, so a picture read from a file and one taken from the
    // surface compare pixel by pixel rather than by format.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

Colour pixelOf(const QImage& image, int x, int y)
{
    // The alpha byte is masked off before conversion, so file pixels match the opaque colour
    // constants.
    return fromQRgb(image.pixel(x, y) & 0xFFFFFF);
}

void rectangle(Surface& s)
{
    s.fillbox(20, 20, 179, 129, navy);
}

TEST(NewMaze, ThreeTimesGivesThreeDifferentMazes)
{
    // One seed for the whole run, so the three mazes must still differ from each other.
    Harness h(200, 150, 7);
    std::vector<QImage> mazes;
    // drawing3.bmp is read only once the end-point stage is reached, when it holds the finished
    // maze.
    auto keep = [&h, &mazes] { mazes.push_back(h.picture(QStringLiteral("drawing3.bmp"))); };
    drawAndRequest(h, 10, rectangle).when([&h] { return h.f.mode == Mode::EndPoints; }, keep);
    // Two more requests from the end-point stage, each waited out the same way, give three
    // pictures in all.
    for (int k = 0; k < 2; ++k)
        h.then([&h] { h.ui.newmaze.trigger(); }).when([&h] { return h.f.mode == Mode::EndPoints; }, keep);
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    ASSERT_EQ(mazes.size(), 3u);
    // The base is read once at the end, and all three mazes are checked against it.
    const QImage base = h.picture(QStringLiteral("drawing1b.bmp"));
    for (const QImage& maze : mazes) {
        const MazeReport report = checkRegularMaze(base, maze, 10, MazeColours::of(h.f));
        EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    }
    // All three pairs are compared, so any two equal mazes fail.
    EXPECT_FALSE(sameImage(mazes[0], mazes[1]));
    EXPECT_FALSE(sameImage(mazes[1], mazes[2]));
    EXPECT_FALSE(sameImage(mazes[0], mazes[2]));
}

TEST(Making, ShowsItsCaptionAndMenus)
{
    Harness h(200, 150, 1);
    QString caption;
    bool backShown = false, solveShown = true, keysShown = false;
    // Samples after 50 passes, while the form is still making, when the caption and menus are
    // those of the making stage.
    drawAndRequest(h, 10, rectangle).when(after(h, 50), [&] {
        caption = h.ui.caption();
        backShown = h.ui.backtodrawing.visible();
        solveShown = h.ui.solvemaze.visible();
        // True only if the maze key help is shown and the drawing key help is hidden at the same
        // moment.
        keysShown = h.ui.keysmaze.visible() && !h.ui.keysdrawing.visible();
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(caption, QStringLiteral("The Orvendel-(creating 2d-maze)"));
    EXPECT_TRUE(backShown);
    EXPECT_FALSE(solveShown);
    EXPECT_TRUE(keysShown);
    EXPECT_TRUE(h.ui.cgenerate.checked());
    EXPECT_FALSE(h.ui.ugenerate.checked());
}

TEST(Making, GoBackToDrawingShowsTheDrawingWithoutTheMaze)
{
    Harness h(200, 150, 1);
    int modeBefore = 0;
    // After 300 passes the mode is recorded, then backtodrawing is triggered, and the script ends
    // once the drawing stage is back.
    drawAndRequest(h, 10, rectangle)
        .when(after(h, 300),
              [&h, &modeBefore] {
                  modeBefore = h.f.mode;
                  h.ui.backtodrawing.trigger();
              })
        .when([&h] { return h.f.mode == Mode::Drawing; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(modeBefore, Mode::Making);
    // The persistent picture equals the plain drawing, so the unfinished maze has gone.
    EXPECT_TRUE(sameImage(h.surface.persistentImage(), h.picture(QStringLiteral("drawing1.bmp"))));
    // drawing3.bmp is never written, because the maze was left before it was finished.
    EXPECT_FALSE(QFile::exists(h.path(QStringLiteral("drawing3.bmp"))));
    EXPECT_EQ(h.f.imported, 0);
}

TEST(Making, KeptMazeIsInEveryLaterMazeUntilThePictureIsRefreshed)
{
    Harness h(200, 150, 3);
    QImage kept;
    std::vector<MazeReport> reports;
    auto check = [&h, &reports](const QString& base) {
        reports.push_back(checkFiles(h, base, QStringLiteral("drawing3.bmp")));
    };
    drawAndRequest(h, 10, rectangle)
        .when(after(h, 400), [&h] { h.ui.mpdrawing.trigger(); })
        .then([&h, &kept] {
            kept = h.picture(QStringLiteral("drawing1b.bmp"));
            // While making, "New maze " starts again in place from the picture with the kept maze.
            h.ui.newmaze.trigger();
        })
        .when([&h] { return h.f.mode == Mode::EndPoints; }, [&] { check(QStringLiteral("drawing1b.bmp")); })
        .then([&h] { h.ui.newmaze.trigger(); })
        .when([&h] { return h.f.mode == Mode::EndPoints; }, [&] { check(QStringLiteral("drawing1b.bmp")); })
        .then([&h] { h.ui.nrefresh.trigger(); })
        .when([&h] { return h.f.mode == Mode::EndPoints; }, [&] { check(QStringLiteral("drawing1.bmp")); });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    ASSERT_EQ(reports.size(), 3u);
    for (const MazeReport& report : reports)
        EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    // The kept maze is part of the base picture of the first two, and the checker allows no
    // change to anything but background.
    const MazeColours colours = MazeColours::of(h.f);
    // Counts kept pixels in any maze colour. More than 100 shows that a real part of a maze was
    // kept, not an empty picture.
    int keptPassage = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            if (std::count(colours.maze.begin(), colours.maze.end(), pixelOf(kept, x, y)))
                ++keptPassage;
    EXPECT_GT(keptPassage, 100);
    // After the refresh the two base pictures are equal again, so the kept maze is gone.
    EXPECT_TRUE(sameImage(h.picture(QStringLiteral("drawing1b.bmp")), h.picture(QStringLiteral("drawing1.bmp"))));
    EXPECT_FALSE(h.ui.nrefresh.visible());
    EXPECT_EQ(h.f.mazepart, 0);
}

TEST(Making, GoBackToMazeContinuesTheLastMaze)
{
    Harness h(200, 150, 1);
    QImage first;
    drawAndRequest(h, 10, rectangle)
        .when([&h] { return h.f.mode == Mode::EndPoints; },
              [&h, &first] {
                  first = h.picture(QStringLiteral("drawing3.bmp"));
                  // The end-point pass offers the item.
                  h.ui.backtomaze.setVisible(true);
                  h.ui.backtomaze.trigger();
              })
        .when([&h] { return h.f.mode == Mode::Making; })
        .when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    // The maze was complete: one more scan finds nothing to add.
    EXPECT_TRUE(sameImage(first, h.picture(QStringLiteral("drawing3.bmp"))));
    // Both flags are back at 0 once the resumed making ends.
    EXPECT_EQ(h.f.resumemaze, 0);
    EXPECT_EQ(h.f.keeppicture, 0);
}

TEST(Making, TheUserCarvesAStripToTheFinishWithTheArrowKeys)
{
    Harness h(200, 150, 1);
    h.begin();
    h.then([&h] {
        setWallSize(h.f, 10);
        // A strip one cell high, 10..109 wide: at wall 10, ten cells whose squares start at 11,
        // 21, ... 101.
        paint(h.surface, [](Surface& s) { s.fillbox(10, 10, 109, 19, navy); });
        h.ui.newmaze.trigger();
    });
    Colour cursor = 0;
    // The colour under the head as making starts must be the user's head colour, the same value as
    // userHead further down.
    h.when([&h] { return h.f.mode == Mode::Making; },
           [&h, &cursor] { cursor = h.surface.point(h.f.cellx1, h.f.celly1); });
    // The head starts out wandering, when a key is the next step; once it carves, a key picks the
    // one-step pattern of its direction.
    for (int step = 0; step < 9; ++step)
        h.when([&h, step] { return h.f.mode == Mode::Making && h.f.patuse != 1 && h.f.cellx1 == 11 + 10 * step; },
               [&h] { h.key(Qt::Key_Right); });
    h.when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(cursor, 0x000003);
    // The finish is the last cell of the strip.
    EXPECT_EQ(h.f.finishx1, 101);
    const MazeReport report = checkFiles(h, QStringLiteral("drawing1b.bmp"), QStringLiteral("drawing3.bmp"));
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    // Ten cells in a row joined by nine corridors: the strip is one straight passage.
    EXPECT_EQ(report.cells, 10);
    EXPECT_EQ(report.corridors, 9);
}

TEST(Making, AnAreaTheHeadCannotReachKeepsItMakingUntilTheUserLeaves)
{
    Harness h(200, 150, 1);
    int modeWhileWaiting = 0;
    drawAndRequest(h, 10,
                   [](Surface& s) {
                       // The two blocks are 40 pixels apart with no channel between them, so the
                       // right one cannot be reached.
                       s.fillbox(10, 10, 79, 139, navy);
                       s.fillbox(120, 10, 189, 139, navy);
                   })
        .when(after(h, 60'000),
              [&h, &modeWhileWaiting] {
                  modeWhileWaiting = h.f.mode;
                  h.ui.backtodrawing.trigger();
              })
        .when([&h] { return h.f.mode == Mode::Drawing; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(modeWhileWaiting, Mode::Making);
}

TEST(Making, MakeMazeOnlyUntilStartAndFinishAreReached)
{
    Harness h(200, 150, 2);
    // At the title, Command2 is pressed. In the drawing stage, the first time drawnbefore is 1,
    // stopfinish is triggered.
    h.when([&h] { return h.f.mode == Mode::Title; }, [&h] { h.ui.Command2.press(); });
    h.when([&h] { return h.f.mode == Mode::Drawing && h.f.drawnbefore == 1; }, [&h] { h.ui.stopfinish.trigger(); });
    h.then([&h] {
        setWallSize(h.f, 10);
        paint(h.surface, rectangle);
        h.ui.cgenerate.trigger();
    });
    h.then([&h] { h.ui.newmaze.trigger(); }).when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.f.stoptofinish, 1);
    EXPECT_TRUE(h.ui.stopfinish.checked());
    const QImage maze = h.picture(QStringLiteral("drawing3.bmp"));
    // Start and finish are both white in the saved maze, so the head reached them.
    EXPECT_EQ(pixelOf(maze, h.f.startx1, h.f.starty1), white);
    EXPECT_EQ(pixelOf(maze, h.f.finishx1, h.f.finishy1), white);
    // Making stopped early: only free cells are wrong with it.
    const MazeReport report = checkFiles(h, QStringLiteral("drawing1b.bmp"), QStringLiteral("drawing3.bmp"));
    // The maze may fail the checker, but only for free cells left over.
    EXPECT_FALSE(report.ok());
    for (const QString& fault : report.faults)
        EXPECT_TRUE(fault.startsWith(QLatin1String("free cell left"))) << fault.toStdString();
}

// ---- Pattern files

void writeFile(const Harness& h, const QString& name, const QByteArray& content)
{
    QFile file(h.path(name));
    // Truncate makes a shorter rewrite leave no tail of the old content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The program in its drawing stage, with its palette and pattern files set up.
void toDrawing(Harness& h)
{
    h.begin();
    // Runs the queued begin steps now, so the caller can work on the form directly afterwards.
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
}

struct PatternRead
{
    const char* name;
    const char* content; // nullptr: the file is missing
    // Items expected, in order. The test reads exactly this many items, so cases can also show
    // what comes after the end.
    std::vector<int> items;
};

void PrintTo(const PatternRead& c, std::ostream* os)
{
    *os << c.name;
}

class PatternReading : public ::testing::TestWithParam<PatternRead>
{
};

TEST_P(PatternReading, EndsAtTheEndItemOrWhereTheFileGoesWrong)
{
    Harness h(200, 150);
    const PatternRead& p = GetParam();
    if (p.content)
        writeFile(h, QStringLiteral("x.pt"), p.content);
    // The input is opened even when no file was written. In the Missing case every read must then
    // give 9999.
    h.f.io.openInput(1, h.path(QStringLiteral("x.pt")));
    std::vector<int> read;
    // Each read takes the next item from channel 1. For EndsBeforeTheEndItem the reader gives 2
    // and 4, then 9999 on every later read.
    for (size_t k = 0; k < p.items.size(); ++k)
        read.push_back(h.f.patterns.readPatternItem(1));
    EXPECT_EQ(read, p.items);
}

// In the expected lists, 9999 is what the reader returns at the end line and wherever the file
// ends or holds an item that is no number. Nothing after it, such as the 88, is ever returned.
const PatternRead patternReads[] = {
    {"ResetLine", "1,9999,88\r\n", {1, 9999}},
    {"CodeLines", "3\r\n4\r\n9999,88\r\n", {3, 4, 9999}},
    {"LineFeedsAlone", "5\n2\n9999,88\n", {5, 2, 9999}},
    {"Missing", nullptr, {9999, 9999}},
    {"Empty", "", {9999}},
    {"EndsBeforeTheEndItem", "2\r\n4\r\n", {2, 4, 9999, 9999}},
    {"ItemThatIsNoNumber", "2\r\nleft\r\n3\r\n9999,88\r\n", {2, 9999}},
    {"CodeThatIsNoMoveCode", "7\r\n9999,88\r\n", {7, 9999}},
    {"BlankItemReadsAsNoMove", "2\r\n\r\n3\r\n9999,88\r\n", {2, 0, 3, 9999}},
    {"NumbersNoCodeCanBe", "1e300\r\ninf\r\nnan\r\n", {9999, 9999, 9999}},
};

INSTANTIATE_TEST_SUITE_P(Files, PatternReading, ::testing::ValuesIn(patternReads),
                         [](const ::testing::TestParamInfo<PatternRead>& p) { return std::string(p.param.name); });

TEST(PatternFiles, AKeptPatternIsReadAfreshOnceRewritten)
{
    Harness h(200, 150);
    TextFiles& io = h.f.io;
    writeFile(h, QStringLiteral("Left.pt"), "1,9999,88\r\n");
    // openInputCached keeps a copy of the file's content, so the outside rewrite below is not
    // seen.
    io.openInputCached(1, QStringLiteral("Left.pt"));
    EXPECT_EQ(h.f.patterns.readPatternItem(1), 1);
    // A change from outside is seen only once the kept copies are cleared, as a new run does.
    writeFile(h, QStringLiteral("Left.pt"), "3,9999,88\r\n");
    io.openInputCached(1, QStringLiteral("Left.pt"));
    // Still 1: the kept copy, not the rewritten file, is read.
    EXPECT_EQ(h.f.patterns.readPatternItem(1), 1);
    io.clearCache();
    io.openInputCached(1, QStringLiteral("Left.pt"));
    EXPECT_EQ(h.f.patterns.readPatternItem(1), 3);
    // The program's own rewrite is seen at once.
    io.openOutput(2, QStringLiteral("Left.pt"));
    io.writeRecord(2, {4, 9999, 88});
    io.close(2);
    io.openInputCached(1, QStringLiteral("Left.pt"));
    EXPECT_EQ(h.f.patterns.readPatternItem(1), 4);
}

TEST(PatternFiles, MakeIdenticalRotatesTheLeftPattern)
{
    Harness h(200, 150);
    toDrawing(h);
    // Left pattern 1,1,3,5,7,4 with the end line. The rotated files below map each code and drop
    // the 7.
    writeFile(h, QStringLiteral("Left.pt"), "1\r\n1\r\n3\r\n5\r\n7\r\n4\r\n9999,88\r\n");
    h.f.patedit = MoveCode::Left;
    h.f.patterns.mkidentical();
    // Right maps 1 to 2, 3 to 4, 5 to 5 and 4 to 3. The 7 is gone.
    EXPECT_EQ(h.contents(QStringLiteral("Right.pt")), QByteArray("2\r\n2\r\n4\r\n5\r\n3\r\n9999,88\r\n"));
    // Up maps 1 to 3, 3 to 2, 5 to 5 and 4 to 1.
    EXPECT_EQ(h.contents(QStringLiteral("up.pt")), QByteArray("3\r\n3\r\n2\r\n5\r\n1\r\n9999,88\r\n"));
    // Down maps 1 to 4, 3 to 1, 5 to 5 and 4 to 2.
    EXPECT_EQ(h.contents(QStringLiteral("down.pt")), QByteArray("4\r\n4\r\n1\r\n5\r\n2\r\n9999,88\r\n"));
    // The source file is left as it was, 7 included.
    EXPECT_EQ(h.contents(QStringLiteral("Left.pt")), QByteArray("1\r\n1\r\n3\r\n5\r\n7\r\n4\r\n9999,88\r\n"));
    EXPECT_EQ(h.f.movecode, 9999);

    // Only the left pattern is a source; another patedit only closes the files.
    h.f.io.openInput(1, h.path(QStringLiteral("Left.pt")));
    h.f.patedit = MoveCode::Right;
    h.f.patterns.mkidentical();
    // With patedit on Right, mkidentical only closes the files: Right.pt keeps its content from
    // the first call.
    EXPECT_FALSE(h.f.io.isOpen(1));
    EXPECT_EQ(h.contents(QStringLiteral("Right.pt")), QByteArray("2\r\n2\r\n4\r\n5\r\n3\r\n9999,88\r\n"));
}

TEST(PatternFiles, MakeIdenticalFromAResetPattern)
{
    Harness h(200, 150);
    toDrawing(h);
    // Right after toDrawing, with no Left.pt written, the left pattern is the reset one.
    h.f.patedit = MoveCode::Left;
    h.f.patterns.mkidentical();
    // Each rotated file holds its single mapped code and the end line.
    EXPECT_EQ(h.contents(QStringLiteral("Right.pt")), QByteArray("2\r\n9999,88\r\n"));
    EXPECT_EQ(h.contents(QStringLiteral("up.pt")), QByteArray("3\r\n9999,88\r\n"));
    EXPECT_EQ(h.contents(QStringLiteral("down.pt")), QByteArray("4\r\n9999,88\r\n"));
}

TEST(PatternFiles, FaultyFilesStillMakeAMaze)
{
    Harness h(200, 150, 11);
    drawAndRequest(h, 10, rectangle, [&h](Form&) {
        // Files without an end line, and one with an item that is no number, are written just
        // before the request.
        writeFile(h, QStringLiteral("up.pt"), "3\r\n");
        writeFile(h, QStringLiteral("down.pt"), "4\r\n4\r\n");
        writeFile(h, QStringLiteral("Right.pt"), "2\r\n?\r\n2\r\n");
    }).when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);
    const MazeReport report = checkFiles(h, QStringLiteral("drawing1b.bmp"), QStringLiteral("drawing3.bmp"));
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
}

// Pattern files edited by hand, of every kind: a pattern without a code the head can take, or
// codes no move has, still let the maze finish. The frame leaves the head corners where only one
// direction is open.
struct PatternContent
{
    const char* name;
    int kind;
    int direction;
    const char* content; // nullptr: every pattern file of the kind is missing
};

void PrintTo(const PatternContent& p, std::ostream* os)
{
    *os << p.name;
}

class UnusablePattern : public ::testing::TestWithParam<PatternContent>
{
};

TEST_P(UnusablePattern, StillLetsTheMazeFinish)
{
    const PatternContent& p = GetParam();
    Harness h(200, 150, 5);
    TunnelMazeRequest r;
    r.kind = p.kind;
    // A yellow window with a navy region inset by 10 on each side.
    r.painter = [](Surface& s) {
        s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
        s.fillbox(10, 10, s.width() - 11, s.height() - 11, navy);
    };
    // With content, only the one file of that kind and direction is written. With nullptr, all
    // four direction files of the kind are removed, relying on Left to Down being consecutive
    // codes.
    r.setup = [&h, p](Form&) {
        if (p.content) {
            writeFile(h, Patterns::patternfile(p.kind, p.direction), p.content);
            return;
        }
        for (int d = MoveCode::Left; d <= MoveCode::Down; ++d)
            QFile::remove(h.path(Patterns::patternfile(p.kind, d)));
    };
    requestTunnelMaze(h, r).when([&h] { return h.f.mode == Mode::EndPoints; });
    // The lower count makes a head stuck on an unusable pattern show up as a failed run instead of
    // a long one.
    ASSERT_EQ(h.run(300'000), Harness::Outcome::ScriptDone) << "making never ended";
    // Regular mazes are checked from their saved pictures, and 3-d kinds through the tunnel
    // checker with the same request.
    const MazeReport report = p.kind == MazeType::Regular
                                  ? checkFiles(h, QStringLiteral("drawing1b.bmp"), QStringLiteral("drawing3.bmp"))
                                  : checkSavedTunnelMaze(h, r);
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
}

const PatternContent unusablePatterns[] = {
    {"RegularEmptyDown", MazeType::Regular, MoveCode::Down, ""},
    {"RegularOnlyTheEndLine", MazeType::Regular, MoveCode::Down, "9999,88\r\n"},
    {"RegularSevenOnly", MazeType::Regular, MoveCode::Left, "7\r\n9999,88\r\n"},
    {"RegularUnknownCodesOnly", MazeType::Regular, MoveCode::Down, "7\r\n-3\r\n0\r\n9999,88\r\n"},
    {"PipeEmptyDown", MazeType::Pipe3d, MoveCode::Down, ""},
    {"PipeOnlyTheEndLine", MazeType::Pipe3d, MoveCode::Up, "9999,88\r\n"},
    {"PipeSevenOnly", MazeType::Pipe3d, MoveCode::Left, "7\r\n9999,88\r\n"},
    {"ThreeDEmptyDown", MazeType::Maze3d, MoveCode::Down, ""},
    {"ThreeDOnlyTheEndLine", MazeType::Maze3d, MoveCode::Right, "9999,88\r\n"},
    {"ThreeDMinusThree", MazeType::Maze3d, MoveCode::Up, "-3\r\n9999,88\r\n"},
    {"RegularBlankItemsOnly", MazeType::Regular, MoveCode::Up, "\r\n\r\n9999,88\r\n"},
    {"RegularNoPatternFiles", MazeType::Regular, MoveCode::None, nullptr},
    {"PipeNoPatternFiles", MazeType::Pipe3d, MoveCode::None, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Files, UnusablePattern, ::testing::ValuesIn(unusablePatterns),
                         [](const ::testing::TestParamInfo<PatternContent>& p) { return std::string(p.param.name); });

TEST(PatternFiles, TheUsersKeyFollowsTheWholePatternOneItemPerTurn)
{
    Harness h(200, 150, 1);
    h.begin();
    h.then([&h] {
        // The right pattern is three right moves.
        writeFile(h, QStringLiteral("Right.pt"), "2\r\n2\r\n2\r\n9999,88\r\n");
        setWallSize(h.f, 10);
        paint(h.surface, [](Surface& s) { s.fillbox(10, 10, 109, 19, navy); });
        h.ui.newmaze.trigger();
    });
    // The first key takes the head off wandering, and that step counts as the pattern's first.
    h.when([&h] { return h.f.mode == Mode::Making; }, [&h] { h.key(Qt::Key_Right); });
    // Three cells from 11 is 41. Once the first pattern has ended, a second key starts it again.
    h.when([&h] { return h.f.cellx1 == 41 && h.f.patuse == 0; }, [&h] { h.key(Qt::Key_Right); });
    // Three more moves take the head to 71.
    h.when([&h] { return h.f.cellx1 == 71 && h.f.patuse == 0; });
    // Three empty steps let more passes go by, so a head that moved on past 71 would fail the
    // final check.
    h.then({}).then({}).then({});
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.f.cellx1, 71);
}

TEST(PatternFiles, ResumingAPatternThatIsOnlyItsEndReadsNothingBehindIt)
{
    Harness h(200, 150, 1);
    bool readBehindTheEnd = false;
    h.begin();
    h.then([&h] {
        // The right pattern holds only its end line.
        writeFile(h, QStringLiteral("Right.pt"), "9999,88\r\n");
        setWallSize(h.f, 10);
        paint(h.surface, [](Surface& s) { s.fillbox(10, 10, 109, 19, navy); });
        h.ui.newmaze.trigger();
    });
    // The step off wandering resumes the right pattern, whose first item is its end.
    h.when([&h] { return h.f.mode == Mode::Making; }, [&h] { h.key(Qt::Key_Right); });
    h.when([&h, &readBehindTheEnd] {
        // A patcode of "88" means the item after the end line was read. The flag records it on any
        // pass before the condition holds.
        readBehindTheEnd = readBehindTheEnd || h.f.patcode == QLatin1String("88");
        // Ends once the head has taken its one step to 21 with no pattern in use or chosen.
        return h.f.cellx1 == 21 && h.f.patuse == 0 && h.f.patdir == 0;
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_FALSE(readBehindTheEnd);
}

// ---- Start and finish colours

TEST(MazePass, TheFirstMazeKeepsTheStartColourAndGivesTheFinishTheFirstFreeBorderColour)
{
    Harness h(200, 150, 1);
    // The script ends as soon as making starts, when the start and finish colours have been given.
    drawAndRequest(h, 10, rectangle).when([&h] { return h.f.mode == Mode::Making; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.f.startcolor, 0xFF00FF);
    EXPECT_EQ(h.f.endcolor, grey);
    // The last end colour is the first border colour, the same grey given to the finish.
    EXPECT_EQ(h.f.lastendcolor, h.f.border(1));
}

TEST(MazePass, WithNoFreeBorderColourTheEndsTakeAColourOfNoClass)
{
    Harness h(200, 150, 1);
    h.begin();
    h.then([&h] {
        setWallSize(h.f, 10);
        // The page in a colour of no palette entry, so that it is no border colour and the
        // picture holds no maze colour.
        paint(h.surface, [](Surface& s) {
            s.fillbox(0, 0, 199, 149, 0x123456);
            rectangle(s);
        });
        // Entries other than 9 are made background, and all sixteen maze colours are set to grey.
        for (int k = 1; k <= 16; ++k) {
            if (k != 9)
                h.f.palette.makebackground(k);
            h.f.maze(k) = grey;
        }
        h.ui.newmaze.trigger();
    });
    h.when([&h] { return h.f.mode == Mode::Making; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    // Each end colour must be no background, border or maze colour.
    for (Colour c : {Colour(h.f.startcolor), Colour(h.f.endcolor)}) {
        EXPECT_FALSE(h.f.isBackground(c));
        EXPECT_FALSE(h.f.isBorder(c));
        EXPECT_FALSE(h.f.isMaze(c));
    }
    // Making still starts with the usual caption.
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(creating 2d-maze)"));
}

// ---- Exits

TEST(Making, LeavingForTheTitleKeepsTheRunsImportedFlag)
{
    Harness h(200, 150, 1);
    int importedAtTitle = 0;
    drawAndRequest(h, 10, rectangle)
        .when(after(h, 100), [&h] { h.ui.quit2.trigger(); })
        .when([&h] { return h.f.mode == Mode::Title; }, [&] { importedAtTitle = h.f.imported; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(importedAtTitle, 1);
}

TEST(Making, StopMakingEndsTheMazeWhereItIs)
{
    Harness h(200, 150, 1);
    drawAndRequest(h, 10, rectangle)
        .when(after(h, 100),
              [&h] {
                  // The same two fields a stop sets are set by hand, so the generator ends at the
                  // point it has reached.
                  h.f.stopmaking = 1;
                  h.f.mode = Mode::EndPoints;
              })
        .when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    // The stopped maze is still saved.
    EXPECT_TRUE(QFile::exists(h.path(QStringLiteral("drawing3.bmp"))));
    EXPECT_EQ(h.f.imported, 0);
    // prevmode shows that the end-point stage was entered from making.
    EXPECT_EQ(h.f.prevmode, Mode::Making);
}

// ---- Keys while making

struct KeyCase
{
    const char* name;
    // creator -1 is the user making the maze and 1 the computer, as the key cases show.
    int creator, patuse;
    int key;
    int patdir, movecode, backok; // expected
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class MakingKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(MakingKeys, SetWhatTheGeneratorReadsNext)
{
    const KeyCase& k = GetParam();
    Harness h(200, 150);
    toDrawing(h);
    Form& f = h.f;
    // The form is put into making by hand, with nothing chosen yet and clicklock cleared, so the
    // key is taken.
    f.mode = Mode::Making;
    f.creator = k.creator;
    f.patuse = k.patuse;
    f.patdir = 0;
    f.movecode = MoveCode::None;
    f.backok = 1;
    f.clicklock = 0;
    f.drawing.Form_KeyDown(k.key, 0);
    EXPECT_EQ(f.patdir, k.patdir);
    EXPECT_EQ(f.movecode, k.movecode);
    EXPECT_EQ(f.backok, k.backok);
}

// Key codes 37 to 40 are the arrows: 37 gives Left and 38 gives Up in the expected values. With
// patuse 0 the user's arrow picks a pattern direction, with patuse 3 it gives a single move code,
// and with patuse 1 it is ignored.
const KeyCase keyCases[] = {
    {"UserPicksAPattern", -1, 0, 37, MoveCode::Left, MoveCode::None, 1},
    {"UserStepsWithoutPattern", -1, 3, 38, MoveCode::None, MoveCode::Up, 1},
    {"UserWhileAPatternRuns", -1, 1, 39, MoveCode::None, MoveCode::None, 1},
    {"ComputerIgnoresArrows", 1, 0, 40, MoveCode::None, MoveCode::None, 1},
    {"GLetsTheHeadWander", 1, 0, 'G', MoveCode::None, MoveCode::None, -1},
};

INSTANTIATE_TEST_SUITE_P(Keys, MakingKeys, ::testing::ValuesIn(keyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& p) { return std::string(p.param.name); });

TEST(MakingKeysJ, SwitchesTheCreatorAndWandersFromACorridor)
{
    Harness h(200, 150);
    toDrawing(h);
    Form& f = h.f;
    f.mode = Mode::Making;
    f.creator = 1;
    f.backok = 1;
    f.cellx1 = 51;
    f.celly1 = 51;
    f.cellx2 = 58;
    f.celly2 = 58;
    paint(h.surface, [](Surface& s) {
        s.fillbox(40, 40, 79, 79, navy);
        // The head's square is 51..58, and a passage in the gap to its left joins it to the left.
        s.fillbox(49, 51, 50, 58, white); // passage on the left only
    });
    auto press = [&f](int key) {
        f.clicklock = 0;
        f.drawing.Form_KeyDown(key, 0);
    };
    // The first J hands making to the user, and the menu checks follow.
    press('J');
    EXPECT_EQ(f.creator, -1);
    EXPECT_EQ(f.backok, 1);
    EXPECT_TRUE(h.ui.ugenerate.checked());
    EXPECT_FALSE(h.ui.cgenerate.checked());
    press('J');
    EXPECT_EQ(f.creator, 1);
    EXPECT_TRUE(h.ui.cgenerate.checked());
    // A passage in the gap below as well as on the left.
    paint(h.surface, [](Surface& s) { s.fillbox(51, 59, 58, 60, white); }); // and below
    // With passages on two sides, J also sets backok to -1.
    press('J');
    EXPECT_EQ(f.backok, -1);
    // A second key in the same event pass is dropped.
    f.drawing.Form_KeyDown('J', 0);
    EXPECT_EQ(f.creator, -1);
}

// ---- Cell tests

// A head of wall size 10 at the cell whose square starts at (51, 51), on a navy block.
void headAt51(Harness& h)
{
    // Cell squares are 8 pixels with 2-pixel gaps: the head's square is 51..58, and its neighbours
    // start at 41, 61 above, below and to the side.
    Form& f = h.f;
    setWallSize(f, 10);
    f.mazetype = MazeType::Regular;
    f.cellx1 = 51;
    f.celly1 = 51;
    f.cellx2 = 58;
    f.celly2 = 58;
    f.mazecolor = white;
    paint(h.surface, [](Surface& s) { s.fillbox(20, 20, 99, 99, navy); });
}

TEST(TrapTest, FourClosedSidesFinishTheHeadOffAndLetItWander)
{
    Harness h(200, 150);
    toDrawing(h);
    headAt51(h);
    Form& f = h.f;
    f.backok = 1;
    paint(h.surface, [](Surface& s) {
        // Maze cells to the left, to the right and above. Only the cell below is open.
        s.fillbox(41, 51, 48, 58, white);
        s.fillbox(61, 51, 68, 58, white);
        s.fillbox(51, 41, 58, 48, white);
    });
    h.f.generator.notrap1();
    // Three closed sides: backok and the head's square are left unchanged.
    EXPECT_EQ(f.hitflag, 3);
    EXPECT_EQ(f.backok, 1);
    EXPECT_EQ(h.surface.point(51, 51), navy);

    // A single border pixel in the ring of the last neighbour closes it too.
    paint(h.surface, [](Surface& s) { s.pset(59, 69, grey); });
    h.f.generator.notrap1();
    // With all four sides closed, backok becomes -1 and the head's square is painted white.
    EXPECT_EQ(f.hitflag, 4);
    EXPECT_EQ(f.backok, -1);
    EXPECT_EQ(h.surface.point(51, 51), white);

    // A wandering head is left alone.
    f.hitflag = 7;
    h.f.generator.notrap1();
    EXPECT_EQ(f.hitflag, 7);
}

TEST(TrapTest, PipeMazesCountFarCellsAndConnectors)
{
    Harness h(200, 150);
    toDrawing(h);
    headAt51(h);
    Form& f = h.f;
    f.mazetype = MazeType::Pipe3d;
    f.backok = 1;
    paint(h.surface, [](Surface& s) {
        // Border pixels on the far cells two steps away on each side close all four sides of a
        // pipe head.
        for (auto [x, y] : {std::pair{31, 51}, {71, 51}, {51, 31}, {51, 71}})
            s.pset(x, y, grey);
    });
    const QImage before = h.surface.persistentImage();
    f.generator.notrap1();
    EXPECT_EQ(f.backok, -1);
    // notrap1 paints nothing here: the picture is unchanged even though backok became -1.
    EXPECT_TRUE(sameImage(before, h.surface.persistentImage()));

    // A far cell that is maze behind a background connector leaves that side open.
    f.backok = 1;
    // A white far cell on the left, with background between it and the head, leaves the left side
    // open.
    paint(h.surface, [](Surface& s) { s.pset(31, 51, white); });
    f.generator.notrap1();
    EXPECT_EQ(f.backok, 1);
}

TEST(TrapTest, ThreeDMazesCloseASideBesideAMazeCellNoPassageLeadsInto)
{
    Harness h(200, 150);
    toDrawing(h);
    headAt51(h);
    Form& f = h.f;
    // Returns the number of closed sides for the given kind, starting each time from backok 1.
    auto closedSides = [&f](int kind) {
        f.mazetype = kind;
        f.backok = 1;
        f.generator.notrap1();
        return int(f.hitflag);
    };
    // A maze cell up and to the left closes the left and the upper side of a 3-d head.
    paint(h.surface, [](Surface& s) { s.fillbox(41, 41, 48, 48, white); });
    // A diagonal maze cell closes two sides for a 3-d head and none for a regular one.
    EXPECT_EQ(closedSides(MazeType::Maze3d), 2);
    EXPECT_EQ(closedSides(MazeType::Regular), 0);

    // Up and to the right, a border beside it keeps the right side open.
    paint(h.surface, [](Surface& s) {
        s.fillbox(41, 41, 48, 48, navy);
        s.fillbox(61, 41, 68, 48, white);
    });
    EXPECT_EQ(closedSides(MazeType::Maze3d), 2);
    // A grey pixel in the gap beside the upper-right cell reopens one side, leaving one closed.
    paint(h.surface, [](Surface& s) { s.pset(69, 41, grey); });
    EXPECT_EQ(closedSides(MazeType::Maze3d), 1);
}

TEST(CompletionScan, AFreeCellRestartsTheScan)
{
    Harness h(200, 150);
    toDrawing(h);
    headAt51(h);
    Form& f = h.f;
    // The user's head colour used by finishmaking, as in the joining cases.
    f.cursorcolor = f.color(1) + 3;
    // The scan is restarted when finishmaking moves the scan point back to (1, 1).
    auto sampleAt = [&f](int x, int y) {
        f.scanx = x;
        f.scany = y;
        f.generator.finishmaking();
        return f.scanx == 1 && f.scany == 1;
    };
    EXPECT_TRUE(sampleAt(51, 51));
    // (11, 11) is on the yellow border outside the navy block, so the scan goes on.
    EXPECT_FALSE(sampleAt(11, 11)); // the yellow border
    paint(h.surface, [](Surface& s) { s.pset(59, 55, grey); });
    // A grey pixel in the gap right of the free cell stops the restart.
    EXPECT_FALSE(sampleAt(51, 51)); // a border in the gap on its right
    EXPECT_TRUE(sampleAt(71, 71));
    paint(h.surface, [&f](Surface& s) { s.fillbox(71, 71, 78, 78, f.cursorcolor); });
    // The square painted in the head's colour is not a free cell.
    EXPECT_FALSE(sampleAt(71, 71)); // the user's head
}

constexpr Colour userHead = 0x000003;

// The navy region of headAt51 runs from 20 to 99 in a yellow window: its cells' squares start at
// 21, 31, ... 91.
struct JoinCase
{
    const char* name;
    int sx, sy;
    Painter painter;
    bool restarts;
    // Defaults of 0 for the finish, used unless a case sets one.
    int finishx1 = 0, finishy1 = 0;
};

const JoinCase joinCases[] = {
    {"FreeWithNoPassageNextToIt", 51, 51, {}, false},
    {"PassageBelowNoneAbove", 51, 51, [](Surface& s) { s.fillbox(51, 61, 58, 68, white); }, true},
    {"PassagesAboveAndBelowNoneBeside", 51, 51,
     [](Surface& s) {
         s.fillbox(51, 61, 58, 68, white);
         s.fillbox(51, 41, 58, 48, white);
     },
     false},
    // The head that reaches the finish goes back to the generation square.
    {"OnlyTheFinishNextToIt", 51, 51, [](Surface& s) { s.fillbox(51, 61, 58, 68, white); }, false, 51, 61},
    // The user's head on the region's first cell: nothing is joined to it yet.
    {"BesideTheUsersHeadInTheRegionsCorner", 31, 21, [](Surface& s) { s.fillbox(21, 21, 28, 28, userHead); }, true},
    {"BelowTheUsersHeadInTheRegionsCorner", 21, 31, [](Surface& s) { s.fillbox(21, 21, 28, 28, userHead); }, true},
    // The passage it came along runs on under the head, beside its own passage above.
    {"LeftOfTheUsersHeadAfterAUTurn", 41, 51,
     [](Surface& s) {
         // The passage runs from the left along the top, down the right and back under the head.
         s.fillbox(41, 41, 68, 48, white);
         s.fillbox(61, 41, 68, 58, white);
         s.fillbox(51, 51, 68, 58, white);
         s.fillbox(51, 51, 58, 58, userHead);
     },
     true},
    // The border beside a passage square is no passage that a new one would run alongside.
    {"BelowAPassageOnTheRegionsEdge", 21, 31, [](Surface& s) { s.fillbox(21, 21, 38, 28, white); }, true},
    {"BesideAPassageJoinedToNothingAlongTheMove", 51, 51,
     [](Surface& s) {
         s.fillbox(41, 51, 48, 58, white);
         s.fillbox(51, 41, 58, 48, white);
     },
     false},
    {"BesideAPassageThatRunsOnAlongTheMove", 51, 51,
     [](Surface& s) {
         s.fillbox(41, 51, 48, 58, white);
         s.fillbox(51, 41, 68, 48, white);
     },
     true},
};

void PrintTo(const JoinCase& c, std::ostream* os)
{
    *os << c.name;
}

class ThreeDJoining : public ::testing::TestWithParam<JoinCase>
{
};

TEST_P(ThreeDJoining, RestartsTheScanOnlyForACellThatCanBeJoined)
{
    const JoinCase& c = GetParam();
    Harness h(200, 150);
    toDrawing(h);
    headAt51(h);
    Form& f = h.f;
    f.mazetype = MazeType::Maze3d;
    // The user's head colour, matching the squares painted with userHead by the cases.
    f.cursorcolor = f.color(1) + 3;
    // The finish is set before scanning, since a cell beside the finish is treated differently.
    f.finishx1 = c.finishx1;
    f.finishy1 = c.finishy1;
    if (c.painter)
        paint(h.surface, c.painter);
    f.scanx = c.sx;
    f.scany = c.sy;
    f.generator.finishmaking();
    EXPECT_EQ(f.scanx == 1 && f.scany == 1, c.restarts);
}

INSTANTIATE_TEST_SUITE_P(Cells, ThreeDJoining, ::testing::ValuesIn(joinCases),
                         [](const ::testing::TestParamInfo<JoinCase>& p) { return std::string(p.param.name); });

TEST(MazeColour, FollowsTheRegionUnderAndAroundTheSquare)
{
    Harness h(200, 150);
    toDrawing(h);
    headAt51(h);
    Form& f = h.f;
    f.maze(2) = red;
    f.maze(1) = grey;

    // On navy the region is found, and the maze colour becomes maze(2), red.
    f.generator.mixcolors();
    EXPECT_EQ(f.regionfound, 1);
    EXPECT_EQ(f.regioncolor, navy);
    EXPECT_EQ(f.mazecolor, red);

    // On the extra background no palette entry names the region.
    f.mazecolor = white;
    // The square is painted in a colour no palette entry holds: the region takes that colour, and
    // mazecolor keeps its earlier white.
    paint(h.surface, [](Surface& s) { s.fillbox(51, 51, 58, 58, 0x007C00); });
    f.generator.mixcolors();
    EXPECT_EQ(f.regioncolor, 0x007C00);
    EXPECT_EQ(f.mazecolor, white);

    // A maze square with black left and above, navy right and below: the later candidate wins.
    paint(h.surface, [](Surface& s) {
        // A red square with black to the left and above, navy to the right and below. Navy, the
        // later candidate, is taken.
        s.fillbox(51, 51, 58, 58, red);
        s.pset(50, 51, black);
        s.pset(51, 50, black);
    });
    f.generator.mixcolors();
    EXPECT_EQ(f.regioncolor, navy);
    EXPECT_EQ(f.mazecolor, red);
    // Black left and right, the square's own colour above and below.
    paint(h.surface, [](Surface& s) {
        // Black on the left and right, red above and below, so black is the region and grey,
        // maze(1), is the maze colour.
        s.pset(59, 51, black);
        s.pset(51, 50, red);
        s.pset(51, 59, red);
    });
    f.generator.mixcolors();
    EXPECT_EQ(f.regioncolor, black);
    EXPECT_EQ(f.mazecolor, grey);

    // The previous square starts from the colour it had before it was painted.
    f.lastx1 = 51;
    f.lasty1 = 51;
    f.lastx2 = 58;
    f.lasty2 = 58;
    f.newcellcolor = navy;
    f.regionfound = 0;
    f.generator.mixcolors2();
    EXPECT_EQ(f.mazecolor, red);
}

// ---- Kind commands

TEST(KindCommands, RegularMazesStartABlankDrawingInTheWindowsColour)
{
    Harness h(200, 150);
    toDrawing(h);
    Form& f = h.f;
    paint(h.surface, rectangle);
    f.startx1 = 21;
    f.mazetype = MazeType::Maze3d;
    f.imported = 1;
    // All maze colours are set to the window's colour, so rmazes must not start the page in it.
    for (int k = 1; k <= 16; ++k)
        f.maze(k) = f.color(15); // the window is yellow: now a maze colour
    // clicklock is cleared so the command is taken.
    f.clicklock = 0;
    h.ui.rmazes.trigger();
    // The new blank drawing is grey in its back colour and at its middle pixel.
    EXPECT_EQ(h.surface.backColour(), grey);
    EXPECT_EQ(h.surface.point(100, 75), grey);
    EXPECT_EQ(f.mazetype, MazeType::Regular);
    EXPECT_EQ(f.imported, 0);
    // The start, kind, imported flag and maker are all reset with the blank drawing.
    EXPECT_EQ(f.startx1, 0);
    EXPECT_EQ(f.creator, -1);
    EXPECT_EQ(f.drawcolor, grey);
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(drawing picture for 'Regular mazes')"));
    // The wall size cannot be changed from this drawing.
    EXPECT_FALSE(h.ui.changewallsize.enabled());
}

TEST(KindCommands, CreateRegularInTheDrawingStageOnlyChoosesTheKind)
{
    Harness h(200, 150);
    toDrawing(h);
    Form& f = h.f;
    f.mazetype = MazeType::Maze3d;
    // The 3-d settings are set by hand so the switch back to regular can be seen in each field.
    f.endpointmode = 3;
    f.stepx = 20;
    h.ui.create3d.setChecked(true);
    h.ui.createreg.setChecked(false);
    f.clicklock = 0;
    // createreg only sets the kind: the end-point mode goes back to 1, stepx to cellw, and the
    // form stays in the drawing stage.
    h.ui.createreg.trigger();
    EXPECT_EQ(f.mazetype, MazeType::Regular);
    EXPECT_EQ(f.endpointmode, 1);
    EXPECT_TRUE(h.ui.largestsolution.checked());
    EXPECT_FALSE(h.ui.userplace.checked());
    EXPECT_TRUE(h.ui.createreg.checked());
    EXPECT_FALSE(h.ui.create3d.checked());
    EXPECT_EQ(f.stepx, f.cellw);
    EXPECT_EQ(f.mode, Mode::Drawing);
}

} // namespace
