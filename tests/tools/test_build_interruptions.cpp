#include "core/AppPaths.h"
#include "core/ErrorLog.h"
#include "core/FileSystem.h"
#include "directory/DirectoryBuilder.h"
#include "directory/SourceFixture.h"
#include "support/FixedClock.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include <csignal>

using namespace Qt::StringLiterals;

// Kills `scentry-tool build` at every file-system step it takes, one step at a time, and checks
// what each kill leaves in the data folder. strace stops the tool with SIGKILL on entering the
// N-th call of one system call, before the call does anything.

namespace scentry {
namespace {

using DataFiles = QMap<QString, QByteArray>;

const QByteArray AddressBook = "friend@example.org\r\n";

// The system calls by which the build changes the program folder.
const QStringList Steps{u"rename"_s, u"renameat"_s, u"renameat2"_s, u"unlink"_s, u"unlinkat"_s,
                        u"rmdir"_s,  u"link"_s,     u"linkat"_s,    u"fsync"_s};

constexpr int MostStepsOfAKind = 200;

void writeSources(const test::TestFolder& folder, const QString& flavour)
{
    for (int n = 1; n <= DirectoryBuilder::SourceCount; ++n) {
        test::writeSource(
            folder, DirectoryBuilder::sourceFileName(n),
            {u"<H1>%1 %2</H1>"_s.arg(flavour).arg(n), u"<DL><p>"_s, u"\t<DT><H3>Folder</H3>"_s,
             u"\t<DL><p>"_s,
             u"\t\t<DT><A HREF=\"http://%1%2.example/\">Site</A>"_s.arg(flavour).arg(n),
             u"\t</DL><p>"_s, u"</DL><p>"_s});
    }
}

DataFiles filesIn(const QString& folder)
{
    DataFiles files;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "(not a file)");
    }
    return files;
}

QProcessEnvironment toolEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The leak check cannot run under a tracer.
    const QString asan = environment.value(u"ASAN_OPTIONS"_s);
    environment.insert(u"ASAN_OPTIONS"_s,
                       asan.isEmpty() ? u"detect_leaks=0"_s : asan + u":detect_leaks=0"_s);
    return environment;
}

struct ToolRun
{
    bool finished = false;
    bool killed = false;
    QString output;
};

ToolRun runUnder(const QStringList& straceArguments, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(toolEnvironment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(u"strace"_s, straceArguments + arguments);
    ToolRun run;
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        run.output = u"timed out"_s;
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    run.finished = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // strace ends itself with the signal that killed the tool.
    run.killed = process.exitStatus() == QProcess::CrashExit || process.exitCode() == 128 + SIGKILL;
    return run;
}

enum class Swap
{
    Exchange,
    // What a file system that cannot exchange two folders makes of it.
    FileByFile
};

class BuildInterruptions : public testing::TestWithParam<Swap>
{
protected:
    static void SetUpTestSuite()
    {
        const QString strace = QStandardPaths::findExecutable(u"strace"_s);
        if (strace.isEmpty())
            return;
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(strace, {u"-o"_s, u"/dev/null"_s, u"-e"_s, u"trace=unlink"_s, u"-e"_s,
                             u"inject=unlink:error=ENOENT"_s, u"/bin/true"_s});
        probe.waitForFinished();
        s_straceWorks = probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
        s_straceProblem = QString::fromLocal8Bit(probe.readAll()).trimmed();
    }

    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(u"strace"_s).isEmpty())
            << "strace is not installed; scripts/install-deps.sh installs it";
        // The test run provides a tracer: strace is installed and the tests run as an
        // administrator, or as a user who may trace their own processes.
        ASSERT_TRUE(s_straceWorks) << "strace cannot trace here (" << s_straceProblem.toStdString()
                                   << "), so the build cannot be stopped at its steps";
        m_old = builtDirectory(u"Old"_s);
        m_new = builtDirectory(u"New"_s);
        ASSERT_EQ(m_old.size(), 8);
        ASSERT_EQ(m_new.size(), 8);
        ASSERT_NE(m_old, m_new);
    }

    static DataFiles builtDirectory(const QString& flavour)
    {
        const test::TestFolder folder;
        writeSources(folder, flavour);
        QProcess tool;
        tool.start(QStringLiteral(SCENTRY_TOOL), {u"build"_s, folder.path()});
        tool.waitForFinished();
        return filesIn(folder.file(u"data"_s));
    }

    // A program folder with the old directory, the user's address book in "data" and the
    // sources of the new directory.
    void prepare(const test::TestFolder& folder) const
    {
        for (auto it = m_old.begin(); it != m_old.end(); ++it)
            folder.write(u"data/"_s + it.key(), it.value());
        folder.write(u"data/jobmail.dat"_s, AddressBook);
        writeSources(folder, u"New"_s);
    }

    // Whether the data folder holds the old or the new directory whole, and the address book.
    bool holdsAWholeDirectory(const QString& dataFolder, QString& found) const
    {
        DataFiles files = filesIn(dataFolder);
        const QByteArray addressBook = files.take(u"jobmail.dat"_s);
        found = files == m_old   ? u"the old directory"_s
                : files == m_new ? u"the new directory"_s
                                 : u"a mixture: "_s + QStringList(files.keys()).join(u' ');
        if (addressBook != AddressBook)
            found += u", and the address book is lost"_s;
        return (files == m_old || files == m_new) && addressBook == AddressBook;
    }

    QStringList straceArguments(const QString& step, int number) const
    {
        QStringList traced{step};
        QStringList arguments{u"-o"_s, u"/dev/null"_s};
        if (GetParam() == Swap::FileByFile) {
            traced.append(u"renameat2"_s);
            arguments += {u"-e"_s, u"inject=renameat2:error=EINVAL"_s};
        }
        arguments += {u"-e"_s,
                      u"trace="_s + traced.join(u','),
                      u"-e"_s,
                      u"inject=%1:signal=SIGKILL:when=%2"_s.arg(step).arg(number),
                      QStringLiteral(SCENTRY_TOOL),
                      u"build"_s};
        return arguments;
    }

    static inline bool s_straceWorks = false;
    static inline QString s_straceProblem;
    DataFiles m_old;
    DataFiles m_new;
};

TEST_P(BuildInterruptions, aKillAtAnyStepLeavesTheOldOrTheNewDirectoryWhole)
{
    QMap<QString, int> kills;
    int halfDone = 0;
    for (const QString& step : Steps) {
        if (step == u"renameat2" && GetParam() == Swap::FileByFile)
            continue;
        for (int n = 1;; ++n) {
            ASSERT_LE(n, MostStepsOfAKind) << step.toStdString();
            const test::TestFolder folder;
            prepare(folder);
            const AppPaths paths(folder.path());
            const ToolRun run = runUnder(straceArguments(step, n), {folder.path()});
            const std::string where = step.toStdString() + " " + std::to_string(n);
            QString found;
            if (run.finished) {
                EXPECT_TRUE(holdsAWholeDirectory(paths.dataFolder(), found)) << where;
                EXPECT_EQ(filesIn(paths.dataFolder()).value(u"jobcat.dat"_s),
                          m_new.value(u"jobcat.dat"_s))
                    << where;
                break;
            }
            ASSERT_TRUE(run.killed) << where << ": " << run.output.toStdString();
            ++kills[step];
            if (QFile::exists(folder.file(u"data-new/.replacing"_s)))
                ++halfDone;
            else
                EXPECT_TRUE(holdsAWholeDirectory(paths.dataFolder(), found))
                    << where << ": " << found.toStdString();

            // What the next start does first.
            const test::FixedClock clock;
            const FileSystem disk;
            completeInterruptedBuild(paths, ErrorLog(paths.errorLogFile(), clock), disk);
            EXPECT_TRUE(holdsAWholeDirectory(paths.dataFolder(), found))
                << where << " and a new start: " << found.toStdString();
        }
    }
    // The kills did happen, at the steps that put the new directory in place.
    if (GetParam() == Swap::Exchange) {
        EXPECT_EQ(kills.value(u"renameat2"_s), 1);
        EXPECT_EQ(halfDone, 0);
    } else {
        EXPECT_GE(kills.value(u"rename"_s), 8);
        EXPECT_GT(halfDone, 0);
    }
    EXPECT_GE(kills.value(u"unlink"_s), 8);
    EXPECT_GE(kills.value(u"fsync"_s), 8);
}

INSTANTIATE_TEST_SUITE_P(Swaps, BuildInterruptions,
                         testing::Values(Swap::Exchange, Swap::FileByFile),
                         [](const testing::TestParamInfo<Swap>& info) {
                             return info.param == Swap::Exchange ? "exchange" : "fileByFile";
                         });

} // namespace
} // namespace scentry
