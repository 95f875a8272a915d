#include "CnvWriter.h"
#include "SyntheticDirectory.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "directory/DirectoryBuilder.h"
#include "directory/DirectoryReaders.h"
#include "directory/ui/DirectoryLoader.h"
#include "platform/Clock.h"
#include "platform/ui/KeyedTree.h"
#include "shell/MainPanes.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

constexpr int Sites = 60000;

// A generated directory of 60,000 sites, built once.
const QTemporaryDir& builtDirectory()
{
    static const QTemporaryDir folder;
    static const bool built = [] {
        int n = 0;
        for (const BookmarkFile& file : generateDirectory(Sites)) {
            QFile source(folder.path() + u'/' + DirectoryBuilder::sourceFileName(++n));
            source.open(QIODevice::WriteOnly);
            source.write(CnvWriter(u"generated"_s).write(file));
        }
        const SystemClock clock;
        const AppPaths paths(folder.path());
        const ErrorLog log(paths.errorLogFile(), clock);
        BuildObserver quiet;
        return DirectoryBuilder(paths, clock, log, quiet)
            .Loadhtml(folder.path(), SourceRemoval::AfterBuild)
            .succeeded;
    }();
    Q_UNUSED(built);
    return folder;
}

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

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Loads the largest category into the site tree, as opening it in the category tree does.
void BM_LoadLargestCategory(benchmark::State& state)
{
    AppState appState;
    appState.appFolder = builtDirectory().path();
    qsizetype entries = 0;
    appState.siteViews.recordKey = QString::number(largestCategory(appState.paths(), entries));
    QNetworkAccessManager network;
    MainPanes panes(appState, network);
    panes.resize(488, 633);
    panes.show();
    DirectoryLoader loader(panes, appState);
    for (auto _ : state) {
        state.PauseTiming();
        panes.tvTreeview->clearNodes();
        state.ResumeTiming();
        loader.loadsitedata();
    }
    state.counters["entries"] = static_cast<double>(panes.tvTreeview->nodeCount());
    state.counters["run"] = static_cast<double>(entries);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_LoadLargestCategory)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scentry
