#include "ControllerHarness.h"
#include "FloorRatios.h"
#include "GeneratedFolder.h"
#include "ViewMeasures.h"
#include "core/AppPaths.h"
#include "core/AppState.h"
#include "core/FileSystem.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogOutline.h"
#include "personal/HotDogStore.h"
#include "personal/ui/HotDogsController.h"
#include "platform/Clock.h"
#include "platform/ui/KeyedTree.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

constexpr int Folders = 2000;
constexpr int BookmarksPerFolder = 10;

// A store of 2,000 folders holding 20,000 bookmarks.
void writeStore(const QString& programFolder)
{
    const QString root = AppPaths(programFolder).bookmarkFolder();
    for (int f = 0; f < Folders; ++f) {
        const QString name = u"Job Folder %1"_s.arg(f);
        QDir().mkpath(root + u'/' + name);
        for (int b = 0; b < BookmarksPerFolder; ++b) {
            const HotDogRecord record{static_cast<qint16>(1 + (f + b) % 20),
                                      u"Job Board %1-%2"_s.arg(f).arg(b),
                                      u"http://board%1.example/jobs/%2"_s.arg(f).arg(b),
                                      u"Openings in every trade, posted daily."_s};
            QFile file(root + u'/' + name + u'/' + hotDogFileName(record.sitenam, record.image));
            if (file.open(QIODevice::WriteOnly))
                file.write(encodeHotDogRecord(record));
        }
    }
}

const bench::GeneratedFolder& generatedStore()
{
    static const bench::GeneratedFolder folder(writeStore);
    return folder;
}

// Lists the store and makes the tree's nodes, without a tree.
void BM_ReadHotDogs(benchmark::State& state)
{
    const FileSystem disk;
    const HotDogStore store(AppPaths(generatedStore().path()).bookmarkFolder(), disk);
    bench::measureOutline(state, [&store] { return hotDogOutline(store.load(), {}); });
}
BENCHMARK(BM_ReadHotDogs)->Unit(benchmark::kMillisecond);

// The Hot Dogs view over the generated store, with its controller.
struct HotDogsView
{
    HotDogsView()
    {
        appState.appFolder = generatedStore().path();
        harness.views().activate(View::HotDogs);
        harness.views().setReturnPane(Pane::HotDogs);
        tree.show();
    }

    AppState appState;
    const SystemClock clock;
    bench::ControllerHarness harness{appState, clock};
    HotDogsController hotDogs{
        harness.panes(), harness.services(), harness.views(), harness.description(), {}};
    KeyedTree& tree = *harness.panes().personalTree().tree();
};

// Opens the Hot Dogs: TreeView1 emptied, then filled from the store by treedir.
void BM_LoadHotDogs(benchmark::State& state)
{
    HotDogsView view;
    bench::measureTreeFill(
        state, view.tree,
        // The last folder opens, as after a move or a change of icon.
        [&view] { view.appState.hotDogs.folderToExpand = u"Job Folder 1999"_s; },
        [&view] { view.hotDogs.treedir(); });
    state.counters["folders"] = static_cast<double>(view.tree.topLevelItemCount());
}
BENCHMARK(BM_LoadHotDogs)->Unit(benchmark::kMillisecond);

// The fill's floor: the same nodes, with their pictures, into a plain QTreeWidget.
void BM_BareFillHotDogs(benchmark::State& state)
{
    HotDogsView view;
    view.hotDogs.treedir();
    bench::measureBareFill(state, bench::nodesOf(view.tree));
}
BENCHMARK(BM_BareFillHotDogs)->Unit(benchmark::kMillisecond);
// Opening the Hot Dogs against reading the store and a bare fill of what it holds.
SCENTRY_BENCHMARK_FLOOR(BM_LoadHotDogs, "BM_ReadHotDogs", "BM_BareFillHotDogs");

} // namespace
} // namespace scentry
