#include "ControllerHarness.h"
#include "FloorRatios.h"
#include "GeneratedFolder.h"
#include "ViewMeasures.h"
#include "core/AppPaths.h"
#include "core/AppState.h"
#include "personal/HistoryOutline.h"
#include "personal/HistoryStore.h"
#include "personal/HistoryWriter.h"
#include "personal/ui/BoneyardController.h"
#include "platform/Clock.h"
#include "platform/ui/KeyedTree.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

constexpr int Visits = 20000;
// Five years of daily visits, ending today.
const QDate Today(2026, 12, 12);
const QDate FirstDay = Today.addYears(-5).addDays(1);

class FixedClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime(Today, QTime(12, 0)); }
};

// A history of 20,000 visits spread over every day of five years.
void writeHistory(const QString& programFolder)
{
    const QString root = AppPaths(programFolder).historyFolder();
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
}

const bench::GeneratedFolder& generatedHistory()
{
    static const bench::GeneratedFolder folder(writeHistory);
    return folder;
}

// Reads the day folders and makes the tree's nodes, without a tree.
void BM_ReadHistory(benchmark::State& state)
{
    const HistoryStore store(AppPaths(generatedHistory().path()).historyFolder());
    bench::measureOutline(state, [&store] { return historyOutline(store.readDays(), Today); });
}
BENCHMARK(BM_ReadHistory)->Unit(benchmark::kMillisecond);

// The Boneyard view over the generated history, with its controller.
struct BoneyardView
{
    BoneyardView()
    {
        appState.appFolder = generatedHistory().path();
        harness.views().activate(View::Boneyard);
        tree.show();
    }

    AppState appState;
    const FixedClock clock;
    bench::ControllerHarness harness{appState, clock};
    BoneyardController boneyard{harness.panes(), harness.services(), harness.views(),
                                harness.description()};
    KeyedTree& tree = *harness.panes().personalTree().tree();
};

// Opens the Boneyard: TreeView1 emptied, then filled from the history.
void BM_LoadBoneyard(benchmark::State& state)
{
    BoneyardView view;
    bench::measureTreeFill(
        state, view.tree, [] {}, [&view] { view.boneyard.historyload(); });
    state.counters["weeks"] = static_cast<double>(view.tree.topLevelItemCount());
}
BENCHMARK(BM_LoadBoneyard)->Unit(benchmark::kMillisecond);

// The fill's floor: the same nodes, with their pictures, into a plain QTreeWidget.
void BM_BareFillBoneyard(benchmark::State& state)
{
    BoneyardView view;
    view.boneyard.historyload();
    bench::measureBareFill(state, bench::nodesOf(view.tree));
}
BENCHMARK(BM_BareFillBoneyard)->Unit(benchmark::kMillisecond);
// Opening the Boneyard against reading the history and a bare fill of what it holds.
SCENTRY_BENCHMARK_FLOOR(BM_LoadBoneyard, "BM_ReadHistory", "BM_BareFillBoneyard");

} // namespace
} // namespace scentry
