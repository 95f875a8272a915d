#pragma once

#include <QByteArray>
#include <QString>

namespace scentry {

// The short form of a path. This platform has none, so the path comes back unchanged.
QString shortPath(const QString& path);

// Empties a folder tree: every file, then every sub-folder after emptying it. What cannot be
// removed stays and the rest goes on. The folder itself is left to the caller. Symbolic links are
// removed as links, never followed.
void KillTempDir(const QString& DelFolder);

// Replaces a file's contents through a temporary file and a rename, so a crash never leaves it
// half written. Returns false when the file could not be written; the old one then stays.
bool writeFileAtomically(const QString& path, const QByteArray& contents);

// A file's size in bytes, or -1 when it does not exist.
qint64 fileSize(const QString& path);

} // namespace scentry
