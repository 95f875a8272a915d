#include "search/SearchTable.h"

#include "directory/RecordCodec.h"
#include "directory/Records.h"
#include "platform/Cp1252.h"
#include "search/Cp1252Folding.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace scentry {

namespace {

constexpr qsizetype PositionOffset = 4;
constexpr qsizetype NameOffset = 8;

} // namespace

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
    m_starts.push_back(m_bytes.size());
    m_bytes.append(name).append('\0');
    const qsizetype start = m_folded.size();
    m_folded.append(name).append('\0');
    std::transform(m_folded.begin() + start, m_folded.end(), m_folded.begin() + start,
                   foldedCp1252);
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
    m_searchLimit =
        static_cast<qint32>(std::max<qint64>(0, std::min<qint64>(searchLimit, recordsInFile)));
    searchNames.clear();
    searchRecords.clear();
}

void SearchTable::loadsearchdata(const QString& path, const Progress& progress)
{
    searchNames.clear();
    searchRecords.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 records = std::min<qint64>(m_searchLimit, file.size() / SearchRecord::Length);
    const qint64 size = records * SearchRecord::Length;
    // Mapped rather than copied: the names are read once, in order.
    QByteArray copy;
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    if (mapped == nullptr)
        copy = file.read(size);
    const QByteArrayView bytes =
        mapped != nullptr ? QByteArrayView(mapped, size) : QByteArrayView(copy);
    const auto complete = static_cast<qint32>(bytes.size() / SearchRecord::Length);
    searchNames.reserve(complete, qsizetype{complete} * 40);
    searchRecords.reserve(static_cast<std::size_t>(complete));
    for (qint32 n = 0; n < complete; ++n) {
        const char* record = bytes.data() + qsizetype{n} * SearchRecord::Length;
        const auto position = qFromLittleEndian<qint32>(record + PositionOffset);
        if (position < 0)
            break;
        searchNames.append(
            fixedFieldBytes(QByteArrayView(record + NameOffset, SearchRecord::NameWidth)));
        searchRecords.push_back(position);
        if (progress && (n + 1) % ProgressStep == 0)
            progress(n + 1);
    }
}

} // namespace scentry
