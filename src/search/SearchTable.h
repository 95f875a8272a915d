#pragma once

#include <QString>

#include <vector>

namespace scentry {

// The names and detail positions of the searchable sites, read once from "jobsear.dat" when the
// search first opens and kept while the main window lives. Numbered from 1.
class SearchTable
{
public:
    // Sizes the table for the given number of records; never more than the search file holds,
    // so a damaged count cannot ask for absurd memory.
    void resize(qint32 searchLimit, qint64 recordsInFile);

    qint32 searchLimit() const { return static_cast<qint32>(searchNames.size()); }
    qint32 searchCount = 0;
    std::vector<QString> searchNames;
    std::vector<qint32> searchRecords;
};

} // namespace scentry
