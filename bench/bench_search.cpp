/*
 * Times the search over the shared generated directory: reading the name table from disk, scanning
 * it for words, two plainer scans to compare with, and the complete search through the window's
 * controller. Queries are passed to the benchmarks as numbers, so results for the same query line
 * up between them. The directory and the loaded table are made on first use, and each benchmark
 * triggers what it needs of them before its timed loop.
 */
#include "FloorRatios.h"
#include "GeneratedDirectory.h"
#include "SilentPrompts.h"
#include "core/AppState.h"
#include "directory/DirectoryBuilder.h"
#include "directory/DirectoryTextFiles.h"
#include "search/Cp1252Folding.h"
#include "search/NameScan.h"
#include "search/SearchTable.h"
#include "search/SearchWords.h"
#include "search/ui/FindPanel.h"
#include "search/ui/SearchController.h"
#include "shell/DescriptionBox.h"
#include "shell/MainPanes.h"
#include "shell/ViewStateController.h"

#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QRadioButton>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <emmintrin.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// Has to be the number of sites the directory was built with, because the search table is sized
// from it.
constexpr int Sites = bench::GeneratedSites;
using bench::builtDirectory;
using bench::peakMegabytes;
using bench::SilentPrompts;

struct Query
{
    const char* words;
    SearchMode mode;
};

// The place in this list is the benchmark's argument: BM_ScanNames/3 is "sales manager" with all
// words required. Reordering the list changes what earlier results are compared with.
const Query Queries[] = {
    {"eng", SearchMode::Any},
    {"sales", SearchMode::Any},
    {"sales manager", SearchMode::Any},
    {"sales manager", SearchMode::All},
    {"nurs", SearchMode::Any},
    {"senior software engineer", SearchMode::All},
    {"remote developer", SearchMode::Any},
    {"remote developer", SearchMode::All},
    {"xylophonist", SearchMode::Any},
};

void nameQueries(benchmark::internal::Benchmark* benchmark)
{
    // The scans and their floors all take these same arguments, which is how the ratio report
    // pairs them.
    for (std::size_t i = 0; i < std::size(Queries); ++i)
        benchmark->Arg(static_cast<int64_t>(i));
}

const Query& queryOf(const benchmark::State& state)
{
    return Queries[static_cast<std::size_t>(state.range(0))];
}

QString labelOf(const Query& query)
{
    return QString::fromUtf8(query.words) +
           (query.mode == SearchMode::All ? u" (all)"_s : u" (any)"_s);
}

AppPaths paths()
{
    return AppPaths(builtDirectory().path());
}

qint32 searchCount()
{
    // A count that cannot be read becomes 0.
    return readSearchCount(paths().searchCountFile()).value_or(0);
}

const SearchTable& loadedTable()
{
    static const SearchTable table = [] {
        SearchTable loaded;
        // The table gets its size from the stored count before the data file is read into it.
        loaded.resize(searchCount(), Sites);
        loaded.loadsearchdata(paths().dataFile(DataFileName::Search));
        return loaded;
    }();
    return table;
}

// The first opening: the table read from "jobsear.dat".
void BM_FirstOpening(benchmark::State& state)
{
    // Asking for the path also builds the directory on first use, which keeps that work out of the
    // timing. The count file, in contrast, is read again inside the loop and is part of the
    // measured opening.
    const QString file = paths().dataFile(DataFileName::Search);
    SearchTable table;
    for (auto _ : state) {
        table.resize(searchCount(), Sites);
        table.loadsearchdata(file);
    }
    state.counters["names"] = table.searchCount();
    // Adds the names' own storage to the records' reserved capacity, counted at four bytes a
    // record.
    state.counters["table_MB"] =
        static_cast<double>(table.searchNames.memoryUsed() +
                            static_cast<qsizetype>(table.searchRecords.capacity() * 4)) /
        (1024.0 * 1024.0);
}
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond);

// The names scanned for the words, as the search does it.
void BM_ScanNames(benchmark::State& state)
{
    const Query& query = queryOf(state);
    const QStringList words = stripconvert(QString::fromUtf8(query.words));
    // The table is read once for all queries, before any is timed.
    const SearchTable& table = loadedTable();
    std::size_t found = 0;
    for (auto _ : state)
        found = scanNames(table, words, query.mode).size();
    state.SetLabel(labelOf(query).toStdString());
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_ScanNames)->Apply(nameQueries)->Unit(benchmark::kMicrosecond);

// The floor: every name, already upper-cased in memory, tested with memmem for every word.
void BM_ScanFloor(benchmark::State& state)
{
    const Query& query = queryOf(state);
    std::vector<QByteArray> names;
    // Names are numbered from 1 to the count inclusive. Folding them here leaves only the
    // searching inside the timed loop.
    for (qint32 n = 1; n <= loadedTable().searchCount(); ++n)
        names.push_back(*foldedCp1252Text(loadedTable().searchNames[n]));
    std::vector<QByteArray> words;
    for (const QString& word : stripconvert(QString::fromUtf8(query.words)))
        words.push_back(*foldedCp1252Text(word));
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const QByteArray& name : names) {
            const auto holds = [&name](const QByteArray& word) {
                return ::memmem(name.data(), static_cast<std::size_t>(name.size()), word.data(),
                                static_cast<std::size_t>(word.size())) != nullptr;
            };
            // Both forms stop early: all_of at the first word missing, any_of at the first word
            // found.
            const bool match = query.mode == SearchMode::All
                                   ? std::all_of(words.begin(), words.end(), holds)
                                   : std::any_of(words.begin(), words.end(), holds);
            found += match ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(labelOf(query).toStdString());
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_ScanFloor)->Apply(nameQueries)->Unit(benchmark::kMicrosecond);

// Every folded name in one buffer, each followed by a line break no word holds, so no match
// runs from one name into the next.
struct FoldedNames
{
    QByteArray bytes;
    std::vector<qsizetype> starts;

    // Turns a position in the buffer into the index of the name that covers it. With starts 0, 6
    // and 12, position 7 has 12 as its first greater start, at index 2, so the name is 1. This
    // relies on starts being ascending and beginning at 0.
    qsizetype nameAt(qsizetype position) const
    {
        return std::upper_bound(starts.cbegin(), starts.cend(), position) - starts.cbegin() - 1;
    }
};

FoldedNames foldedNames()
{
    FoldedNames names;
    for (qint32 n = 1; n <= loadedTable().searchCount(); ++n) {
        // The start is noted before the name is appended, so starts ascends and name n of the
        // table has index n - 1 here.
        names.starts.push_back(names.bytes.size());
        names.bytes += *foldedCp1252Text(loadedTable().searchNames[n]);
        names.bytes += '\n';
    }
    return names;
}

// Calls found with every position where word begins in bytes: sixteen places at a time are
// tested for the word's first and last byte, and only those that hold both are compared.
template <typename Found>
void findEvery(const QByteArray& bytes, const QByteArray& word, const Found& found)
{
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    const qsizetype length = word.size();
    // An empty word has no first or last byte to load below, and a word longer than the buffer
    // cannot occur in it.
    if (length == 0 || length > size)
        return;
    const __m128i first = _mm_set1_epi8(word.front());
    const __m128i last = _mm_set1_epi8(word.back());
    // The first byte is already known to match when this many bytes are compared. For a one-letter
    // word it is 0, and memcmp of no bytes counts as equal.
    const auto rest = static_cast<std::size_t>(length - 1);
    qsizetype at = 0;
    // The second load reads 16 bytes from at + length - 1, and the condition keeps its end inside
    // the buffer. With size 40 and length 5, the blocks at 0 and 16 run; 32 would need 52 bytes,
    // so places 32 to 35 are left to the loop below.
    for (; at + length - 1 + 16 <= size; at += 16) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i ends =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + length - 1));
        // Bit i is set when the word's first byte is at at + i and its last byte is length - 1
        // further on.
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
        while (mask != 0) {
            const qsizetype place = at + std::countr_zero(mask);
            if (std::memcmp(data + place + 1, word.constData() + 1, rest) == 0)
                found(place);
            // Clears the lowest set bit, so matches come in ascending order: 10100 gives place 2,
            // then 10000 gives place 4.
            mask &= mask - 1;
        }
    }
    // Takes over where the blocks stopped and compares the whole word at each remaining place.
    for (; at + length <= size; ++at) {
        if (std::memcmp(data + at, word.constData(), static_cast<std::size_t>(length)) == 0)
            found(at);
    }
}

// The floor of the name scan: the same queries over all names at once, as one buffer.
void BM_WholeBufferScanFloor(benchmark::State& state)
{
    const Query& query = queryOf(state);
    const FoldedNames names = foldedNames();
    std::vector<QByteArray> words;
    for (const QString& word : stripconvert(QString::fromUtf8(query.words)))
        words.push_back(*foldedCp1252Text(word));
    // wordsHeld counts, for each name, the query words found in it; lastWord remembers which word
    // was counted last.
    std::vector<int> wordsHeld(names.starts.size());
    std::vector<int> lastWord(names.starts.size());
    const auto needed = query.mode == SearchMode::All ? static_cast<int>(words.size()) : 1;
    std::size_t found = 0;
    for (auto _ : state) {
        std::fill(wordsHeld.begin(), wordsHeld.end(), 0);
        // Word indexes start at 0, so -1 means that no word has been counted yet. Both resets
        // belong to each search and are timed with it.
        std::fill(lastWord.begin(), lastWord.end(), -1);
        for (int w = 0; w < static_cast<int>(words.size()); ++w) {
            findEvery(names.bytes, words[static_cast<std::size_t>(w)], [&](qsizetype place) {
                const auto name = static_cast<std::size_t>(names.nameAt(place));
                // A word that occurs twice in a name counts once. One remembered index is enough
                // because each word is searched to the end of the buffer before the next begins.
                if (lastWord[name] != w) {
                    lastWord[name] = w;
                    ++wordsHeld[name];
                }
            });
        }
        found = 0;
        // A two-word query that wants all words needs 2 here, while any-word queries need 1.
        for (const int held : wordsHeld)
            found += held >= needed ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(labelOf(query).toStdString());
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_WholeBufferScanFloor)->Apply(nameQueries)->Unit(benchmark::kMicrosecond);
// The ratio is taken against the whole-buffer scan; the name-by-name BM_ScanFloor is reported only
// as a time of its own.
SCENTRY_BENCHMARK_FLOOR(BM_ScanNames, "BM_WholeBufferScanFloor");

// The whole search as the window runs it: the scan, the details of every new row and the list
// filled, offscreen.
void BM_SearchFind(benchmark::State& state)
{
    const Query& query = queryOf(state);
    AppState appState;
    appState.appFolder = builtDirectory().path();
    QNetworkAccessManager network;
    SilentPrompts prompts;
    MainPanes panes(network);
    panes.resize(488, 633);
    panes.show();
    DescriptionBox description(panes);
    ViewStateController views(panes, appState, description);
    // The controller works on a copy of the shared table, made before the timing starts.
    SearchTable table = loadedTable();
    SearchController search(panes, appState, views, prompts, table, description);
    // searchfind takes no arguments, so the query goes in through the panel: its text box and the
    // option button, 1 for all words and 0 for any.
    search.findPanel().Text3->setText(QString::fromUtf8(query.words));
    search.findPanel().Option1[query.mode == SearchMode::All ? 1 : 0]->setChecked(true);
    // Nothing here empties the list between iterations, so whatever searchfind does with the rows
    // of the search before is timed as well.
    for (auto _ : state)
        search.searchfind();
    state.SetLabel(labelOf(query).toStdString());
    state.counters["rows"] = panes.resultList().list()->topLevelItemCount();
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_SearchFind)->Apply(nameQueries)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scentry
