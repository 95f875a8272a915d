#include "directory/DirectoryBuilder.h"

#include "core/ErrorLog.h"
#include "core/FileHelpers.h"
#include "directory/DirectoryTextFiles.h"
#include "directory/SourceReader.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr QStringView BinaryDataFiles[] = {DataFileName::Details,     DataFileName::Entries,
                                           DataFileName::DetailIndex, DataFileName::SearchIndex,
                                           DataFileName::Categories,  DataFileName::Search,
                                           DataFileName::Employers};

constexpr qint32 FileNotFound = 53;
constexpr qint32 PathFileAccessError = 75;

bool replaceFile(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), error);
    return !error;
}

} // namespace

void killdata(const AppPaths& paths)
{
    for (const QStringView name : BinaryDataFiles)
        QFile::remove(paths.dataFile(name));
}

DirectoryBuilder::DirectoryBuilder(AppPaths paths, const Clock& clock, const ErrorLog& log,
                                   BuildObserver& observer)
    : m_paths(std::move(paths))
    , m_clock(clock)
    , m_log(log)
    , m_observer(observer)
{}

QString DirectoryBuilder::sourceFileName(int fileNumber)
{
    return u"j%1.cnv"_s.arg(fileNumber);
}

QString DirectoryBuilder::missingSourcesMessage(const QStringList& missing)
{
    if (missing.isEmpty())
        return {};
    return u"The database was built without %1, which could not be read."_s.arg(
        missing.join(u", "_s));
}

BuildReport DirectoryBuilder::Loadhtml(const QString& sourceFolder, SourceRemoval removal)
{
    m_observer.buildStarted();
    BuildReport report;
    if (!prepareStaging()) {
        logFailure(u"Cannot create "_s + m_paths.stagingDataFolder(), PathFileAccessError);
    } else {
        DirectoryWriter writer(m_paths.stagingDataFolder());
        if (writer.isOpen())
            buildSources(sourceFolder, removal, writer, report);
        const bool written = writer.finish(m_paths.stagingDataFolder() + u"/srchcnt.dat"_s);
        report.counts = writer.counts();
        report.succeeded = written && report.counts.categories > 0 && moveIntoPlace();
        if (!report.succeeded)
            logFailure(u"The database could not be built"_s, PathFileAccessError);
    }
    KillTempDir(m_paths.stagingDataFolder() + u'/');
    QDir().rmdir(m_paths.stagingDataFolder());
    if (report.succeeded || removal == SourceRemoval::AfterEachSource)
        removeSources(sourceFolder, removal);
    if (report.succeeded)
        writeUpdateStamp(m_paths.updateStampFile(), m_clock.now());
    m_observer.buildFinished();
    return report;
}

bool DirectoryBuilder::prepareStaging() const
{
    // A staging folder left by an interrupted build is cleared first.
    KillTempDir(m_paths.stagingDataFolder() + u'/');
    return QDir().mkpath(m_paths.stagingDataFolder()) && QDir().mkpath(m_paths.dataFolder());
}

void DirectoryBuilder::buildSources(const QString& sourceFolder, SourceRemoval removal,
                                    DirectoryWriter& writer, BuildReport& report)
{
    for (int n = 1; n <= SourceCount; ++n) {
        m_observer.sourceStarted(n);
        m_observer.keepResponsive();
        const QString name = sourceFileName(n);
        QFile source(sourceFolder + u'/' + name);
        if (!source.open(QIODevice::ReadOnly)) {
            report.missingSources.append(name);
            logFailure(u"File not found: "_s + name, FileNotFound);
            continue;
        }
        SourceReader reader(source.readAll());
        source.close();
        if (removal == SourceRemoval::AfterEachSource)
            QFile::remove(source.fileName());
        reader.readInto(writer, m_observer);
    }
}

bool DirectoryBuilder::moveIntoPlace() const
{
    killdata(m_paths);
    bool moved = true;
    for (const QStringView name : BinaryDataFiles) {
        moved = replaceFile(m_paths.stagingDataFolder() + u'/' + name.toString(),
                            m_paths.dataFile(name)) &&
                moved;
    }
    return replaceFile(m_paths.stagingDataFolder() + u"/srchcnt.dat"_s,
                       m_paths.searchCountFile()) &&
           moved;
}

void DirectoryBuilder::removeSources(const QString& sourceFolder, SourceRemoval removal) const
{
    if (removal == SourceRemoval::AfterBuild) {
        for (int n = 1; n <= SourceCount; ++n)
            QFile::remove(sourceFolder + u'/' + sourceFileName(n));
        return;
    }
    KillTempDir(sourceFolder + u'/');
    QDir().rmdir(sourceFolder);
}

void DirectoryBuilder::logFailure(const QString& description, qint32 number) const
{
    m_log.logError(u"loadhtml", description, number);
}

} // namespace scentry
