/*
 * Carries out the disk steps with one Qt call, a system call or a shared helper apiece, and turns
 * the outcome into a plain true or false.
 */
#include "core/FileSystem.h"

#include "core/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <unistd.h>

namespace scentry {

bool FileSystem::write(QFileDevice& file, const QByteArray& bytes) const
{
    // A short write counts as a failure, and so does the -1 of an error.
    return file.write(bytes) == bytes.size();
}

bool FileSystem::flush(QFileDevice& file) const
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

bool FileSystem::rename(const QString& from, const QString& to) const
{
    return replaceFile(from, to);
}

bool FileSystem::makeFolder(const QString& path) const
{
    return QDir().mkpath(path);
}

bool FileSystem::removeFile(const QString& path) const
{
    return QFile::remove(path);
}

bool FileSystem::removeFolder(const QString& path) const
{
    return QDir().rmdir(path);
}

} // namespace scentry
