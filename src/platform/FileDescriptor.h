#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace scentry {

// A file opened at the system's level, for what Qt's files do not offer (flushing a folder to
// the disk, refusing to block on a pipe). Closed when it goes.
class FileDescriptor
{
public:
    // flags are added to O_RDONLY | O_CLOEXEC.
    explicit FileDescriptor(const QString& path, int flags = 0)
        : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags))
    {}
    ~FileDescriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace scentry
