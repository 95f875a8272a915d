/*
 * Moves bookmarks between a file and the store inside a program folder. hotdogs() checks the
 * arguments and the folder, derives the store's path from the folder and hands over to
 * importInto() or exportFrom(). Summaries go to out, while notes and errors go to err.
 */
#include "HotDogsCommand.h"

#include "ToolStatus.h"
#include "core/AppPaths.h"
#include "core/FileSystem.h"
#include "personal/HotDogExport.h"
#include "personal/HotDogImport.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

int importInto(const QString& store, const QString& file, QTextStream& out, QTextStream& err)
{
    const FileSystem disk;
    const HotDogImportResult result = HotDogImport(HotDogStore(store, disk)).run(file);
    for (const QString& note : result.notes)
        err << note << "\n";
    // An import can fail after some entries are in. The summary then still tells how many, before
    // the error and the failed status.
    if (result.imported > 0 || result.succeeded())
        out << result.summary() << "\n";
    if (result.succeeded())
        return ToolStatus::Done;
    err << "scentry-tool: " << result.error << "\n";
    return ToolStatus::Failed;
}

int exportFrom(const QString& store, const QString& file, QTextStream& out, QTextStream& err)
{
    const HotDogExportResult result = HotDogExport(store).run(file);
    if (!result.succeeded()) {
        err << "scentry-tool: " << result.error << "\n";
        return ToolStatus::Failed;
    }
    out << result.summary() << "\n";
    return ToolStatus::Done;
}

} // namespace

int hotdogs(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The check for an empty list comes first because front() needs an element.
    const bool known =
        !arguments.isEmpty() && (arguments.front() == u"import" || arguments.front() == u"export");
    if (!known || arguments.size() != 3)
        return usageError(err, u"hotdogs takes import or export, a folder and a bookmark file"_s);
    const QString folder = QDir(arguments[1]).absolutePath();
    // The folder has to exist already; a mistyped one ends here, before the store is touched.
    if (!QFileInfo(folder).isDir()) {
        err << "scentry-tool: no folder " << folder << "\n";
        return ToolStatus::Failed;
    }
    const QString store = AppPaths(folder).bookmarkFolder();
    return arguments.front() == u"import" ? importInto(store, arguments[2], out, err)
                                          : exportFrom(store, arguments[2], out, err);
}

} // namespace scentry
