#include "FetchCommand.h"

#include "ToolStatus.h"
#include "core/AppPaths.h"
#include "core/TextHelpers.h"
#include "directory/DirectoryTextFiles.h"
#include "directory/Records.h"
#include "search/FetchSearch.h"
#include "search/SearchTable.h"
#include "search/SearchWords.h"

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
    SearchTable table;
    table.resize(*count, QFileInfo(searchFile).size() / SearchRecord::Length);
    table.loadsearchdata(searchFile);
    FetchSearch search(paths.dataFile(DataFileName::Details));
    const std::vector<FoundRow> rows =
        search.find(table, stripconvert(rest.join(u' ')), all ? SearchMode::All : SearchMode::Any);
    for (const FoundRow& row : rows)
        out << "s" << row.position << "\t" << row.name << "\t" << row.description << "\n";
    out << "Found: " << signedNumberText(static_cast<qint64>(rows.size())) << "\n";
    return ToolStatus::Done;
}

} // namespace scentry
