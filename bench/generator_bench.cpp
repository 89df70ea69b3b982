// Making full regular mazes on a full-HD surface: headless, where the event pass does nothing,
// and in the offscreen window with real event passes and painting.

#include "app/program.h"
#include "surface/canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int surfaceWidth = 1920, surfaceHeight = 1080;
constexpr Colour navy = 0x800000, yellow = 0x00FFFF;

// Counts the event passes: the generator runs one per turn.
class CountingPlatform : public Platform
{
public:
    explicit CountingPlatform(bool window) : realPasses(window) {}
    void doevents() override
    {
        ++turns;
        if (realPasses)
            Platform::doevents();
    }
    void waitevents() override { doevents(); }
    void msgbox(const QString&) override {}
    void minimize() override {}
    void maximize() override {}
    long long turns = 0;

private:
    bool realPasses;
};

// A working directory of its own for the snapshots.
struct ScratchDirectory
{
    ScratchDirectory() : previous(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~ScratchDirectory() { QDir::setCurrent(previous); }
    QTemporaryDir dir;
    QString previous;
};

// The accepted picture: one navy region inside a yellow frame, and the base snapshot saved.
// Returns the number of free cells the maze will take.
int preparePicture(Form& f, int wall)
{
    Surface& s = f.surface;
    s.setPersistent(true);
    s.fillbox(0, 0, surfaceWidth - 1, surfaceHeight - 1, yellow);
    s.fillbox(wall, wall, surfaceWidth - wall - 1, surfaceHeight - wall - 1, navy);
    f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
    int cells = 0;
    for (int y = wall; y + wall <= surfaceHeight - wall; y += wall)
        for (int x = wall; x + wall <= surfaceWidth - wall; x += wall)
            ++cells;
    return cells;
}

// The state the maze pass leaves before it calls the generator.
void prepareMaze(Form& f, int wall)
{
    f.mode = 1;
    f.creator = 1;
    f.mazetype = 0;
    f.cellw = wall;
    f.cellh = wall;
    f.stepx = wall;
    f.stepy = wall;
    f.drawwidth = surfaceWidth;
    f.drawheight = surfaceHeight;
    f.startx1 = wall + 1;
    f.starty1 = wall + 1;
    f.startx2 = 2 * wall - 2;
    f.starty2 = 2 * wall - 2;
    f.finishx1 = surfaceWidth - 2 * wall + 1;
    f.finishy1 = surfaceHeight - 2 * wall + 1;
    f.genx1 = f.startx1;
    f.geny1 = f.starty1;
    f.genx2 = f.startx2;
    f.geny2 = f.starty2;
    f.cellx1 = f.genx1;
    f.celly1 = f.geny1;
    f.cellx2 = f.genx2;
    f.celly2 = f.geny2;
    f.lastx1 = f.cellx1;
    f.lasty1 = f.celly1;
    f.lastx2 = f.cellx2;
    f.lasty2 = f.celly2;
    f.patuse = 0;
    f.patdir = 0;
    f.movecode = 0;
    f.keeppicture = 0;
    f.resumemaze = 0;
    f.stoptofinish = 0;
}

void makeMazes(benchmark::State& state, bool window)
{
    const int wall = int(state.range(0));
    ScratchDirectory scratch;
    CountingPlatform platform(window);
    platform.seed(1);
    Program program(platform);
    Form& f = program.form;
    if (window) {
        program.window.canvas()->setFixedSize(surfaceWidth, surfaceHeight);
        program.window.show();
        QCoreApplication::processEvents();
    }
    program.surface.resize(surfaceWidth, surfaceHeight);
    f.app.mbsub();
    f.palette.beginpalette();
    f.patterns.resetallpatternfiles();

    long long turns = 0, cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cells += preparePicture(f, wall);
        prepareMaze(f, wall);
        platform.turns = 0;
        state.ResumeTiming();
        f.generator.makemaze();
        turns += platform.turns;
        if (f.mode != 2)
            state.SkipWithError("the maze did not complete");
    }
    state.counters["turns"] = benchmark::Counter(double(turns), benchmark::Counter::kIsRate);
    state.counters["cells"] = benchmark::Counter(double(cells), benchmark::Counter::kIsRate);
    state.counters["turns_per_maze"] = benchmark::Counter(double(turns), benchmark::Counter::kAvgIterations);
}

void BM_MakeMazeHeadless(benchmark::State& state)
{
    makeMazes(state, false);
}
void BM_MakeMazeInWindow(benchmark::State& state)
{
    makeMazes(state, true);
}

BENCHMARK(BM_MakeMazeHeadless)->ArgName("wall")->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MakeMazeInWindow)->ArgName("wall")->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
