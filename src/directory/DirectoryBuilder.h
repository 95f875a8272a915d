#pragma once

#include "core/AppPaths.h"
#include "directory/DirectoryWriter.h"

#include <QStringList>

namespace scentry {

class Clock;
class ErrorLog;
class FileSystem;
class FolderReplacement;

// What the window running a build shows of it.
class BuildObserver
{
public:
    virtual ~BuildObserver() = default;
    virtual void buildStarted() {}
    // Source file n of 8 is about to be read.
    virtual void sourceStarted(int /*fileNumber*/) {}
    virtual void categoryStarted(qint32 /*categoryNumber*/) {}
    // Called often during the build: a chance to let pending window events run.
    virtual void keepResponsive() {}
    virtual void buildFinished() {}
};

enum class SourceRemoval
{
    AfterBuild,     // first run: the sources in the program folder go once the build is done
    AfterEachSource // update: each source goes once read, then the whole unpacking folder
};

struct BuildReport
{
    bool succeeded = false;
    DirectoryCounts counts;
    // Sources that are missing, cannot be read, are empty or hold no category heading.
    QStringList unusableSources;
    // What went wrong, in words for the user; empty when the build succeeded.
    QString problem;
    // After a failed build: whether the previous directory is whole. It is not when the new one
    // was being put in place file by file and that stopped; the next start completes it.
    bool previousKept = true;
};

// Builds the directory's data files from the eight bookmark source files "j1.cnv" to "j8.cnv".
// The new files are written into a staging folder and replace the old ones in one step once the
// build has finished, so a failed or interrupted build leaves the previous directory whole. Every
// source must give at least one category, or nothing is built: a category's role comes from its
// number, which a source gone missing would shift.
class DirectoryBuilder
{
public:
    static constexpr int SourceCount = 8;

    DirectoryBuilder(AppPaths paths, const Clock& clock, const ErrorLog& log,
                     BuildObserver& observer, const FileSystem& files);

    BuildReport Loadhtml(const QString& sourceFolder, SourceRemoval removal);

    static QString sourceFileName(int fileNumber);
    static QStringList sourceFileNames();
    // The files of the data folder that a build writes; the folder's other files are the user's.
    static QStringList directoryFileNames();
    // What to tell the user about sources that are missing or give no category.
    static QString unusableSourcesMessage(const QStringList& unusable);

private:
    BuildReport buildInto(const QString& sourceFolder, SourceRemoval removal,
                          FolderReplacement& replacement);
    void buildSources(const QString& sourceFolder, SourceRemoval removal, DirectoryWriter& writer,
                      BuildReport& report);
    bool readSource(const QString& path, SourceRemoval removal, DirectoryWriter& writer);
    void removeSources(const QString& sourceFolder, SourceRemoval removal) const;
    void logFailure(const QString& description, qint32 number) const;

    AppPaths m_paths;
    const Clock& m_clock;
    const ErrorLog& m_log;
    BuildObserver& m_observer;
    const FileSystem& m_files;
};

// Deletes the directory's seven binary data files.
void killdata(const AppPaths& paths);

// Puts in place a new directory whose file-by-file replacement of the old one was interrupted
// (on file systems that cannot exchange folders); nothing to do otherwise.
void completeInterruptedBuild(const AppPaths& paths, const ErrorLog& log, const FileSystem& files);

} // namespace scentry
