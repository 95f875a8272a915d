#include "FloorRatios.h"
#include "GeneratedDirectory.h"
#include "ViewMeasures.h"
#include "core/AppState.h"
#include "directory/DirectoryBuilder.h"
#include "directory/DirectoryReaders.h"
#include "directory/ui/DirectoryLoader.h"
#include "platform/Cp1252.h"
#include "platform/ui/KeyedTree.h"
#include "shell/DescriptionBox.h"
#include "shell/MainPanes.h"
#include "shell/ViewStateController.h"

#include <QFile>
#include <QNetworkAccessManager>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using bench::builtDirectory;
using bench::peakMegabytes;

// The category with the longest run of entries.
qint32 largestCategory(const AppPaths& paths, qsizetype& entries)
{
    qint32 largest = 0;
    entries = 0;
    const auto categories = readCategories(paths.dataFile(DataFileName::Categories))
                                .value_or(std::vector<CategoryRecord>{});
    for (const CategoryRecord& category : categories) {
        const qsizetype run = static_cast<qsizetype>(
            readCategoryRun(paths.dataFile(DataFileName::Entries), category.entryId).size());
        if (run > entries) {
            entries = run;
            largest = category.entryId;
        }
    }
    return largest;
}

// The site tree's panes over the generated directory, its categories loaded as at the start,
// opened on its largest category.
struct SiteTreeHarness
{
    SiteTreeHarness()
    {
        appState.appFolder = builtDirectory().path();
        appState.siteViews.recordKey = QString::number(largestCategory(appState.paths(), entries));
        panes.resize(488, 633);
        panes.show();
        loader.loadcats();
    }

    AppState appState;
    qsizetype entries = 0;
    QNetworkAccessManager network;
    MainPanes panes{network};
    DescriptionBox description{panes};
    ViewStateController views{panes, appState, description};
    DirectoryLoader loader{panes, appState, views};
};

// Loads the largest category into the site tree, as opening it in the category tree does.
void BM_LoadLargestCategory(benchmark::State& state)
{
    SiteTreeHarness harness;
    MainPanes& panes = harness.panes;
    DirectoryLoader& loader = harness.loader;
    const qsizetype entries = harness.entries;
    for (auto _ : state) {
        state.PauseTiming();
        panes.siteTrees().siteTree()->clearNodes();
        state.ResumeTiming();
        loader.loadsitedata();
    }
    state.counters["entries"] = static_cast<double>(panes.siteTrees().siteTree()->nodeCount());
    state.counters["run"] = static_cast<double>(entries);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_LoadLargestCategory)->Unit(benchmark::kMillisecond);

// The part of the load that reads the category's records, without a tree: the entries as the
// load is handed them, with the texts every node keeps.
void BM_ReadLargestCategory(benchmark::State& state)
{
    SiteTreeHarness harness;
    const QString entries = harness.appState.paths().dataFile(DataFileName::Entries);
    const qint32 category = harness.appState.siteViews.recordKey.toInt();
    for (auto _ : state) {
        benchmark::DoNotOptimize(visitCategoryRun(entries, category, [](const EntryFields& entry) {
            benchmark::DoNotOptimize(fromCp1252(entry.key));
            benchmark::DoNotOptimize(fromCp1252(entry.name));
        }));
    }
}
BENCHMARK(BM_ReadLargestCategory)->Unit(benchmark::kMillisecond);

// The floor: the same nodes, with their pictures, into a plain QTreeWidget.
void BM_BareFillLargestCategory(benchmark::State& state)
{
    SiteTreeHarness harness;
    harness.loader.loadsitedata();
    bench::measureBareFill(state, bench::nodesOf(*harness.panes.siteTrees().siteTree()));
}
BENCHMARK(BM_BareFillLargestCategory)->Unit(benchmark::kMillisecond);
SCENTRY_BENCHMARK_FLOOR(BM_LoadLargestCategory, "BM_BareFillLargestCategory");

} // namespace
} // namespace scentry
