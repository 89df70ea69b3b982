// Solving passes on a full-HD maze: headless, where the event pass does nothing, in the
// offscreen window, where every pass is the real one (Qt asked about once a millisecond, the
// canvas repainted as the window would be), and the tight-loop floor of the same passes. Every
// iteration solves the same maze, so all three make the same passes; the floor checks once that
// its passes, picture and finish are the program's.

#include "benchloops.h"
#include "support/solvefixture.h"

#include "app/program.h"
#include "form/form.h"
#include "solverfloor.h"
#include "surface/canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <string>

namespace {

const TurnRates rates("pass", "passes");

// One call of the loop, timed on the wall clock and in processor time (all threads, so the
// canvas's painting counts; a loaded machine stretches the first but not the second).
template <typename Loop> void timeLoop(benchmark::State& state, double& cpu, Loop loop)
{
    const auto began = std::chrono::steady_clock::now();
    const double cpuBegan = processSeconds();
    loop();
    cpu += processSeconds() - cpuBegan;
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
}

struct Bench
{
    explicit Bench(bool window) : platform(window), program(platform), f(program.form)
    {
        QDir::setCurrent(work.path());
        program.window.canvas()->setFixedSize(1920, 1080);
        if (window)
            program.window.show();
        QCoreApplication::processEvents();
        program.surface.resize(1920, 1080);
    }
    ~Bench() { QDir::setCurrent(previous); }
    // The same maze painted afresh, and the fields with it. The window shows it before the
    // loop starts, so the loop pays only for what it draws itself.
    void settle()
    {
        program.window.canvas()->flush();
        QCoreApplication::processEvents();
    }
    void reset() { setUpMaze(f, 10, 1); }
    // The state the solve pass leaves: for a computer solve, or for the finish search, where
    // placing hides the finish and asks for the search at once.
    void prepare(bool search)
    {
        reset();
        if (search) {
            f.endpointmode = 1;
            f.finishfound = 0;
            f.solver.placesandf();
        }
        setUpSolve(f);
    }

    QString previous = QDir::currentPath();
    QTemporaryDir work;
    CountingPlatform platform;
    Program program;
    Form& f;
};

// The program's solve and search: their passes, picture and finish.
struct Solved
{
    long long passes = 0;
    QImage picture;
    int finishx1 = 0, finishy1 = 0;
};
std::map<bool, Solved>& solvedByProgram()
{
    static std::map<bool, Solved> solved;
    return solved;
}

const char* caseName(bool search)
{
    return search ? "finish search" : "solve";
}

// One computer solve from start to finish, or one finish search (the tour of the whole maze from
// the start), per iteration. A solve ends in the wait after it, a search by itself.
void solveOrSearch(benchmark::State& state, bool search)
{
    const bool window = state.range(0) != 0;
    Bench bench(window);
    Form& f = bench.f;
    if (!search)
        bench.platform.done = [&f] { return f.mode == Mode::Solved; };
    long long passes = 0;
    double cpu = 0;
    for (auto _ : state) {
        bench.prepare(search);
        bench.settle();
        const long long before = bench.platform.passes;
        timeLoop(state, cpu, [&f] {
            try {
                f.solver.solvingmaze();
            } catch (const LoopDone&) {
            }
        });
        passes += bench.platform.passes - before;
        if (f.mode != (search ? Mode::EndPoints : Mode::Solved) || (search && f.finishfound != 1)) {
            state.SkipWithError("the solve did not end");
            break;
        }
        if (!window)
            solvedByProgram()[search] = {bench.platform.passes - before, f.surface.persistentImage(), f.finishx1,
                                         f.finishy1};
    }
    const double n = double(state.iterations());
    state.counters["passes"] = benchmark::Counter(double(passes) / n);
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000 / n);
    if (window)
        rates.report(state, double(passes), cpu);
    else
        rates.reportReal(state, caseName(search), double(passes), cpu);
}

void solve(benchmark::State& state)
{
    solveOrSearch(state, false);
}
void finishSearch(benchmark::State& state)
{
    solveOrSearch(state, true);
}

// The floor of the same solve or search; run alone, it asks the program for it once, untimed.
void floorOf(benchmark::State& state, bool search)
{
    Bench bench(false);
    Form& f = bench.f;
    if (!solvedByProgram().count(search)) {
        bench.prepare(search);
        bench.platform.done = [&f] { return f.mode == Mode::Solved; };
        try {
            f.solver.solvingmaze();
        } catch (const LoopDone&) {
        }
        solvedByProgram()[search] = {bench.platform.passes, f.surface.persistentImage(), f.finishx1, f.finishy1};
    }
    const Solved& real = solvedByProgram()[search];

    long long passes = 0;
    double cpu = 0;
    bool checked = false;
    std::string why;
    for (auto _ : state) {
        bench.prepare(search);
        SolverFloor floor(f);
        if (!floor.unsupported().isEmpty()) {
            why = "the floor cannot make this solve: " + floor.unsupported().toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
        long long made = 0;
        timeLoop(state, cpu, [&] { made = floor.run(real.passes + 1); });
        passes += made;
        if (!checked && (made != real.passes || floor.picture() != real.picture || floor.finishX() != real.finishx1 ||
                         floor.finishY() != real.finishy1)) {
            state.SkipWithError("the floor made other passes than the program");
            break;
        }
        checked = true;
    }
    state.counters["passes"] = benchmark::Counter(double(passes) / double(state.iterations()));
    rates.reportFloor(state, caseName(search), double(passes), cpu);
}

void solveFloor(benchmark::State& state)
{
    floorOf(state, false);
}
void finishSearchFloor(benchmark::State& state)
{
    floorOf(state, true);
}

// Each loop: the program headless, its floor, then the program in the window.
BENCHMARK(solve)->Arg(0)->ArgNames({"window"})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(solveFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(solve)->Arg(1)->ArgNames({"window"})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(finishSearch)->Arg(0)->ArgNames({"window"})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(finishSearchFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(finishSearch)->Arg(1)->ArgNames({"window"})->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
