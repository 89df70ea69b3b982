/*
 * Runs the picture checks that happen when a maze is asked for on a drawn or imported picture,
 * using a Harness that queues steps with then, waits with when, and plays them in run(). Each test
 * paints the surface inside an event pass, then sets the form to Making or triggers menu items. It
 * then reads form fields, the snapshot files drawing1.bmp, drawing1b.bmp and drawing3.bmp, and the
 * platform's messages. The shared helpers paint stray white or maze colours into a picture, and
 * expectMazeOnFreeGroundOnly compares the snapshot before the maze with the finished one pixel by
 * pixel. A parameterised suite crosses every stray-white painting with the three maze kinds.
 */
#include "support/harness.h"
#include "support/mazechecker.h"
#include "support/tunnelmaze.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Values written to the surface and compared after reading back; white is the value the tests
// expect in maze(1) when nothing moves it, and yellow is set into maze(2) by several tests.
constexpr Colour navy = 0x800000, grey = 0x808080, yellow = 0x00FFFF, white = 0xFFFFFF, red = 0x0000FF;

// A grey picture (border) with free navy cells at the given grid points and single pixels,
// painted from inside an event pass; then a maze is asked for, as "New maze " does.
struct Pixel
{
    // Surface position written with pset, and the colour written there.
    int x, y;
    Colour c;
};
// Queues two steps, so the whole picture is on the surface before the mode change reaches the
// form. Each cell is a 10 x 10 navy square with the given top-left point; the single pixels are
// painted after the cells, so they can overwrite them.
void drawAndAskForAMaze(Harness& h, std::initializer_list<std::pair<int, int>> cells,
                        std::initializer_list<Pixel> pixels = {})
{
    // The initializer lists are copied into vectors because the queued lambda runs later, inside
    // h.run(), after the lists' backing arrays have ended.
    std::vector<std::pair<int, int>> at(cells);
    std::vector<Pixel> dots(pixels);
    h.then([&h, at, dots] {
        Surface& s = h.surface;
        // Persistent painting is switched on only while painting; tests that read pixels back turn
        // it on again first.
        s.setPersistent(true);
        // Grey fills the whole surface first, so the navy cells listed are the only free ground.
        s.fillbox(0, 0, s.width() - 1, s.height() - 1, grey);
        for (auto [x, y] : at)
            s.fillbox(x, y, x + 9, y + 9, navy);
        for (const Pixel& p : dots)
            s.pset(p.x, p.y, p.c);
        s.setPersistent(false);
    });
    // Setting the mode to Making is how these tests ask for a maze; the picture checks run from
    // that point.
    h.then([&h] { h.f.mode = Mode::Making; });
}

// Two free cells are not enough. The check goes back to Drawing without writing a snapshot or
// showing a message, leaves the caption in the drawing state, and makes the cursor's cell and
// colour equal their saved copies.
TEST(PictureChecks, TwoFreeCellsGoBackToDrawingSilently)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    drawAndAskForAMaze(h, {{30, 30}, {60, 60}});
    h.when([&f] { return f.mode == Mode::Drawing; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_FALSE(QFile::exists(QStringLiteral("drawing1.bmp")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("drawing1b.bmp")));
    EXPECT_TRUE(h.platform.messages.isEmpty());
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(drawing picture for 'Regular mazes')"));
    EXPECT_EQ((std::array{int(f.savex1), int(f.savey1), int(f.savex2), int(f.savey2)}),
              (std::array{int(f.cellx1), int(f.celly1), int(f.cellx2), int(f.celly2)}));
    EXPECT_EQ(int(f.savecolor), int(f.drawcolor));
    // Persistent mode is turned back on before point is called, as it was while the picture was
    // painted.
    h.surface.setPersistent(true);
    EXPECT_EQ(h.surface.point(35, 35), navy) << "the drawing stays as the user left it";
    EXPECT_EQ(h.surface.point(5, 5), grey);
}

// Three free cells pass the check. Both snapshots are written with identical bytes, and the end
// points land in the first free cell scanned from each corner.
TEST(PictureChecks, ThreeFreeCellsAreAcceptedWithTheirDefaultEnds)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    drawAndAskForAMaze(h, {{30, 30}, {60, 60}, {100, 100}});
    // The maze stand-in turns once the snapshots are written.
    h.when([] { return QFile::exists(QStringLiteral("drawing1b.bmp")); });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);

    const QByteArray first = h.contents(QStringLiteral("drawing1.bmp"));
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, h.contents(QStringLiteral("drawing1b.bmp")));
    const QImage snapshot(QStringLiteral("drawing1.bmp"));
    // Both (10, 10) and (19, 15) read grey, so the snapshot holds the picture alone.
    EXPECT_EQ(fromQRgb(snapshot.pixel(10, 10)), grey) << "the cursor's red outline is not in the snapshot";
    EXPECT_EQ(fromQRgb(snapshot.pixel(19, 15)), grey);
    EXPECT_EQ(fromQRgb(snapshot.pixel(105, 105)), navy);

    // Each end square is its cell inset by one pixel: x1 = cell + 1 and x2 = cell + 8, so cell
    // (30, 30) gives 31..38 and cell (100, 100) gives 101..108.
    EXPECT_EQ((std::array{int(f.startx1), int(f.starty1), int(f.startx2), int(f.starty2)}),
              (std::array{31, 31, 38, 38}))
        << "the first free cell from the top-left";
    EXPECT_EQ((std::array{int(f.finishx1), int(f.finishy1), int(f.finishx2), int(f.finishy2)}),
              (std::array{101, 101, 108, 108}))
        << "the first free cell from the bottom-right";
    // Start and finish share the one free pipe cell, so both corners are (31, 31).
    EXPECT_EQ((std::array{int(f.pipestartx1), int(f.pipestarty1), int(f.pipefinishx1), int(f.pipefinishy1)}),
              (std::array{31, 31, 31, 31}))
        << "on the pipe grid only the cell (30, 30) is free";
    // Grid limits for a 200 x 150 surface at a step of 10.
    EXPECT_EQ(int(f.stepx), 10);
    EXPECT_EQ(int(f.maxx), 190);
    EXPECT_EQ(int(f.maxy), 140);
    EXPECT_EQ(int(f.nopipe), 0) << "the pipe command is not offered, so no count is made";
    EXPECT_EQ(int(f.mode), Mode::Making);
}

// A surface that is all navy, a background colour, has no border. The check rejects it and returns
// to Drawing, unticks Check(2), makes navy the second border entry and writes no snapshot.
TEST(PictureChecks, BlankBackgroundCanvasIsRejectedItsColourMadeABorder)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    h.then([&h] {
        h.surface.setPersistent(true);
        // Painted directly instead of through drawAndAskForAMaze, so no grey is present.
        h.surface.fillbox(0, 0, 199, 149, navy);
        h.surface.setPersistent(false);
    });
    h.then([&f] { f.mode = Mode::Making; });
    h.when([&f] { return f.mode == Mode::Drawing; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.ui.Check(2).value(), 0);
    EXPECT_EQ(f.border(2), navy);
    EXPECT_FALSE(QFile::exists(QStringLiteral("drawing1.bmp")));
}

// maze(2) is set to yellow while maze(1) keeps white. White at the sampled point (11, 11) moves
// every entry onto yellow, a maze colour the picture lacks. The red pixel at (15, 15), which is
// not sampled, changes nothing.
TEST(PictureChecks, MazeColoursInThePictureMoveAside)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    h.then([&f] { f.maze(2) = yellow; });
    // (11, 11) is a sample point of the collision scan, (15, 15) is none.
    drawAndAskForAMaze(h, {{30, 30}, {60, 60}, {100, 100}}, {{11, 11, white}, {15, 15, red}});
    h.when([] { return QFile::exists(QStringLiteral("drawing1b.bmp")); });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(int(f.maze(k)), yellow) << k;
}

// When every maze colour is the one the picture holds, at the start or once earlier samples have
// moved them all onto it, they move to the nearest colour the picture lacks.
TEST(PictureChecks, MazeColoursAllInThePictureMoveToANearColourItLacks)
{
    // Each case gives the value set into maze(2), the pixels painted, and the one colour all 16
    // entries must end with.
    struct Case
    {
        Colour maze2;
        std::initializer_list<Pixel> pixels;
        Colour expected;
    };
    // Case 1: white is in the picture, so every entry moves to 0xFFFFFE. Case 2: 0xFFFFFE is also
    // in the picture, though not at a sample point, so the entries go one further, to 0xFFFFFD.
    // Case 3: white moves onto yellow, then yellow at (21, 21) moves all entries to 0x00FFFE.
    const Case cases[] = {
        {white, {{11, 11, white}}, 0xFFFFFE},
        {white, {{11, 11, white}, {15, 15, 0xFFFFFE}}, 0xFFFFFD},
        {yellow, {{11, 11, white}, {21, 21, yellow}}, 0x00FFFE},
    };
    // Each case builds its own Harness, so the form's colours start fresh every time.
    for (const Case& c : cases) {
        Harness h(200, 150);
        Form& f = h.f;
        h.begin();
        h.then([&f, &c] { f.maze(2) = c.maze2; });
        drawAndAskForAMaze(h, {{30, 30}, {60, 60}, {100, 100}}, c.pixels);
        h.when([] { return QFile::exists(QStringLiteral("drawing1b.bmp")); });
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
        for (int k = 1; k <= 16; ++k)
            EXPECT_EQ(int(f.maze(k)), c.expected) << k;
    }
}

// The near colours are looked for in windows of 4096: a picture that holds every one of the first
// window pushes the maze colours into the next.
TEST(PictureChecks, MazeColoursPassEveryNearColourThePictureHolds)
{
    Harness h(200, 150);
    h.begin();
    h.then([&h] {
        Surface& s = h.surface;
        s.setPersistent(true);
        s.fillbox(0, 0, 199, 149, grey);
        for (const int at : {30, 60, 100})
            s.fillbox(at, at, at + 9, at + 9, navy);
        // For d = 1..4095 the colour white ^ d goes on consecutive pixels from (1, 0), row by row:
        // 4095 / 200 reaches row 20. Every value from 0xFFF000 to 0xFFFFFE is then in the picture.
        for (int d = 1; d < 4096; ++d) // rows 0 to 20
            s.pset(d % 200, d / 200, white ^ d);
        // White itself goes once at (150, 140), away from the rows of near colours.
        s.pset(150, 140, white);
        s.setPersistent(false);
    });
    h.then([&h] { h.f.mode = Mode::Making; });
    h.when([] { return QFile::exists(QStringLiteral("drawing1b.bmp")); });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    // 0xFFFFFF ^ 4096 is 0xFFEFFF, which lies outside the 4096 values painted.
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(int(h.f.maze(k)), white ^ 4096) << k;
}

// With no maze colour in the picture, the entries keep their values: maze(1) stays white, and
// maze(2) keeps the yellow set before.
TEST(PictureChecks, NoMazeColourInThePictureChangesNothing)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    h.then([&f] { f.maze(2) = yellow; });
    drawAndAskForAMaze(h, {{30, 30}, {60, 60}, {100, 100}});
    h.when([] { return QFile::exists(QStringLiteral("drawing1b.bmp")); });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(f.maze(1)), white);
    EXPECT_EQ(int(f.maze(2)), yellow);
}

// An imported picture with white in it, the colour of every passage by default: a yellow page, a
// picture at its top left whose white patches reach into a navy band across the whole width.
void pageWithWhiteInAPicture(Surface& s)
{
    // Two more colours used only by this picture.
    constexpr Colour teal = 0x8A7A1C, rust = 0x2050B0;
    s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
    // The navy band covers the full width from row 60 to row 180. The white rectangles, which end
    // at row 63, reach into it from above.
    s.fillbox(0, 60, s.width() - 1, 180, navy);
    s.fillbox(0, 0, 126, 63, teal);
    s.fillbox(20, 30, 60, 63, white);
    s.fillbox(80, 5, 110, 40, rust);
    s.fillbox(90, 41, 126, 63, white);
    s.fillbox(3, 3, 12, 12, white);
}

// All maze colours start white, and white is in the picture, so they must move together to a
// colour that is not a background, not a border and not in the snapshot. The regular maze must
// then form one region, and the picture's own white must survive in drawing3.bmp.
TEST(PictureChecks, WhiteInThePictureIsNoPassageWhenEveryMazeColourIsWhite)
{
    Harness h(320, 240, 3);
    TunnelMazeRequest r;
    r.kind = 0;
    r.painter = pageWithWhiteInAPicture;
    // EndPoints is the mode the wait treats as the end of making.
    requestTunnelMaze(h, r).when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(400'000), Harness::Outcome::ScriptDone) << "making never ended";
    const Form& f = h.f;
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(int(f.maze(k)), int(f.maze(1))) << "all maze colours move together, " << k;
        EXPECT_FALSE(f.isBackground(f.maze(k)) || f.isBorder(f.maze(k))) << k;
    }
    EXPECT_NE(int(f.maze(1)), white);
    // ASSERT stops at the first pixel that carries the moved maze colour, so a bad picture reports
    // one failure.
    const QImage base = h.picture(QStringLiteral("drawing1b.bmp"));
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x)
            ASSERT_NE(fromQRgb(base.pixel(x, y) & 0xFFFFFF), Colour(f.maze(1))) << x << "," << y;
    const MazeReport report = checkRegularMaze(base, h.picture(QStringLiteral("drawing3.bmp")), 10, MazeColours::of(f));
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    EXPECT_EQ(report.regions, 1);
    const QImage maze = h.picture(QStringLiteral("drawing3.bmp"));
    // These points lie in the two white patches and in the white square from (3, 3) to (12, 12).
    for (auto [x, y] : {std::pair{25, 35}, {100, 50}, {5, 5}})
        EXPECT_EQ(fromQRgb(maze.pixel(x, y) & 0xFFFFFF), white) << "the picture's white stays as it was";
}

// The finished maze on the picture it grew on: no pixel of the picture has a maze colour, and the
// maze changed nothing but free ground.
void expectMazeOnFreeGroundOnly(const Harness& h, const std::string& when = {})
{
    const Form& f = h.f;
    const QImage base = h.picture(QStringLiteral("drawing1b.bmp"));
    const QImage maze = h.picture(QStringLiteral("drawing3.bmp"));
    // The snapshots are compared position by position, so their sizes must match first. The alpha
    // byte is masked off before fromQRgb.
    ASSERT_EQ(base.size(), maze.size()) << when;
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x) {
            const Colour was = fromQRgb(base.pixel(x, y) & 0xFFFFFF);
            // A pixel that differs between the snapshots must have been free ground before the
            // maze grew.
            if (fromQRgb(maze.pixel(x, y) & 0xFFFFFF) != was) {
                ASSERT_TRUE(f.isFreeGround(was)) << when << " the maze painted over " << x << "," << y;
            }
        }
    // A second full pass makes sure the snapshot taken before the maze holds no maze colour
    // anywhere.
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x)
            ASSERT_FALSE(f.isMaze(fromQRgb(base.pixel(x, y) & 0xFFFFFF)))
                << when << " the picture holds the maze colour at " << x << "," << y;
}

// White off the points the grid samples, in a navy field on a yellow page. The field reaches the
// bottom edge, below the last grid row (y 130); samples lie where x and y end in 1, and on the pipe
// grid only where x and y are 11, 31, 51, ...
struct StrayWhite
{
    // Used as the test-name prefix and by PrintTo.
    const char* name;
    // Paints the case's white on top of the navy field.
    std::function<void(Surface&)> white;
};

// Each painting puts white where the comment above says the grid does not sample, except the last,
// which only the regular grid samples. In every kind, the test still expects all maze colours to
// end at 0xFFFFFE.
const StrayWhite strayWhites[] = {
    {"SpeckInsideACell", [](Surface& s) { s.fillbox(64, 44, 65, 45, white); }},
    {"LineOnAGapColumn", [](Surface& s) { s.fillbox(79, 40, 79, 99, white); }},
    {"BelowTheLastGridRow",
     [](Surface& s) {
         // Rows 142 to 149 lie below the last grid row (130) but still inside the navy field,
         // which ends at row 149.
         s.fillbox(42, 143, 48, 148, white);
         s.fillbox(122, 142, 158, 149, white);
     }},
    {"InsideAPipeCell", [](Surface& s) { s.fillbox(55, 35, 57, 37, white); }},
    // Sampled on the regular grid, so only a pipe maze misses it.
    {"OnARegularSampleOnly", [](Surface& s) { s.fillbox(41, 41, 42, 42, white); }},
};

// Lets the test framework print a case by its name rather than by its raw bytes.
void PrintTo(const StrayWhite& c, std::ostream* os)
{
    *os << c.name;
}

// A yellow page with a navy field from (10, 10) to (189, 149), and the case's white painted last.
void navyFieldWith(Surface& s, const StrayWhite& c)
{
    s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
    s.fillbox(10, 10, 189, 149, navy);
    c.white(s);
}

const char* kindName(int kind)
{
    // Any kind other than Regular or Pipe3d is named ThreeD.
    return kind == MazeType::Regular ? "Regular" : kind == MazeType::Pipe3d ? "Pipe" : "ThreeD";
}

class StrayWhiteInThePicture : public ::testing::TestWithParam<std::tuple<StrayWhite, int>>
{
};

// For each painting and kind, all maze colours move to 0xFFFFFE and the maze changes only free
// ground. The maze must also pass the regular check or the saved tunnel check for its kind.
TEST_P(StrayWhiteInThePicture, IsNoPassage)
{
    const auto& [c, kind] = GetParam();
    Harness h(200, 150, 3);
    TunnelMazeRequest r;
    r.kind = kind;
    // The painter keeps its own copy of the case.
    r.painter = [c](Surface& s) { navyFieldWith(s, c); };
    requestTunnelMaze(h, r).when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(400'000), Harness::Outcome::ScriptDone) << "making never ended";
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(int(h.f.maze(k)), 0xFFFFFE) << "every maze colour moves to the nearest unused one, " << k;
    expectMazeOnFreeGroundOnly(h);
    const QImage base = h.picture(QStringLiteral("drawing1b.bmp"));
    const MazeReport report =
        kind == MazeType::Regular
            ? checkRegularMaze(base, h.picture(QStringLiteral("drawing3.bmp")), r.wall, MazeColours::of(h.f))
            : checkSavedTunnelMaze(h, r);
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
}

// Test names join the painting's name and the kind, for example SpeckInsideACellPipe.
INSTANTIATE_TEST_SUITE_P(Pictures, StrayWhiteInThePicture,
                         ::testing::Combine(::testing::ValuesIn(strayWhites),
                                            ::testing::Values(MazeType::Regular, MazeType::Pipe3d, MazeType::Maze3d)),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param).name) + kindName(std::get<1>(p.param));
                         });

// A maze made in one kind and converted to each other: the picture's stray white stays out of
// every maze.
TEST(StrayWhiteInThePicture, StaysNoPassageAfterEveryConversion)
{
    Harness h(200, 150, 3);
    TunnelMazeRequest r;
    r.kind = MazeType::Regular;
    // Combines LineOnAGapColumn's field and line with the white block of InsideAPipeCell.
    r.painter = [](Surface& s) {
        navyFieldWith(s, strayWhites[1]);
        strayWhites[3].white(s);
    };
    requestTunnelMaze(h, r).when([&h] { return h.f.mode == Mode::EndPoints; });
    Controls& ui = h.ui;
    // Converts to pipe, 3D, regular and pipe again. Before each trigger, the current maze is
    // checked; after it, Making must have started at once, and the step waits for EndPoints.
    // Pipe3d is therefore the final kind.
    for (MenuItem* kind : {&ui.create3dpipe, &ui.create3d, &ui.createreg, &ui.create3dpipe})
        h.then([&h, kind] {
             expectMazeOnFreeGroundOnly(h, std::string("before ") + kind->name);
             kind->trigger();
             ASSERT_EQ(int(h.f.mode), Mode::Making) << kind->name;
         }).when([&h] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(1'000'000), Harness::Outcome::ScriptDone) << "making never ended";
    EXPECT_EQ(int(h.f.mazetype), MazeType::Pipe3d);
    expectMazeOnFreeGroundOnly(h, "after the last conversion");
}

// A 99 x 71 bitmap with white blocks along its bottom edge and a 2 x 2 white speck beside a
// one-pixel lime line, imported and grown at wall size 5 in each kind.
TEST(StrayWhiteInThePicture, OfAnImportedBitmapIsNoPassage)
{
    constexpr Colour lime = 0x00FF00;
    QImage picture(99, 71, QImage::Format_RGB32);
    QPainter paint(&picture);
    const auto fill = [&paint](int x1, int y1, int x2, int y2, Colour c) {
        paint.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), QColor(toQRgb(c)));
    };
    // A grey frame around a navy field. A one-pixel lime column stands at x 50 with a 2 x 2 white
    // speck right beside it at (51, 22), and white blocks sit on the bottom rows 67 to 70 and 68
    // to 70.
    fill(0, 0, 98, 70, grey);
    fill(5, 5, 93, 70, navy);
    fill(50, 5, 50, 64, lime);
    fill(51, 22, 52, 23, white);
    fill(12, 67, 18, 70, white);
    fill(62, 68, 74, 70, white);
    paint.end();

    for (const int kind : {MazeType::Regular, MazeType::Pipe3d, MazeType::Maze3d}) {
        Harness h(200, 150, 5);
        // The bitmap is saved under the harness's path, so the import prompt finds it by the name
        // typed below.
        ASSERT_TRUE(picture.save(h.path(QStringLiteral("specks.bmp")), "BMP"));
        Controls& ui = h.ui;
        h.begin();
        // The form's cell size and step are set to 5 before the import. The name goes into Text8,
        // and keyDownEvent answers the prompt.
        h.then([&h] {
            Form& f = h.f;
            f.cellw = 5;
            f.cellh = 5;
            f.stepx = 5;
            f.stepy = 5;
            f.clicklock = 0;
            h.ui.importdrawing.trigger();
            h.ui.Text8.setText(QStringLiteral("specks"));
            h.ui.Text8.keyDownEvent(13, 0);
        });
        // Non-regular kinds are chosen from the menu before generation; Regular needs no trigger.
        if (kind != MazeType::Regular)
            h.then([&ui, kind] { (kind == MazeType::Pipe3d ? ui.create3dpipe : ui.create3d).trigger(); });
        // cgenerate and newmaze are queued as separate steps, one after the other.
        h.then([&ui] { ui.cgenerate.trigger(); }).then([&ui] { ui.newmaze.trigger(); });
        h.when([&h] { return h.f.mode == Mode::EndPoints; });
        ASSERT_EQ(h.run(400'000), Harness::Outcome::ScriptDone) << kindName(kind) << ": making never ended";
        // The import must be recorded, show no message, and move maze(1) to 0xFFFFFE in every
        // kind.
        EXPECT_EQ(int(h.f.imported), 1);
        EXPECT_TRUE(h.platform.messages.isEmpty());
        EXPECT_EQ(int(h.f.maze(1)), 0xFFFFFE) << kindName(kind);
        expectMazeOnFreeGroundOnly(h, kindName(kind));
    }
}

} // namespace
