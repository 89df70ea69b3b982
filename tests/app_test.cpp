/*
 * Tests the program's main loop as a user meets it: the start-up title, the defaults that Begin
 * sets, quitting to the title from each stage, closing the window, and the rules for commands and
 * open panels. Each test builds a Harness and queues steps with then, wait and when, and run()
 * plays them. The test then checks the outcome: ScriptDone if the queue finished, ProgramEnded if
 * the program stopped first. It also checks the form's fields, the control states and the files
 * left in the harness directory.
 */
#include "support/harness.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Plain files only, sorted by name, so a whole listing can be compared with one fixed QStringList.
QStringList filesIn(const Harness& h)
{
    return QDir(h.dir()).entryList(QDir::Files, QDir::Name);
}

// A background region the picture checks accept, painted as a user would leave it.
void paintBackground(Harness& h)
{
    // Persistence is switched on only around this one fill and off again after it, so later
    // drawing is not affected.
    h.surface.setPersistent(true);
    h.surface.fillbox(20, 20, 200, 150, 0x800000);
    h.surface.setPersistent(false);
}

// Checks the full title state. Both start-up and every quit to the main menu must meet it, so a
// quit has to bring fields such as automin and rndmax back to 0 and 5.
void expectTitle(const Harness& h)
{
    const Form& f = h.f;
    const Controls& ui = h.ui;
    EXPECT_EQ(int(f.mode), Mode::Title);
    EXPECT_EQ(ui.caption(), QStringLiteral("The Orvendel"));
    EXPECT_TRUE(ui.Command2.visible() && ui.Command2.enabled());
    EXPECT_TRUE(ui.Command3.visible() && ui.Command3.enabled());
    EXPECT_TRUE(ui.Command7.visible());
    EXPECT_TRUE(ui.Timer2.enabled());
    EXPECT_FALSE(ui.Timer1.enabled());
    // The name is streamed so a failure says which of the six top menus was visible.
    for (const MenuItem* top : {&ui.drawingt, &ui.printoptions, &ui.maze, &ui.mazemodes, &ui.patterns, &ui.help})
        EXPECT_FALSE(top->visible()) << top->name;
    EXPECT_FALSE(ui.create3dpipe.visible() || ui.create3dpipe.enabled());
    EXPECT_FALSE(ui.changewallsize.visible() || ui.changewallsize.enabled());
    EXPECT_EQ(f.startcolor, 0xFF00FF);
    EXPECT_EQ(int(f.cellx1), 0);
    EXPECT_EQ(int(f.startx2), 0);
    EXPECT_EQ(int(f.finishy2), 0);
    EXPECT_EQ(int(f.pipefinishx1), -10);
    EXPECT_EQ(int(f.rndmax), 5);
    EXPECT_EQ(int(f.patreqmode), -10);
    EXPECT_EQ(int(f.automin), 0);
    EXPECT_EQ(int(f.difficulty), 4);
    EXPECT_EQ(int(f.pathsize), 1);
    EXPECT_EQ(int(f.printkind), 0);
    EXPECT_TRUE(ui.ugenerate.checked() && !ui.cgenerate.checked());
    EXPECT_TRUE(ui.mode4.checked() && !ui.mode3.checked());
    EXPECT_TRUE(ui.usepattern.checked() && ui.maxrnd.checked() && ui.aoff.checked() && ui.gofinish.checked());
    EXPECT_EQ(ui.maxrnd.caption(), QStringLiteral("Random patterns are allways size \"5\""));
    EXPECT_EQ(ui.Check(34).value(), 1);
    EXPECT_EQ(ui.Check(8).value(), 1);
    EXPECT_EQ(ui.Check(9).value(), 0);
}

TEST(MainLoop, StartUpWritesTheTitlePictureAndShowsTheTitle)
{
    Harness h(900, 640);
    // A single short wait is enough for the title to be drawn and title.bmp written before the
    // script ends.
    h.wait(1);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    expectTitle(h);
    const QImage title(QStringLiteral("title.bmp"));
    ASSERT_EQ(title.size(), QSize(900, 640));
    // The bottom-right corner of the 900 x 640 picture checks that the saved title was painted
    // over a yellow ground.
    EXPECT_EQ(title.pixelColor(899, 639), QColor(255, 255, 0)) << "the title picture lies on yellow";
    EXPECT_EQ(h.surface.point(850, 620), 0x00FFFF);
    // The first title resets only the regular kind's patterns.
    EXPECT_EQ(filesIn(h), (QStringList{"Left.pt", "Right.pt", "down.pt", "title.bmp", "up.pt"}));
    // back, border and maze entries are still zero here; Begin sets the maze colours to white.
    EXPECT_EQ(h.f.back(1), 0) << "the palette is still unset at the first title";
    EXPECT_EQ(h.f.border(9), 0);
    EXPECT_EQ(int(h.f.maze(5)), 0);
}

TEST(MainLoop, BeginSetsTheDefaultsOfANewDrawing)
{
    Harness h;
    h.begin();
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    const Form& f = h.f;
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(drawing picture for 'Regular mazes')"));
    const struct
    {
        const char* file;
        const char* bytes;
    } patterns[] = {
        {"Left.pt", "1,9999,88\r\n"},        {"Right.pt", "2,9999,88\r\n"},    {"up.pt", "3,9999,88\r\n"},
        {"down.pt", "4,9999,88\r\n"},        {"3dLeft.pt", "1,9999,88\r\n"},   {"3dRight.pt", "2,9999,88\r\n"},
        {"3dup.pt", "3,9999,88\r\n"},        {"3ddown.pt", "4,9999,88\r\n"},   {"3dpipeLeft.pt", "1,9999,88\r\n"},
        {"3dpipeRight.pt", "2,9999,88\r\n"}, {"3dpipeup.pt", "3,9999,88\r\n"}, {"3dpipedown.pt", "4,9999,88\r\n"},
    };
    for (const auto& p : patterns)
        EXPECT_EQ(h.contents(QString::fromLatin1(p.file)), QByteArray(p.bytes)) << p.file;

    // The first cell spans 10 to 19 on each axis, which matches the cell width and step of 10.
    EXPECT_EQ(int(f.cellx1), 10);
    EXPECT_EQ(int(f.celly1), 10);
    EXPECT_EQ(int(f.cellx2), 19);
    EXPECT_EQ(int(f.celly2), 19);
    EXPECT_EQ(int(f.cellw), 10);
    EXPECT_EQ(int(f.stepx), 10);
    EXPECT_EQ(int(f.mazetype), MazeType::Regular);
    EXPECT_EQ(int(f.creator), -1);
    EXPECT_EQ(int(f.backok), 1);
    EXPECT_EQ(int(f.drawcolor), 0x00FFFF) << "yellow, the colour of the empty window";
    EXPECT_EQ(int(f.backcolor), 0x800000);
    EXPECT_EQ(int(f.mazecolor), 0) << "no maze colour was saved before the first maze";
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(int(f.maze(k)), 0xFFFFFF);
    EXPECT_EQ(h.ui.Check(19).backColour(), 0x008000);
    EXPECT_EQ(h.ui.Check(50).backColour(), 0xFFFFFF);
    for (const MenuItem* top :
         {&h.ui.drawingt, &h.ui.printoptions, &h.ui.maze, &h.ui.mazemodes, &h.ui.patterns, &h.ui.help})
        EXPECT_TRUE(top->visible() && top->enabled()) << top->name;
    EXPECT_FALSE(h.ui.Command2.visible());
    EXPECT_FALSE(h.ui.Timer1.enabled() || h.ui.Timer2.enabled());
    EXPECT_FALSE(h.ui.stopallprintings.visible());
    EXPECT_FALSE(h.surface.hasPicture());
}

// Quit to Main Menu from each stage, then Begin again. The stand-ins of later stages are
// entered by the requests their commands make.
TEST(MainLoop, QuitToMainMenuFromEveryStageRestoresTheTitle)
{
    const struct
    {
        const char* stage;
        // Each request is written into f.mode and followed by a wait of 20, so the program enters
        // each stage in order before the quit.
        std::vector<int> requests; // modes asked for, one after the other
    } cases[] = {
        {"drawing", {}},
        {"making", {Mode::Making}},
        {"placing", {Mode::Making, Mode::EndPoints}},
        {"solving", {Mode::Making, Mode::EndPoints, Mode::Solving}},
    };
    // Each stage gets a fresh Harness, so nothing carries over between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        Harness h;
        h.begin().then([&] { paintBackground(h); });
        for (int request : c.requests)
            h.then([&h, request] { h.f.mode = request; }).wait(20);
        h.then([&] {
             // automin and rndmax are moved off their defaults (0 and 5) so that expectTitle
             // proves the quit reset them.
             h.f.automin = 1;
             h.f.rndmax = 9;
             h.ui.quit2.trigger();
         }).when([&] { return h.f.mode == Mode::Title; });
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
        expectTitle(h);
        // A second Begin after the quit must give the same drawing defaults as the first one, with
        // cellx2 at 19 and the same caption.
        h.begin();
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
        EXPECT_EQ(int(h.f.cellx2), 19);
        EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(drawing picture for 'Regular mazes')"));
    }
}

TEST(MainLoop, ClosingTheWindowEndsAtOnceFromAnyStageAndWritesNothing)
{
    // -5 stays at the title, 0 closes while drawing after Begin, and 1 closes while making.
    for (int stage : {-5, 0, 1}) {
        SCOPED_TRACE(stage);
        Harness h;
        if (stage >= 0)
            h.begin().then([&] { paintBackground(h); });
        if (stage == 1)
            h.then([&] { h.f.mode = Mode::Making; }).wait(20);
        QStringList before;
        h.then([&] {
            // The listing is taken just before the close, so files written by earlier steps are
            // not counted against it.
            before = filesIn(h);
            h.program->window.close();
        });
        // The long wait leaves time to shut down. The outcome must be ProgramEnded, meaning the
        // program stopped before the script ran out.
        h.wait(1000);
        EXPECT_EQ(h.run(), Harness::Outcome::ProgramEnded);
        EXPECT_EQ(filesIn(h), before);
    }
}

TEST(MainLoop, ClickToQuitProgramEnds)
{
    Harness h;
    // The press waits until the title is showing, so Command7 is visible and enabled when it is
    // pressed.
    h.when([&] { return h.f.mode == Mode::Title; }, [&] { h.ui.Command7.press(); }).wait(10);
    EXPECT_EQ(h.run(), Harness::Outcome::ProgramEnded);
}

TEST(MainLoop, APictureWithoutFreeCellsGoesBackToDrawingSilently)
{
    Harness h;
    // Making on a drawing with no free cells returns to Drawing. The when step waits for that, and
    // the checks then confirm that no drawing1.bmp and no message was produced.
    h.begin().then([&] { h.f.mode = Mode::Making; }).wait(5).when([&] { return h.f.mode == Mode::Drawing; }).wait(5);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_FALSE(QFile::exists(QStringLiteral("drawing1.bmp")));
    EXPECT_TRUE(h.platform.messages.isEmpty());
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(drawing picture for 'Regular mazes')"));
}

TEST(MainLoop, OnlyTheFirstOfTwoGatedCommandsInOnePassActs)
{
    Harness h;
    h.begin().then([&] {
        // Both commands fire in one step. aon takes effect (automin becomes 1), while quit2 is
        // dropped and the mode stays Drawing.
        h.ui.aon.trigger();
        h.ui.quit2.trigger();
    });
    h.wait(3);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(h.f.automin), 1);
    EXPECT_EQ(int(h.f.mode), Mode::Drawing) << "Quit to Main Menu was dropped";
    EXPECT_NE(h.ui.caption(), QStringLiteral("The Orvendel"));
}

TEST(MainLoop, APassWaitsForAnOpenPanel)
{
    Harness h;
    // Starts true, so the test fails if the middle step never runs.
    bool shownWhileOpen = true;
    h.begin()
        .then([&] {
            h.f.app.openPanel();
            // While the panel is open, the drawing pass must not run, so multdrawing stays hidden
            // through the wait of 50.
            h.f.mode = Mode::Making; // a blank canvas: the picture goes back to drawing
        })
        .wait(50)
        .then([&] {
            shownWhileOpen = h.ui.multdrawing.visible();
            h.f.app.closePanel();
        })
        .wait(5);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_FALSE(shownWhileOpen) << "the drawing pass waited for the panel";
    EXPECT_TRUE(h.ui.multdrawing.visible()) << "and ran once it closed";
}

} // namespace
