#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

namespace scentry {

// Where bookmarks outside any folder of an export go, and a path that cleans to nothing.
inline constexpr QStringView LooseBookmarksFolder = u"Imported";

// The path of a folder inside an export: its folders' names joined by " - " ("Bookmarks
// Toolbar - Jobs"); a blank name adds nothing. Past what a folder name can hold the path grows no
// longer, so that folders nested thousands deep cost no more than shallow ones.
QString exportFolderPath(const QString& parentPath, const QString& name);

// The Hot Dogs folder that takes the bookmarks of an export folder with that path: a name that
// stays inside the store and shows in it. "/", "\" and control characters become blanks, leading
// full stops go (a hidden folder would not be listed, "." and ".." lead elsewhere), and the name
// is cut to the file system's 255 bytes. A path that cleans to nothing gives "Imported".
QString importFolderName(QStringView path);

// The address as a Hot Dog keeps it; empty when the bookmark file cannot carry it: no address,
// "javascript:" and "place:" addresses, and addresses longer than the 350 characters of the
// address field. Characters outside Windows-1252 are kept in the address's encoded form, which
// leads to the same place.
QString carriedAddress(QStringView address);

// The cleaned name an imported bookmark is stored under, before it is made unique: its own name,
// else its address's host, else "Bookmark".
QString importBookmarkName(const QString& name, const QString& address);

// The first of the name, "name 2", "name 3"... that no entry of the folder holds, cut so that it
// stays within the 100 characters of a name and its file name fits the file system.
QString freeBookmarkName(const QString& name, const QSet<QString>& taken, qint16 image);

} // namespace scentry
