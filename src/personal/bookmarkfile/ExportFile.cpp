/*
 * Loads a bookmark export into memory, turning down folders, pipes, devices and files over the
 * size limit with a reason worded for a message. problemWith() looks at a path by name alone;
 * read() opens it and judges it again by its descriptor, as another file may stand there by then.
 * Both go through problemWithStatus(), so they give the same reasons.
 */
#include "personal/bookmarkfile/ExportFile.h"

#include "platform/FileDescriptor.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

QString systemError()
{
    // A later call may overwrite errno, so this has to run right after the call that failed.
    return QString::fromLocal8Bit(std::strerror(errno));
}

constexpr qint64 Megabyte = qint64{1024} * 1024;

QString tooLarge()
{
    return u"it is larger than %1 MB"_s.arg(ExportFile::MaxBytes / Megabyte);
}

QString problemWithStatus(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return u"it is a folder"_s;
    if (S_ISFIFO(status.st_mode))
        return u"it is a pipe, not a file"_s;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return u"it is a device, not a file"_s;
    if (!S_ISREG(status.st_mode))
        return u"it is not a regular file"_s;
    // Exactly 512 MB still passes.
    if (status.st_size > ExportFile::MaxBytes)
        return tooLarge();
    return {};
}

} // namespace

QString ExportFile::problemWith(const QString& path)
{
    struct stat status
    {};
    // stat() follows symbolic links, so a link is judged by its target.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return systemError();
    return problemWithStatus(status);
}

std::optional<QByteArray> ExportFile::read(const QString& path)
{
    m_error.clear();
    // Without blocking, in case a pipe took the file's place since it was looked at.
    const FileDescriptor file(path, O_NONBLOCK);
    struct stat status
    {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        m_error = systemError();
        return std::nullopt;
    }
    m_error = problemWithStatus(status);
    if (!m_error.isEmpty())
        return std::nullopt;
    QByteArray contents;
    contents.reserve(status.st_size);
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0)
            return contents;
        // A signal came before any byte was read, so the read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_error = systemError();
            return std::nullopt;
        }
        contents.append(buffer, got);
        // The file may have grown since it was looked at.
        if (contents.size() > MaxBytes) {
            // What was read so far is given up, so the buffer passes the limit by 64 KB at most.
            m_error = tooLarge();
            return std::nullopt;
        }
    }
}

} // namespace scentry
