/*
 * Reads and writes detail records at 1-based positions. Both read calls first go through
 * windowOffset, which refills the shared window when it does not hold the record, and then decode
 * from memory alone. The writer asks for each record's exact size first, so that the record is
 * encoded straight into the output buffer.
 */
#include "directory/DetailFile.h"

#include "directory/RecordCodec.h"

namespace scentry {

DetailFileReader::DetailFileReader(const QString& path)
    : m_file(path)
{
    m_open = m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_fileSize = m_open ? m_file.size() : 0;
}

bool DetailFileReader::windowHolds(qint64 offset) const
{
    if (m_windowStart < 0 || offset < m_windowStart)
        return false;
    const qint64 windowEnd = m_windowStart + m_window.size();
    // A record's length is unknown before decoding, so the longest possible one must fit, unless
    // the window already reaches the file's end.
    return offset + LongestRecord <= windowEnd || windowEnd >= m_fileSize;
}

std::optional<qint64> DetailFileReader::windowOffset(qint64 position)
{
    if (!m_open || position < 1)
        return std::nullopt;
    const qint64 offset = position - 1;
    if (!windowHolds(offset)) {
        m_window.resize(WindowBytes);
        const qint64 read = m_file.seek(offset) ? m_file.read(m_window.data(), WindowBytes) : -1;
        // A failed read gives -1 and leaves an empty window, never stale bytes.
        m_window.resize(std::max<qint64>(read, 0));
        m_windowStart = offset;
    }
    return offset - m_windowStart;
}

std::optional<DetailRecord> DetailFileReader::readAt(qint64 position)
{
    const std::optional<qint64> offset = windowOffset(position);
    if (!offset)
        return std::nullopt;
    return decodeDetailRecord(m_window, *offset);
}

std::optional<DetailFields> DetailFileReader::viewAt(qint64 position)
{
    const std::optional<qint64> offset = windowOffset(position);
    if (!offset)
        return std::nullopt;
    return viewDetailRecord(m_window, *offset);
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
