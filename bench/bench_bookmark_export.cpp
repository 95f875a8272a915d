#include "CnvWriter.h"
#include "personal/bookmarkfile/BookmarkExportReader.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// An export of folders nested the given number deep, with a site in the innermost.
QByteArray nestedExport(int depth)
{
    QByteArray contents = "<H1>Nested</H1>\n<DL><p>\n";
    for (int level = 1; level <= depth; ++level)
        contents += "<DT><H3>Level " + QByteArray::number(level) + "</H3>\n<DL><p>\n";
    contents += "<DT><A HREF=\"https://deep.example/\">Bottom</A>\n";
    for (int level = 0; level <= depth; ++level)
        contents += "</DL><p>\n";
    return contents;
}

// Reading and converting exports nested ever deeper: the time should grow with the depth alone.
void BM_PackNestedFolders(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    const QByteArray contents = nestedExport(depth);
    for (auto _ : state) {
        const BookmarkFile file = readBookmarkExport(contents);
        CnvWriter writer(u"nested"_s);
        benchmark::DoNotOptimize(writer.write(file));
    }
    state.SetComplexityN(depth);
    state.counters["folders_per_second"] =
        benchmark::Counter(depth, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PackNestedFolders)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Arg(256000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace scentry
