// Making and solving full 3d-mazes and 3d-pipe-mazes on a full-HD surface at wall size 10:
// headless, where the event pass does nothing, and in the offscreen window with real event passes
// and painting.

#include "support/solvefixture.h"

#include "app/program.h"
#include "form/form.h"
#include "surface/canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

namespace {

constexpr int surfaceWidth = 1920, surfaceHeight = 1080, wall = 10;
constexpr Colour navy = 0x800000, yellow = 0x00FFFF;

// Ends a loop from inside its event pass, as a stage request would.
struct LoopDone
{
};

// Counts the event passes: the loops run one per turn.
class CountingPlatform : public Platform
{
public:
    explicit CountingPlatform(bool window) : realPasses(window) {}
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
    long long passes = 0;
    std::function<bool()> done;

private:
    bool realPasses;
};

// The kinds measured: a 3d-maze, a pipe maze with short and with long underpasses.
struct Kind
{
    int mazetype;
    bool longTunnels;
};
constexpr Kind kinds[] = {{2, false}, {1, false}, {1, true}};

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
        platform.seed(1);
        f.app.mbsub();
        f.palette.beginpalette();
        f.patterns.resetallpatternfiles();
    }
    ~Bench() { QDir::setCurrent(previous); }

    // One navy region in a yellow frame, the base snapshot saved, and the state the maze pass
    // leaves before it calls the generator, with the start and finish on cells of the kind.
    void prepareMaze()
    {
        Surface& s = f.surface;
        s.setPersistent(true);
        s.fillbox(0, 0, surfaceWidth - 1, surfaceHeight - 1, yellow);
        s.fillbox(wall, wall, surfaceWidth - wall - 1, surfaceHeight - wall - 1, navy);
        f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
        const int pitch = kind.mazetype == 1 ? 2 * wall : wall;
        f.mode = 1;
        f.creator = 1;
        f.mazetype = kind.mazetype;
        // The generator's set-up reads the underpass length from its menu ticks.
        if (kind.longTunnels)
            tickOnly(f.ui.pthin, {&f.ui.pthick});
        else
            tickOnly(f.ui.pthick, {&f.ui.pthin});
        f.cellw = wall;
        f.cellh = wall;
        f.stepx = pitch;
        f.stepy = pitch;
        f.drawwidth = surfaceWidth;
        f.drawheight = surfaceHeight;
        int lastx = wall, lasty = wall;
        while (lastx + pitch <= surfaceWidth - wall - pitch)
            lastx += pitch;
        while (lasty + pitch <= surfaceHeight - wall - pitch)
            lasty += pitch;
        f.solver.setStart({wall + 1, wall + 1, 2 * wall - 2, 2 * wall - 2});
        f.solver.setFinish({lastx + 1, lasty + 1, lastx + wall - 2, lasty + wall - 2});
        f.genx1 = int(f.startx1);
        f.geny1 = int(f.starty1);
        f.genx2 = int(f.startx2);
        f.geny2 = int(f.starty2);
        f.solver.headToStart();
        f.patuse = 0;
        f.patdir = 0;
        f.movecode = 0;
        f.keeppicture = 0;
        f.resumemaze = 0;
        f.stoptofinish = 0;
        f.deadfound = 0;
    }
    // The finished maze with its end points settled on it and coloured, as placing leaves it.
    void prepareSolve()
    {
        f.surface.setPersistent(true);
        f.solver.settleends();
        f.startcolor = f.app.shiftOff(f.color(14));
        f.endcolor = f.app.shiftOff(f.color(9));
        f.mazecolor = f.maze(1);
        f.colorunderstart = f.maze(1);
        f.colorunderfinish = f.maze(1);
        f.endpointmode = 0;
        setUpSolve(f);
    }
    void settle()
    {
        program.window.canvas()->flush();
        QCoreApplication::processEvents();
    }

    QString previous = QDir::currentPath();
    QTemporaryDir work;
    CountingPlatform platform;
    Program program;
    Form& f;
    Kind kind;
};

void report(benchmark::State& state, long long passes)
{
    const double n = double(state.iterations());
    state.counters["passes"] = benchmark::Counter(double(passes) / n);
    state.counters["passes/s"] = benchmark::Counter(double(passes), benchmark::Counter::kIsRate);
}

// One whole maze made per iteration.
void make(benchmark::State& state)
{
    Bench bench(state.range(1) != 0, kinds[state.range(0)]);
    Form& f = bench.f;
    long long passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.prepareMaze();
        bench.settle();
        const long long before = bench.platform.passes;
        state.ResumeTiming();
        f.generator.makemaze();
        passes += bench.platform.passes - before;
        if (f.mode != 2)
            state.SkipWithError("the maze did not complete");
    }
    report(state, passes);
}

// One computer solve from the start to the finish per iteration, on one maze made beforehand.
void solve(benchmark::State& state)
{
    Bench bench(state.range(1) != 0, kinds[state.range(0)]);
    Form& f = bench.f;
    bench.prepareMaze();
    f.generator.makemaze();
    f.saveSnapshot(QStringLiteral("drawing3.bmp"));
    bench.platform.done = [&f] { return f.mode == 4; };
    long long passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.pasteSnapshot(QStringLiteral("drawing3.bmp"));
        bench.prepareSolve();
        bench.settle();
        const long long before = bench.platform.passes;
        state.ResumeTiming();
        try {
            f.solver.solvingmaze();
        } catch (const LoopDone&) {
        }
        passes += bench.platform.passes - before;
        if (f.mode != 4)
            state.SkipWithError("the maze was not solved");
    }
    report(state, passes);
}

// kind: 0 a 3d-maze, 1 a pipe maze with short underpasses, 2 with long ones.
BENCHMARK(make)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"kind", "window"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(solve)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"kind", "window"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
