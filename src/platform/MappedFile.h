#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace scentry {

// A file's bytes mapped read-only and faulted in at once: the data files are read front to back
// in one go, where taking their pages one fault at a time costs more than the reading. Unmapped
// when it goes. A file replaced while mapped keeps its old bytes, as the data files are only
// ever replaced by a rename. Where the file system cannot map, the bytes are read instead.
class MappedFile
{
public:
    // Maps `length` bytes from `offset` on, or up to the end when there are fewer. An empty
    // mapping when the file cannot be opened or holds nothing there.
    explicit MappedFile(const QString& path, qint64 offset = 0, qint64 length = -1);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool isOpen() const { return m_opened; }
    QByteArrayView bytes() const { return {m_begin, m_size}; }
    // The whole file's size, whatever part of it is mapped.
    qint64 fileSize() const { return m_fileSize; }

private:
    void readInstead(const QString& path, qint64 offset, qint64 length);

    void* m_mapping = nullptr;
    QByteArray m_copy;
    std::size_t m_mappedLength = 0;
    const char* m_begin = nullptr;
    qsizetype m_size = 0;
    qint64 m_fileSize = 0;
    bool m_opened = false;
};

} // namespace scentry
