#pragma once

#include "support/countingplatform.h"
#include "turnrates.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <string>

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
