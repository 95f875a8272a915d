#include "FetchCommand.h"

#include "ToolStatus.h"
#include "core/AppPaths.h"
#include "core/TextHelpers.h"
#include "directory/DirectoryTextFiles.h"
#include "directory/Records.h"
#include "platform/Cp1252.h"
#include "search/FetchSearch.h"
#include "search/SearchWords.h"
#include "search/StreamedFetch.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace scentry {

int fetch(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList rest = arguments;
    const bool all = rest.removeAll(u"--all"_s) > 0;
    if (rest.size() < 2)
        return usageError(err, u"fetch takes a folder and the words to search for"_s);
    const AppPaths paths(QDir(rest.takeFirst()).absolutePath());
    if (!QFileInfo(paths.dataFolder()).isDir()) {
        err << "scentry-tool: no data folder in " << paths.appFolder() << "\n";
        return ToolStatus::Failed;
    }
    const std::optional<qint32> count = readSearchCount(paths.searchCountFile());
    if (!count) {
        err << "scentry-tool: cannot read " << paths.searchCountFile() << "\n";
        return ToolStatus::Failed;
    }
    const QString searchFile = paths.dataFile(DataFileName::Search);
    const qint64 recordsInFile = QFileInfo(searchFile).size() / SearchRecord::Length;
    // One pass over the files, printing as the sites are found: a search made once keeps no
    // table.
    const StreamedFetch search(searchFile,
                               static_cast<qint32>(std::min<qint64>(*count, recordsInFile)),
                               paths.dataFile(DataFileName::Details));
    qint64 found = 0;
    search.run(stripconvert(rest.join(u' ')), all ? SearchMode::All : SearchMode::Any,
               [&out, &found](const StreamedSite& site) {
                   out << "s" << site.position << "\t" << fromCp1252(site.name) << "\t"
                       << shownDescription(site.detail) << "\n";
                   ++found;
               });
    out << "Found: " << signedNumberText(found) << "\n";
    return ToolStatus::Done;
}

} // namespace scentry
