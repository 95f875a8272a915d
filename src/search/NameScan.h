#pragma once

#include <QStringList>

#include <vector>

namespace scentry {

class SearchTable;

enum class SearchMode
{
    Any, // a name holding at least one of the words
    All  // a name holding every word
};

// The numbers of the table's entries whose names hold the words, in table order. A word occurs
// in a name when it is part of the name, letter case aside; only names are searched. No words,
// no entries.
std::vector<qint32> scanNames(const SearchTable& table, const QStringList& words, SearchMode mode);

} // namespace scentry
