#pragma once

#include "archive/ReleaseStatement.h"
#include "archive/UnzipFiles.h"
#include "directory/DirectoryBuilder.h"

#include <QByteArrayView>

namespace scentry {

class Clock;
class ErrorLog;
class FileSystem;

struct DirectoryInstallReport
{
    // UnzipResult::Ok also when there was nothing to unpack.
    int unzipResult = UnzipResult::Ok;
    // Empty (not succeeded) when unpacking failed and nothing was built.
    BuildReport build;

    bool unpacked() const { return unzipResult == UnzipResult::Ok; }
};

// Turns a directory archive into the directory: unpacks its eight source files and builds the
// data files from them. The first-run archive is retired once the build has succeeded; after a
// failure it stays, so the next attempt starts from it again.
class DirectoryInstall
{
public:
    // What the first-run archive becomes once its directory is built: a note well below the
    // size that makes the program build again at its next start.
    static constexpr QByteArrayView RetiredArchiveNote = "Needs to be here to uninstall\r\n";
    // The most the sources of a downloaded update may unpack to.
    static constexpr qint64 UpdateMaxUnpackedBytes = qint64{512} * 1024 * 1024;

    DirectoryInstall(AppPaths paths, const Clock& clock, const ErrorLog& log,
                     BuildObserver& observer, const FileSystem& files);

    // Unpacks the first-run archive and builds; nothing is built when unpacking fails. The
    // starter directory is dated by its build: the date of a signed update it replaces goes.
    DirectoryInstallReport installFirstRunArchive();
    // Builds from the source files already in the program folder.
    DirectoryInstallReport buildFromSources();
    // Unpacks the sources the verified statement lists from the downloaded update archive into
    // the unpacking folder and builds from there; once built, the statement's date is the
    // installed directory's. The archive never stays on disk; nothing is built when unpacking
    // fails.
    DirectoryInstallReport installUpdateArchive(const ReleaseStatement& statement);

private:
    AppPaths m_paths;
    const Clock& m_clock;
    const ErrorLog& m_log;
    BuildObserver& m_observer;
    const FileSystem& m_files;
};

} // namespace scentry
