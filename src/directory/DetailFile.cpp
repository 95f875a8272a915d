#include "directory/DetailFile.h"

#include "directory/RecordCodec.h"

namespace scentry {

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
    return decodeDetailRecord(m_bytes, position - 1);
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
