/*
 * Offers part of a file as read-only bytes, mapped with mmap or, where that fails, copied into
 * m_copy. Either way m_begin and m_size describe the result, while m_mapping is set only for a
 * real mapping, which is how the destructor knows whether to unmap.
 */
#include "platform/MappedFile.h"

#include "platform/FileDescriptor.h"

#include <QFile>

#include <sys/mman.h>
#include <sys/stat.h>

namespace scentry {

MappedFile::MappedFile(const QString& path, qint64 offset, qint64 length)
{
    const FileDescriptor file(path);
    struct stat status
    {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        return;
    // Set before the range is checked, so an empty file or an offset past the end still counts as
    // open and has its size known.
    m_opened = true;
    m_fileSize = status.st_size;
    if (offset < 0 || offset >= m_fileSize)
        return;
    const qint64 available = m_fileSize - offset;
    const qint64 wanted = length < 0 ? available : std::min(length, available);
    if (wanted <= 0)
        return;
    // Mappings start on a page; the bytes before the offset are mapped and skipped.
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    // With 4096-byte pages, offset 5000 and 100 bytes wanted, start is 4096, 1004 bytes are mapped
    // and m_begin points 904 bytes in.
    const qint64 start = offset - offset % page;
    m_mappedLength = static_cast<std::size_t>(offset - start + wanted);
    void* mapping =
        ::mmap(nullptr, m_mappedLength, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.get(), start);
    if (mapping == MAP_FAILED) {
        m_mappedLength = 0;
        readInstead(path, offset, wanted);
        return;
    }
    m_mapping = mapping;
    m_begin = static_cast<const char*>(mapping) + (offset - start);
    m_size = static_cast<qsizetype>(wanted);
}

void MappedFile::readInstead(const QString& path, qint64 offset, qint64 length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return;
    m_copy = file.read(length);
    m_begin = m_copy.constData();
    m_size = m_copy.size();
}

MappedFile::~MappedFile()
{
    if (m_mapping != nullptr)
        ::munmap(m_mapping, m_mappedLength);
}

} // namespace scentry
