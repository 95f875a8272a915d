#include "directory/DetailFile.h"

#include "directory/RecordCodec.h"
#include "platform/Cp1252.h"

#include <QtEndian>

namespace scentry {

namespace {

// Reads from a file where bytes past the end are zeros.
class ZeroPaddedStream
{
public:
    ZeroPaddedStream(QFile& file, qint64 offset)
        : m_file(file)
        , m_offset(offset)
    {}

    QByteArray take(qint64 count)
    {
        QByteArray bytes;
        if (m_offset < m_file.size() && m_file.seek(m_offset))
            bytes = m_file.read(count);
        m_offset += count;
        if (bytes.size() < count)
            bytes.append(count - bytes.size(), '\0');
        return bytes;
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
    QFile& m_file;
    qint64 m_offset;
};

} // namespace

DetailFileReader::DetailFileReader(const QString& path)
    : m_file(path)
{
    m_open = m_file.open(QIODevice::ReadOnly);
}

std::optional<DetailRecord> DetailFileReader::readAt(qint64 position)
{
    if (!m_open || position < 1)
        return std::nullopt;
    ZeroPaddedStream stream(m_file, position - 1);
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
