#pragma once

#include "GeneratedDirectory.h"
#include "platform/ui/KeyedTree.h"

#include <benchmark/benchmark.h>

namespace scentry::bench {

// Times `makeOutline` on every iteration: a view's nodes made from its files, without a tree.
template <typename MakeOutline>
void measureOutline(benchmark::State& state, MakeOutline makeOutline)
{
    std::size_t nodes = 0;
    for (auto _ : state) {
        const auto outline = makeOutline();
        nodes = outline.size();
        benchmark::DoNotOptimize(outline.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["peak_MB"] = peakMegabytes();
}

// Times `fill` on every iteration, each time into the emptied tree; emptying it and `prepare`
// are not timed.
template <typename Prepare, typename Fill>
void measureTreeFill(benchmark::State& state, KeyedTree& tree, Prepare prepare, Fill fill)
{
    for (auto _ : state) {
        state.PauseTiming();
        tree.clearNodes();
        prepare();
        state.ResumeTiming();
        fill();
    }
    state.counters["nodes"] = static_cast<double>(tree.nodeCount());
    state.counters["peak_MB"] = peakMegabytes();
}

} // namespace scentry::bench
