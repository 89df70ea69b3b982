#include "support/solvefixture.h"

#include "app/program.h"
#include "surface/canvas.h"
#include "form/form.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>

namespace {

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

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

// Ends a loop from inside its event pass, as a stage request would.
struct LoopDone
{
};

// Solving passes on a full-HD maze: headless, where the event pass does nothing, and in the
// offscreen window, where every pass is the real one (Qt asked about once a millisecond, the
// canvas repainted at most 60 times a second).
class BenchPlatform : public Platform
{
public:
    explicit BenchPlatform(bool window) : realPasses(window) {}
    void doevents() override
    {
        ++passes;
        if (realPasses)
            Platform::doevents();
        if (done && done())
            throw LoopDone{};
    }
    void waitevents() override { doevents(); }
    void msgbox(const QString&) override {}
    void minimize() override {}
    void maximize() override {}
    void bringToFront() override {}

    bool realPasses;
    long passes = 0;
    std::function<bool()> done;
};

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

    QString previous = QDir::currentPath();
    QTemporaryDir work;
    BenchPlatform platform;
    Program program;
    Form& f;
};

void report(benchmark::State& state, long passes, double cpu)
{
    const double n = double(state.iterations());
    state.counters["passes"] = benchmark::Counter(double(passes) / n);
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000 / n);
    state.counters["passes/s"] = benchmark::Counter(double(passes) / cpu);
}

// One computer solve from start to finish per iteration.
void solve(benchmark::State& state)
{
    Bench bench(state.range(0) != 0);
    Form& f = bench.f;
    bench.platform.done = [&f] { return f.mode == 4; };
    long passes = 0;
    double cpu = 0;
    for (auto _ : state) {
        bench.reset();
        setUpSolve(f);
        bench.settle();
        const long before = bench.platform.passes;
        timeLoop(state, cpu, [&f] {
            try {
                f.solver.solvingmaze();
            } catch (const LoopDone&) {
            }
        });
        passes += bench.platform.passes - before;
    }
    report(state, passes, cpu);
}
BENCHMARK(solve)->Arg(0)->Arg(1)->ArgNames({"window"})->UseManualTime()->Unit(benchmark::kMillisecond);

// One finish search per iteration: the tour of the whole maze from the start.
void finishSearch(benchmark::State& state)
{
    Bench bench(state.range(0) != 0);
    Form& f = bench.f;
    long passes = 0;
    double cpu = 0;
    for (auto _ : state) {
        bench.reset();
        f.endpointmode = 1;
        f.finishfound = 0;
        f.solver.placesandf(); // hides the finish and asks for the search at once
        setUpSolve(f);
        bench.settle();
        const long before = bench.platform.passes;
        timeLoop(state, cpu, [&f] { f.solver.solvingmaze(); }); // returns when the tour is done
        passes += bench.platform.passes - before;
        if (f.finishfound != 1)
            state.SkipWithError("the search did not end");
    }
    report(state, passes, cpu);
}
BENCHMARK(finishSearch)->Arg(0)->Arg(1)->ArgNames({"window"})->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
