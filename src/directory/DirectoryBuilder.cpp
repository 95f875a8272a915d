/*
 * Reads the eight sources in order through one DirectoryWriter into a staging folder, then swaps
 * the result in for the current data files. Loadhtml frames the whole run: it prepares the staging
 * folder, lets buildInto write and commit, and afterwards cleans up according to the outcome.
 * Problems travel upwards in the BuildReport as text for the user, while the log gets its own
 * entry with an error number. The writer's category number runs on from source to source, so the
 * sources must be read from 1 to 8.
 */
#include "directory/DirectoryBuilder.h"

#include "core/ErrorLog.h"
#include "core/FileHelpers.h"
#include "core/FolderReplacement.h"
#include "directory/DirectoryTextFiles.h"
#include "directory/SourceReader.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Shared by killdata and directoryFileNames; the search count file is not among them, so killdata
// leaves it in place.
constexpr QStringView BinaryDataFiles[] = {DataFileName::Details,     DataFileName::Entries,
                                           DataFileName::DetailIndex, DataFileName::SearchIndex,
                                           DataFileName::Categories,  DataFileName::Search,
                                           DataFileName::Employers};

constexpr qint32 FileNotFound = 53;
constexpr qint32 InputPastEndOfFile = 62;
constexpr qint32 PathFileAccessError = 75;

QString couldNotBuild(const QString& cause)
{
    return u"The database could not be built: %1."_s.arg(cause);
}

} // namespace

void killdata(const AppPaths& paths)
{
    for (const QStringView name : BinaryDataFiles)
        QFile::remove(paths.dataFile(name));
}

void completeInterruptedBuild(const AppPaths& paths, const ErrorLog& log, const FileSystem& files)
{
    FolderReplacement replacement(paths.dataFolder(), DirectoryBuilder::directoryFileNames(),
                                  files);
    // Only a failure leaves a trace here, in the log; the caller is told nothing.
    if (!replacement.completeInterrupted())
        log.logError(u"loadhtml", replacement.problem(), PathFileAccessError);
}

DirectoryBuilder::DirectoryBuilder(AppPaths paths, const Clock& clock, const ErrorLog& log,
                                   BuildObserver& observer, const FileSystem& files)
    : m_paths(std::move(paths))
    , m_clock(clock)
    , m_log(log)
    , m_observer(observer)
    , m_files(files)
{}

QString DirectoryBuilder::sourceFileName(int fileNumber)
{
    return u"j%1.cnv"_s.arg(fileNumber);
}

QStringList DirectoryBuilder::sourceFileNames()
{
    QStringList names;
    for (int n = 1; n <= SourceCount; ++n)
        names.append(sourceFileName(n));
    return names;
}

QStringList DirectoryBuilder::directoryFileNames()
{
    QStringList names;
    for (const QStringView name : BinaryDataFiles)
        names.append(name.toString());
    names.append(DataFileName::SearchCount.toString());
    return names;
}

QString DirectoryBuilder::unusableSourcesMessage(const QStringList& unusable)
{
    if (unusable.size() == 1)
        return couldNotBuild(u"%1 is missing or holds no category"_s.arg(unusable.front()));
    return couldNotBuild(u"%1 are missing or hold no category"_s.arg(unusable.join(u", "_s)));
}

// Both observer calls, buildStarted and buildFinished, are made on success and on failure alike,
// so a window can rely on the pair.
BuildReport DirectoryBuilder::Loadhtml(const QString& sourceFolder, SourceRemoval removal)
{
    m_observer.buildStarted();
    FolderReplacement replacement(m_paths.dataFolder(), directoryFileNames(), m_files);
    BuildReport report;
    if (replacement.prepare())
        report = buildInto(sourceFolder, removal, replacement);
    else
        report.problem = couldNotBuild(replacement.problem());
    if (!report.succeeded) {
        logFailure(report.problem, PathFileAccessError);
        replacement.discard();
    }
    // After a failed AfterBuild run the sources stay, so that the build can be tried again from
    // them. An update's folder goes either way.
    if (report.succeeded || removal == SourceRemoval::AfterEachSource)
        removeSources(sourceFolder, removal);
    // Stamped only after success, so a failed build does not give the directory already in place a
    // new date.
    if (report.succeeded)
        writeUpdateStamp(m_paths.updateStampFile(), m_clock.now());
    m_observer.buildFinished();
    return report;
}

BuildReport DirectoryBuilder::buildInto(const QString& sourceFolder, SourceRemoval removal,
                                        FolderReplacement& replacement)
{
    BuildReport report;
    const QString& staging = replacement.stagingFolder();
    DirectoryWriter writer(staging);
    if (writer.isOpen())
        buildSources(sourceFolder, removal, writer, report);
    // Finishing comes before the commit, and its result decides whether there is a commit at all:
    // staged files that were not written completely must not replace the current ones.
    const bool written = writer.finish(staging + u'/' + DataFileName::SearchCount.toString());
    report.counts = writer.counts();
    // Checked ahead of the write result, so when both went wrong the user is told about the
    // sources.
    if (!report.unusableSources.isEmpty()) {
        report.problem = unusableSourcesMessage(report.unusableSources);
        return report;
    }
    if (!written) {
        report.problem = couldNotBuild(
            u"the data files cannot be written in %1"_s.arg(QDir::toNativeSeparators(staging)));
        return report;
    }
    switch (replacement.commit()) {
    case FolderReplacement::Outcome::Replaced:
        report.succeeded = true;
        break;
    case FolderReplacement::Outcome::OldKept:
        report.problem = couldNotBuild(replacement.problem());
        break;
    // The only outcome that marks the previous directory as no longer whole.
    case FolderReplacement::Outcome::CompletedLater:
        report.problem = couldNotBuild(replacement.problem()) +
                         u" The new directory is put in place at the next start."_s;
        report.previousKept = false;
        break;
    }
    return report;
}

void DirectoryBuilder::buildSources(const QString& sourceFolder, SourceRemoval removal,
                                    DirectoryWriter& writer, BuildReport& report)
{
    // Goes on after an unusable source, so the report can name all of them at once: with the third
    // and fifth missing, the message lists "j3.cnv, j5.cnv".
    for (int n = 1; n <= SourceCount; ++n) {
        m_observer.sourceStarted(n);
        m_observer.keepResponsive();
        const QString name = sourceFileName(n);
        if (!readSource(sourceFolder + u'/' + name, removal, writer))
            report.unusableSources.append(name);
    }
}

bool DirectoryBuilder::readSource(const QString& path, SourceRemoval removal,
                                  DirectoryWriter& writer)
{
    const QString name = QFileInfo(path).fileName();
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        logFailure(u"File not found: "_s + name, FileNotFound);
        return false;
    }
    const QByteArray contents = source.readAll();
    // readAll has no failure result of its own and may return only part of the file, so the error
    // state is checked. It is taken before close, which can reset it.
    const bool read = source.error() == QFileDevice::NoError;
    source.close();
    // The file is closed by now, as Windows does not delete a file that is open. It goes even when
    // reading it failed.
    if (removal == SourceRemoval::AfterEachSource)
        QFile::remove(path);
    if (!read) {
        logFailure(u"Cannot read "_s + name, PathFileAccessError);
        return false;
    }
    const qint32 categoriesBefore = writer.currentCategoryNumber();
    SourceReader(contents).readInto(writer, m_observer);
    // The writer's number rises with each category, so an unchanged one means this source added
    // none: 3 before and 3 after is a failure, 3 before and 4 after is one category gained.
    if (writer.currentCategoryNumber() > categoriesBefore)
        return true;
    logFailure(u"No category in "_s + name, InputPastEndOfFile);
    return false;
}

void DirectoryBuilder::removeSources(const QString& sourceFolder, SourceRemoval removal) const
{
    // In this mode the sources lie in the program folder, so they are removed by name and the
    // folder itself must stay.
    if (removal == SourceRemoval::AfterBuild) {
        for (int n = 1; n <= SourceCount; ++n)
            QFile::remove(sourceFolder + u'/' + sourceFileName(n));
        return;
    }
    removeFolderTree(sourceFolder);
}

void DirectoryBuilder::logFailure(const QString& description, qint32 number) const
{
    m_log.logError(u"loadhtml", description, number);
}

} // namespace scentry
