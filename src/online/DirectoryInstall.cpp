/*
 * Unpacks a zip archive and has a DirectoryBuilder build from the unpacked sources. The first-run
 * archive goes straight into the program folder, while an update goes into a folder of its own
 * under limits on size and members. A build starts only when the unpacking worked, and the report
 * carries both results back.
 */
#include "online/DirectoryInstall.h"

#include "core/FileHelpers.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace scentry {

namespace {

// An update from the network unpacks its eight sources and nothing else, to a bounded size.
UnzipLimits updateLimits()
{
    UnzipLimits limits;
    limits.maxTotalBytes = DirectoryInstall::UpdateMaxUnpackedBytes;
    limits.onlyMembers = DirectoryBuilder::sourceFileNames();
    return limits;
}

} // namespace

DirectoryInstall::DirectoryInstall(AppPaths paths, const Clock& clock, const ErrorLog& log,
                                   BuildObserver& observer, const FileSystem& files)
    : m_paths(std::move(paths))
    , m_clock(clock)
    , m_log(log)
    , m_observer(observer)
    , m_files(files)
{}

DirectoryInstallReport DirectoryInstall::installFirstRunArchive()
{
    DirectoryInstallReport report;
    report.unzipResult = unzipFiles(m_paths.firstRunArchive(), m_paths.appFolder());
    if (!report.unpacked())
        return report;
    // Only the build part is taken over, so the unzip result above stays in the report. After a
    // failed build the archive is left as it was.
    report.build = buildFromSources().build;
    if (report.build.succeeded)
        writeFileAtomically(m_paths.firstRunArchive(), RetiredArchiveNote.toByteArray());
    return report;
}

DirectoryInstallReport DirectoryInstall::buildFromSources()
{
    DirectoryInstallReport report;
    report.build = DirectoryBuilder(m_paths, m_clock, m_log, m_observer, m_files)
                       .Loadhtml(m_paths.appFolder(), SourceRemoval::AfterBuild);
    return report;
}

DirectoryInstallReport DirectoryInstall::installUpdateArchive()
{
    DirectoryInstallReport report;
    const QString archive = m_paths.updateArchive();
    const QString unpacked = m_paths.unpackFolder();
    report.unzipResult = unzipFiles(archive, unpacked, updateLimits());
    const QString retired = m_paths.retiredUpdateArchive();
    // QFile::rename does not overwrite, so a leftover under the retired name has to go first. The
    // archive leaves its own name whether or not it unpacked.
    QFile::remove(retired);
    if (!QFile::rename(archive, retired))
        QFile::remove(archive);
    QFile::remove(retired);
    if (!report.unpacked()) {
        // rmdir removes only an empty folder, so the partly unpacked contents are dealt with
        // before it.
        KillTempDir(unpacked + u'/');
        QDir().rmdir(unpacked);
        return report;
    }
    report.build = DirectoryBuilder(m_paths, m_clock, m_log, m_observer, m_files)
                       .Loadhtml(unpacked, SourceRemoval::AfterEachSource);
    return report;
}

} // namespace scentry
