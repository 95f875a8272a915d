/*
 * Collects output in memory and writes it to a file in large blocks. append() hands out room for
 * the caller to fill, flush() writes the buffer at m_flushedTo, and seek() flushes before moving
 * that mark. A failed write sets m_failed, which these methods never reset, so close() can still
 * report it at the end.
 */
#include "directory/BufferedFileWriter.h"

namespace scentry {

namespace {

constexpr qsizetype FlushSize = qsizetype{256} * 1024;

} // namespace

BufferedFileWriter::BufferedFileWriter(const QString& path)
    : m_file(path)
{
    m_open = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    m_buffer.reserve(FlushSize + 4096);
}

BufferedFileWriter::~BufferedFileWriter()
{
    // The result is lost here; a caller that needs to know whether the data was written calls
    // close() itself.
    if (m_open)
        close();
}

bool BufferedFileWriter::flush()
{
    if (m_buffer.isEmpty())
        return !m_failed;
    if (!m_file.seek(m_flushedTo) || m_file.write(m_buffer) != m_buffer.size())
        m_failed = true;
    m_flushedTo += m_buffer.size();
    m_buffer.resize(0);
    return !m_failed;
}

bool BufferedFileWriter::seek(qint64 offset)
{
    if (!m_open || offset < 0)
        return false;
    if (offset == position())
        return true;
    flush();
    m_flushedTo = offset;
    return !m_failed;
}

char* BufferedFileWriter::append(qsizetype size)
{
    // Flushes earlier data before making room, because the new bytes are filled in after the
    // return. The pointer holds until the next append(), which may flush or reallocate the buffer.
    if (m_buffer.size() >= FlushSize)
        flush();
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + size);
    return m_buffer.data() + start;
}

bool BufferedFileWriter::close()
{
    if (!m_open)
        return false;
    const bool flushed = flush();
    m_open = false;
    m_file.close();
    // The error is read after closing, so a failure of the close itself counts too.
    return flushed && !m_failed && m_file.error() == QFileDevice::NoError;
}

} // namespace scentry
