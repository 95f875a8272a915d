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
// them; hidden entries (a name beginning with ".") and anything else (sockets, broken links) are
// left out, and a link counts as what it leads to. One pass over the folder's entries: the kind
// of each comes from the listing itself wherever the file system gives it there, so a large
// folder costs no look-up per entry. Empty when the folder cannot be read.
QStringList listFolder(const QString& path, ListedEntries wanted);

} // namespace scentry
