#pragma once

#include <QByteArray>
#include <QString>

namespace scentry {

class FileSystem;

// The short form of a path. This platform has none, so the path comes back unchanged.
QString shortPath(const QString& path);

// Empties a folder tree: every file, then every sub-folder after emptying it. What cannot be
// removed stays and the rest goes on. The folder itself is left to the caller. Symbolic links are
// removed as links, never followed; a link given as the folder is removed itself.
void KillTempDir(const QString& DelFolder, const FileSystem& files);
// The same on the disk, for callers that were handed no file system.
void KillTempDir(const QString& DelFolder);
// Empties the folder as KillTempDir does and removes it; true when nothing is left at the path.
bool removeFolderTree(const QString& folder);

// Replaces a file's contents through a hidden temporary file in the same folder, flushed to the
// disk, and a rename, so a crash never leaves it half written. Returns false when the file could
// not be written; the old one then stays and no temporary file is left.
bool writeFileAtomically(const FileSystem& files, const QString& path, const QByteArray& contents);
// The same on the disk, for callers that were handed no file system.
bool writeFileAtomically(const QString& path, const QByteArray& contents);

// Renames a file over another in one step; false when it could not, and both then stay.
bool replaceFile(const QString& from, const QString& to);

// Writes what the system still holds of a file, or of a folder's list of entries, to the disk.
bool flushToDisk(const QString& path);

// Whether anything, a dangling link included, has this path.
bool pathExists(const QString& path);

// A file's size in bytes, or -1 when it does not exist.
qint64 fileSize(const QString& path);

} // namespace scentry
