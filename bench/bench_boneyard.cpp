#include "GeneratedDirectory.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Services.h"
#include "core/SettingsStore.h"
#include "personal/HistoryOutline.h"
#include "personal/HistoryStore.h"
#include "personal/HistoryWriter.h"
#include "personal/ui/BoneyardController.h"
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

constexpr int Visits = 20000;
// Five years of daily visits, ending today.
const QDate Today(2026, 12, 12);
const QDate FirstDay = Today.addYears(-5).addDays(1);

class FixedClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime(Today, QTime(12, 0)); }
};

// The Boneyard loads without asking anything or opening anything.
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

// A history of 20,000 visits spread over every day of five years, made once per program.
const QTemporaryDir& generatedHistory()
{
    static const QTemporaryDir folder;
    static const bool made = [] {
        const QString root = AppPaths(folder.path()).historyFolder();
        const auto days = static_cast<int>(FirstDay.daysTo(Today)) + 1;
        for (int day = 0; day < days; ++day) {
            const QString dayFolder = root + u'/' + historyDayFolder(FirstDay.addDays(day));
            QDir().mkpath(dayFolder);
            const int first = day * Visits / days;
            const int next = (day + 1) * Visits / days;
            for (int visit = first; visit < next; ++visit) {
                const HistoryRecord record{u"Job Board %1"_s.arg(visit),
                                           u"http://board%1.example/jobs"_s.arg(visit),
                                           u"Openings in every trade, posted daily."_s};
                QFile file(dayFolder + u"/Job Board "_s + QString::number(visit) + u".jbh"_s);
                if (file.open(QIODevice::WriteOnly))
                    file.write(encodeHistoryRecord(record));
            }
        }
        return true;
    }();
    Q_UNUSED(made);
    return folder;
}

// Reads the day folders and makes the tree's nodes, without a tree.
void BM_ReadHistory(benchmark::State& state)
{
    const HistoryStore store(AppPaths(generatedHistory().path()).historyFolder());
    std::size_t nodes = 0;
    for (auto _ : state) {
        const std::vector<HistoryNode> outline = historyOutline(store.readDays(), Today);
        nodes = outline.size();
        benchmark::DoNotOptimize(outline.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ReadHistory)->Unit(benchmark::kMillisecond);

// Opens the Boneyard: TreeView1 emptied, then filled from the history.
void BM_LoadBoneyard(benchmark::State& state)
{
    AppState appState;
    appState.appFolder = generatedHistory().path();
    appState.views.currentView = View::Boneyard;
    const FixedClock clock;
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
    BoneyardController boneyard(panes, services, paneSwitcher, description);
    KeyedTree* tree = panes.TreeView1;
    tree->show();
    for (auto _ : state) {
        state.PauseTiming();
        tree->clearNodes();
        state.ResumeTiming();
        boneyard.historyload();
    }
    state.counters["nodes"] = static_cast<double>(tree->nodeCount());
    state.counters["weeks"] = static_cast<double>(tree->topLevelItemCount());
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_LoadBoneyard)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scentry
