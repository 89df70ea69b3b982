// The Time column is the wall time of the passes alone. The CPU column is Google Benchmark's:
// the benchmark thread over the whole iteration, so it also holds the set-up each iteration
// repeats (a full-HD window, the title and "Click to Begin", with three full-HD snapshots), and
// never the threads Qt converts large images on. "cpu_ms" is the processor time of the passes
// alone, all threads counted.

#include "support/harness.h"
#include "turnrates.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Drawing turns on a full-HD surface: the brush travels left and right with the pen down (or
// up), so every turn strokes, outlines and wipes, as a user holding a key does.
void drawingTurns(benchmark::State& state)
{
    const bool penUp = state.range(0) != 0;
    constexpr long passes = 40'000;
    double cpu = 0;
    for (auto _ : state) {
        Harness h(1920, 1080);
        Form& f = h.f;
        h.begin();
        long start = 0;
        std::chrono::steady_clock::time_point began;
        double cpuBegan = 0;
        h.then([&] {
            f.drawoff = penUp ? 1 : 0;
            f.drawcolor = 0x800000;
            start = h.platform.passes;
            began = std::chrono::steady_clock::now();
            cpuBegan = processSeconds();
        });
        // Runs on every pass and never ends the script: one key per pass, back and forth.
        h.when([&] {
            f.clicklock = 0;
            h.key((h.platform.passes / 64) % 2 ? Qt::Key_L : Qt::Key_J);
            return false;
        });
        h.run(passes);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        cpu += processSeconds() - cpuBegan;
        state.SetIterationTime(seconds);
        state.counters["passes/s"] = benchmark::Counter(double(h.platform.passes - start) / seconds);
    }
    state.counters["cpu_ms"] = cpu * 1000 / double(state.iterations());
}
BENCHMARK(drawingTurns)->Arg(0)->Arg(1)->ArgNames({"penUp"})->UseManualTime()->Unit(benchmark::kMillisecond);

// Drawing turns with the brush at rest, without and with the colour editor open just after a
// maze colour was chosen: then the palette upkeep rewrites the chooser's closing on every turn,
// which must cost no more than a glance at the controls.
void colourEditorTurns(benchmark::State& state)
{
    const bool editorOpen = state.range(0) != 0;
    constexpr long passes = 40'000;
    double cpu = 0;
    for (auto _ : state) {
        Harness h(1920, 1080);
        Form& f = h.f;
        Controls& ui = h.ui;
        h.begin();
        if (editorOpen) {
            h.then([&] { ui.choosew.trigger(); });
            h.then([&] { ui.Check(33).userPress(1); });
            h.then([&] { ui.Check(3).userPress(2); });
            h.then({}).then({});
            h.then([&] { ui.Check(47).userPress(1); });
        }
        long start = 0;
        std::chrono::steady_clock::time_point began;
        double cpuBegan = 0;
        h.then([&] {
            start = h.platform.passes;
            began = std::chrono::steady_clock::now();
            cpuBegan = processSeconds();
        });
        h.when([] { return false; }); // never ends: the pass limit does
        h.run(passes);
        if (editorOpen && f.mazepick != 2)
            state.SkipWithError("the chooser took no colour");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        cpu += processSeconds() - cpuBegan;
        state.SetIterationTime(seconds);
        state.counters["passes/s"] = benchmark::Counter(double(h.platform.passes - start) / seconds);
    }
    state.counters["cpu_ms"] = cpu * 1000 / double(state.iterations());
}
BENCHMARK(colourEditorTurns)->Arg(0)->Arg(1)->ArgNames({"editorOpen"})->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
