#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <map>
#include <string>

// Processor time of the whole process: painting on Qt's threads counts, and a loaded machine
// stretches the wall clock but not this.
inline double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Nanoseconds per turn (or pass) and turns per second, from the processor time of the turns
// alone; a real case and its floor report the same counters, so one run shows them side by side.
// The floor's row adds "real/floor": the fastest headless real run of the same case over the
// fastest floor run, both so far in this process (the real case runs first).
class TurnRates
{
public:
    TurnRates(const char* singular, const char* plural)
        : perTurn(std::string("ns/") + singular), rate(std::string(plural) + "/s")
    {}

    void report(benchmark::State& state, double turns, double cpuSeconds) const
    {
        state.counters[perTurn] = nanoseconds(turns, cpuSeconds);
        state.counters[rate] = turns / cpuSeconds;
    }
    void reportReal(benchmark::State& state, const std::string& key, double turns, double cpuSeconds) const
    {
        report(state, turns, cpuSeconds);
        keepFastest(fastestReal(), key, nanoseconds(turns, cpuSeconds));
    }
    void reportFloor(benchmark::State& state, const std::string& key, double turns, double cpuSeconds) const
    {
        report(state, turns, cpuSeconds);
        const double floor = keepFastest(fastestFloor(), key, nanoseconds(turns, cpuSeconds));
        if (const auto real = fastestReal().find(key); real != fastestReal().end())
            state.counters["real/floor"] = real->second / floor;
    }

private:
    static double nanoseconds(double turns, double cpuSeconds) { return cpuSeconds * 1e9 / turns; }
    static double keepFastest(std::map<std::string, double>& table, const std::string& key, double ns)
    {
        const auto [at, fresh] = table.emplace(key, ns);
        if (!fresh)
            at->second = std::min(at->second, ns);
        return at->second;
    }
    static std::map<std::string, double>& fastestReal()
    {
        static std::map<std::string, double> table;
        return table;
    }
    static std::map<std::string, double>& fastestFloor()
    {
        static std::map<std::string, double> table;
        return table;
    }
    std::string perTurn, rate;
};
