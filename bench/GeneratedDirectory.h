/*
 * Generates the source files of one large synthetic directory and runs the real builder over them
 * in a temporary folder. The work happens on the first call; later calls return the same folder
 * until the program exits.
 */
#pragma once

#include "CnvWriter.h"
#include "SyntheticDirectory.h"
#include "core/AppPaths.h"
#include "core/ErrorLog.h"
#include "core/FileSystem.h"
#include "directory/DirectoryBuilder.h"
#include "platform/Clock.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace scentry::bench {

inline constexpr int GeneratedSites = 60000;

// A generated directory of 60,000 sites, built once per benchmark program.
inline const QTemporaryDir& builtDirectory()
{
    static const QTemporaryDir folder;
    static const bool built = [] {
        int n = 0;
        for (const BookmarkFile& file : generateDirectory(GeneratedSites)) {
            // The pre-increment numbers the sources from 1, and each QFile closes at the end of
            // its turn, so the builder reads complete files.
            QFile source(folder.path() + u'/' + DirectoryBuilder::sourceFileName(++n));
            source.open(QIODevice::WriteOnly);
            source.write(CnvWriter(QStringLiteral("generated")).write(file));
        }
        const SystemClock clock;
        const AppPaths paths(folder.path());
        const ErrorLog log(paths.errorLogFile(), clock);
        BuildObserver quiet;
        const FileSystem disk;
        return DirectoryBuilder(paths, clock, log, quiet, disk)
            .Loadhtml(folder.path(), SourceRemoval::AfterBuild)
            .succeeded;
    }();
    Q_UNUSED(built);
    return folder;
}

// The most memory the process has held so far.
inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It never falls, so memory used to build the directory
    // counts too.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace scentry::bench
