// Processor time of the whole program per second of a stage left waiting for the user, in the
// offscreen window with the real event passes: alone, and with a timer elsewhere in the process
// firing about 120 times a second, as stray events (a mouse moving over the window) arrive.

#include "turnrates.h"

#include "app/program.h"
#include "surface/canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace {

constexpr int surfaceWidth = 400, surfaceHeight = 300;
constexpr int settleMs = 700;  // the stage is reached and settled well within this
constexpr int measureMs = 500; // the idle stretch measured
constexpr int strayEveryMs = 8;

struct ScratchDirectory
{
    ScratchDirectory() : previous(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~ScratchDirectory() { QDir::setCurrent(previous); }
    QTemporaryDir dir;
    QString previous;
};

// What the user does to reach a stage, step by step from the title, a few tens of milliseconds
// apart.
using Step = std::function<void(Form&)>;

void begin(Form& f)
{
    f.ui.Command2.press();
}

void paintRegion(Form& f)
{
    f.surface.setPersistent(true);
    f.surface.fillbox(10, 10, surfaceWidth - 11, surfaceHeight - 11, 0x800000);
    f.surface.setPersistent(false);
}

// A maze the computer makes, then placing.
const std::vector<Step> toPlacing = {begin, paintRegion, [](Form& f) { f.ui.cgenerate.trigger(); },
                                     [](Form& f) { f.ui.newmaze.trigger(); }};

std::vector<Step> then(std::vector<Step> steps, std::initializer_list<Step> more)
{
    steps.insert(steps.end(), more);
    return steps;
}

struct IdleStage
{
    const char* name;
    int mode; // the stage's mode while it waits
    std::vector<Step> steps;
};

const std::vector<IdleStage>& stages()
{
    static const std::vector<IdleStage> list = {
        {"title", -5, {}},
        {"drawing", 0, {begin}},
        {"name prompt", 0, {begin, [](Form& f) { f.ui.sdrawing.trigger(); }}},
        {"colour editor", 0, {begin, [](Form& f) { f.ui.choosew.trigger(); }}},
        {"pattern editor", -1, {begin, [](Form& f) { f.ui.editpatterns.trigger(); }}},
        {"user makes maze", 1, {begin, paintRegion, [](Form& f) { f.ui.newmaze.trigger(); }}},
        {"user makes pipe maze",
         1,
         {begin,
          [](Form& f) {
              f.imported = 1; // the pipe kind is offered for imported pictures
              paintRegion(f);
              f.ui.create3dpipe.trigger();
          },
          [](Form& f) { f.ui.newmaze.trigger(); }}},
        {"placing", 2, toPlacing},
        {"easy play", 3,
         then(toPlacing, {[](Form& f) { f.ui.easymode.trigger(); }, [](Form& f) { f.ui.solvemaze.trigger(); }})},
        {"solved", 4, then(toPlacing, {[](Form& f) { f.ui.solvemaze.trigger(); }})},
    };
    return list;
}

// Runs the program from start-up through the stage's steps, then measures an idle stretch; a
// negative share when the stage was not reached.
double idleCpuShare(const IdleStage& stage, bool stray)
{
    ScratchDirectory scratch;
    Platform platform;
    Program program(platform);
    Form& f = program.form;
    program.window.canvas()->setFixedSize(surfaceWidth, surfaceHeight);
    program.window.show();
    QCoreApplication::processEvents();

    int at = 0;
    for (const Step& step : stage.steps)
        QTimer::singleShot(at += 40, [&f, step] { step(f); });

    QTimer strayTimer;
    strayTimer.setInterval(strayEveryMs);
    QObject::connect(&strayTimer, &QTimer::timeout, [] {});
    double cpuFrom = 0, cpuTo = 0;
    QElapsedTimer wall;
    qint64 wallMs = 0;
    bool reached = false;
    QTimer::singleShot(settleMs, [&] {
        reached = f.mode == stage.mode;
        if (stray)
            strayTimer.start();
        cpuFrom = processSeconds();
        wall.start();
    });
    QTimer::singleShot(settleMs + measureMs, [&] {
        cpuTo = processSeconds();
        wallMs = wall.elapsed();
        platform.end();
    });
    try {
        f.app.Form_Activate();
    } catch (const ProgramEnd&) {
    }
    return reached && wallMs > 0 ? 100.0 * (cpuTo - cpuFrom) / (wallMs / 1000.0) : -1;
}

void BM_IdleStage(benchmark::State& state)
{
    const IdleStage& stage = stages()[size_t(state.range(0))];
    const bool stray = state.range(1) != 0;
    state.SetLabel(std::string(stage.name) + (stray ? ", 120 stray events/s" : ""));
    double share = 0;
    int runs = 0;
    for (auto _ : state) {
        const double one = idleCpuShare(stage, stray);
        if (one < 0) {
            state.SkipWithError("the stage was not reached");
            break;
        }
        share += one;
        ++runs;
        state.SetIterationTime(measureMs / 1000.0);
    }
    if (runs > 0)
        state.counters["cpu_%"] = share / runs;
}

void idleStages(benchmark::internal::Benchmark* b)
{
    for (int k = 0; k < int(stages().size()); ++k)
        for (int stray : {0, 1})
            b->Args({k, stray});
}

} // namespace

BENCHMARK(BM_IdleStage)->Apply(idleStages)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
