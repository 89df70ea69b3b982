#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// The palette as "Click to Begin" leaves it, with one upkeep applied.
struct BegunPalette : Harness
{
    BegunPalette()
    {
        f.app.mbsub();
        beginPalette();
        upkeep();
    }
    void upkeep()
    {
        f.palette.syncmazemode();
        f.palette.setpalettecaptions();
        f.palette.guardroles();
        f.palette.rebuildslots();
    }
};

TEST(Palette, DefaultRolesAndSlotLists)
{
    BegunPalette p;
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

    EXPECT_EQ(p.ui.Check(1).caption(), QStringLiteral("Background"));
    EXPECT_EQ(p.ui.Check(9).caption(), QStringLiteral("Border Color"));
    EXPECT_EQ(p.ui.Check(16).caption(), QStringLiteral("Maze Color"));
    EXPECT_EQ(p.ui.Check(24).caption(), QStringLiteral("Background"));
    EXPECT_EQ(p.ui.Check(31).caption(), QStringLiteral("Border Color"));
}

TEST(Palette, TheLastBoxOfARoleCannotBeClickedOver)
{
    BegunPalette p;
    for (int k = 9; k <= 14; ++k)
        p.ui.Check(k).setValue(1);
    p.upkeep();
    EXPECT_FALSE(p.ui.Check(15).enabled()) << "the last border colour";
    EXPECT_TRUE(p.ui.Check(16).enabled()) << "a maze-colour entry stays enabled";
    p.ui.Check(14).setValue(0);
    p.upkeep();
    EXPECT_TRUE(p.ui.Check(15).enabled());

    BegunPalette q;
    for (int k = 2; k <= 8; ++k)
        q.ui.Check(k).setValue(0);
    q.upkeep();
    EXPECT_FALSE(q.ui.Check(1).enabled()) << "the last background colour";
}

TEST(Palette, MazeColourEntriesAreCaptionedSo)
{
    BegunPalette p;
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
    p.ui.Check(33).setValue(1);
    EXPECT_EQ(int(p.f.individualmaze), 1);
    p.upkeep();
    EXPECT_EQ(p.ui.Check(34).value(), 0);
    p.ui.Check(2).setValue(0);
    p.ui.Check(12).setValue(1);
    p.f.maze(4) = 0x0000FF;
    p.f.mazecolor = 0x0000FF;
    p.f.backextra = 12345;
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
    p.f.individualmaze = 1;
    p.upkeep();
    EXPECT_EQ(p.ui.Check(33).value(), 1);
    EXPECT_EQ(p.ui.Check(34).value(), 0);
    p.ui.Check(33).setValue(0);  // unticking does not change the mode
    EXPECT_EQ(int(p.f.individualmaze), 1);
    p.upkeep();
    EXPECT_EQ(p.ui.Check(33).value(), 1);
}

TEST(Palette, BackextraFollowsEntryThreeOnlyAfterTheDrawingPass)
{
    Harness h;
    h.beginPalette();
    h.ui.Check(3).setValue(0);
    h.f.palette.rebuildslots();
    EXPECT_TRUE(h.f.isBackground(0x007C00)) << "until the drawing pass ends";
    h.begin()
        .then([&] {
            h.ui.Check(3).setValue(0);
            h.f.palette.rebuildslots();  // as the drawing turn does
            h.f.mode = 1;
        })
        .when([&] { return h.f.mode == 0; })
        .wait(3);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(h.f.backextra), -5814440);
    EXPECT_FALSE(h.f.isBackground(0x007C00));
}

}  // namespace
