#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace scentry {

// A new file written mostly in order, record by record: records are encoded straight into a
// buffer that goes to the file in large pieces. The builder writes a few hundred thousand small
// records, and a write call per record would cost more than encoding them.
class BufferedFileWriter
{
public:
    explicit BufferedFileWriter(const QString& path);
    ~BufferedFileWriter();
    BufferedFileWriter(const BufferedFileWriter&) = delete;
    BufferedFileWriter& operator=(const BufferedFileWriter&) = delete;

    bool isOpen() const { return m_open; }
    // The 0-based offset where the next bytes go.
    qint64 position() const { return m_flushedTo + m_buffer.size(); }
    bool seek(qint64 offset);
    // Room for the given number of bytes at the position; valid until the next call.
    char* append(qsizetype size);
    // Writes what is buffered and closes; false when anything failed on the way.
    bool close();

private:
    bool flush();

    QFile m_file;
    QByteArray m_buffer;
    qint64 m_flushedTo = 0;
    bool m_open = false;
    bool m_failed = false;
};

} // namespace scentry
