/*
 * Holds the searchable sites in memory as two name buffers with equal offsets, one as read and one
 * case-folded, beside a list of detail positions. SearchTable::resize sets the limit, which starts
 * at 0, so it comes before loadsearchdata. That reads the file block by block and adds each name
 * and its position together, so name number n belongs to searchRecords[n - 1]. A scan of the
 * folded buffer yields byte offsets, which numberAt and endOf relate to names through the shared
 * starts.
 */
#include "search/SearchTable.h"

#include "core/RecordBlocks.h"
#include "directory/RecordCodec.h"
#include "directory/Records.h"
#include "platform/Cp1252.h"
#include "search/Cp1252Folding.h"

#include <QtEndian>

#include <algorithm>

namespace scentry {

void PackedNames::reserve(qsizetype names, qsizetype bytes)
{
    m_bytes.reserve(bytes);
    m_folded.reserve(bytes);
    m_starts.reserve(static_cast<std::size_t>(names));
}

void PackedNames::clear()
{
    m_bytes.clear();
    m_folded.clear();
    m_starts.clear();
}

void PackedNames::append(QByteArrayView name)
{
    const qsizetype start = m_bytes.size();
    const qsizetype end = start + name.size();
    // After "ab" and "cde" the starts are 0 and 3, and both buffers hold 7 bytes, NULs included.
    m_starts.push_back(start);
    m_bytes.resize(end + 1);
    m_folded.resize(end + 1);
    std::copy(name.begin(), name.end(), m_bytes.data() + start);
    foldCp1252Into(name, m_folded.data() + start);
    m_bytes[end] = '\0';
    m_folded[end] = '\0';
}

void PackedNames::squeeze()
{
    m_bytes.squeeze();
    m_folded.squeeze();
}

QString PackedNames::operator[](qint32 number) const
{
    const auto index = static_cast<std::size_t>(number - 1);
    const qsizetype start = m_starts[index];
    return fromCp1252(QByteArrayView(m_bytes).sliced(start, endOf(number) - 1 - start));
}

qint32 PackedNames::numberAt(qsizetype offset, qint32 from) const
{
    const auto first = m_starts.begin() + (from - 1);
    const auto after = std::upper_bound(first, m_starts.end(), offset);
    // The first start beyond the offset is the next name's, and its zero-based index equals this
    // name's number: with starts 0, 3 and 7, offset 4 gives 2.
    return static_cast<qint32>(after - m_starts.begin());
}

qsizetype PackedNames::endOf(qint32 number) const
{
    const auto next = static_cast<std::size_t>(number);
    return next < m_starts.size() ? m_starts[next] : m_bytes.size();
}

qsizetype PackedNames::memoryUsed() const
{
    return m_bytes.capacity() + m_folded.capacity() +
           static_cast<qsizetype>(m_starts.capacity() * sizeof(qsizetype));
}

void SearchTable::resize(qint32 searchLimit, qint64 recordsInFile)
{
    // A limit of 5000 with 1200 records in the file gives 1200; a negative value gives 0.
    m_searchLimit =
        static_cast<qint32>(std::max<qint64>(0, std::min<qint64>(searchLimit, recordsInFile)));
    searchNames.clear();
    searchRecords.clear();
}

void SearchTable::loadsearchdata(const QString& path, const Progress& progress)
{
    searchNames.clear();
    searchRecords.clear();
    RecordBlocks file(path, SearchRecord::Length);
    file.setLimit(m_searchLimit);
    // Room for the longest names, so no name moves the buffers; what is left over goes back.
    searchNames.reserve(m_searchLimit, qsizetype{m_searchLimit} * (SearchRecord::NameWidth + 1));
    searchRecords.reserve(static_cast<std::size_t>(m_searchLimit));
    qint32 read = 0;
    bool ended = false;
    for (QByteArrayView block = file.next(); !block.isEmpty() && !ended; block = file.next()) {
        for (qsizetype at = 0; at < block.size() && !ended; at += SearchRecord::Length) {
            const char* record = block.data() + at;
            const auto position = qFromLittleEndian<qint32>(record + SearchRecord::PositionOffset);
            // Stopping before either append keeps names and positions equally long.
            ended = position < 0;
            if (ended)
                break;
            searchNames.append(fixedFieldBytes(
                QByteArrayView(record + SearchRecord::NameOffset, SearchRecord::NameWidth)));
            searchRecords.push_back(position);
            if (progress && ++read % ProgressStep == 0)
                progress(read);
        }
    }
    searchNames.squeeze();
}

} // namespace scentry
