#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>
#include <vector>

namespace scentry {

class SearchTable;

enum class SearchMode
{
    Any, // a name holding at least one of the words
    All  // a name holding every word
};

// Where the word, which is not empty, next begins in the text from `from` on; -1 when nowhere.
qsizetype nextHit(QByteArrayView text, qsizetype from, QByteArrayView word);

// The words a search looks for, folded, empty words left out; a word the code page cannot write
// is there as nothing, for no name holds it.
std::vector<std::optional<QByteArray>> foldedWords(const QStringList& words);
// How many of that many words a name must hold.
quint32 wordsNeeded(std::size_t words, SearchMode mode);

// The numbers of the table's entries whose names hold the words, in table order. A word occurs
// in a name when it is part of the name, letter case aside; only names are searched. No words,
// no entries.
std::vector<qint32> scanNames(const SearchTable& table, const QStringList& words, SearchMode mode);

} // namespace scentry
