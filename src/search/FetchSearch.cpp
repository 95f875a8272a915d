/*
 * Turns the matches of scanNames into result rows and remembers their detail positions, so later
 * searches on the same object add only new sites until forgetListed is called.
 */
#include "search/FetchSearch.h"

#include "directory/DetailFile.h"
#include "directory/StoredAddress.h"
#include "search/SearchTable.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

QString shownDescription(const QString& description)
{
    // Outer blanks count only for the comparison: " N/A " gives nothing, other text keeps its
    // blanks.
    return QStringView(description).trimmed() == u"N/A" ? QString() : description;
}

QString shownDescription(const DetailRecord& detail)
{
    return shownDescription(detail.description);
}

FetchSearch::FetchSearch(QString detailPath)
    : m_detailPath(std::move(detailPath))
{}

std::vector<FoundRow> FetchSearch::find(const SearchTable& table, const QStringList& words,
                                        SearchMode mode)
{
    std::vector<FoundRow> rows;
    const std::vector<qint32> matches = scanNames(table, words, mode);
    if (matches.empty())
        return rows;
    DetailFileReader details(m_detailPath);
    for (const qint32 number : matches) {
        // Match numbers start at 1, as in searchNames, but searchRecords starts at 0.
        const qint32 position = table.searchRecords[static_cast<std::size_t>(number - 1)];
        if (m_listed.contains(position))
            continue;
        const std::optional<DetailRecord> detail = details.readAt(position);
        if (!detail)
            break;
        const QString address = StoredAddress::decode(detail->storedAddress).trimmed();
        rows.push_back({position, table.searchNames[number], shownDescription(*detail),
                        address.contains(u"news:")});
        // Marked only after its detail was read, so a site that failed can still be found by a
        // later search.
        m_listed.insert(position);
    }
    return rows;
}

} // namespace scentry
