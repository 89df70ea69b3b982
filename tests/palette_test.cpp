/*
 * Tests of the palette and of the three panels that edit it. The palette has 16 entries, each with
 * a background, border and maze slot, plus backextra, and the colour-class queries (isBackground,
 * isBorder, isMaze, paletteEntry) read those slots. BegunPalette gives a started palette on a
 * yellow canvas, and upkeep runs the drawing turn's palette steps. A box press changes its value
 * at once, but roles, captions, enabled states and chooser boxes change only at the next upkeep,
 * so tests call upkeep between a press and the checks. Check 1 to 16 are the role boxes, 17 to 32
 * the drawing-colour swatches and 35 to 50 the maze-colour chooser, box 16 + k or 34 + k going
 * with entry k.
 */
#include "support/harness.h"

#include <QImage>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// Colours keep red in the low byte and blue in the high byte, so red is 0x0000FF and blue
// 0xFF0000.
constexpr Colour black = 0x000000, navy = 0x800000, green = 0x008000, grey = 0x808080, blue = 0xFF0000;
constexpr Colour red = 0x0000FF, yellow = 0x00FFFF, white = 0xFFFFFF;

// The palette as "Click to Begin" leaves it, with one upkeep applied, on a blank yellow canvas
// with the wall size 10.
struct BegunPalette : Harness
{
    // The back colour is set while the surface is persistent, and persistence is turned off again
    // before the first upkeep.
    explicit BegunPalette(int width = 640, int height = 480) : Harness(width, height)
    {
        f.app.mbsub();
        beginPalette();
        f.cellw = 10, f.cellh = 10;
        f.drawwidth = width, f.drawheight = height;
        surface.setPersistent(true);
        surface.setBackColour(yellow);
        surface.setPersistent(false);
        upkeep();
    }
    // The palette steps of a drawing turn.
    void upkeep()
    {
        // The same five steps as a drawing turn, in its order: mode, chooser, captions, role
        // guards, then the slot lists.
        f.palette.syncmazemode();
        f.palette.syncmazechooser();
        f.palette.setpalettecaptions();
        f.palette.guardroles();
        f.palette.rebuildslots();
    }
    void everyMazeColour(Colour c)
    {
        for (int k = 1; k <= 16; ++k)
            f.maze(k) = c;
    }
};

TEST(Palette, DefaultRolesAndSlotLists)
{
    BegunPalette p;
    // Entries 1 to 8 start as backgrounds and 9 to 16 as borders, and the unused role gets a
    // numbered placeholder. Example: entry 1's border is 300, entry 8's is 314 and entry 9's
    // background is 317, so the two series never meet.
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        if (k <= 8) {
            EXPECT_EQ(p.f.back(k), p.f.color(k));
            EXPECT_EQ(p.f.border(k), 300 + 2 * (k - 1));
        } else {
            EXPECT_EQ(p.f.back(k), 301 + 2 * (k - 1));
            EXPECT_EQ(p.f.border(k), p.f.color(k));
        }
        EXPECT_TRUE(p.ui.Check(k).enabled());
    }
    EXPECT_TRUE(p.f.isBackground(0x800000)) << "navy";
    EXPECT_TRUE(p.f.isBorder(0x808080)) << "grey";
    EXPECT_TRUE(p.f.isBackground(0x007C00)) << "the extra background";
    EXPECT_FALSE(p.f.isBackground(-1));
    EXPECT_TRUE(p.f.isMaze(0xFFFFFF));
    EXPECT_EQ(int(p.f.drawcolor), 0x00FFFF);

    // Swatches 24 and 31 are the picker boxes of entries 8 and 15, with the same captions as those
    // entries.
    EXPECT_EQ(p.ui.Check(1).caption(), QStringLiteral("Background"));
    EXPECT_EQ(p.ui.Check(9).caption(), QStringLiteral("Border Color"));
    EXPECT_EQ(p.ui.Check(16).caption(), QStringLiteral("Maze Color"));
    EXPECT_EQ(p.ui.Check(24).caption(), QStringLiteral("Background"));
    EXPECT_EQ(p.ui.Check(31).caption(), QStringLiteral("Border Color"));
}

// The colour classes and the palette entry of a colour as a plain scan of the slots finds them.
std::array<int, 4> scannedClasses(const State& s, Colour c)
{
    // Slot 0 also counts backextra as a background. The loop runs from 16 down, so slot 3 ends at
    // the lowest entry holding the colour, or 0 if none does.
    std::array<int, 4> found{c == int(s.backextra), 0, 0, 0};
    for (int k = 16; k >= 1; --k) {
        found[0] = found[0] || s.back(k) == c;
        found[1] = found[1] || s.border(k) == c;
        found[2] = found[2] || int(s.maze(k)) == c;
        found[3] = s.color(k) == c ? k : found[3];
    }
    return found;
}

TEST(ColourClasses, AnswerAsAScanOfTheSlotsForEveryValue)
{
    // A fixed seed keeps the random palettes and questions the same from run to run.
    std::mt19937 random(7);
    const auto anyInt = [&random] { return int(random()); };
    const auto pixel = [&random] { return int(random() & 0xFFFFFF); };
    const std::function<void(Form&)> palettes[] = {
        [](Form&) {}, // never written: every slot 0
        [](Form& f) { f.palette.beginpalette(); },
        [&](Form& f) {
            for (int k = 1; k <= 16; ++k) {
                f.color(k) = anyInt();
                f.back(k) = anyInt();
                f.border(k) = anyInt();
                f.maze(k) = anyInt();
            }
            f.backextra = anyInt();
        },
        // One colour in several lists, -1 and the extremes in slots, runs of near colours.
        [&](Form& f) {
            for (int k = 1; k <= 16; ++k) {
                // In this palette -1, INT_MIN and INT_MAX sit in slots, and the maze slots differ
                // only above the low 24 bits.
                f.color(k) = k % 2 == 0 ? -1 : 0x10 + k / 4; // one colour in several entries
                f.back(k) = k % 3 == 0 ? -1 : 0x10 + k;
                f.border(k) = k % 4 == 0 ? std::numeric_limits<int>::min() : 0x10 + 2 * k;
                f.maze(k) = k % 5 == 0 ? std::numeric_limits<int>::max() : (k << 24) + pixel() % 2;
            }
            f.backextra = -1;
        },
    };
    for (size_t n = 0; n < std::size(palettes); ++n) {
        SCOPED_TRACE(n);
        Harness h;
        // backextra is cleared first, so the never-written palette has every slot at 0.
        h.f.backextra = 0;
        palettes[n](h.f);
        std::vector<Colour> asked = {-1, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
        // The placeholder numbers 300 to 331 are asked too.
        for (int c = 300; c <= 331; ++c)
            asked.push_back(c);
        for (int k = 1; k <= 16; ++k) {
            const Colour slots[] = {h.f.color(k), h.f.back(k), h.f.border(k), int(h.f.maze(k)), int(h.f.backextra)};
            for (const Colour c : slots)
                asked.insert(asked.end(), {Colour(unsigned(c) - 1u), c, Colour(unsigned(c) + 1u)});
        }
        for (int i = 0; i < 2000; ++i)
            asked.insert(asked.end(), {pixel(), anyInt()});
        for (const Colour c : asked) {
            const std::array<int, 4> expected = scannedClasses(h.f, c);
            ASSERT_EQ(h.f.isBackground(c), expected[0] != 0) << c;
            ASSERT_EQ(h.f.isBorder(c), expected[1] != 0) << c;
            ASSERT_EQ(h.f.isMaze(c), expected[2] != 0) << c;
            // Free ground is a background colour that is no maze colour.
            ASSERT_EQ(h.f.isFreeGround(c), expected[0] != 0 && expected[2] == 0) << c;
            ASSERT_EQ(h.f.paletteEntry(c), expected[3]) << c;
        }
    }
}

TEST(ColourClasses, FollowEveryWriteOfASlotAtOnce)
{
    Harness h;
    Form& f = h.f;
    f.palette.beginpalette();
    // The class queries follow a slot write at once, with no upkeep: after this write, navy, which
    // only slot 2 held, is no background any more.
    f.back(2) = red;
    EXPECT_TRUE(f.isBackground(red));
    EXPECT_FALSE(f.isBackground(navy)) << "navy stood only in slot 2";
    f.border(16) = navy;
    EXPECT_TRUE(f.isBorder(navy));
    EXPECT_FALSE(f.isBorder(white));
    f.back(2) = f.back(1);
    EXPECT_FALSE(f.isBackground(red));

    f.maze(3) = green;
    EXPECT_TRUE(f.isMaze(green));
    // 254.6 reads as 255, so the value rounds and does not truncate, and a copied slot keeps the
    // fraction.
    f.maze(3) = 254.6; // a typed fraction counts as the whole colour
    EXPECT_TRUE(f.isMaze(255));
    EXPECT_FALSE(f.isMaze(green));
    f.maze(4) = f.maze(3);
    EXPECT_EQ(f.maze(4).value(), 254.6) << "a copied slot keeps its fraction";
    f.maze(3).clear();
    f.maze(4) = Var(7);
    EXPECT_FALSE(f.isMaze(255));
    EXPECT_TRUE(f.isMaze(0)) << "a cleared slot reads as 0";
    const Var cleared = f.maze(3);
    EXPECT_TRUE(cleared.isEmpty());

    // Red is entry 13 by default. Writing it into entry 5 makes 5 the answer, because the lowest
    // entry wins, and writing another colour there gives 13 back.
    EXPECT_EQ(f.paletteEntry(red), 13);
    f.color(5) = red;
    EXPECT_EQ(f.paletteEntry(red), 5) << "the first entry of a colour wins";
    f.color(5) = 0x123456;
    EXPECT_EQ(f.paletteEntry(red), 13);
    EXPECT_EQ(f.paletteEntry(0x123456), 5);
}

TEST(Palette, TheLastBoxOfARoleCannotBeClickedOver)
{
    BegunPalette p;
    // Ticking boxes 9 to 14 makes those entries backgrounds. That leaves 15 and 16 as borders, and
    // 16 is white, a maze colour, so 15 is the last border that is no maze colour and gets
    // disabled.
    for (int k = 9; k <= 14; ++k)
        p.ui.Check(k).setValue(1);
    p.upkeep();
    EXPECT_FALSE(p.ui.Check(15).enabled()) << "the last border colour";
    EXPECT_TRUE(p.ui.Check(16).enabled()) << "a maze-colour entry stays enabled";
    p.ui.Check(14).setValue(0);
    p.upkeep();
    EXPECT_TRUE(p.ui.Check(15).enabled());

    BegunPalette q;
    // Unticking 2 to 8 leaves entry 1 the only background.
    for (int k = 2; k <= 8; ++k)
        q.ui.Check(k).setValue(0);
    q.upkeep();
    EXPECT_FALSE(q.ui.Check(1).enabled()) << "the last background colour";
}

TEST(Palette, MazeColourEntriesAreCaptionedSo)
{
    BegunPalette p;
    // With every maze slot green, entry 3 (green) takes the maze caption, and white entry 16 and
    // its swatch 32 show as borders.
    for (int k = 1; k <= 16; ++k)
        p.f.maze(k) = 0x008000;
    p.upkeep();
    EXPECT_EQ(p.ui.Check(3).caption(), QStringLiteral("Maze Color"));
    EXPECT_EQ(p.ui.Check(16).caption(), QStringLiteral("Border Color"));
    EXPECT_EQ(p.ui.Check(32).caption(), QStringLiteral("Border Color"));
    EXPECT_EQ(p.ui.Check(19).caption(), QStringLiteral("Background")) << "the swatch keeps its caption";
}

TEST(Palette, ResetAllColorsRestoresTheDefaults)
{
    BegunPalette p;
    // Ticking box 33 sets individualmaze at once, and the next upkeep unticks the other box of the
    // pair.
    p.ui.Check(33).setValue(1);
    EXPECT_EQ(int(p.f.individualmaze), 1);
    p.upkeep();
    EXPECT_EQ(p.ui.Check(34).value(), 0);
    p.ui.Check(2).setValue(0);
    p.ui.Check(12).setValue(1);
    p.f.maze(4) = 0x0000FF;
    p.f.mazecolor = 0x0000FF;
    p.f.backextra = 12345;
    // Reset restores roles, maze slots and the mode pair (back(12) is 301 + 22 = 323 again), but
    // mazecolor and backextra keep the values set above.
    p.ui.resetcolors.trigger();
    EXPECT_EQ(p.ui.Check(34).value(), 1);
    EXPECT_EQ(p.ui.Check(33).value(), 0);
    EXPECT_EQ(int(p.f.individualmaze), 0);
    EXPECT_EQ(p.f.back(2), 0x800000);
    EXPECT_EQ(p.f.back(12), 301 + 22);
    EXPECT_EQ(int(p.f.maze(4)), 0xFFFFFF);
    EXPECT_EQ(int(p.f.mazecolor), 0x0000FF) << "untouched";
    EXPECT_EQ(int(p.f.backextra), 12345) << "untouched";
}

TEST(Palette, TheModePairShowsTheMode)
{
    BegunPalette p;
    // The pair follows individualmaze: unticking 33 leaves the mode as it was, and upkeep ticks
    // the box again.
    p.f.individualmaze = 1;
    p.upkeep();
    EXPECT_EQ(p.ui.Check(33).value(), 1);
    EXPECT_EQ(p.ui.Check(34).value(), 0);
    p.ui.Check(33).setValue(0); // unticking does not change the mode
    EXPECT_EQ(int(p.f.individualmaze), 1);
    p.upkeep();
    EXPECT_EQ(p.ui.Check(33).value(), 1);
}

TEST(Palette, BackextraFollowsEntryThreeOnlyAfterTheDrawingPass)
{
    Harness h;
    h.beginPalette();
    // Rebuilding outside the drawing loop leaves the extra background in place.
    h.ui.Check(3).setValue(0);
    h.f.palette.rebuildslots();
    EXPECT_TRUE(h.f.isBackground(0x007C00)) << "until the drawing pass ends";
    // The script unticks 3 and rebuilds, then leaves for Making and waits three turns after
    // Drawing comes back, so the drawing pass runs to its end.
    h.begin()
        .then([&] {
            h.ui.Check(3).setValue(0);
            h.f.palette.rebuildslots(); // as the drawing turn does
            h.f.mode = Mode::Making;
        })
        .when([&] { return h.f.mode == Mode::Drawing; })
        .wait(3);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(h.f.backextra), -5814440);
    EXPECT_FALSE(h.f.isBackground(0x007C00));
}

// ---- The colour editor

std::vector<Control*> editorControls(Controls& ui)
{
    // The mode pair, Label5, Done and the 16 role boxes.
    std::vector<Control*> controls{&ui.Check(33), &ui.Check(34), &ui.Label5, &ui.Command1};
    for (int k = 1; k <= 16; ++k)
        controls.push_back(&ui.Check(k));
    return controls;
}

std::vector<MenuItem*> itemsAPanelHides(Controls& ui)
{
    // The 25 items that an open panel hides.
    return {&ui.printfff,    &ui.nrefresh,           &ui.rfinish,          &ui.backtomaze,     &ui.importdrawing,
            &ui.ndrawing,    &ui.sdrawing,           &ui.ldrawing,         &ui.changewallsize, &ui.choosew,
            &ui.selectcolor, &ui.printwithsolutions, &ui.printnosolutions, &ui.backtodrawing,  &ui.newmaze,
            &ui.sandf,       &ui.solvemaze,          &ui.srndpatterns,     &ui.editpatterns,   &ui.rightpattern,
            &ui.uppattern,   &ui.downpattern,        &ui.savepatterns,     &ui.loadpatterns,   &ui.quit2};
}

TEST(ColourEditor, OpensOverTheDrawingAndDoneBringsTheMenusBack)
{
    Harness h(200, 150);
    Controls& ui = h.ui;
    bool menusHidden = false, controlsShown = false, resetOffered = false;
    h.begin();
    // One turn opens the editor. The next records the menus and controls and presses Done, and two
    // empty turns follow before the checks.
    h.then([&] { ui.choosew.trigger(); });
    h.then([&] {
        menusHidden = true;
        for (MenuItem* item : itemsAPanelHides(ui))
            menusHidden = menusHidden && !item->visible();
        controlsShown = true;
        for (Control* c : editorControls(ui))
            controlsShown = controlsShown && c->visible() && c->enabled();
        resetOffered = ui.resetcolors.visible() && ui.resetcolors.enabled();
        EXPECT_EQ(int(h.f.panelwait), 1);
        EXPECT_EQ(int(h.f.promptopen), 1);
        ui.Command1.press();
    });
    h.then({}).then({});
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_TRUE(menusHidden) << "the 25 items of an open panel";
    EXPECT_TRUE(controlsShown);
    EXPECT_TRUE(resetOffered);

    for (MenuItem* item : {&ui.choosew, &ui.selectcolor, &ui.quit2, &ui.printfff, &ui.newmaze, &ui.sdrawing})
        EXPECT_TRUE(item->visible()) << item->name;
    for (Control* c : editorControls(ui))
        EXPECT_FALSE(c->visible()) << c->name;
    EXPECT_EQ(int(h.f.panelwait), 0);
    EXPECT_EQ(int(h.f.promptopen), 0);
    EXPECT_EQ(h.f.mode, Mode::Drawing) << "the drawing loop goes on";
}

TEST(ColourEditor, ALeftClickFlipsTheRoleByTheNextTurn)
{
    BegunPalette p;
    p.f.palette.choosew_Click();
    // The press ticks box 9 at once, but the role changes only at upkeep: background becomes entry
    // 9's grey, and border becomes placeholder 300 + 16 = 316.
    p.ui.Check(9).userPress(1);
    EXPECT_EQ(p.ui.Check(9).value(), 1);
    p.upkeep();
    EXPECT_EQ(p.f.back(9), grey);
    EXPECT_EQ(p.f.border(9), 300 + 16);
    EXPECT_EQ(p.ui.Check(9).caption(), QStringLiteral("Background"));
    EXPECT_EQ(int(p.f.maze(9)), white) << "a role change keeps the maze colour";

    // The last border colour that is no maze colour is held.
    for (int k = 10; k <= 14; ++k)
        p.ui.Check(k).userPress(1);
    p.upkeep();
    p.ui.Check(15).userPress(1);
    EXPECT_EQ(p.ui.Check(15).value(), 0);
}

// "Done" moves the brush's remembered colours and the window colour onto the roles as the
// drawing loop last rebuilt them.
struct Repair
{
    // Each row gives a setup and the backcolor, bordercolor and window colour expected after Done.
    // Every run starts from backcolor navy and bordercolor yellow.
    const char* what;
    std::function<void(BegunPalette&)> setup;
    Colour backcolor, bordercolor, window;
};

void PrintTo(const Repair& r, std::ostream* os)
{
    *os << r.what;
}

class DoneRepairs : public ::testing::TestWithParam<Repair>
{
};

TEST_P(DoneRepairs, TakeTheFirstQualifyingSlotOrKeepTheColour)
{
    const Repair& r = GetParam();
    BegunPalette p(200, 150);
    p.f.backcolor = navy;
    p.f.bordercolor = yellow;
    r.setup(p);
    p.upkeep();
    p.f.palette.choosew_Click();
    p.ui.Command1.press();
    EXPECT_EQ(int(p.f.backcolor), r.backcolor) << r.what;
    EXPECT_EQ(int(p.f.bordercolor), r.bordercolor) << r.what;
    EXPECT_EQ(p.surface.backColour(), r.window) << r.what;
    p.surface.setPersistent(true);
    // Point (100, 100) also reads the window colour, so the blank canvas was filled with it.
    EXPECT_EQ(p.surface.point(100, 100), r.window) << r.what << ": the canvas shows the window colour";
}

void untick(BegunPalette& p, std::initializer_list<int> boxes)
{
    for (int k : boxes)
        p.ui.Check(k).setValue(0);
}

void tick(BegunPalette& p, std::initializer_list<int> boxes)
{
    for (int k : boxes)
        p.ui.Check(k).setValue(1);
}

void mark(BegunPalette& p, int x, int y)
{
    // One black pixel, painted with persistence on so that it stays on the canvas.
    p.surface.setPersistent(true);
    p.surface.pset(x, y, black);
    p.surface.setPersistent(false);
}

// Worked rows: unticking 2 turns navy into a border, so backcolor takes black from entry 1, the
// first background. Ticking 9 turns grey into a background, so bordercolor takes blue from entry
// 10. Ticking 15 makes the yellow window a background, so a blank canvas takes grey, the first
// border. The mark rows show that a pixel at (31, 41) is sampled and one at (35, 45) is not.
const Repair repairs[] = {
    {"colours that agree stay", [](BegunPalette&) {}, navy, yellow, yellow},
    {"background made a border: the first background", [](BegunPalette& p) { untick(p, {2}); }, black, yellow, yellow},
    {"border made a background: the first border",
     [](BegunPalette& p) {
         tick(p, {9});
         p.f.bordercolor = grey;
     },
     navy, blue, yellow},
    {"no background left that is no maze colour: backcolor stays",
     [](BegunPalette& p) {
         for (int k = 1; k <= 8; ++k)
             p.f.maze(k) = p.f.color(k);
     },
     navy, yellow, yellow},
    {"a border that is another maze colour than the one painted is taken",
     [](BegunPalette& p) {
         p.everyMazeColour(grey);
         p.f.mazecolor = white;
         p.f.bordercolor = navy;
     },
     navy, grey, yellow},
    {"the only border is the painted maze colour: bordercolor stays",
     [](BegunPalette& p) {
         tick(p, {9, 10, 11, 12, 13, 14, 15});
         p.f.mazecolor = white;
         p.f.bordercolor = navy;
     },
     navy, navy, yellow},
    {"window colour made a background: the first border fills the blank canvas", [](BegunPalette& p) { tick(p, {15}); },
     navy, grey, grey},
    {"the window colour stays on a canvas with a mark on a sample point",
     [](BegunPalette& p) {
         tick(p, {15});
         mark(p, 31, 41);
     },
     navy, grey, yellow},
    {"a mark between the sample points does not count",
     [](BegunPalette& p) {
         tick(p, {15});
         mark(p, 35, 45);
     },
     navy, grey, grey},
    {"every border a maze colour: the window colour stays",
     [](BegunPalette& p) {
         tick(p, {9, 10, 11, 12, 13, 14, 15});
     },
     navy, yellow, yellow},
    {"a wall size of 0 still ends the blank test",
     [](BegunPalette& p) {
         tick(p, {15});
         p.f.cellw = 0, p.f.cellh = 0;
     },
     navy, grey, grey},
};

INSTANTIATE_TEST_SUITE_P(Palettes, DoneRepairs, ::testing::ValuesIn(repairs));

TEST(ColourEditor, ABlankCanvasCountsAsBlankWhateverTheWindowSize)
{
    // 151 - 1 is a multiple of the wall size: the last row of samples lies beyond the surface.
    BegunPalette p(200, 151);
    // The test calls the Done handler directly and does not open the editor first.
    p.ui.Check(15).setValue(1);
    p.upkeep();
    p.f.palette.Command1_Click();
    EXPECT_EQ(p.surface.backColour(), grey);
}

// ---- The maze-colour chooser

TEST(MazeColourChooser, RightClickWithoutItSetsEveryMazeColour)
{
    BegunPalette p;
    p.f.palette.choosew_Click();
    // Without individual mode, a right press on entry 12 sets all 16 maze slots and mazecolor to
    // that entry's colour, leaves the box unticked and opens no chooser.
    p.ui.Check(12).userPress(2);
    EXPECT_EQ(p.ui.Check(12).value(), 0) << "the right button does not toggle";
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(int(p.f.maze(k)), 0xFFFF00) << k;
    EXPECT_EQ(int(p.f.mazecolor), 0xFFFF00);
    EXPECT_EQ(int(p.f.mazepick), 0);
    p.upkeep();
    EXPECT_EQ(p.ui.Check(12).caption(), QStringLiteral("Maze Color"));
    EXPECT_FALSE(p.ui.Check(35).visible());
}

TEST(MazeColourChooser, RefusesTheEntrysOwnColourAndSetsAnotherForThatEntryOnly)
{
    BegunPalette p;
    Controls& ui = p.ui;
    p.f.palette.choosew_Click();
    // Box 33 selects individual mode, so the right press on entry 5 that follows opens the chooser
    // for that entry alone.
    ui.Check(33).userPress(1);
    p.upkeep();
    ui.Check(5).userPress(2);
    // White is ticked at once. Done hides, while the chooser boxes and Label7 appear only at the
    // next upkeep.
    EXPECT_EQ(ui.Check(50).value(), 1) << "the swatch of the present maze colour, white";
    EXPECT_FALSE(ui.Command1.visible()) << "no way out while a colour is asked for";
    EXPECT_FALSE(ui.Check(35).visible()) << "shown by the next turn";

    p.upkeep();
    EXPECT_TRUE(ui.Label7.visible());
    EXPECT_FALSE(ui.Label5.visible());
    for (int j = 35; j <= 50; ++j)
        EXPECT_TRUE(ui.Check(j).visible() && ui.Check(j).enabled()) << j;

    // Picking the entry's own colour is refused: the box is unticked again, maze(5) keeps white,
    // and mazepick moves from 0 to 1.
    ui.Check(39).userPress(1); // maroon, entry 5's own colour
    EXPECT_EQ(ui.Check(39).value(), 0);
    EXPECT_EQ(int(p.f.maze(5)), white);
    EXPECT_EQ(int(p.f.mazepick), 1);
    p.upkeep();
    EXPECT_TRUE(ui.Check(35).visible()) << "the chooser stays";

    // A valid pick changes maze(5) alone, and mazepick goes to 2. The next upkeep closes the
    // chooser, brings back the editor controls and captions navy entry 2 as a maze colour.
    ui.Check(36).userPress(1); // navy
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(int(p.f.maze(k)), k == 5 ? navy : white) << k;
    EXPECT_EQ(int(p.f.mazepick), 2);
    p.upkeep();
    EXPECT_FALSE(ui.Label7.visible());
    for (int j = 35; j <= 50; ++j)
        EXPECT_FALSE(ui.Check(j).visible() || ui.Check(j).enabled()) << j;
    for (Control* c : editorControls(ui))
        EXPECT_TRUE(c->visible()) << c->name;
    EXPECT_EQ(ui.Check(2).caption(), QStringLiteral("Maze Color"));

    // A second request unticks the last choice and ticks the entry's own maze colour.
    ui.Check(3).userPress(2);
    EXPECT_EQ(ui.Check(36).value(), 0);
    EXPECT_EQ(ui.Check(50).value(), 1);
}

TEST(MazeColourChooser, AHeldRoleBoxHoldsItsSwatchAndAColourOfNoEntryTicksNone)
{
    BegunPalette p;
    Controls& ui = p.ui;
    p.f.individualmaze = 1;
    // Entry 15 becomes the last border that is no maze colour, so its box is disabled, and its
    // chooser swatch 49 stays disabled with it.
    for (int k = 9; k <= 14; ++k)
        ui.Check(k).setValue(1);
    p.upkeep();
    p.f.palette.choosew_Click();
    p.upkeep();
    ASSERT_FALSE(ui.Check(15).enabled()) << "the last border colour";
    // 0x123456 belongs to no entry, so no chooser box is ticked.
    p.f.maze(4) = 0x123456;
    ui.Check(4).userPress(2);
    for (int j = 35; j <= 50; ++j)
        EXPECT_EQ(ui.Check(j).value(), 0) << j;
    p.upkeep();
    EXPECT_FALSE(ui.Check(49).enabled());
    EXPECT_TRUE(ui.Check(48).enabled());
}

// The chosen colour is the passage colour of mazes on that entry's background, and only there.
TEST(MazeColourChooser, AMazeMadeAfterwardsIsDrawnInTheChosenColourInThatRegionOnly)
{
    Harness h(200, 150);
    Controls& ui = h.ui;
    h.begin();
    // Navy on the left and green on the right. Entry 3 (green) gets red through the chooser, Done
    // is pressed, and then a maze is generated until EndPoints.
    h.then([&] {
        h.surface.setPersistent(true);
        h.surface.fillbox(10, 10, 99, 139, navy);
        h.surface.fillbox(100, 10, 189, 139, green);
        h.surface.setPersistent(false);
        ui.choosew.trigger();
    });
    h.then([&] { ui.Check(33).userPress(1); });
    h.then([&] { ui.Check(3).userPress(2); });
    h.then({}).then({});
    h.then([&] { ui.Check(47).userPress(1); }); // red
    h.then({}).then({});
    h.then([&] {
        ui.Command1.press();
        ui.cgenerate.trigger();
    });
    h.then([&] { ui.newmaze.trigger(); });
    h.when([&] { return h.f.mode == Mode::EndPoints; });
    ASSERT_EQ(h.run(2'000'000), Harness::Outcome::ScriptDone);

    const QImage maze = h.picture(QStringLiteral("drawing3.bmp"));
    // Counts the pixels of colour c over rows 10 to 139 between two columns.
    auto count = [&](int x1, int x2, Colour c) {
        int n = 0;
        for (int y = 10; y <= 139; ++y)
            for (int x = x1; x <= x2; ++x)
                n += fromQRgb(maze.pixel(x, y)) == c;
        return n;
    };
    // The corridors that join the regions cross the gap at x = 99 and 100 in either colour.
    EXPECT_GT(count(10, 98, white), 0);
    EXPECT_EQ(count(10, 98, red), 0);
    EXPECT_GT(count(101, 189, red), 0);
    EXPECT_EQ(count(101, 189, white), 0);
}

// ---- The drawing-colour picker

TEST(DrawingColourPicker, TicksTheBrushColourAndHoldsMazeColours)
{
    BegunPalette p;
    Controls& ui = p.ui;
    p.ui.selectcolor.trigger();
    // Swatch 31, the yellow brush, is ticked, and white swatch 32 is disabled because white is a
    // maze colour.
    for (int k = 1; k <= 16; ++k) {
        CheckBox& swatch = ui.Check(16 + k);
        EXPECT_TRUE(swatch.visible()) << k;
        EXPECT_EQ(swatch.value(), k == 15 ? 1 : 0) << k;
        EXPECT_EQ(swatch.enabled(), k != 16) << k;
    }
    EXPECT_EQ(ui.Check(32).caption(), QStringLiteral("Maze Color"));
    EXPECT_TRUE(ui.Label6.visible());
    for (MenuItem* item : itemsAPanelHides(ui))
        EXPECT_FALSE(item->visible()) << item->name;

    // A pick sets drawcolor, hides every swatch, clears panelwait and brings the menus back in one
    // step.
    ui.Check(29).userPress(1); // red
    EXPECT_EQ(int(p.f.drawcolor), red);
    for (int k = 17; k <= 32; ++k)
        EXPECT_FALSE(ui.Check(k).visible() || ui.Check(k).enabled()) << k;
    EXPECT_FALSE(ui.Label6.visible());
    EXPECT_EQ(int(p.f.panelwait), 0);
    for (MenuItem* item : {&ui.choosew, &ui.selectcolor, &ui.quit2, &ui.printfff})
        EXPECT_TRUE(item->visible()) << item->name;
}

TEST(DrawingColourPicker, TheSwatchesItSetsUpAreNoPick)
{
    BegunPalette p;
    Controls& ui = p.ui;
    ui.selectcolor.trigger();
    // The first opening leaves red ticked. The brush is then set to grey, every maze colour
    // becomes navy, and the picker opens again.
    ui.Check(29).userPress(1); // red, left ticked
    p.f.drawcolor = grey;
    p.everyMazeColour(navy);
    p.upkeep();
    p.f.clicklock = 0;
    ui.selectcolor.trigger();
    // Unticking red while the picker sets up is no pick, so drawcolor stays grey. The picker ticks
    // grey swatch 25, enables white and disables navy swatch 18.
    EXPECT_EQ(int(p.f.drawcolor), grey) << "unticking red while setting up";
    EXPECT_EQ(ui.Check(29).value(), 0);
    EXPECT_EQ(ui.Check(25).value(), 1);
    EXPECT_TRUE(ui.Check(32).enabled()) << "white is no maze colour any more";
    EXPECT_EQ(ui.Check(32).caption(), QStringLiteral("Border Color"));
    EXPECT_FALSE(ui.Check(18).enabled());

    // A press on the already-ticked swatch unticks it, still counts as a pick of grey, and closes
    // the picker.
    ui.Check(25).userPress(1); // unticking the ticked swatch picks it too
    EXPECT_EQ(int(p.f.drawcolor), grey);
    EXPECT_FALSE(ui.Check(25).visible());
}

TEST(DrawingColourPicker, DoesNotOpenWhenNoSwatchCouldBePicked)
{
    BegunPalette p;
    // With every entry's colour a maze colour, no swatch can be picked, so the picker does not
    // open and the menus stay as they were.
    for (int k = 1; k <= 16; ++k)
        p.f.maze(k) = p.f.color(k);
    p.ui.selectcolor.trigger();
    EXPECT_FALSE(p.ui.Check(17).visible());
    EXPECT_FALSE(p.ui.Label6.visible());
    EXPECT_EQ(int(p.f.panelwait), 0);
    EXPECT_TRUE(p.ui.selectcolor.visible());
    EXPECT_TRUE(p.ui.quit2.visible());
}

} // namespace
