/*
 * Drives the drawing stage through the Harness. Whole event-loop runs cover the drawing loop, the
 * wall-size prompt and the palette upkeep, and direct key calls cover the square, colour and
 * pattern-editor keys. Loop tests queue steps with then, one event pass each, and with when, which
 * waits for a condition. run() has to end with ScriptDone before fields, menu states and pixels
 * are checked. The surface holds a persistent picture with a temporary drawing on top of it:
 * persistentPixel reads the picture and shownPixel reads the window, so the cursor outline can be
 * told apart from paint.
 */
#include "support/harness.h"

#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <gtest/gtest.h>

namespace {

// Raw Colour values compared through int() against the form's fields and against surface reads, so
// each one must equal the stored number exactly.
constexpr Colour black = 0x000000, navy = 0x800000, green = 0x008000, teal = 0x808000, maroon = 0x000080;
constexpr Colour silver = 0xC0C0C0, grey = 0x808080, red = 0x0000FF, magenta = 0xFF00FF, yellow = 0x00FFFF;
constexpr Colour white = 0xFFFFFF, blue = 0xFF0000;

// What the picture holds, apart from the temporary drawing (the cursor's outline).
Colour persistentPixel(Harness& h, int x, int y)
{
    // The persistent flag is saved and restored, so a read made inside an event pass does not
    // change where later drawing lands.
    const bool was = h.surface.persistent();
    h.surface.setPersistent(true);
    const Colour c = h.surface.point(x, y);
    h.surface.setPersistent(was);
    return c;
}

// What the window shows.
Colour shownPixel(Harness& h, int x, int y)
{
    // fromQRgb turns the window image's QRgb into the Colour form the constants use, so the two
    // can be compared.
    return fromQRgb(h.surface.windowImage().pixel(x, y));
}

// One key per event pass, as a user types them.
void press(Harness& h, int qtKey, int times = 1)
{
    // Each press is its own then step, because a second key in the same pass is dropped (see
    // LettersActAlikeWithModifiersAndOneKeyPerEventPass).
    for (int i = 0; i < times; ++i)
        h.then([&h, qtKey] { h.key(qtKey); });
}

// Waits until the drawing loop has finished a turn with the square where it now is.
void settle(Harness& h)
{
    Form& f = h.f;
    h.when([&f] {
        // The loop has caught up once the last-drawn square equals the cursor square and nostroke
        // is back to 0.
        return f.lastx1 == f.cellx1 && f.lasty1 == f.celly1 && f.lastx2 == f.cellx2 && f.lasty2 == f.celly2 &&
               f.nostroke == 0;
    });
    // One more empty pass runs before the next queued step.
    h.then({});
}

// Enough event passes for one whole drawing turn to run after the last step: a turn has two
// event passes, three when it measures the grid.
void wholeTurn(Harness& h)
{
    // Three passes cover the longer case, a turn that measures the grid.
    for (int i = 0; i < 3; ++i)
        h.then({});
}

// Paints on the picture from inside an event pass, as a handler that paints does.
void paint(Harness& h, int x1, int y1, int x2, int y2, Colour c)
{
    // Persistence is switched on so the fill goes into the picture, then switched off so later
    // drawing goes back to the temporary layer.
    h.surface.setPersistent(true);
    h.surface.fillbox(x1, y1, x2, y2, c);
    h.surface.setPersistent(false);
}

TEST(DrawingLoop, BackgroundBrushPaintsAGrownSquare)
{
    Harness h(240, 240);
    h.begin();
    press(h, Qt::Key_Period);
    // Period takes the navy background brush; 20 D's and 20 S's grow the starting cell 10..19 by
    // 20 wall sizes of 10 each way, so the square spans 10..219 on both axes, inside the 230 right
    // and bottom limit of a 240 surface.
    press(h, Qt::Key_D, 20);
    press(h, Qt::Key_S, 20);
    settle(h);
    wholeTurn(h);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(h.f.drawcolor), navy);
    EXPECT_EQ(int(h.f.bordercolor), yellow);
    // Corners and an inner point hold the brush, and the pixels just outside stay at the yellow
    // canvas, which is also the border colour.
    for (auto [x, y] : {std::pair{10, 10}, {219, 219}, {10, 219}, {219, 10}, {100, 150}})
        EXPECT_EQ(persistentPixel(h, x, y), navy) << x << "," << y;
    for (auto [x, y] : {std::pair{9, 10}, {10, 9}, {220, 219}, {219, 220}})
        EXPECT_EQ(persistentPixel(h, x, y), yellow) << x << "," << y;
    EXPECT_EQ(shownPixel(h, 219, 219), red) << "the outline is drawn round the square";
    EXPECT_EQ(persistentPixel(h, 219, 219), navy) << "and only on the temporary drawing";
}

TEST(DrawingLoop, FirstTurnPaintsNothingAndPenUpLeavesNothingBehind)
{
    Harness h(200, 150);
    h.begin();
    h.then([&h] { EXPECT_EQ(persistentPixel(h, 15, 15), yellow) << "the first turn strokes nothing"; });
    press(h, Qt::Key_Period);
    // The pen goes up only after the starting cell is really navy, so paint from before and after
    // the slash can be told apart.
    h.when([&h] { return persistentPixel(h, 15, 15) == navy; });
    press(h, Qt::Key_Slash);
    // Five L moves of one wall size carry the square from x 10..19 to x 60..69 with the pen up.
    press(h, Qt::Key_L, 5);
    settle(h);
    wholeTurn(h);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(h.f.drawoff), 1);
    EXPECT_TRUE(h.ui.drawingoff.checked());
    EXPECT_FALSE(h.ui.drawingon.checked());
    EXPECT_EQ(persistentPixel(h, 15, 15), navy) << "painted before the pen went up";
    // Every column the square passed through still shows the canvas colour, both in the picture
    // and on the window.
    for (int x = 20; x < 60; x += 5) {
        EXPECT_EQ(persistentPixel(h, x, 15), yellow) << x;
        EXPECT_EQ(shownPixel(h, x, 15), yellow) << x;
    }
    EXPECT_EQ(shownPixel(h, 60, 10), red) << "the square travels as a bare outline";
    EXPECT_EQ(shownPixel(h, 65, 15), yellow);
}

TEST(DrawingLoop, MirrorSquaresForEverySymmetryMode)
{
    // On 200 x 150 with wall size 10 the cell (10, 10) mirrors to the column 180 and the row 130.
    struct Case
    {
        // The Controls member that selects the mode, triggered through h.ui.*item.
        MenuItem Controls::*item;
        int symmetry;
        // Which mirrored copies are expected to be painted: at the right, below, and in the
        // opposite corner.
        bool right, below, diagonal;
    };
    for (const Case& c :
         {Case{&Controls::turnsoff, 0, false, false, false}, Case{&Controls::horizontal, 1, true, false, false},
          Case{&Controls::vertical, 2, false, true, false}, Case{&Controls::way4, 3, true, true, true}}) {
        Harness h(200, 150);
        h.begin();
        // The symmetry command gets its own pass ahead of the keys.
        h.then([&h, &c] { (h.ui.*c.item).trigger(); });
        press(h, Qt::Key_Period);
        settle(h);
        // K moves the cursor one cell down, from (10,10)-(19,19) to (10,20)-(19,29), so the mirror
        // goes one cell up, from row 130 to row 120, as the array below expects.
        press(h, Qt::Key_K);
        settle(h);
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
        Form& f = h.f;
        EXPECT_EQ(int(f.symmetry), c.symmetry);
        EXPECT_TRUE((h.ui.*c.item).checked());
        EXPECT_EQ((std::array{int(f.mirrorx1), int(f.mirrory1), int(f.mirrorx2), int(f.mirrory2)}),
                  (std::array{180, 120, 189, 129}))
            << "the mirror square moves against the cursor";
        auto painted = [&h](int x, int y) { return persistentPixel(h, x, y) == navy; };
        const std::string mode = "symmetry " + std::to_string(c.symmetry);
        // The first square and the band to the next one down.
        EXPECT_TRUE(painted(15, 15) && painted(15, 25)) << mode;
        // For each copy, two corners of the first mirrored cell and a point in the band its mirror
        // crossed: the right copy spans x 180..189 and y 10..29, so (185,25) lies inside it.
        EXPECT_EQ(painted(180, 10) && painted(189, 19) && painted(185, 25), c.right) << mode;
        EXPECT_EQ(painted(10, 130) && painted(19, 139) && painted(15, 125), c.below) << mode;
        EXPECT_EQ(painted(180, 130) && painted(189, 139) && painted(185, 125), c.diagonal) << mode;
        // Points just outside the mirrored column, below the painted rows and in the middle stay
        // unpainted in every mode.
        EXPECT_FALSE(painted(179, 15) || painted(190, 15) || painted(15, 140) || painted(100, 75)) << mode;
    }
}

// The grid after a new wall size: the column and row extent, the middle point and the mirror
// of the first cell.
TEST(DrawingLoop, GridExtentBySurfaceAndWallSize)
{
    // One row per surface size, kind and typed wall size, with the expected grid fields and the
    // mirror of the first cell; for 800 by 600 at wall 10 that mirror is (780,580)-(789,589), one
    // wall size in from the right and bottom edges.
    struct Case
    {
        int width, height, mazetype;
        const char* wall;
        int ncols, maxx, gridcx, nrows, maxy, gridcy;
        std::array<int, 4> mirror;
    };
    for (const Case& c : {
             Case{800, 600, MazeType::Regular, "10", 79, 790, 380, 59, 600, 280, {780, 580, 789, 589}},
             Case{800, 600, MazeType::Regular, "5", 159, 795, 390, 119, 600, 290, {790, 595, 794, 599}},
             Case{200, 150, MazeType::Regular, "50", 3, 150, 50, 2, 150, 50, {100, 50, 149, 99}},
             Case{200, 150, MazeType::Pipe3d, "10", 9, 170, 70, 7, 130, 50, {170, 130, 179, 139}},
             Case{200, 150, MazeType::Maze3d, "12", 15, 180, 72, 11, 144, 48, {168, 120, 179, 131}},
         }) {
        Harness h(c.width, c.height);
        Form& f = h.f;
        h.begin();
        // The kind is set and the prompt opened in one pass; typing and Enter follow in the next
        // pass, once the prompt is showing.
        h.then([&] {
            f.mazetype = c.mazetype;
            h.ui.newwallsize.trigger();
        });
        h.then([&] {
            // The field is cleared first because the prompt opens holding the current wall size,
            // 10, which typing would append to.
            h.ui.Text2.setText(QString());
            h.typeInto(h.ui.Text2, QString::fromLatin1(c.wall));
            h.key(h.ui.Text2, Qt::Key_Return);
        });
        settle(h);
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height) + " wall " + c.wall;
        EXPECT_EQ(int(f.ncols), c.ncols) << at;
        EXPECT_EQ(int(f.maxx), c.maxx) << at;
        EXPECT_EQ(int(f.gridcx), c.gridcx) << at;
        EXPECT_EQ(int(f.nrows), c.nrows) << at;
        EXPECT_EQ(int(f.maxy), c.maxy) << at;
        EXPECT_EQ(int(f.gridcy), c.gridcy) << at;
        EXPECT_EQ((std::array{int(f.mirrorx1), int(f.mirrory1), int(f.mirrorx2), int(f.mirrory2)}), c.mirror) << at;
        // drawwidth and drawheight follow the surface size whatever the wall size is.
        EXPECT_EQ(int(f.drawwidth), c.width);
        EXPECT_EQ(int(f.drawheight), c.height);
    }
}

TEST(WallSizePrompt, EnterSetsTheWallSizeAndStartsFromTheFirstCell)
{
    struct Case
    {
        // The typed text; wall is the cellw and cellh it must give, step the stepx and stepy, and
        // cursor the first-cell square.
        const char* text;
        double wall;
        int mazetype, step;
        std::array<int, 4> cursor;
    };
    Harness h(200, 150);
    Form& f = h.f;
    std::vector<std::string> failures;
    h.begin();
    // Traced: "abc", "" and "-3" give 5; "100" is held to 50; " 2 0x" gives 20; "7.5" keeps 7.5 as
    // the wall but rounds the step and cursor to 8, so 8..15; Pipe3d at 12 steps 24 while the
    // cursor stays one wall size, 12..23.
    for (const Case& c :
         {Case{"12", 12, MazeType::Regular, 12, {12, 12, 23, 23}}, Case{"abc", 5, MazeType::Regular, 5, {5, 5, 9, 9}},
          Case{"", 5, MazeType::Regular, 5, {5, 5, 9, 9}}, Case{"100", 50, MazeType::Regular, 50, {50, 50, 99, 99}},
          Case{"-3", 5, MazeType::Regular, 5, {5, 5, 9, 9}}, Case{" 2 0x", 20, MazeType::Regular, 20, {20, 20, 39, 39}},
          Case{"7.5", 7.5, MazeType::Regular, 8, {8, 8, 15, 15}},
          Case{"12", 12, MazeType::Pipe3d, 24, {12, 12, 23, 23}}}) {
        // c is captured by copy because the steps run inside h.run(), after this loop and its
        // initializer list are gone.
        h.then([&h, &f, c] {
            f.mazetype = c.mazetype;
            // Symmetry 3 and the pen off are set first, so the checks can show that Enter clears
            // both.
            f.symmetry = 3;
            f.drawoff = 1;
            h.ui.newwallsize.trigger();
        });
        h.then([&h, &f, c] {
            EXPECT_EQ(int(f.panelwait), 1);
            EXPECT_TRUE(h.ui.Text2.visible() && h.ui.Label4.visible());
            h.ui.Text2.setText(QString());
            h.typeInto(h.ui.Text2, QString::fromLatin1(c.text));
            h.key(h.ui.Text2, Qt::Key_Return);
            const std::string what = std::string("\"") + c.text + "\"";
            // These checks share a pass with Enter, so the handler has to finish all of this
            // before it returns.
            EXPECT_DOUBLE_EQ(f.cellw.value(), c.wall) << what;
            EXPECT_DOUBLE_EQ(f.cellh.value(), c.wall) << what;
            EXPECT_EQ(int(f.stepx), c.step) << what;
            EXPECT_EQ(int(f.stepy), c.step) << what;
            EXPECT_EQ((std::array{int(f.cellx1), int(f.celly1), int(f.cellx2), int(f.celly2)}), c.cursor) << what;
            EXPECT_EQ((std::array{int(f.lastx1), int(f.lasty1), int(f.lastx2), int(f.lasty2)}), c.cursor) << what;
            // The start and finish squares get these same values in every case, whatever the wall
            // size.
            EXPECT_EQ((std::array{int(f.startx1), int(f.starty1), int(f.startx2), int(f.starty2)}),
                      (std::array{0, 0, -5, -5}));
            EXPECT_EQ((std::array{int(f.finishx1), int(f.finishy1), int(f.finishx2), int(f.finishy2)}),
                      (std::array{0, 0, -3, -3}));
            EXPECT_EQ(int(f.symmetry), 0);
            EXPECT_EQ(int(f.drawoff), 0);
            EXPECT_EQ(int(f.nostroke), 1);
            EXPECT_EQ(int(f.panelwait), 0);
            EXPECT_EQ(int(f.newdrawing), 0);
            EXPECT_FALSE(h.ui.Text2.visible() || h.ui.Label4.visible() || h.ui.Label4.enabled());
            EXPECT_TRUE(h.ui.Text2.text().isEmpty());
            // Both snapshot files are written on Enter.
            EXPECT_TRUE(QFile::exists(QStringLiteral("drawing1.bmp")) &&
                        QFile::exists(QStringLiteral("drawing1b.bmp")));
        });
        // Waits for the loop to draw the new first cell before the next case opens the prompt
        // again.
        settle(h);
    }
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
}

TEST(WallSizePrompt, NewDrawingWipesTheCanvasToABorderColour)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    press(h, Qt::Key_Period);
    press(h, Qt::Key_D, 3);
    settle(h);
    // The black window, the navy block and the prompt all come in one pass, so the canvas is not
    // blank when Enter wipes it.
    h.then([&] {
        h.surface.setBackColour(black); // a background colour
        paint(h, 50, 50, 80, 80, navy);
        h.ui.newwallsize.trigger();
    });
    h.then([&] { EXPECT_EQ(h.ui.Text2.text(), QStringLiteral("10")) << "the prompt shows the wall size"; });
    h.then([&] { h.key(h.ui.Text2, Qt::Key_Return); });
    settle(h);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    // The wipe takes grey as both the window and the brush colour, and creator goes to -1.
    EXPECT_EQ(h.surface.backColour(), grey) << "the first border slot";
    EXPECT_EQ(int(f.drawcolor), grey);
    EXPECT_EQ(persistentPixel(h, 60, 60), grey);
    EXPECT_EQ(int(f.creator), -1);
    // The mask drops the alpha byte that QImage::pixel returns, so only the colour is compared.
    EXPECT_EQ(QImage(h.path(QStringLiteral("drawing1.bmp"))).pixel(60, 60) & 0xFFFFFF, 0x000000u)
        << "the snapshots hold the wiped canvas before the window colour changes";
    EXPECT_TRUE(h.ui.newmaze.visible() && h.ui.quit2.visible() && h.ui.changewallsize.visible() == false);
}

TEST(WallSizePrompt, YellowWindowStaysAndEscChangesNothing)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    h.then([&] { h.ui.newwallsize.trigger(); });
    h.then([&] {
        // Escape with 30 typed keeps the wall at 10 and clears the prompt's flags within the same
        // pass.
        h.ui.Text2.setText(QStringLiteral("30"));
        h.key(h.ui.Text2, Qt::Key_Escape);
        EXPECT_EQ(int(f.cellw), 10);
        EXPECT_EQ(int(f.newdrawing), 0);
        EXPECT_EQ(int(f.panelwait), 0);
        EXPECT_EQ(int(f.promptopen), 0);
        EXPECT_FALSE(h.ui.Text2.visible());
    });
    // Reopened and confirmed with the untouched 10, the yellow window stays yellow and the brush
    // takes yellow too.
    h.then([&] { h.ui.newwallsize.trigger(); });
    h.then([&] { h.key(h.ui.Text2, Qt::Key_Return); });
    settle(h);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.surface.backColour(), yellow);
    EXPECT_EQ(int(f.drawcolor), yellow);
}

TEST(WallSizePrompt, NoUsableBorderSlotKeepsTheWindowColour)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    h.then([&] {
        // Every entry a background: the border list holds only placeholders.
        for (int k = 1; k <= 16; ++k)
            h.ui.Check(k).setValue(1);
        f.palette.rebuildslots();
        h.surface.setBackColour(black);
        h.ui.newwallsize.trigger();
    });
    h.then([&] { h.key(h.ui.Text2, Qt::Key_Return); });
    settle(h);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    // With no border slot to take, the wipe keeps black as both window and brush.
    EXPECT_EQ(h.surface.backColour(), black);
    EXPECT_EQ(int(f.drawcolor), black);
}

TEST(DrawingLoop, PenAndSymmetryCommandsAreGated)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    h.then([&] {
        // Both commands come in one pass: the pen command, the first one, is taken.
        h.ui.drawingoff.trigger();
        h.ui.way4.trigger();
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(f.drawoff), 1);
    EXPECT_EQ(int(f.symmetry), 0) << "a second command in one event pass is dropped";
}

TEST(DrawingLoop, MenusFollowTheFieldsOnEveryTurn)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    // The fields are set directly, bypassing the menus; after a whole turn the menu checks,
    // visibility and print caption must match them.
    h.then([&] {
        f.endpointmode = 2;
        f.difficulty = 6;
        f.creator = 1;
        f.mazetype = MazeType::Pipe3d;
        f.printkind = 1;
        f.printtotal = 5;
        f.printcount = 2;
    });
    wholeTurn(h);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    Controls& ui = h.ui;
    EXPECT_TRUE(ui.includeunderpasses.checked() && !ui.userplace.checked());
    EXPECT_TRUE(ui.mode6.checked() && !ui.mode4.checked());
    EXPECT_TRUE(ui.cgenerate.checked() && !ui.ugenerate.checked());
    EXPECT_TRUE(ui.create3dpipe.checked() && !ui.createreg.checked());
    EXPECT_FALSE(ui.createreg.visible() || ui.create3d.visible() || ui.create3dpipe.visible())
        << "a 3d-pipe picture drawn here offers no create command";
    EXPECT_TRUE(ui.lengthp.visible() && ui.mazemode1.visible());
    // printtotal 5 minus printcount 2 gives the 3 mazes left shown in the caption.
    EXPECT_EQ(ui.printing.caption(), QStringLiteral(" 3 mazes left to print out of  5"));
    EXPECT_TRUE(ui.keysdrawing.visible() && !ui.keysmaze.visible());
}

TEST(DrawingLoop, OpenColourPickerHidesPrintTheWindow)
{
    Harness h(200, 150);
    h.begin();
    h.then([&] { EXPECT_TRUE(h.ui.printfff.visible()); });
    // Showing swatch 19 stands for an open picker; the following turns must hide printfff.
    h.then([&] { h.ui.Check(19).setVisible(true); }); // the picker's swatches are shown
    wholeTurn(h);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_FALSE(h.ui.printfff.visible());
}

TEST(DrawingLoop, ImportedPictureOffersEveryCreateCommand)
{
    Harness h(200, 150);
    h.begin();
    // With imported set, one turn must show and enable all three create commands and
    // changewallsize.
    h.then([&] { h.f.imported = 1; });
    wholeTurn(h);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    for (MenuItem* item : {&h.ui.createreg, &h.ui.create3d, &h.ui.create3dpipe, &h.ui.changewallsize})
        EXPECT_TRUE(item->visible() && item->enabled()) << item->name;
}

TEST(DrawingLoop, MazeRequestInTheFirstPassEndsTheTurnAtOnce)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    press(h, Qt::Key_Period);
    settle(h);
    // The request and a key in the same pass: the loop returns before it strokes.
    h.then([&] {
        h.key(Qt::Key_D);
        f.mode = Mode::Making;
    });
    // One free cell: the picture goes back to drawing.
    h.when([&] { return f.mode == Mode::Drawing; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    // The D in the request's pass still grew the square from x2 19 by one wall size, while (25,15)
    // in the new part stays unpainted because the turn ended before stroking.
    EXPECT_EQ(int(f.cellx2), 29);
    EXPECT_EQ(persistentPixel(h, 25, 15), yellow);
}

// A picture of very few columns and rows still has its middle on the grid.
TEST(DrawingLoop, JumpToTheMiddleStaysOnTheGridWithWallSize50)
{
    // At wall 50 on 200 by 150 the first cell is (50,50)-(99,99); L moves it to 100..149, and C
    // must bring it back to the middle cell (50,50)-(99,99) rather than off the grid.
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    h.then([&] { h.ui.newwallsize.trigger(); });
    h.then([&] {
        h.ui.Text2.setText(QStringLiteral("50"));
        h.key(h.ui.Text2, Qt::Key_Return);
    });
    settle(h);
    press(h, Qt::Key_L);
    settle(h);
    press(h, Qt::Key_C);
    settle(h);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ((std::array{int(f.cellx1), int(f.celly1), int(f.cellx2), int(f.celly2)}), (std::array{50, 50, 99, 99}));
}

// ---- Keys, called the way the window calls them, without the loop turning.

class DrawingKeys : public ::testing::Test
{
protected:
    // h is declared before f, so h is built before f binds to h.f.
    Harness h{200, 150};
    Form& f = h.f;

    void SetUp() override
    {
        // Only beginPalette is called, and no loop turns, so each key's effect can be read right
        // after the call.
        h.beginPalette();
        f.mode = Mode::Drawing;
        // Wall size and step are both 10, so each move or grow below is 10 pixels unless the kind
        // changes it.
        f.cellw = 10, f.cellh = 10, f.stepx = 10, f.stepy = 10;
        f.drawwidth = 200, f.drawheight = 150;
        // The yellow window colour goes into the persistent picture, then persistence is switched
        // off again.
        h.surface.setPersistent(true);
        h.surface.setBackColour(yellow);
        h.surface.setPersistent(false);
    }
    // Places the cursor square with its span, and puts the mirror at a fixed (100,100)-(109,109),
    // so each key's mirror move shows as an offset from there.
    void square(int x1, int y1, int x2, int y2)
    {
        f.cellx1 = x1, f.celly1 = y1, f.cellx2 = x2, f.celly2 = y2;
        f.spanx = x2 - x1, f.spany = y2 - y1;
        f.mirrorx1 = 100, f.mirrory1 = 100, f.mirrorx2 = 109, f.mirrory2 = 109;
    }
    std::array<int, 4> cursor() const { return {f.cellx1, f.celly1, f.cellx2, f.celly2}; }
    std::array<int, 4> mirror() const { return {f.mirrorx1, f.mirrory1, f.mirrorx2, f.mirrory2}; }
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // clicklock is cleared before every key so that successive calls are not dropped; the bare
        // h.key skips this.
        f.clicklock = 0;
        h.key(qtKey, modifiers);
    }
};

TEST_F(DrawingKeys, SquareKeysMoveGrowAndShrinkWithTheMirrorOpposite)
{
    struct Case
    {
        int key;
        std::array<int, 4> from;
        int mazetype;
        std::array<int, 4> to; // the same as from when the key does nothing
        std::array<int, 4> mirror;
    };
    // The mirror's place when the key does nothing.
    constexpr std::array<int, 4> still{100, 100, 109, 109};
    // Traced: Left moves by the square's own width, 10 for one cell and 20 for 50..69, and Pipe3d
    // adds a wall size. A move is refused if it would leave less than one wall size of margin:
    // Right from 180 would reach 199 on a 200 wide surface, and Down from 130 would reach 149 of
    // 150. J moves by one step, and A and D grow while F, H, T and G shrink, refusing below one
    // wall size. The mirror always moves against the change.
    const Case cases[] = {
        {Qt::Key_Left, {50, 50, 59, 59}, MazeType::Regular, {40, 50, 49, 59}, {110, 100, 119, 109}},
        {Qt::Key_Left, {50, 50, 69, 59}, MazeType::Regular, {30, 50, 49, 59}, {120, 100, 129, 109}}, // its own width
        {Qt::Key_Left, {50, 50, 59, 59}, MazeType::Pipe3d, {30, 50, 39, 59}, {120, 100, 129, 109}},  // plus a wall size
        {Qt::Key_Left, {10, 50, 19, 59}, MazeType::Regular, {10, 50, 19, 59}, still}, // x1 - d would be 0
        {Qt::Key_Up, {50, 50, 59, 59}, MazeType::Regular, {50, 40, 59, 49}, {100, 110, 109, 119}},
        {Qt::Key_Right, {170, 50, 179, 59}, MazeType::Regular, {180, 50, 189, 59}, {90, 100, 99, 109}},
        {Qt::Key_Right, {180, 50, 189, 59}, MazeType::Regular, {180, 50, 189, 59}, still}, // one wall size of margin
        {Qt::Key_Down, {50, 120, 59, 129}, MazeType::Regular, {50, 130, 59, 139}, {100, 90, 109, 99}},
        {Qt::Key_Down, {50, 130, 59, 139}, MazeType::Regular, {50, 130, 59, 139}, still},
        {Qt::Key_J, {11, 50, 20, 59}, MazeType::Regular, {1, 50, 10, 59}, {110, 100, 119, 109}},
        {Qt::Key_J, {10, 50, 19, 59}, MazeType::Regular, {10, 50, 19, 59}, still},
        {Qt::Key_J,
         {50, 50, 69, 59},
         MazeType::Pipe3d,
         {40, 50, 59, 59},
         {110, 100, 119, 109}}, // one pitch (stepx 10 here)
        {Qt::Key_L, {50, 50, 59, 59}, MazeType::Regular, {60, 50, 69, 59}, {90, 100, 99, 109}},
        {Qt::Key_I, {50, 50, 59, 59}, MazeType::Regular, {50, 40, 59, 49}, {100, 110, 109, 119}},
        {Qt::Key_K, {50, 50, 59, 59}, MazeType::Regular, {50, 60, 59, 69}, {100, 90, 109, 99}},
        {Qt::Key_A, {50, 50, 59, 59}, MazeType::Regular, {40, 50, 59, 59}, {100, 100, 119, 109}},
        {Qt::Key_A, {11, 50, 59, 59}, MazeType::Regular, {1, 50, 59, 59}, {100, 100, 119, 109}},
        {Qt::Key_D, {50, 50, 59, 59}, MazeType::Regular, {50, 50, 69, 59}, {90, 100, 109, 109}},
        {Qt::Key_D, {50, 50, 180, 59}, MazeType::Regular, {50, 50, 190, 59}, {90, 100, 109, 109}},
        {Qt::Key_D, {50, 50, 181, 59}, MazeType::Regular, {50, 50, 181, 59}, still},
        {Qt::Key_W, {50, 50, 59, 59}, MazeType::Regular, {50, 40, 59, 59}, {100, 100, 109, 119}},
        {Qt::Key_S, {50, 50, 59, 59}, MazeType::Regular, {50, 50, 59, 69}, {100, 90, 109, 109}},
        {Qt::Key_F, {50, 50, 59, 59}, MazeType::Regular, {50, 50, 59, 59}, still}, // one wall size wide
        {Qt::Key_F, {50, 50, 69, 59}, MazeType::Regular, {50, 50, 59, 59}, {110, 100, 109, 109}},
        {Qt::Key_H, {50, 50, 59, 59}, MazeType::Regular, {50, 50, 59, 59}, still},
        {Qt::Key_H, {50, 50, 69, 59}, MazeType::Regular, {60, 50, 69, 59}, {100, 100, 99, 109}},
        {Qt::Key_T, {50, 50, 59, 69}, MazeType::Regular, {50, 50, 59, 59}, {100, 110, 109, 109}},
        {Qt::Key_G, {50, 50, 59, 69}, MazeType::Regular, {50, 60, 59, 69}, {100, 100, 109, 99}},
        {Qt::Key_G, {50, 50, 59, 59}, MazeType::Regular, {50, 50, 59, 59}, still},
        {Qt::Key_B, {50, 50, 59, 59}, MazeType::Regular, {50, 50, 59, 59}, still}, // not in the map
    };
    for (const Case& c : cases) {
        // The kind is set for each case because the Left distance depends on it.
        f.mazetype = c.mazetype;
        square(c.from[0], c.from[1], c.from[2], c.from[3]);
        key(c.key);
        const std::string what = QKeySequence(c.key).toString().toStdString() + " from x1 " +
                                 std::to_string(c.from[0]) + " kind " + std::to_string(c.mazetype);
        EXPECT_EQ(cursor(), c.to) << what;
        EXPECT_EQ(mirror(), c.mirror) << what;
    }
}

TEST_F(DrawingKeys, LettersActAlikeWithModifiersAndOneKeyPerEventPass)
{
    square(50, 50, 59, 59);
    // Shift and Control leave D as a plain grow of one wall size: 59 to 69.
    key(Qt::Key_D, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(int(f.cellx2), 69);
    h.key(Qt::Key_D); // the same event pass: dropped
    EXPECT_EQ(int(f.cellx2), 69);
    // Only a loop turn would update spanx, so it is set to the grown width here; the two keypad
    // presses then move the square one span left, 50..69 to 30..49.
    f.spanx = 19;                          // as the loop's next turn finds it
    key(Qt::Key_4, Qt::KeypadModifier);    // keypad digit with Num Lock on
    key(Qt::Key_Left, Qt::KeypadModifier); // the keypad's 4 with Num Lock off
    EXPECT_EQ(cursor(), (std::array{30, 50, 49, 59}));
    f.mode = Mode::Making;
    key(Qt::Key_D);
    EXPECT_EQ(int(f.cellx2), 49) << "the drawing keys act in the drawing stage only";
}

TEST_F(DrawingKeys, ColourWalksSkipPlaceholdersAndMazeColoursAndStopAtTheEnd)
{
    struct Case
    {
        const char* what;
        Colour from;
        int key;
        Colour to;
    };
    h.ui.Check(4).setValue(0); // entry 4 a border: back4 holds a placeholder
    f.palette.rebuildslots();
    f.maze(1) = silver; // entry 8's colour becomes a maze colour
    // X and Z walk the brush forward and back through the list it sits in, skipping placeholders
    // and maze colours; at either end, or for a colour in no list, the brush stays, and tempcolor
    // keeps the colour the key started from.
    for (const Case& c : {
             Case{"skips a placeholder", green, Qt::Key_X, maroon},
             Case{"back past a placeholder", maroon, Qt::Key_Z, green},
             Case{"nothing usable after back7: the brush stays", 0x008080, Qt::Key_X, 0x008080},
             Case{"back from slot 1: no slot", black, Qt::Key_Z, black},
             Case{"border15, border16 a maze colour", yellow, Qt::Key_X, yellow},
             Case{"border15 back", yellow, Qt::Key_Z, magenta},
             Case{"the border list from entry 4", teal, Qt::Key_X, grey},
             Case{"backextra is in no list", 0x007C00, Qt::Key_X, 0x007C00},
         }) {
        f.drawcolor = c.from;
        key(c.key);
        EXPECT_EQ(int(f.drawcolor), c.to) << c.what;
        EXPECT_EQ(int(f.tempcolor), c.from) << c.what;
    }
}

TEST_F(DrawingKeys, CommaAndPeriodSwapBetweenTheRoles)
{
    f.drawcolor = navy;
    f.backcolor = green;
    f.bordercolor = red;
    key(Qt::Key_Period);
    EXPECT_EQ(int(f.drawcolor), navy) << "\".\" on a background colour does nothing";
    // Comma on a background brush swaps it with the border colour: the brush becomes red and navy
    // is kept as the background colour.
    key(Qt::Key_Comma);
    EXPECT_EQ(int(f.drawcolor), red);
    EXPECT_EQ(int(f.backcolor), navy);
    key(Qt::Key_Comma);
    EXPECT_EQ(int(f.drawcolor), red) << "\",\" on a border colour does nothing";
    // Period swaps back: the brush is navy again and red is kept as the border colour.
    key(Qt::Key_Period);
    EXPECT_EQ(int(f.drawcolor), navy);
    EXPECT_EQ(int(f.bordercolor), red);
    f.drawcolor = white; // a border colour, but a maze colour
    // White is in the border list but is a maze colour, so Period leaves the brush alone.
    key(Qt::Key_Period);
    EXPECT_EQ(int(f.drawcolor), white);
    f.drawcolor = 0x007C00;
    key(Qt::Key_Comma);
    EXPECT_EQ(int(f.drawcolor), red) << "backextra counts as a background";
}

TEST_F(DrawingKeys, SlashSwitchesThePenAndQuoteTakesTheMazeColour)
{
    key(Qt::Key_Slash);
    EXPECT_EQ(int(f.drawoff), 1);
    key(Qt::Key_Slash);
    EXPECT_EQ(int(f.drawoff), 0);
    // Only the value 1 turns back to 0; any other value, 7 here, becomes 1.
    f.drawoff = 7;
    key(Qt::Key_Slash);
    EXPECT_EQ(int(f.drawoff), 1);
    f.drawcolor = blue;
    // The apostrophe copies the brush into the maze colour.
    key(Qt::Key_Apostrophe);
    EXPECT_EQ(int(f.mazecolor), blue);
}

TEST_F(DrawingKeys, WindowColourOnlyOnABlankCanvas)
{
    // N and M step the window colour back and forward through the border list, as Z and X do for
    // the brush, and repaint the canvas.
    key(Qt::Key_M);
    EXPECT_EQ(h.surface.backColour(), yellow) << "border16 is a maze colour: the window stays";
    key(Qt::Key_N);
    EXPECT_EQ(h.surface.backColour(), magenta);
    EXPECT_EQ(persistentPixel(h, 100, 100), magenta);
    key(Qt::Key_M);
    EXPECT_EQ(h.surface.backColour(), yellow);

    // A single differing sample point is enough for N to be refused.
    paint(h, 101, 71, 101, 71, black); // one sample point differs
    key(Qt::Key_N);
    EXPECT_EQ(h.surface.backColour(), yellow);

    h.surface.setBackColour(navy); // a background colour: in no border slot
    key(Qt::Key_N);
    EXPECT_EQ(h.surface.backColour(), navy);
    h.surface.setBackColour(white); // a maze colour in no slot walked from
    key(Qt::Key_M);
    EXPECT_EQ(h.surface.backColour(), white);
}

TEST_F(DrawingKeys, AWallSizeBelowOnePixelStillEndsTheBlankTest)
{
    f.cellw = 0, f.cellh = 0;              // only a damaged drawing file gives one
    f.drawwidth = 199, f.drawheight = 149; // every sample on the surface
    // Even with a zero wall size the blank test returns, finds the canvas blank and lets N change
    // the window to magenta.
    key(Qt::Key_N);
    EXPECT_EQ(h.surface.backColour(), magenta);
}

TEST_F(DrawingKeys, CJumpsToTheMiddleKeepingTheSize)
{
    // C puts the square's top-left at (gridcx, gridcy) and keeps its span: 10..29 by 10..19
    // becomes 80..99 by 50..59.
    f.gridcx = 80;
    f.gridcy = 50;
    f.drawcolor = navy;
    square(10, 10, 29, 19);
    key(Qt::Key_C);
    EXPECT_EQ(cursor(), (std::array{80, 50, 99, 59}));
    EXPECT_EQ(int(f.nostroke), 1);
    EXPECT_EQ(shownPixel(h, 15, 15), navy) << "the old place is filled on the temporary drawing";
    EXPECT_EQ(persistentPixel(h, 15, 15), yellow);
    f.nostroke = 0;
    square(10, 10, 121, 19); // 80 + 111 would pass 200 - 10
    // Refused: both the cursor and nostroke are left as they were.
    key(Qt::Key_C);
    EXPECT_EQ(cursor(), (std::array{10, 10, 121, 19}));
    EXPECT_EQ(int(f.nostroke), 0);
}

TEST_F(DrawingKeys, PatternEditorKeys)
{
    f.mode = Mode::PatternEditor;
    // backok 1 allows one G, which sets the move to BackAcross and backok to -1, so a second G
    // does nothing.
    f.backok = 1;
    for (auto [qtKey, code] : {std::pair{Qt::Key_Left, MoveCode::Left},
                               {Qt::Key_Up, MoveCode::Up},
                               {Qt::Key_Right, MoveCode::Right},
                               {Qt::Key_Down, MoveCode::Down}}) {
        key(qtKey);
        EXPECT_EQ(int(f.movecode), code);
    }
    key(Qt::Key_G);
    EXPECT_EQ(int(f.movecode), MoveCode::BackAcross);
    EXPECT_EQ(int(f.backok), -1);
    f.movecode = MoveCode::None;
    key(Qt::Key_G);
    EXPECT_EQ(int(f.movecode), MoveCode::None) << "\"G\" only while the head may not yet move back";
    square(50, 50, 59, 59);
    // Drawing keys do nothing in the pattern editor, so cellx2 stays 59.
    key(Qt::Key_D);
    EXPECT_EQ(int(f.cellx2), 59);
}

// ---- The drawing colour kept usable by the palette upkeep.

struct UpkeepCase
{
    const char* what;
    int borderEntry; // an entry made a border first, 0 for none
    Colour mazes;    // every maze colour
    Colour drawcolor;
    Colour expected;
};

// Lets GoogleTest name a failing parameter by its what text.
void PrintTo(const UpkeepCase& c, std::ostream* os)
{
    *os << c.what;
}

class DrawColourUpkeep : public ::testing::TestWithParam<UpkeepCase>
{
};

TEST_P(DrawColourUpkeep, MovesOffMazeColours)
{
    const UpkeepCase& c = GetParam();
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    // The border entry and the brush are set in one pass and the maze colours in the next, so the
    // upkeep meets the brush as a maze colour on a later turn.
    h.then([&] {
        if (c.borderEntry) {
            h.ui.Check(c.borderEntry).setValue(0);
            f.palette.rebuildslots();
        }
        f.drawcolor = c.drawcolor;
    });
    h.then([&] {
        for (int k = 1; k <= 16; ++k)
            f.maze(k) = c.mazes;
    });
    // Six empty passes give the loop several turns in which to move the brush.
    for (int i = 0; i < 6; ++i)
        h.then({});
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(f.drawcolor), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawColourUpkeep,
    ::testing::Values(UpkeepCase{"red brush, red mazes: the first usable border", 0, red, red, grey},
                      UpkeepCase{"black brush, black mazes: the first usable background", 0, black, black, navy},
                      UpkeepCase{"entry 1 a border: the border list", 1, black, black, grey},
                      UpkeepCase{"a brush that is no maze colour stays", 0, red, navy, navy}));

TEST(DrawColourUpkeepEnd, NoUsableSlotLeavesTheColourAndTheLoopTurns)
{
    Harness h(200, 150);
    Form& f = h.f;
    h.begin();
    h.then([&] { f.drawcolor = navy; });
    h.then([&] {
        // Every background entry's colour is a maze colour.
        for (int k = 1; k <= 8; ++k)
            f.maze(k) = f.color(k);
    });
    for (int i = 0; i < 6; ++i)
        h.then({});
    // ScriptDone shows that the loop kept turning through all six passes even with no slot to move
    // to.
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(f.drawcolor), navy);
}

} // namespace
