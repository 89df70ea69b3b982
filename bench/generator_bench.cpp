// Making full regular mazes on a full-HD surface: headless, where the event pass does nothing,
// in the offscreen window with real event passes and painting, and the tight-loop floor of the
// same turns. Every maze of a wall size starts from the same picture and seed, so all three make
// the same maze; the floor checks once that its turns and picture are the program's.

#include "benchloops.h"
#include "support/makingfixture.h"

#include "app/program.h"
#include "generatorfloor.h"
#include "surface/canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int surfaceWidth = 1920, surfaceHeight = 1080;
constexpr unsigned seed = 1;
const TurnRates rates("turn", "turns");

// A working directory of its own for the snapshots.
struct ScratchDirectory
{
    ScratchDirectory() : previous(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~ScratchDirectory() { QDir::setCurrent(previous); }
    QTemporaryDir dir;
    QString previous;
};

// The free cells the maze will take.
int freeCells(int wall)
{
    int cells = 0;
    for (int y = wall; y + wall <= surfaceHeight - wall; y += wall)
        for (int x = wall; x + wall <= surfaceWidth - wall; x += wall)
            ++cells;
    return cells;
}

// The program with its settings at their defaults and the reset patterns.
struct Making
{
    explicit Making(bool window) : platform(window), program(platform), f(program.form)
    {
        if (window) {
            program.window.canvas()->setFixedSize(surfaceWidth, surfaceHeight);
            program.window.show();
            QCoreApplication::processEvents();
        }
        program.surface.resize(surfaceWidth, surfaceHeight);
        f.app.mbsub();
        f.palette.beginpalette();
        f.patterns.resetallpatternfiles();
    }
    // The picture and the state the maze pass leaves before it calls the generator.
    void prepare(int wall)
    {
        paintFramedRegion(f, wall);
        prepareMaking(f, wall);
        platform.seed(seed);
        platform.passes = 0;
    }

    ScratchDirectory scratch; // first: the program starts inside it
    CountingPlatform platform;
    Program program;
    Form& f;
};

// The program's maze of each wall size: its turns and picture.
struct Made
{
    long long turns = 0;
    QImage picture;
};
std::map<int, Made>& madeByProgram()
{
    static std::map<int, Made> made;
    return made;
}

void makeMazes(benchmark::State& state, bool window)
{
    const int wall = int(state.range(0));
    Making making(window);
    Form& f = making.f;
    long long turns = 0, cells = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        making.prepare(wall);
        cells += freeCells(wall);
        state.ResumeTiming();
        const double began = processSeconds();
        f.generator.makemaze();
        cpu += processSeconds() - began;
        state.PauseTiming();
        turns += making.platform.passes;
        if (f.mode != Mode::EndPoints) {
            state.SkipWithError("the maze did not complete");
            break;
        }
        if (!window)
            madeByProgram()[wall] = {making.platform.passes, f.surface.persistentImage()};
        state.ResumeTiming();
    }
    state.counters["cells"] = benchmark::Counter(double(cells), benchmark::Counter::kIsRate);
    state.counters["turns_per_maze"] = benchmark::Counter(double(turns), benchmark::Counter::kAvgIterations);
    if (window)
        rates.report(state, double(turns), cpu);
    else
        rates.reportReal(state, "wall " + std::to_string(wall), double(turns), cpu);
}

void BM_MakeMazeHeadless(benchmark::State& state)
{
    makeMazes(state, false);
}
void BM_MakeMazeInWindow(benchmark::State& state)
{
    makeMazes(state, true);
}

// The floor makes the same maze as the headless case, which made it first; run alone, it asks
// the program for the maze once, untimed.
void BM_MakeMazeFloor(benchmark::State& state)
{
    const int wall = int(state.range(0));
    Making making(false);
    Form& f = making.f;
    if (!madeByProgram().count(wall)) {
        making.prepare(wall);
        f.generator.makemaze();
        madeByProgram()[wall] = {making.platform.passes, f.surface.persistentImage()};
    }
    const Made& real = madeByProgram()[wall];

    double cpu = 0;
    const long long turns = runFloors(
        state,
        [&] {
            making.prepare(wall);
            return std::make_unique<GeneratorFloor>(f, seed);
        },
        real.turns, real.picture, cpu);
    state.counters["turns_per_maze"] = benchmark::Counter(double(turns), benchmark::Counter::kAvgIterations);
    rates.reportFloor(state, "wall " + std::to_string(wall), double(turns), cpu);
}

// Each wall size: the program headless, its floor, then the program in the window.
BENCHMARK(BM_MakeMazeHeadless)->ArgName("wall")->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MakeMazeFloor)->ArgName("wall")->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MakeMazeHeadless)->ArgName("wall")->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MakeMazeFloor)->ArgName("wall")->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MakeMazeInWindow)->ArgName("wall")->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
