#include "GeneratedDirectory.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Services.h"
#include "core/SettingsStore.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogOutline.h"
#include "personal/HotDogStore.h"
#include "personal/ui/HotDogsController.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/ui/KeyedTree.h"
#include "shell/DescriptionBox.h"
#include "shell/MainPanes.h"
#include "shell/PaneSwitcher.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using bench::peakMegabytes;

constexpr int Folders = 2000;
constexpr int BookmarksPerFolder = 10;

// The Hot Dogs load without asking anything or opening anything.
class SilentPrompts final : public Prompts
{
public:
    void message(const QString&, const QString&, Icon) override {}
    bool question(const QString&, const QString&) override { return false; }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
};

class SilentShell final : public Shell
{
public:
    int open(const QString&) override { return FirstSuccess; }
};

// A store of 2,000 folders holding 20,000 bookmarks, made once per program.
const QTemporaryDir& generatedStore()
{
    static const QTemporaryDir folder;
    static const bool made = [] {
        const QString root = AppPaths(folder.path()).bookmarkFolder();
        for (int f = 0; f < Folders; ++f) {
            const QString name = u"Job Folder %1"_s.arg(f);
            QDir().mkpath(root + u'/' + name);
            for (int b = 0; b < BookmarksPerFolder; ++b) {
                const HotDogRecord record{static_cast<qint16>(1 + (f + b) % 20),
                                          u"Job Board %1-%2"_s.arg(f).arg(b),
                                          u"http://board%1.example/jobs/%2"_s.arg(f).arg(b),
                                          u"Openings in every trade, posted daily."_s};
                QFile file(root + u'/' + name + u'/' +
                           hotDogFileName(record.sitenam, record.image));
                if (file.open(QIODevice::WriteOnly))
                    file.write(encodeHotDogRecord(record));
            }
        }
        return true;
    }();
    Q_UNUSED(made);
    return folder;
}

// Lists the store and makes the tree's nodes, without a tree.
void BM_ReadHotDogs(benchmark::State& state)
{
    const HotDogStore store(AppPaths(generatedStore().path()).bookmarkFolder());
    std::size_t nodes = 0;
    for (auto _ : state) {
        const std::vector<HotDogNode> outline = hotDogOutline(store.load(), {});
        nodes = outline.size();
        benchmark::DoNotOptimize(outline.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ReadHotDogs)->Unit(benchmark::kMillisecond);

// Opens the Hot Dogs: TreeView1 emptied, then filled from the store by treedir.
void BM_LoadHotDogs(benchmark::State& state)
{
    AppState appState;
    appState.appFolder = generatedStore().path();
    appState.views.currentView = View::HotDogs;
    appState.views.returnPane = Pane::HotDogs;
    const SystemClock clock;
    SettingsStore settings(appState.appFolder + u"/Scentry.ini"_s);
    const ErrorLog log(AppPaths(appState.appFolder).errorLogFile(), clock);
    SilentShell shell;
    SilentPrompts prompts;
    const Services services{appState, settings, log, shell, prompts, clock};
    QNetworkAccessManager network;
    MainPanes panes(appState, network);
    panes.resize(488, 633);
    panes.show();
    DescriptionBox description(panes, appState);
    PaneSwitcher paneSwitcher(panes, appState, description);
    HotDogsController hotDogs(panes, services, paneSwitcher, description, {});
    KeyedTree* tree = panes.TreeView1;
    tree->show();
    for (auto _ : state) {
        state.PauseTiming();
        tree->clearNodes();
        // The last folder opens, as after a move or a change of icon.
        appState.hotDogs.folderToExpand = u"Job Folder 1999"_s;
        state.ResumeTiming();
        hotDogs.treedir();
    }
    state.counters["nodes"] = static_cast<double>(tree->nodeCount());
    state.counters["folders"] = static_cast<double>(tree->topLevelItemCount());
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_LoadHotDogs)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scentry
