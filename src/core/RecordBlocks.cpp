/*
 * Reads blocks into one reused buffer, so a returned view holds only until the next call.
 * m_remaining steers the reading: -1 is no limit, 0 the end.
 */
#include "core/RecordBlocks.h"

namespace scentry {

RecordBlocks::RecordBlocks(const QString& path, qsizetype recordLength, qint64 offset)
    : m_file(path)
    , m_recordLength(recordLength)
{
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !m_file.seek(offset))
        m_file.close();
}

QByteArrayView RecordBlocks::next()
{
    if (!m_file.isOpen() || m_remaining == 0)
        return {};
    // At least one, so a record longer than a block is still read; 100-byte records come 655 at a
    // time.
    qint64 records = std::max<qint64>(1, BlockBytes / m_recordLength);
    if (m_remaining > 0)
        records = std::min(records, m_remaining);
    m_block.resize(records * m_recordLength);
    const qint64 read = m_file.read(m_block.data(), m_block.size());
    // An incomplete last record is dropped, and an error's -1 counts as none.
    const qint64 whole = std::max<qint64>(read, 0) / m_recordLength;
    if (m_remaining > 0)
        m_remaining -= whole;
    if (whole == 0)
        m_remaining = 0;
    return QByteArrayView(m_block).first(whole * m_recordLength);
}

} // namespace scentry
