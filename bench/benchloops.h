#pragma once

#include "turnrates.h"

#include "surface/platform.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

// Ends a loop from inside its event pass, as a stage request would.
struct LoopDone
{
};

// Counts the event passes: the loops run one per turn or pass. In the window they are the real ones.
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

    long long passes = 0;
    std::function<bool()> done;

private:
    bool realPasses;
};

// One floor per iteration, built untimed by makeFloor; its run alone is timed, in processor time,
// and the first must make the program's turns (or passes) and picture. Returns the turns made.
template <class MakeFloor>
long long runFloors(benchmark::State& state, MakeFloor makeFloor, long long realCount, const QImage& realPicture,
                    double& cpu)
{
    long long count = 0;
    bool checked = false;
    std::string why;
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = makeFloor();
        if (!floor->unsupported().isEmpty()) {
            why = "the floor cannot repeat this case: " + floor->unsupported().toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
        state.ResumeTiming();
        const double began = processSeconds();
        const long long made = floor->run(realCount + 1);
        cpu += processSeconds() - began;
        state.PauseTiming();
        count += made;
        if (!checked && (made != realCount || floor->picture() != realPicture)) {
            state.SkipWithError("the floor did not repeat the program's turns and picture");
            break;
        }
        checked = true;
        floor.reset();
        state.ResumeTiming();
    }
    return count;
}
