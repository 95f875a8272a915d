#pragma once

#include "core/AppPaths.h"
#include "directory/DirectoryWriter.h"

#include <QStringList>

namespace scentry {

class Clock;
class ErrorLog;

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
    QStringList missingSources;
};

// Builds the directory's data files from the eight bookmark source files "j1.cnv" to "j8.cnv".
// The new files are written into a staging folder and replace the old ones only once the build
// has finished, so a failed or interrupted build leaves the previous directory whole.
class DirectoryBuilder
{
public:
    static constexpr int SourceCount = 8;

    DirectoryBuilder(AppPaths paths, const Clock& clock, const ErrorLog& log,
                     BuildObserver& observer);

    BuildReport Loadhtml(const QString& sourceFolder, SourceRemoval removal);

    static QString sourceFileName(int fileNumber);
    // What to tell the user about sources that could not be read; empty when none.
    static QString missingSourcesMessage(const QStringList& missing);

private:
    bool prepareStaging() const;
    void buildSources(const QString& sourceFolder, SourceRemoval removal, DirectoryWriter& writer,
                      BuildReport& report);
    bool moveIntoPlace() const;
    void removeSources(const QString& sourceFolder, SourceRemoval removal) const;
    void logFailure(const QString& description, qint32 number) const;

    AppPaths m_paths;
    const Clock& m_clock;
    const ErrorLog& m_log;
    BuildObserver& m_observer;
};

// Deletes the directory's seven binary data files.
void killdata(const AppPaths& paths);

} // namespace scentry
