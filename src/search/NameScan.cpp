#include "search/NameScan.h"

#include "search/Cp1252Folding.h"
#include "search/SearchTable.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace scentry {

#if defined(__SSE2__)
namespace {

// The places among the sixteen from data that hold the word's first byte and, length - 1 on,
// its last: one bit each.
unsigned candidatesAt(const char* data, qsizetype length, __m128i first, __m128i last)
{
    const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
    const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + length - 1));
    return static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
}

} // namespace
#endif

// Thirty-two places at a time (sixteen near the end) are tested for the word's first and last
// byte and only places holding both are compared, which leaves a general search's per-call
// setup out of a scan that restarts after every hit.
qsizetype nextHit(QByteArrayView text, qsizetype from, QByteArrayView word)
{
    const char* const data = text.data();
    const qsizetype size = text.size();
    const qsizetype length = word.size();
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(word.front());
    const __m128i last = _mm_set1_epi8(word.back());
    const auto rest = static_cast<std::size_t>(length - 1);
    const auto firstHit = [&](qsizetype at, quint32 candidates) -> qsizetype {
        for (; candidates != 0; candidates &= candidates - 1) {
            const qsizetype place = at + std::countr_zero(candidates);
            if (std::memcmp(data + place + 1, word.data() + 1, rest) == 0)
                return place;
        }
        return -1;
    };
    for (; from + length - 1 + 32 <= size; from += 32) {
        const quint32 candidates = candidatesAt(data + from, length, first, last) |
                                   candidatesAt(data + from + 16, length, first, last) << 16;
        if (candidates == 0)
            continue;
        if (const qsizetype hit = firstHit(from, candidates); hit >= 0)
            return hit;
    }
    for (; from + length - 1 + 16 <= size; from += 16) {
        if (const qsizetype hit = firstHit(from, candidatesAt(data + from, length, first, last));
            hit >= 0)
            return hit;
    }
#endif
    if (from >= size)
        return -1;
    const void* hit = ::memmem(data + from, static_cast<std::size_t>(size - from), word.data(),
                               static_cast<std::size_t>(length));
    return hit == nullptr ? -1 : static_cast<const char*>(hit) - data;
}

namespace {

// Counts, for every name holding the word, one more word found, but only for names that held
// every word before it: after the k-th word a count of k means "all so far".
void countWord(const PackedNames& names, QByteArrayView word, quint32 wordsBefore,
               std::vector<quint32>& found)
{
    const QByteArrayView text = names.folded();
    qsizetype from = 0;
    qint32 number = 1;
    while (from < text.size()) {
        const qsizetype hit = nextHit(text, from, word);
        if (hit < 0)
            return;
        // Words hold no NUL, so a hit never runs from one name into the next.
        number = names.numberAt(hit, number);
        quint32& count = found[static_cast<std::size_t>(number - 1)];
        if (count == wordsBefore)
            ++count;
        // One hit is enough: the rest of this name is not looked at.
        from = names.endOf(number);
    }
}

} // namespace

std::vector<std::optional<QByteArray>> foldedWords(const QStringList& words)
{
    std::vector<std::optional<QByteArray>> folded;
    for (const QString& word : words) {
        if (!word.isEmpty())
            folded.push_back(foldedCp1252Text(word));
    }
    return folded;
}

quint32 wordsNeeded(std::size_t words, SearchMode mode)
{
    return mode == SearchMode::All ? static_cast<quint32>(words) : 1;
}

std::vector<qint32> scanNames(const SearchTable& table, const QStringList& words, SearchMode mode)
{
    const PackedNames& names = table.searchNames;
    const std::vector<std::optional<QByteArray>> folded = foldedWords(words);
    std::vector<qint32> matches;
    if (folded.empty())
        return matches;
    std::vector<quint32> found(static_cast<std::size_t>(names.size()), 0);
    for (std::size_t k = 0; k < folded.size(); ++k) {
        // A word the code page cannot write is in no name.
        if (folded[k])
            countWord(names, *folded[k], mode == SearchMode::All ? static_cast<quint32>(k) : 0,
                      found);
    }
    const quint32 needed = wordsNeeded(folded.size(), mode);
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i] >= needed)
            matches.push_back(static_cast<qint32>(i + 1));
    }
    return matches;
}

} // namespace scentry
