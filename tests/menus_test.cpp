/*
 * Tests of the menu rules: opening and closing a panel by stage, the settings and solving-stage
 * rules, and the working loops keeping the menu items they own. Each test builds its own Harness,
 * sets fields on its Form (mode, mazetype, difficulty, printkind, printtotal), calls one App or
 * loop method, and reads the MenuItem visible, enabled and checked flags. A panel always shows in
 * two steps, openPanel and then closePanel, and the test checks the flags after each. The loop
 * test drives a script of waits and callbacks while the making or solving loop runs.
 */
#include "support/harness.h"
#include "support/makingfixture.h"
#include "support/solvefixture.h"

#include "form/form.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Items = std::vector<MenuItem*>;

// The seven file and colour items that one stage flag (files) shows or hides together.
Items fileAndColourItems(Controls& ui)
{
    return {&ui.importdrawing,  &ui.ndrawing, &ui.sdrawing,   &ui.ldrawing,
            &ui.changewallsize, &ui.choosew,  &ui.selectcolor};
}

// The six pattern items, which one stage flag (patterns) shows or hides together.
Items patternItems(Controls& ui)
{
    return {&ui.editpatterns, &ui.rightpattern, &ui.uppattern, &ui.downpattern, &ui.savepatterns, &ui.loadpatterns};
}

// The item's name goes into the failure message, so a failed check says which item was wrong.
void expectShown(const Items& items, bool shown)
{
    for (const MenuItem* item : items)
        EXPECT_EQ(item->visible(), shown) << item->name;
}

TEST(Panels, OpeningHidesTheStageMenusAndClosingShowsThemByStage)
{
    // Each row gives one mode and the visibility that each item or group should have after
    // closePanel. Example: in Drawing, rfinish, the files and the patterns come back, and
    // backtomaze stays hidden.
    const struct
    {
        int mode;
        bool rfinish, backtomaze, files, backtodrawing, sandf, solvemaze, patterns;
    } stages[] = {
        {Mode::Drawing, true, false, true, false, false, false, true},
        {Mode::Making, true, false, false, true, true, false, true},
        {Mode::EndPoints, true, true, false, true, false, true, false},
        {Mode::Solving, false, true, false, true, true, false, false},
        {Mode::Solved, false, true, false, true, true, false, false},
    };
    // A new Harness for each row, so no menu state from one stage carries into the next.
    for (const auto& s : stages) {
        SCOPED_TRACE(s.mode);
        Harness h;
        Controls& ui = h.ui;
        h.f.mode = s.mode;
        // Opening a panel hides the same items and sets both flags to 1, whatever the mode.
        h.f.app.openPanel();
        EXPECT_EQ(int(h.f.panelwait), 1);
        EXPECT_EQ(int(h.f.promptopen), 1);
        expectShown({&ui.printfff, &ui.rfinish, &ui.quit2, &ui.newmaze, &ui.srndpatterns, &ui.solvemaze}, false);
        expectShown(fileAndColourItems(ui), false);
        expectShown(patternItems(ui), false);

        // Closing clears both flags and shows the print, quit and new-maze items in every stage;
        // the other items follow the row.
        h.f.app.closePanel();
        EXPECT_EQ(int(h.f.panelwait), 0);
        EXPECT_EQ(int(h.f.promptopen), 0);
        expectShown(
            {&ui.printfff, &ui.quit2, &ui.newmaze, &ui.srndpatterns, &ui.printwithsolutions, &ui.printnosolutions},
            true);
        EXPECT_EQ(ui.rfinish.visible(), s.rfinish);
        EXPECT_EQ(ui.backtomaze.visible(), s.backtomaze);
        expectShown(fileAndColourItems(ui), s.files);
        EXPECT_EQ(ui.backtodrawing.visible(), s.backtodrawing);
        EXPECT_EQ(ui.sandf.visible(), s.sandf);
        EXPECT_EQ(ui.solvemaze.visible(), s.solvemaze);
        expectShown(patternItems(ui), s.patterns);
    }
}

// With printtotal at 2 the two print items stay hidden after closing, though the stage test sees
// them come back.
TEST(Panels, ClosingKeepsThePrintItemsHiddenWhileABatchIsSetUp)
{
    Harness h;
    h.f.printtotal = 2;
    h.f.app.openPanel();
    h.f.app.closePanel();
    EXPECT_FALSE(h.ui.printwithsolutions.visible());
    EXPECT_FALSE(h.ui.printnosolutions.visible());
}

// Open hides nrefresh and close puts back whatever it was before, shown or hidden; nrefreshvis
// reads 0 afterwards both times.
TEST(Panels, NewMazeAndRefreshPictureComesBackAsItWas)
{
    for (bool shown : {true, false}) {
        Harness h;
        h.ui.nrefresh.setVisible(shown);
        h.f.app.openPanel();
        EXPECT_FALSE(h.ui.nrefresh.visible());
        h.f.app.closePanel();
        EXPECT_EQ(h.ui.nrefresh.visible(), shown);
        EXPECT_EQ(h.f.nrefreshvis, 0);
    }
}

TEST(Panels, VariantsOfTheOpenBlock)
{
    Harness h;
    Controls& ui = h.ui;
    // The CountPrompt variant hides the three create items.
    h.f.app.openPanel(App::PanelKind::CountPrompt);
    expectShown({&ui.createreg, &ui.create3d, &ui.create3dpipe}, false);

    // A second Harness, so the editor variant starts from fresh menus.
    Harness editor;
    Controls& eui = editor.ui;
    // The PatternEditor variant sets panelwait but not promptopen, and it leaves the pattern items
    // and quit2 shown.
    editor.f.app.openPanel(App::PanelKind::PatternEditor);
    EXPECT_EQ(int(editor.f.panelwait), 1);
    EXPECT_EQ(int(editor.f.promptopen), 0) << "the working loops keep moving under the editor";
    expectShown({&eui.rfinish, &eui.srndpatterns, &eui.createreg, &eui.create3d, &eui.create3dpipe}, false);
    expectShown(patternItems(eui), true);
    expectShown({&eui.quit2}, true);
}

TEST(MenuRules, ThreeDSettingsFollowTheMazeKind)
{
    const struct
    {
        // The two flags are the expected visibility and enabled state of the three 3d items
        // (threeD) and of lengthp (length), for one maze kind.
        int mazetype;
        bool threeD, length;
    } kinds[] = {{MazeType::Regular, false, false}, {MazeType::Maze3d, true, false}, {MazeType::Pipe3d, true, true}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.mazetype);
        Harness h;
        Controls& ui = h.ui;
        h.f.mazetype = k.mazetype;
        // Difficulty 4 must tick mode4 alone, whatever the kind.
        h.f.difficulty = 4;
        h.f.app.settingsRule();
        for (const MenuItem* item : {&ui.mazemode1, &ui.includeunderpasses, &ui.mostunderpasses}) {
            EXPECT_EQ(item->visible(), k.threeD) << item->name;
            EXPECT_EQ(item->enabled(), k.threeD) << item->name;
        }
        EXPECT_EQ(ui.lengthp.visible(), k.length);
        EXPECT_EQ(ui.lengthp.enabled(), k.length);
        const MenuItem* levels[] = {&ui.mode1, &ui.mode2, &ui.mode3, &ui.mode4, &ui.mode5, &ui.mode6};
        for (int level = 1; level <= 6; ++level)
            EXPECT_EQ(levels[level - 1]->checked(), level == 4);
    }
}

// The rule runs again only when the kind or the level changed, and then ticks that level alone.
TEST(MenuRules, TheTickedLevelFollowsTheDifficulty)
{
    Harness h;
    Controls& ui = h.ui;
    h.f.mazetype = MazeType::Maze3d;
    const MenuItem* levels[] = {&ui.mode1, &ui.mode2, &ui.mode3, &ui.mode4, &ui.mode5, &ui.mode6};
    // Each value differs from the one before it, so every call sees a changed level and must
    // untick the box it ticked last.
    for (const int difficulty : {4, 1, 6, 2, 5, 3}) {
        h.f.difficulty = difficulty;
        h.f.app.settingsRule();
        for (int level = 1; level <= 6; ++level)
            EXPECT_EQ(levels[level - 1]->checked(), level == difficulty) << difficulty << " " << level;
    }
}

TEST(MenuRules, SolvingStageProcedures)
{
    Harness h;
    Controls& ui = h.ui;
    // keysmenu hides keysmaze and ksandf and shows keysanswer.
    h.f.app.keysmenu();
    EXPECT_FALSE(ui.keysmaze.visible());
    EXPECT_FALSE(ui.ksandf.visible());
    EXPECT_TRUE(ui.keysanswer.visible());

    ui.printwithsolutions.setChecked(true);
    ui.printing.setVisible(true);
    // With printkind at 1, printmenu2 leaves printing shown. With 0 it hides printing and
    // stopallprintings and unticks printwithsolutions, which stays visible.
    h.f.printkind = 1;
    h.f.app.printmenu2();
    EXPECT_TRUE(ui.printing.visible()) << "nothing changes while a batch runs";
    h.f.printkind = 0;
    h.f.app.printmenu2();
    EXPECT_FALSE(ui.printing.visible() || ui.printing.enabled() || ui.stopallprintings.visible());
    EXPECT_FALSE(ui.printwithsolutions.checked());
    EXPECT_TRUE(ui.printwithsolutions.visible());
}

// The working loops set their menus only when something could have changed them: an item the
// loop owns that anything else changed, with none of the loop's own inputs changing, must still
// come back by the next turns, and so must a tick whose input changed.
TEST(LoopMenus, TheWorkingLoopsPutBackWhatTheyOwn)
{
    const struct
    {
        const char* loop;
        std::function<void(Form&)> setUp;
        std::function<void(Form&)> run;
        // makingKeys is which of the two key items the loop keeps visible: the making loop shows
        // keysmaze and hides keysanswer, and the solving loop does the opposite.
        bool makingKeys;
    } loops[] = {
        {"making",
         [](Form& f) {
             f.app.mbsub();
             f.palette.beginpalette();
             f.patterns.resetallpatternfiles();
             paintFramedRegion(f, 10);
             prepareMaking(f, 10);
         },
         [](Form& f) { f.generator.makemaze(); }, true},
        {"solving",
         [](Form& f) {
             setUpMaze(f, 10, 1);
             setUpSolve(f);
         },
         [](Form& f) { f.solver.solvingmaze(); }, false},
    };
    for (const auto& l : loops) {
        SCOPED_TRACE(l.loop);
        Harness h(200, 150);
        Form& f = h.f;
        Controls& ui = h.ui;
        l.setUp(f);
        f.difficulty = 4;
        bool keysBack = false, printBack = false, levelBack = false, levelFollows = false;
        // After 20 turns the script puts every owned item into the wrong state. After 10 more
        // turns it records whether the items came back and moves the difficulty to 5. After a
        // further 10 turns it checks that mode5 took the tick.
        h.wait(20)
            .then([&] {
                // Each item is set against what the loop keeps, so only the loop's own upkeep can
                // bring it back.
                ui.keysmaze.setVisible(!l.makingKeys);
                ui.keysanswer.setVisible(l.makingKeys);
                ui.printwithsolutions.setVisible(false);
                ui.stopallprintings.setVisible(true);
                tickOnly(ui.mode2, {&ui.mode4});
            })
            .wait(10)
            .then([&] {
                keysBack = ui.keysmaze.visible() == l.makingKeys && ui.keysanswer.visible() == !l.makingKeys;
                printBack = ui.printwithsolutions.visible() && !ui.stopallprintings.visible();
                levelBack = ui.mode4.checked() && !ui.mode2.checked();
                f.difficulty = 5;
            })
            .wait(10)
            .then([&] { levelFollows = ui.mode5.checked() && !ui.mode4.checked(); });
        // The flags are read only after the script has run to its end, so every stage had its
        // turns.
        ASSERT_EQ(runDirect(h, [&] { l.run(f); }), LoopEnd::ScriptDone);
        EXPECT_TRUE(keysBack);
        EXPECT_TRUE(printBack);
        EXPECT_TRUE(levelBack);
        EXPECT_TRUE(levelFollows);
    }
}

} // namespace
