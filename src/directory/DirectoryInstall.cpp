/*
 * Prepares source files for DirectoryBuilder and settles what becomes of the archive they came
 * from. Each route unpacks if it has to, stops when that fails, builds, and updates the archive
 * and date files only after a successful build. The downloaded archive is the exception: it is
 * deleted before the build, whatever the result of unpacking.
 */
#include "directory/DirectoryInstall.h"

#include "core/FileHelpers.h"
#include "directory/DirectoryTextFiles.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace scentry {

namespace {

// An update from the network unpacks the sources its statement lists and nothing else, to the
// size signed for them.
UnzipLimits updateLimits(const ReleaseStatement& statement)
{
    const ReleaseStatement sources = statement.restrictedTo(DirectoryBuilder::sourceFileNames());
    UnzipLimits limits;
    // The smaller bound wins: sources listed at 600 MB in total are still held to 512 MB.
    limits.maxTotalBytes =
        std::min(sources.unpackedSize(), DirectoryInstall::UpdateMaxUnpackedBytes);
    limits.onlyMembers = sources.memberNames();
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
    // Takes over the build part alone, so the unpacking result recorded above is kept.
    report.build = buildFromSources().build;
    if (report.build.succeeded) {
        // Replacing the archive any earlier would leave nothing to start from after a failed
        // build.
        writeFileAtomically(m_paths.firstRunArchive(), RetiredArchiveNote.toByteArray());
        QFile::remove(m_paths.signedUpdateStampFile());
    }
    return report;
}

DirectoryInstallReport DirectoryInstall::buildFromSources()
{
    DirectoryInstallReport report;
    report.build = DirectoryBuilder(m_paths, m_clock, m_log, m_observer, m_files)
                       .Loadhtml(m_paths.appFolder(), SourceRemoval::AfterBuild);
    return report;
}

DirectoryInstallReport DirectoryInstall::installUpdateArchive(const ReleaseStatement& statement)
{
    DirectoryInstallReport report;
    const QString archive = m_paths.updateArchive();
    const QString unpacked = m_paths.unpackFolder();
    const UnzipLimits limits = updateLimits(statement);
    // No limits' names would mean every member: a statement that lists no source unpacks none.
    report.unzipResult = limits.onlyMembers.isEmpty() ? UnzipResult::NoMembers
                                                      : unzipFiles(archive, unpacked, limits);
    const QString retired = m_paths.retiredUpdateArchive();
    // A leftover under the retired name would make the rename fail, since QFile::rename does not
    // overwrite.
    QFile::remove(retired);
    // If the archive cannot be renamed, it is deleted under its own name instead.
    if (!QFile::rename(archive, retired))
        QFile::remove(archive);
    QFile::remove(retired);
    if (!report.unpacked()) {
        removeFolderTree(unpacked);
        return report;
    }
    report.build = DirectoryBuilder(m_paths, m_clock, m_log, m_observer, m_files)
                       .Loadhtml(unpacked, SourceRemoval::AfterEachSource);
    // Loadhtml has already stamped the build time into another file; this one holds the release
    // date from the statement.
    if (report.build.succeeded)
        writeUpdateStamp(m_paths.signedUpdateStampFile(), parseUpdateStamp(statement.release));
    return report;
}

} // namespace scentry
