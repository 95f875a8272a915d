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

#include <array>
#include <charconv>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The rows gathered into one text and handed to the stream in large pieces: written field by
// field, a search that lists most of the directory spent more on the stream than on the search.
class FoundRows
{
public:
    explicit FoundRows(QTextStream& out)
        : m_out(out)
    {
        m_rows.reserve(PieceLength);
    }
    void add(const StreamedSite& site)
    {
        std::array<char, 12> digits{};
        const auto end = std::to_chars(digits.begin(), digits.end(), site.position).ptr;
        m_rows += u's';
        m_rows += QLatin1StringView(digits.data(), end);
        m_rows += u'\t';
        m_rows += fromCp1252(site.name);
        m_rows += u'\t';
        m_rows += site.description;
        m_rows += u'\n';
        ++m_count;
        if (m_rows.size() >= PieceLength)
            flush();
    }

    qint64 count() const { return m_count; }

    void flush()
    {
        m_out << m_rows;
        m_rows.resize(0);
    }

private:
    // Small enough that the stream's conversion of a piece (up to three bytes a character)
    // stays below the size the C library maps afresh, and faults in page by page, each time.
    static constexpr qsizetype PieceLength = qsizetype{8} * 1024;

    QTextStream& m_out;
    QString m_rows;
    qint64 m_count = 0;
};

} // namespace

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
    FoundRows rows(out);
    search.run(stripconvert(rest.join(u' ')), all ? SearchMode::All : SearchMode::Any,
               [&rows](const StreamedSite& site) { rows.add(site); });
    rows.flush();
    out << "Found: " << signedNumberText(rows.count()) << "\n";
    return ToolStatus::Done;
}

} // namespace scentry
