#include "support/solvefixture.h"

#include "form/form.h"
#include "surface/canvas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>

// A stage that waits for the user sleeps in its event pass: on the scripted platform each such
// pass counts as a wait. Left alone, every turn of the stage waits; an event that has nothing to
// do with it (a mouse move over the window) buys a few turns before it sleeps again.

namespace {

constexpr Colour navy = 0x800000;
constexpr long idleWaits = 100;
// Rounds through Qt after an event before a loop sleeps again, and a little more.
constexpr long turnsAfterAnEvent = 5;

struct Stage
{
    const char* name;
    // Brings the program into the stage from start-up; true once it is there.
    std::function<std::function<bool()>(Harness&)> reach;
    int passesPerTurn = 1; // the drawing loop runs two event passes a turn
};

struct Counts
{
    long passes = 0, waits = 0;
};

Counts countsOf(const ScriptedPlatform& p)
{
    return {p.passes, p.waits};
}

void paintRegion(Harness& h)
{
    Form& f = h.f;
    f.cellw = 10;
    f.cellh = 10;
    f.stepx = 10;
    f.stepy = 10;
    const bool was = h.surface.persistent();
    h.surface.setPersistent(true);
    h.surface.fillbox(10, 10, 189, 139, navy);
    h.surface.setPersistent(was);
}

// The user creates a maze of the kind, after pressing the keys.
std::function<bool()> userMaze(Harness& h, int kind, std::vector<int> keys = {})
{
    h.begin();
    h.then([&h, kind] {
        h.f.imported = 1; // the pipe kind is offered for imported pictures
        paintRegion(h);
        if (kind != MazeType::Regular)
            (kind == MazeType::Pipe3d ? h.ui.create3dpipe : h.ui.create3d).trigger();
    });
    h.then([&h] { h.ui.ugenerate.trigger(); });
    h.then([&h] { h.ui.newmaze.trigger(); });
    h.when([&h] { return makingLoopRuns(h); });
    for (int key : keys)
        h.wait(20).then([&h, key] { h.key(key); });
    return [&h] { return makingLoopRuns(h) && h.f.creator == -1; };
}

std::function<bool()> play(Harness& h, MenuItem Controls::*level)
{
    toPlacing(h);
    h.then([&h, level] { (h.ui.*level).trigger(); });
    h.then([&h] { h.ui.solvemaze.trigger(); });
    h.when([&h] { return h.f.mode == Mode::Solving; });
    h.wait(20).then([&h] { h.key(Qt::Key_Right); });
    h.wait(20).then([&h] { h.key(Qt::Key_Down); });
    return [&h] { return h.f.mode == Mode::Solving && h.f.playlevel != 0; };
}

const Stage stages[] = {
    {"Title", [](Harness& h) -> std::function<bool()> { return [&h] { return h.f.mode == Mode::Title; }; }},
    {"Drawing",
     [](Harness& h) -> std::function<bool()> {
         h.begin();
         return [&h] { return h.f.mode == Mode::Drawing; };
     },
     2},
    {"NamePrompt",
     [](Harness& h) -> std::function<bool()> {
         h.begin().then([&h] { h.ui.sdrawing.trigger(); });
         return [&h] { return h.f.mode == Mode::Drawing && h.f.promptopen == 1; };
     },
     2},
    {"ColourEditor",
     [](Harness& h) -> std::function<bool()> {
         h.begin().then([&h] { h.ui.choosew.trigger(); });
         return [&h] { return h.f.panelwait == 1; };
     },
     2},
    {"PatternEditor",
     [](Harness& h) -> std::function<bool()> {
         h.begin().then([&h] { h.ui.editpatterns.trigger(); });
         return [&h] { return h.f.mode == Mode::PatternEditor; };
     }},
    {"UserMakesRegularMaze", [](Harness& h) { return userMaze(h, MazeType::Regular); }},
    {"UserMakesRegularMazeAfterKeys",
     [](Harness& h) {
         return userMaze(h, MazeType::Regular, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
     }},
    {"UserMakesPipeMaze",
     [](Harness& h) {
         return userMaze(h, MazeType::Pipe3d, {Qt::Key_Right, Qt::Key_Down});
     }},
    {"UserMakes3dMaze",
     [](Harness& h) {
         return userMaze(h, MazeType::Maze3d, {Qt::Key_Right, Qt::Key_Down});
     }},
    {"Placing",
     [](Harness& h) -> std::function<bool()> {
         toPlacing(h);
         return [&h] { return h.f.mode == Mode::EndPoints; };
     }},
    {"EasyPlay", [](Harness& h) { return play(h, &Controls::easymode); }},
    {"HardPlay", [](Harness& h) { return play(h, &Controls::hardmode); }},
    {"Solved",
     [](Harness& h) -> std::function<bool()> {
         toPlacing(h);
         h.then([&h] { h.ui.solvemaze.trigger(); });
         return [&h] { return h.f.mode == Mode::Solved; };
     }},
};

class IdleStage : public testing::TestWithParam<Stage>
{
};

void PrintTo(const Stage& stage, std::ostream* os)
{
    *os << stage.name;
}

TEST_P(IdleStage, SleepsUntilAnEventAndSoonAfterAStrayOne)
{
    const Stage& stage = GetParam();
    Harness h(200, 150, 3);
    const auto reached = stage.reach(h);
    auto idleFrom = std::make_shared<Counts>(), idleTo = std::make_shared<Counts>();
    auto strayAt = std::make_shared<Counts>(), asleepAgain = std::make_shared<Counts>();
    bool stillThere = false;

    h.when(reached).wait(50).then([&h, idleFrom] { *idleFrom = countsOf(h.platform); });
    h.when([&h, idleFrom] { return h.platform.waits >= idleFrom->waits + idleWaits; },
           [&h, idleTo, strayAt] {
               *idleTo = countsOf(h.platform);
               QWidget* canvas = h.program->window.canvas();
               const QPointF at(50, 50);
               QCoreApplication::postEvent(canvas, new QMouseEvent(QEvent::MouseMove, at, canvas->mapToGlobal(at),
                                                                   Qt::NoButton, Qt::NoButton, Qt::NoModifier));
               *strayAt = countsOf(h.platform);
           });
    // The first wait takes the mouse move; the next one is the stage asleep again.
    h.when([&h, strayAt] { return h.platform.waits >= strayAt->waits + 2; },
           [&h, asleepAgain, reached, &stillThere] {
               *asleepAgain = countsOf(h.platform);
               stillThere = reached();
           });
    ASSERT_EQ(h.run(400'000), Harness::Outcome::ScriptDone) << "the stage never slept";

    EXPECT_TRUE(stillThere);
    const long idlePasses = idleTo->passes - idleFrom->passes;
    EXPECT_LE(idlePasses, (idleWaits + 1) * stage.passesPerTurn) << "passes while nothing happened";
    const long afterStray = asleepAgain->passes - strayAt->passes;
    EXPECT_LE(afterStray, (turnsAfterAnEvent + 1) * stage.passesPerTurn) << "passes after a mouse move";
}

INSTANTIATE_TEST_SUITE_P(Stages, IdleStage, testing::ValuesIn(stages),
                         [](const testing::TestParamInfo<Stage>& p) { return std::string(p.param.name); });

// The key that carves the last free cell: the maze completes without another event.
TEST(IdleMaking, TheLastCellCarvedCompletesTheMazeWithoutWaiting)
{
    Harness h(200, 150, 1);
    h.begin();
    h.then([&h] {
        paintRegion(h);
        h.surface.setPersistent(true);
        h.surface.fillbox(10, 10, 189, 139, 0x808080);
        h.surface.fillbox(10, 10, 109, 19, navy); // a strip of ten cells
        h.surface.setPersistent(false);
        h.ui.newmaze.trigger();
    });
    long waitsBetweenKeys = 0, waitsAtLastKey = 0;
    for (int step = 0; step < 9; ++step)
        h.when([&h, step] { return h.f.mode == Mode::Making && h.f.patuse != 1 && h.f.cellx1 == 11 + 10 * step; })
            .wait(10)
            .then([&h, step, &waitsBetweenKeys, &waitsAtLastKey] {
                if (step == 8)
                    waitsAtLastKey = h.platform.waits;
                else
                    waitsBetweenKeys = h.platform.waits;
                h.key(Qt::Key_Right);
            });
    // The waits of the making loop's last passes; placing may sleep at once.
    long waitsWhileMaking = -1;
    h.when([&h, &waitsWhileMaking] {
        if (h.f.mode != Mode::Making)
            return true;
        waitsWhileMaking = h.platform.waits;
        return false;
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.f.mode, 2);
    EXPECT_GT(waitsBetweenKeys, 0) << "the user's turns slept between keys";
    EXPECT_EQ(waitsWhileMaking, waitsAtLastKey) << "the completion scan ran on by itself";
}

} // namespace
