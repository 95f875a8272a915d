/*
 * Removes folder trees and replaces files so that a crash leaves either the old contents or the
 * new. Versions that take a FileSystem do their removing, writing and renaming through it, and the
 * shorter overloads pass one of their own. Replacing a file runs in a fixed order: write, flush,
 * set permissions, rename, flush the folder.
 */
#include "core/FileHelpers.h"

#include "core/FileSystem.h"
#include "platform/FileDescriptor.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

std::filesystem::path nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

QString shortPath(const QString& path)
{
    return path;
}

void KillTempDir(const QString& DelFolder, const FileSystem& files)
{
    QString folderPath = DelFolder;
    // With a trailing "/" the system would look through a link to its target, so the slashes go
    // before the link test.
    while (folderPath.size() > 1 && folderPath.endsWith(QLatin1Char('/')))
        folderPath.chop(1);
    // Emptying through a link would empty what it points to.
    if (QFileInfo(folderPath).isSymLink()) {
        files.removeFile(folderPath);
        return;
    }
    const QDir folder(DelFolder);
    // System also lists broken links, sockets and pipes; left out, they would stay behind and keep
    // the folder from being removed.
    const auto everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    const QFileInfoList entries = folder.entryInfoList(everything);
    for (const QFileInfo& entry : entries) {
        // isDir() is also true for a link to a folder, so the link test is needed to remove it as
        // a link.
        if (entry.isSymLink() || !entry.isDir())
            files.removeFile(entry.absoluteFilePath());
    }
    for (const QFileInfo& entry : folder.entryInfoList(everything)) {
        if (entry.isDir() && !entry.isSymLink()) {
            KillTempDir(entry.absoluteFilePath() + QLatin1Char('/'), files);
            files.removeFolder(entry.absoluteFilePath());
        }
    }
}

void KillTempDir(const QString& DelFolder)
{
    const FileSystem disk;
    KillTempDir(DelFolder, disk);
}

bool removeFolderTree(const QString& folder)
{
    KillTempDir(folder + QLatin1Char('/'));
    // The result of rmdir is not used: it fails on a folder with leftovers, but also when a link
    // given as the folder is already gone. Only the check below decides, so a folder that never
    // existed gives true.
    QDir().rmdir(folder);
    return !pathExists(folder);
}

bool writeFileAtomically(const FileSystem& files, const QString& path, const QByteArray& contents)
{
    // 80 UTF-16 units take at most 240 bytes in UTF-8; the leading dot and the 7-character suffix
    // make 248, within the usual limit of 255.
    const QFileInfo target(path);
    // Hidden, so that a listing of the folder never takes a leftover for a file of its own, and
    // short, so that its name fits the file system however long the file's own name is.
    QTemporaryFile temporary(target.absolutePath() + u"/."_s + target.fileName().left(80) +
                             u".XXXXXX"_s);
    if (!temporary.open())
        return false;
    // Flushed before the rename, so the final name cannot point to contents that a crash would
    // lose. On each early return the destructor deletes the temporary file.
    if (!files.write(temporary, contents) || !files.flush(temporary))
        return false;
    // QTemporaryFile creates its file for the owner alone, so the old file's permissions are
    // carried over, or a new file is made readable to others.
    const QFileDevice::Permissions permissions =
        target.exists() ? QFile::permissions(path)
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temporary.setPermissions(permissions);
    if (!files.rename(temporary.fileName(), path))
        return false;
    temporary.setAutoRemove(false);
    // Makes the rename itself durable. A failure here is not reported, as the new contents are
    // already in place.
    flushToDisk(target.absolutePath());
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& contents)
{
    const FileSystem disk;
    return writeFileAtomically(disk, path, contents);
}

bool replaceFile(const QString& from, const QString& to)
{
    std::error_code error;
    // A rename does not copy, so both paths must be on the same file system; otherwise this
    // returns false.
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    return !error;
}

bool flushToDisk(const QString& path)
{
    const FileDescriptor file(path);
    return file.isOpen() && ::fsync(file.get()) == 0;
}

bool pathExists(const QString& path)
{
    std::error_code error;
    // An error such as a denied parent folder gives a type other than not_found and counts as
    // existing, so removeFolderTree does not report success for a path it could not examine.
    return std::filesystem::symlink_status(nativePath(path), error).type() !=
           std::filesystem::file_type::not_found;
}

qint64 fileSize(const QString& path)
{
    const QFileInfo info(path);
    // A folder gives -1 too, while an empty file gives 0.
    return info.exists() && info.isFile() ? info.size() : -1;
}

} // namespace scentry
