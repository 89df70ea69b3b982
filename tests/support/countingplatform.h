#pragma once

#include "surface/platform.h"

#include <functional>

// Ends a loop from inside its event pass, as a stage request would.
struct LoopDone
{
};

// Counts the event passes: the working loops run one per turn or pass. With real passes (a
// shown window) each also goes through Qt as the program's own does.
class CountingPlatform : public Platform
{
public:
    explicit CountingPlatform(bool window = false) : realPasses(window) {}
    void doevents() override
    {
        ++passes;
        if (realPasses)
            Platform::doevents();
        if (done && done())
            throw LoopDone{};
    }
    void waitevents() override { doevents(); }
    void settlingpass() override { doevents(); }
    void msgbox(const QString&) override {}
    void minimize() override {}
    void maximize() override {}
    void bringToFront() override {}

    long long passes = 0;
    std::function<bool()> done;

private:
    bool realPasses;
};
