#include "support/harness.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Drawing turns on a full-HD surface: the brush travels left and right with the pen down (or
// up), so every turn strokes, outlines and wipes, as a user holding a key does.
void drawingTurns(benchmark::State& state)
{
    const bool penUp = state.range(0) != 0;
    constexpr long passes = 40'000;
    for (auto _ : state) {
        Harness h(1920, 1080);
        Form& f = h.f;
        h.begin();
        long start = 0;
        std::chrono::steady_clock::time_point began;
        h.then([&] {
            f.drawoff = penUp ? 1 : 0;
            f.drawcolor = 0x800000;
            start = h.platform.passes;
            began = std::chrono::steady_clock::now();
        });
        // Runs on every pass and never ends the script: one key per pass, back and forth.
        h.when([&] {
            f.clicklock = 0;
            h.key((h.platform.passes / 64) % 2 ? Qt::Key_L : Qt::Key_J);
            return false;
        });
        h.run(passes);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        state.SetIterationTime(seconds);
        state.counters["passes/s"] = benchmark::Counter(double(h.platform.passes - start) / seconds);
    }
}
BENCHMARK(drawingTurns)->Arg(0)->Arg(1)->ArgNames({"penUp"})->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
