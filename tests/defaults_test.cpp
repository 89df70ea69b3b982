/*
 * Checks what the reset-settings command, the title's pattern reset and the auto-minimise switch
 * do to the form's fields, the menu checks, the files on disk and the platform's window calls.
 * Each test builds a fresh Harness, sets Form fields directly, fires a menu item's trigger and
 * reads the results back at once, with no event passes run. The reset test first moves every
 * setting off its default, so a field that still holds its scrambled value shows that the reset
 * kept it.
 */
#include "support/harness.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Moves the settings the reset covers off their defaults, and also the wall size, kind, symmetry
// and pen that it must keep, with each menu's checks set to match its field.
void scrambleSettings(Harness& h)
{
    Form& f = h.f;
    Controls& ui = h.ui;
    f.creator = 1;
    ui.cgenerate.setChecked(true);
    ui.ugenerate.setChecked(false);
    f.endpointmode = 2;
    f.finishfound = 1;
    f.pathsize = 2;
    f.difficulty = 6;
    ui.mode6.setChecked(true);
    ui.mode4.setChecked(false);
    f.notrail = 1;
    ui.leavetrail.setChecked(false);
    f.automin = 1;
    ui.aon.setChecked(true);
    ui.aoff.setChecked(false);
    f.rndpatmode = 5;
    f.rndmax = 12;
    f.rndany = 1;
    f.stoptofinish = 1;
    ui.pthick.setChecked(false);
    ui.pthin.setChecked(true);
    f.symmetry = 2;
    f.drawoff = 1;
    f.cellw = 20;
    f.mazetype = MazeType::Maze3d;
}

TEST(Settings, ResetAllMazeSettingsLeavesKindWallSizeSymmetryAndPen)
{
    Harness h;
    scrambleSettings(h);
    // The checks follow straight after the trigger, so the reset has to finish inside the trigger
    // call.
    h.ui.resetsettings.trigger();
    const Form& f = h.f;
    EXPECT_EQ(int(f.creator), -1);
    EXPECT_EQ(int(f.endpointmode), 0);
    EXPECT_EQ(int(f.finishfound), 0);
    EXPECT_EQ(int(f.pathsize), 1);
    EXPECT_EQ(int(f.difficulty), 4);
    EXPECT_EQ(int(f.notrail), 0);
    EXPECT_EQ(int(f.automin), 0);
    EXPECT_EQ(int(f.rndpatmode), 0);
    EXPECT_EQ(int(f.rndmax), 5);
    EXPECT_EQ(int(f.rndany), 0);
    EXPECT_EQ(int(f.stoptofinish), 0);
    EXPECT_TRUE(h.ui.ugenerate.checked() && !h.ui.cgenerate.checked());
    EXPECT_TRUE(h.ui.mode4.checked() && !h.ui.mode6.checked());
    EXPECT_TRUE(h.ui.pthick.checked() && !h.ui.pthin.checked());
    // userplace is checked here even though scrambleSettings never touched it, so the reset sets
    // it to go with endpointmode 0.
    EXPECT_TRUE(h.ui.aoff.checked() && h.ui.leavetrail.checked() && h.ui.userplace.checked());
    // These four still hold the values scrambleSettings gave them.
    EXPECT_EQ(int(f.symmetry), 2);
    EXPECT_EQ(int(f.drawoff), 1);
    EXPECT_EQ(int(f.cellw), 20);
    EXPECT_EQ(int(f.mazetype), MazeType::Maze3d);
}

TEST(Settings, ResetHandsAPlayedSolveToTheComputer)
{
    // Runs once with the trail kept and once without, because notrail decides where the
    // handed-over walk resumes.
    for (int notrail : {0, 1}) {
        SCOPED_TRACE(notrail);
        Harness h;
        Form& f = h.f;
        f.mode = Mode::Solving;
        f.playlevel = 2;
        f.notrail = short(notrail);
        // The start square (11,11)-(18,18) and the player's square (51,31)-(58,38) are far apart,
        // so the expected walk position shows which one was used.
        f.startx1 = 11, f.starty1 = 11, f.startx2 = 18, f.starty2 = 18;
        f.cellx1 = 51, f.celly1 = 31, f.cellx2 = 58, f.celly2 = 38;
        h.ui.resetsettings.trigger();
        EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(computer is solving maze)"));
        EXPECT_EQ(int(f.playlevel), 0);
        EXPECT_TRUE(h.ui.playmodeoff.checked());
        // With the trail off the walk starts again from the start; with it on it goes on.
        EXPECT_EQ(int(f.walkx), notrail ? 12 : 52);
        // Traced: with notrail 1 the walk is at start x plus one, 11 + 1 = 12, and start y 11;
        // with notrail 0 it is at the cell's x plus one, 51 + 1 = 52, and its y 31, heading right
        // as movedx 1 and movedy 0 show.
        EXPECT_EQ(int(f.walky), notrail ? 11 : 31);
        EXPECT_EQ(int(f.movedx), 1);
        EXPECT_EQ(int(f.movedy), 0);
    }
}

TEST(Settings, TheTitleResetsOnlyTheCurrentKindsPatterns)
{
    Harness h;
    h.f.mazetype = MazeType::Maze3d;
    // With the kind set to Maze3d, mbsub writes 3dLeft.pt and does not write the regular kind's
    // Left.pt.
    h.f.app.mbsub();
    EXPECT_TRUE(QFile::exists(QStringLiteral("3dLeft.pt")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("Left.pt")));
}

TEST(AutoMinimize, OnMinimisesOnlyWhileTheComputerWorks)
{
    // Each row gives the state before aon fires, the expected platform minimise count and the
    // expected minimized field; the prompt row shows that the two can differ.
    const struct
    {
        int mode, creator, playlevel, promptopen;
        int minimizes, minimized;
    } cases[] = {
        {Mode::Making, 1, 0, 0, 1, 1},  // computer making
        {Mode::Making, -1, 0, 0, 0, 0}, // the user makes the maze: only recorded
        {Mode::Solving, 1, 0, 0, 1, 1}, // computer solving
        {Mode::Solving, 1, 2, 0, 0, 0}, // the user plays
        {Mode::Making, 1, 0, 1, 0, 1},  // a prompt is open: the window stays, the pass counts as minimised
        {Mode::Drawing, 1, 0, 0, 0, 0}, // drawing
    };
    for (const auto& c : cases) {
        // A new Harness per row starts the platform's minimise counter at zero.
        Harness h;
        h.f.mode = c.mode;
        h.f.creator = c.creator;
        h.f.playlevel = c.playlevel;
        h.f.promptopen = c.promptopen;
        h.ui.aon.trigger();
        // The setting and its menu checks change in every row; only the window action depends on
        // the state.
        EXPECT_EQ(int(h.f.automin), 1);
        EXPECT_TRUE(h.ui.aon.checked() && !h.ui.aoff.checked());
        EXPECT_EQ(h.platform.minimizes, c.minimizes);
        EXPECT_EQ(int(h.f.minimized), c.minimized);
    }
}

TEST(AutoMinimize, OffStopsItWithoutRestoringTheWindow)
{
    Harness h;
    h.f.mode = Mode::Making;
    h.f.creator = 1;
    h.ui.aon.trigger();
    // clicklock is cleared so that aoff is taken as a new command rather than dropped.
    h.f.clicklock = 0;
    h.ui.aoff.trigger();
    EXPECT_EQ(int(h.f.automin), 0);
    EXPECT_EQ(int(h.f.minimized), 0);
    EXPECT_TRUE(h.ui.aoff.checked() && !h.ui.aon.checked());
    // maximizes stays 0, so the window that aon minimised is not restored.
    EXPECT_EQ(h.platform.maximizes, 0);
}

} // namespace
