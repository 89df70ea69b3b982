// Making and solving full 3d-mazes and 3d-pipe-mazes with short and long underpasses on a full-HD
// surface at wall size 10: headless, where the event pass does nothing, in the offscreen window
// with real event passes and painting, and the tight-loop floors of the same turns and passes.
// Every iteration of a kind makes (or solves) the same maze from the same picture and seed; each
// floor checks once that its turns or passes and its picture are the program's.

#include "benchloops.h"
#include "support/makingfixture.h"
#include "support/solvefixture.h"

#include "app/program.h"
#include "form/form.h"
#include "generatorfloor.h"
#include "solverfloor.h"
#include "surface/canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int surfaceWidth = 1920, surfaceHeight = 1080, wall = 10;
constexpr unsigned seed = 1;
const TurnRates turnRates("turn", "turns");
const TurnRates passRates("pass", "passes");

// The kinds measured: a 3d-maze, a pipe maze with short and with long underpasses.
struct Kind
{
    int mazetype;
    bool longTunnels;
    const char* name;
};
constexpr Kind kinds[] = {
    {MazeType::Maze3d, false, "3d"}, {MazeType::Pipe3d, false, "short pipes"}, {MazeType::Pipe3d, true, "long pipes"}};

struct Bench
{
    Bench(bool window, const Kind& k) : platform(window), program(platform), f(program.form), kind(k)
    {
        QDir::setCurrent(work.path());
        program.window.canvas()->setFixedSize(surfaceWidth, surfaceHeight);
        if (window)
            program.window.show();
        QCoreApplication::processEvents();
        program.surface.resize(surfaceWidth, surfaceHeight);
        f.app.mbsub();
        f.palette.beginpalette();
        f.patterns.resetallpatternfiles();
    }
    ~Bench() { QDir::setCurrent(previous); }

    // One navy region in a yellow frame and the state the maze pass leaves before it calls the
    // generator, with the start and finish on cells of the kind.
    void prepareMaze()
    {
        paintFramedRegion(f, wall);
        prepareTunnelMaking(f, wall, kind.mazetype, kind.longTunnels);
        platform.seed(seed);
    }
    // The maze made once, kept for the solves.
    void makeMazeToSolve()
    {
        prepareMaze();
        f.generator.makemaze();
        f.saveSnapshot(QStringLiteral("maze.bmp"));
        platform.done = [this] { return f.mode == Mode::Solved; };
    }
    void prepareSolve()
    {
        f.pasteSnapshot(QStringLiteral("maze.bmp"));
        prepareTunnelSolve(f);
    }
    // The window shows the picture before the loop starts, so the loop pays only for its own.
    void settle()
    {
        program.window.canvas()->flush();
        QCoreApplication::processEvents();
    }
    long long solve()
    {
        const long long before = platform.passes;
        try {
            f.solver.solvingmaze();
        } catch (const LoopDone&) {
        }
        return platform.passes - before;
    }

    QString previous = QDir::currentPath();
    QTemporaryDir work;
    CountingPlatform platform;
    Program program;
    Form& f;
    Kind kind;
};

// What the program made and solved headless, for the floors to match.
struct Result
{
    long long count = 0;
    QImage picture;
};
std::map<int, Result>& madeByProgram()
{
    static std::map<int, Result> made;
    return made;
}
std::map<int, Result>& solvedByProgram()
{
    static std::map<int, Result> solved;
    return solved;
}

std::string key(const char* what, const Kind& k)
{
    return std::string(what) + " " + k.name;
}

// One whole maze made per iteration.
void make(benchmark::State& state)
{
    const int k = int(state.range(0));
    const bool window = state.range(1) != 0;
    Bench bench(window, kinds[k]);
    Form& f = bench.f;
    long long turns = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.prepareMaze();
        bench.settle();
        const long long before = bench.platform.passes;
        state.ResumeTiming();
        const double began = processSeconds();
        f.generator.makemaze();
        cpu += processSeconds() - began;
        state.PauseTiming();
        turns += bench.platform.passes - before;
        if (f.mode != Mode::EndPoints) {
            state.SkipWithError("the maze did not complete");
            break;
        }
        if (!window)
            madeByProgram()[k] = {bench.platform.passes - before, f.surface.persistentImage()};
        state.ResumeTiming();
    }
    state.counters["turns_per_maze"] = benchmark::Counter(double(turns), benchmark::Counter::kAvgIterations);
    if (window)
        turnRates.report(state, double(turns), cpu);
    else
        turnRates.reportReal(state, key("make", kinds[k]), double(turns), cpu);
}

// The floor of the same maze; run alone, it asks the program for the maze once, untimed.
void makeFloor(benchmark::State& state)
{
    const int k = int(state.range(0));
    Bench bench(false, kinds[k]);
    Form& f = bench.f;
    if (!madeByProgram().count(k)) {
        const long long before = bench.platform.passes;
        bench.prepareMaze();
        f.generator.makemaze();
        madeByProgram()[k] = {bench.platform.passes - before, f.surface.persistentImage()};
    }
    const Result& real = madeByProgram()[k];

    double cpu = 0;
    const long long turns = runFloors(
        state,
        [&] {
            bench.prepareMaze();
            return std::make_unique<GeneratorFloor>(f, seed);
        },
        real.count, real.picture, cpu);
    state.counters["turns_per_maze"] = benchmark::Counter(double(turns), benchmark::Counter::kAvgIterations);
    turnRates.reportFloor(state, key("make", kinds[k]), double(turns), cpu);
}

// One computer solve from the start to the finish per iteration, on one maze made beforehand.
void solve(benchmark::State& state)
{
    const int k = int(state.range(0));
    const bool window = state.range(1) != 0;
    Bench bench(window, kinds[k]);
    Form& f = bench.f;
    bench.makeMazeToSolve();
    long long passes = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.prepareSolve();
        bench.settle();
        state.ResumeTiming();
        const double began = processSeconds();
        const long long made = bench.solve();
        cpu += processSeconds() - began;
        state.PauseTiming();
        passes += made;
        if (f.mode != Mode::Solved) {
            state.SkipWithError("the maze was not solved");
            break;
        }
        if (!window)
            solvedByProgram()[k] = {made, f.surface.persistentImage()};
        state.ResumeTiming();
    }
    state.counters["passes_per_solve"] = benchmark::Counter(double(passes), benchmark::Counter::kAvgIterations);
    if (window)
        passRates.report(state, double(passes), cpu);
    else
        passRates.reportReal(state, key("solve", kinds[k]), double(passes), cpu);
}

// The floor of the same solve; run alone, it asks the program for the solve once, untimed.
void solveFloor(benchmark::State& state)
{
    const int k = int(state.range(0));
    Bench bench(false, kinds[k]);
    Form& f = bench.f;
    bench.makeMazeToSolve();
    if (!solvedByProgram().count(k)) {
        bench.prepareSolve();
        const long long made = bench.solve();
        solvedByProgram()[k] = {made, f.surface.persistentImage()};
    }
    const Result& real = solvedByProgram()[k];

    double cpu = 0;
    const long long passes = runFloors(
        state,
        [&] {
            bench.prepareSolve();
            return std::make_unique<SolverFloor>(f);
        },
        real.count, real.picture, cpu);
    state.counters["passes_per_solve"] = benchmark::Counter(double(passes), benchmark::Counter::kAvgIterations);
    passRates.reportFloor(state, key("solve", kinds[k]), double(passes), cpu);
}

// kind: 0 a 3d-maze, 1 a pipe maze with short underpasses, 2 with long ones. Each kind: the
// program headless and its floor, making and solving; then the program in the window.
BENCHMARK(make)->ArgsProduct({{0}, {0}})->ArgNames({"kind", "window"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(makeFloor)->Arg(0)->ArgName("kind")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(solve)->ArgsProduct({{0}, {0}})->ArgNames({"kind", "window"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(solveFloor)->Arg(0)->ArgName("kind")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(make)->ArgsProduct({{1}, {0}})->ArgNames({"kind", "window"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(makeFloor)->Arg(1)->ArgName("kind")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(solve)->ArgsProduct({{1}, {0}})->ArgNames({"kind", "window"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(solveFloor)->Arg(1)->ArgName("kind")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(make)->ArgsProduct({{2}, {0}})->ArgNames({"kind", "window"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(makeFloor)->Arg(2)->ArgName("kind")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(solve)->ArgsProduct({{2}, {0}})->ArgNames({"kind", "window"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(solveFloor)->Arg(2)->ArgName("kind")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(make)
    ->ArgsProduct({{0, 1, 2}, {1}})
    ->ArgNames({"kind", "window"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(solve)
    ->ArgsProduct({{0, 1, 2}, {1}})
    ->ArgNames({"kind", "window"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
