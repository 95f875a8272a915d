#include "directory/DetailFile.h"

#include "directory/RecordCodec.h"
#include "platform/Cp1252.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace scentry {

namespace {

// Reads from the file's bytes as if zeros followed its end.
class ZeroPaddedStream
{
public:
    ZeroPaddedStream(QByteArrayView bytes, qint64 offset)
        : m_bytes(bytes)
        , m_offset(offset)
    {}

    QByteArray take(qint64 count)
    {
        QByteArray taken(count, '\0');
        if (m_offset < m_bytes.size())
            std::memcpy(taken.data(), m_bytes.data() + m_offset,
                        static_cast<std::size_t>(std::min(count, m_bytes.size() - m_offset)));
        m_offset += count;
        return taken;
    }
    qint32 int32() { return qFromLittleEndian<qint32>(take(4).constData()); }
    qint16 int16() { return qFromLittleEndian<qint16>(take(2).constData()); }

    std::optional<QString> text()
    {
        const qint16 length = int16();
        if (length < 0)
            return std::nullopt;
        return fromCp1252(take(length));
    }

private:
    QByteArrayView m_bytes;
    qint64 m_offset;
};

} // namespace

DetailFileReader::DetailFileReader(const QString& path)
    : m_file(path)
{
    m_open = m_file.open(QIODevice::ReadOnly);
    if (!m_open)
        return;
    // Mapped once, so that many reads cost no system calls; a file that cannot be mapped (an
    // empty one among them) is read whole.
    const qint64 size = m_file.size();
    if (const uchar* mapped = size > 0 ? m_file.map(0, size) : nullptr)
        m_bytes = QByteArrayView(mapped, size);
    else {
        m_copy = m_file.readAll();
        m_bytes = m_copy;
    }
}

std::optional<DetailRecord> DetailFileReader::readAt(qint64 position)
{
    if (!m_open || position < 1)
        return std::nullopt;
    ZeroPaddedStream stream(m_bytes, position - 1);
    DetailRecord record;
    record.entryId = stream.int32();
    record.reserved = stream.int16();
    auto name = stream.text();
    auto description = name ? stream.text() : std::nullopt;
    auto address = description ? stream.text() : std::nullopt;
    if (!address)
        return std::nullopt;
    record.name = std::move(*name);
    record.description = std::move(*description);
    record.storedAddress = std::move(*address);
    return record;
}

DetailFileWriter::DetailFileWriter(const QString& path)
    : m_file(path)
{}

bool DetailFileWriter::append(const DetailRecord& record)
{
    if (!m_file.isOpen())
        return false;
    encodeDetailRecordInto(record, m_file.append(encodedDetailSize(record)));
    return true;
}

bool DetailFileWriter::close()
{
    return m_file.close();
}

} // namespace scentry
