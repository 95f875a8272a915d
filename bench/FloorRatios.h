#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace scentry::bench {

// A benchmark and the floor it is measured against in the same run: one benchmark, or several
// whose times add up (a read and a bare fill, say). Benchmarks with arguments are paired argument
// by argument.
struct FloorPair
{
    std::string benchmark;
    std::vector<std::string> floors;
};

inline std::vector<FloorPair>& floorPairs()
{
    static std::vector<FloorPair> pairs;
    return pairs;
}

// Registers a pair while the benchmarks themselves are registered, before main.
struct FloorOf
{
    FloorOf(std::string benchmark, std::vector<std::string> floors)
    {
        floorPairs().push_back({std::move(benchmark), std::move(floors)});
    }
};

// The console's report, then each benchmark's time as a multiple of its floor's.
class FloorRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            note(run);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const FloorPair& pair : floorPairs())
            printRatios(pair);
    }

private:
    // The median of repetitions when there are some, else the run itself.
    void note(const Run& run)
    {
        if (run.error_occurred)
            return;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            return;
        const std::string& function = run.run_name.function_name;
        const std::string& args = run.run_name.args;
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        auto& byArgs = m_seconds[function];
        if (median || !m_fromMedian[function + '/' + args])
            byArgs[args] = seconds;
        if (median)
            m_fromMedian[function + '/' + args] = true;
    }

    void printRatios(const FloorPair& pair) const
    {
        const auto measured = m_seconds.find(pair.benchmark);
        if (measured == m_seconds.end())
            return;
        for (const auto& [args, seconds] : measured->second) {
            double floor = 0;
            bool whole = true;
            for (const std::string& name : pair.floors) {
                const auto time = m_seconds.find(name);
                if (time == m_seconds.end() || !time->second.contains(args)) {
                    whole = false;
                    break;
                }
                floor += time->second.at(args);
            }
            if (!whole || floor <= 0)
                continue;
            std::string floors;
            for (const std::string& name : pair.floors)
                floors += (floors.empty() ? "" : " + ") + name;
            const std::string suffix = args.empty() ? "" : "/" + args;
            GetOutputStream() << pair.benchmark << suffix << ": " << seconds / floor
                              << "x its floor (" << floors << ")\n";
        }
    }

    std::map<std::string, std::map<std::string, double>> m_seconds;
    std::map<std::string, bool> m_fromMedian;
};

} // namespace scentry::bench

// Declares the floor of a benchmark, measured in the same run; the report ends with the ratio.
#define SCENTRY_BENCHMARK_FLOOR(benchmark, ...)                                                    \
    const ::scentry::bench::FloorOf benchmark##_floor                                              \
    {                                                                                              \
#benchmark,                                                                                \
        {                                                                                          \
            __VA_ARGS__                                                                            \
        }                                                                                          \
    }
