#pragma once

#include <QString>
#include <QStringView>

namespace scentry {

// The names a user types for Hot Dogs folders and bookmarks. A typed name never reaches
// outside the store: it is refused, with the message the user is shown, or cleaned.

// Why the typed text cannot name a folder of the store (blank, beginning with ".", holding "/",
// "\" or a control character, or longer than a file name may be); empty when it can. Blanks at its
// ends do not count: the folder takes the name without them.
QString folderNameRefusal(QStringView typed);

// The file name stem a bookmark with that icon number takes when the user names it so: the name
// cleaned as every bookmark name is, and cut so that the file name fits. Empty when nothing is
// left after cleaning.
QString bookmarkStem(QStringView typed, qint16 image);

// Shown when a typed bookmark name is empty after cleaning.
extern const QString BookmarkNameRefusal;
// Shown when a typed bookmark name does not fit the record's name field.
extern const QString BookmarkNameLengthRefusal;

} // namespace scentry
