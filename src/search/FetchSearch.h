#pragma once

#include "directory/Records.h"
#include "search/NameScan.h"

#include <QSet>
#include <QString>

#include <vector>

namespace scentry {

class SearchTable;

// A row of the result list: the site's detail position (its key is "s" and the position), its
// name, its description (empty for "N/A") and whether it is a newsgroup.
struct FoundRow
{
    qint32 position = 0;
    QString name;
    QString description;
    bool news = false;

    bool operator==(const FoundRow&) const = default;
};

// The description a found site shows: its detail's, but nothing for "N/A".
QString shownDescription(const QString& description);
QString shownDescription(const DetailRecord& detail);

// The Fetch search over the table, with the rows the result list already holds: a search adds
// only sites that are not listed yet. Details of the new rows are read from "jobsite.dat",
// opened once per search.
class FetchSearch
{
public:
    explicit FetchSearch(QString detailPath);

    // The rows to add for the words, in table order. A detail that cannot be read ends the
    // search with the rows found before it.
    std::vector<FoundRow> find(const SearchTable& table, const QStringList& words, SearchMode mode);
    // The list was emptied.
    void forgetListed() { m_listed.clear(); }

private:
    QString m_detailPath;
    QSet<qint32> m_listed;
};

} // namespace scentry
