#include "CnvWriter.h"
#include "SyntheticDirectory.h"
#include "core/ErrorLog.h"
#include "core/FileSystem.h"
#include "directory/DirectoryBuilder.h"
#include "directory/DirectoryInstall.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

constexpr int Sites = 60000;

// The eight source files of a generated directory, made once for all benchmarks.
const std::vector<QByteArray>& sources()
{
    static const std::vector<QByteArray> packed = [] {
        std::vector<QByteArray> files;
        for (const BookmarkFile& file : generateDirectory(Sites))
            files.push_back(CnvWriter(u"generated"_s).write(file));
        return files;
    }();
    return packed;
}

void writeSources(const QString& folder)
{
    for (int n = 1; n <= DirectoryBuilder::SourceCount; ++n) {
        QFile file(folder + u'/' + DirectoryBuilder::sourceFileName(n));
        file.open(QIODevice::WriteOnly);
        file.write(sources()[static_cast<std::size_t>(n - 1)]);
    }
}

double peakMegabytes(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A program folder of its own for a build, with what a build needs beside it and no output.
struct QuietBuildFolder
{
    QTemporaryDir folder;
    AppPaths paths{folder.path()};
    SystemClock clock;
    ErrorLog log{paths.errorLogFile(), clock};
    BuildObserver quiet;
    FileSystem disk;
};

// The build inside this process, from the sources on disk to the data files in place.
void BM_BuildDirectory(benchmark::State& state)
{
    QuietBuildFolder build;
    qint64 entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeSources(build.folder.path());
        state.ResumeTiming();
        const BuildReport report =
            DirectoryBuilder(build.paths, build.clock, build.log, build.quiet, build.disk)
                .Loadhtml(build.folder.path(), SourceRemoval::AfterBuild);
        entries = report.counts.entries;
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["peak_MB"] = peakMegabytes(RUSAGE_SELF);
}
BENCHMARK(BM_BuildDirectory)->Unit(benchmark::kMillisecond);

// What the build cannot go below: reading the sources and writing as many bytes as it writes.
void BM_ReadSourcesAndWriteTheSameBytes(benchmark::State& state)
{
    const QTemporaryDir folder;
    writeSources(folder.path());
    QuietBuildFolder build;
    writeSources(build.folder.path());
    DirectoryBuilder(build.paths, build.clock, build.log, build.quiet, build.disk)
        .Loadhtml(build.folder.path(), SourceRemoval::AfterBuild);
    const QString built = build.paths.dataFolder();
    std::vector<qint64> sizes;
    for (const QString& name : QDir(built).entryList(QDir::Files))
        sizes.push_back(QFileInfo(built + u'/' + name).size());

    for (auto _ : state) {
        qint64 read = 0;
        for (int n = 1; n <= DirectoryBuilder::SourceCount; ++n) {
            QFile file(folder.path() + u'/' + DirectoryBuilder::sourceFileName(n));
            file.open(QIODevice::ReadOnly);
            read += file.readAll().size();
        }
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            QFile out(folder.path() + u"/copy"_s + QString::number(i));
            out.open(QIODevice::WriteOnly);
            out.write(QByteArray(sizes[i], 'x'));
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadSourcesAndWriteTheSameBytes)->Unit(benchmark::kMillisecond);

// Runs the tool under /usr/bin/time, which reports the tool's own peak memory: a child of
// this process would carry this process's peak, which the generated sources make large.
bool runTool(const QString& folder, double& peakMegabytes)
{
    QProcess tool;
    tool.start(u"/usr/bin/time"_s,
               {u"-f"_s, u"%M"_s, QStringLiteral(SCENTRY_TOOL_PATH), u"build"_s, folder});
    tool.waitForFinished(-1);
    const QList<QByteArray> lines = tool.readAllStandardError().trimmed().split('\n');
    peakMegabytes = lines.isEmpty() ? 0 : lines.back().toDouble() / 1024.0;
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// The whole maintainers' tool process: start, build, exit.
void BM_BuildAsAProcess(benchmark::State& state)
{
    const QTemporaryDir folder;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeSources(folder.path());
        state.ResumeTiming();
        if (!runTool(folder.path(), peak))
            state.SkipWithError("the build failed");
    }
    state.counters["tool_peak_MB"] = peak;
}
BENCHMARK(BM_BuildAsAProcess)->Unit(benchmark::kMillisecond);

// The first start with the directory that ships: the builder window's unpacking and build of
// the starter archive, up to the directory in place.
void BM_FirstRunOfTheStarterDirectory(benchmark::State& state)
{
    QuietBuildFolder build;
    const QString archive = build.paths.firstRunArchive();
    qint64 entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(archive);
        QFile::copy(QStringLiteral(SCENTRY_STARTER_ARCHIVE_PATH), archive);
        state.ResumeTiming();
        const DirectoryInstallReport report =
            DirectoryInstall(build.paths, build.clock, build.log, build.quiet, build.disk)
                .installFirstRunArchive();
        if (!report.build.succeeded)
            state.SkipWithError("the first run failed");
        entries = report.build.counts.entries;
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_FirstRunOfTheStarterDirectory)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scentry
