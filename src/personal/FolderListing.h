#pragma once

#include <QString>
#include <QStringList>

namespace scentry {

enum class ListedEntries
{
    Files,
    Folders
};

// The names of a folder's plain files, or of its folders, in the order the file system lists
// them; anything else (sockets, broken links) is left out. Files: a link to a file counts as the
// file, and hidden ones (a name beginning with ".", as the atomic writes' temporaries have) are
// left out. Folders: only the folder's own, hidden ones included; a link to a folder elsewhere is
// left out, so that nothing done to the listed folders reaches outside this one. One pass over
// the folder's entries: the kind of each comes from the listing itself wherever the file system
// gives it there, so a large folder costs no look-up per entry. Empty when the folder cannot be
// read.
QStringList listFolder(const QString& path, ListedEntries wanted);

} // namespace scentry
