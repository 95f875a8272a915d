#include "search/StreamedFetch.h"

#include "core/RecordBlocks.h"
#include "core/RecordFields.h"
#include "directory/DetailFile.h"
#include "platform/Cp1252.h"
#include "search/Cp1252Folding.h"
#include "search/FetchSearch.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace scentry {

namespace {

qint32 positionOf(const char* record)
{
    return qFromLittleEndian<qint32>(record + SearchRecord::PositionOffset);
}

// The records of the block before the first negative position, which ends the table.
qsizetype recordsBeforeTheEnd(QByteArrayView block)
{
    const qsizetype records = block.size() / SearchRecord::Length;
    for (qsizetype r = 0; r < records; ++r) {
        if (positionOf(block.data() + r * SearchRecord::Length) < 0)
            return r;
    }
    return records;
}

// Counts the word in every name of the folded block that holds it, as the table's scan does:
// only in names that held every word before it when all are wanted.
void countWord(QByteArrayView folded, QByteArrayView word, quint32 wordsBefore,
               std::vector<quint32>& held)
{
    qsizetype from = 0;
    for (qsizetype hit = nextHit(folded, from, word); hit >= 0; hit = nextHit(folded, from, word)) {
        const qsizetype record = hit / SearchRecord::Length;
        if (record >= static_cast<qsizetype>(held.size()))
            return;
        const qsizetype at = hit % SearchRecord::Length;
        // The fixed fields are folded with the names; only a hit inside a name counts.
        if (at >= SearchRecord::NameOffset &&
            at + word.size() <= SearchRecord::NameOffset + SearchRecord::NameWidth) {
            quint32& count = held[static_cast<std::size_t>(record)];
            if (count == wordsBefore)
                ++count;
            from = (record + 1) * SearchRecord::Length;
        } else {
            from = hit + 1;
        }
    }
}

// Sizes the set of listed sites for as many as the whole table holds, going by the share of the
// first block's names that were found: growing it a step at a time cost a search that lists
// most of the directory more than its scan, and sizing it for every site cost a narrow one.
void sizeForTheWholeTable(QSet<qint32>& listed, const std::vector<quint32>& held, quint32 needed,
                          qint32 tableRecords)
{
    if (held.empty())
        return;
    const auto found = std::count_if(held.begin(), held.end(),
                                     [needed](quint32 count) { return count >= needed; });
    listed.reserve(static_cast<qsizetype>(static_cast<double>(found) /
                                          static_cast<double>(held.size()) * tableRecords));
}

// The description the site shows. Only that text is decoded where the record lies whole in the
// reader's window: a search that finds most of the directory decodes no more than it prints.
std::optional<QString> shownDescriptionAt(DetailFileReader& details, qint32 position)
{
    if (const std::optional<DetailFields> fields = details.viewAt(position))
        return shownDescription(fromCp1252(fields->description));
    const std::optional<DetailRecord> detail = details.readAt(position);
    if (!detail)
        return std::nullopt;
    return shownDescription(*detail);
}

} // namespace

StreamedFetch::StreamedFetch(QString searchFile, qint32 searchLimit, QString detailFile)
    : m_searchFile(std::move(searchFile))
    , m_searchLimit(searchLimit)
    , m_detailFile(std::move(detailFile))
{}

bool StreamedFetch::run(const QStringList& words, SearchMode mode, const Found& found) const
{
    const std::vector<std::optional<QByteArray>> folded = foldedWords(words);
    if (folded.empty())
        return true;
    const quint32 needed = wordsNeeded(folded.size(), mode);
    RecordBlocks names(m_searchFile, SearchRecord::Length);
    names.setLimit(std::max(m_searchLimit, 0));
    DetailFileReader details(m_detailFile);
    QByteArray foldedBlock;
    std::vector<quint32> held;
    // A site the table holds twice is found once, as in the table's search.
    QSet<qint32> listed;
    for (QByteArrayView block = names.next(); !block.isEmpty(); block = names.next()) {
        const qsizetype records = recordsBeforeTheEnd(block);
        foldedBlock.resize(block.size());
        foldCp1252Into(block, foldedBlock.data());
        held.assign(static_cast<std::size_t>(records), 0);
        for (std::size_t k = 0; k < folded.size(); ++k) {
            if (folded[k])
                countWord(foldedBlock, *folded[k],
                          mode == SearchMode::All ? static_cast<quint32>(k) : 0, held);
        }
        if (listed.isEmpty())
            sizeForTheWholeTable(listed, held, needed, m_searchLimit);
        for (qsizetype r = 0; r < records; ++r) {
            if (held[static_cast<std::size_t>(r)] < needed)
                continue;
            const char* record = block.data() + r * SearchRecord::Length;
            if (listed.contains(positionOf(record)))
                continue;
            listed.insert(positionOf(record));
            const std::optional<QString> description =
                shownDescriptionAt(details, positionOf(record));
            if (!description)
                return false;
            found({positionOf(record),
                   fixedFieldBytes(
                       QByteArrayView(record + SearchRecord::NameOffset, SearchRecord::NameWidth)),
                   *description});
        }
        if (records < block.size() / SearchRecord::Length)
            return true;
    }
    return true;
}

} // namespace scentry
