#include "search/NameScan.h"

#include "search/Cp1252Folding.h"
#include "search/SearchTable.h"

#include <cstring>

namespace scentry {

namespace {

// Counts, for every name holding the word, one more word found, but only for names that held
// every word before it: after the k-th word a count of k means "all so far".
void countWord(const PackedNames& names, QByteArrayView word, quint32 wordsBefore,
               std::vector<quint32>& found)
{
    const QByteArrayView text = names.folded();
    const char* const begin = text.data();
    qsizetype from = 0;
    qint32 number = 1;
    while (from < text.size()) {
        const void* hit = ::memmem(begin + from, static_cast<std::size_t>(text.size() - from),
                                   word.data(), static_cast<std::size_t>(word.size()));
        if (hit == nullptr)
            return;
        // Words hold no NUL, so a hit never runs from one name into the next.
        number = names.numberAt(static_cast<const char*>(hit) - begin, number);
        quint32& count = found[static_cast<std::size_t>(number - 1)];
        if (count == wordsBefore)
            ++count;
        // One hit is enough: the rest of this name is not looked at.
        from = names.endOf(number);
    }
}

} // namespace

std::vector<qint32> scanNames(const SearchTable& table, const QStringList& words, SearchMode mode)
{
    const PackedNames& names = table.searchNames;
    std::vector<quint32> found(static_cast<std::size_t>(names.size()), 0);
    quint32 counted = 0;
    for (const QString& word : words) {
        const std::optional<QByteArray> folded = foldedCp1252Text(word);
        if (word.isEmpty())
            continue;
        // A word the code page cannot write is in no name.
        if (folded)
            countWord(names, *folded, mode == SearchMode::All ? counted : 0, found);
        ++counted;
    }
    std::vector<qint32> matches;
    const quint32 needed = mode == SearchMode::All ? counted : 1;
    if (counted == 0)
        return matches;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i] >= needed)
            matches.push_back(static_cast<qint32>(i + 1));
    }
    return matches;
}

} // namespace scentry
