#pragma once

// The pictures at the top of the small progress windows, 200 x 110 on plain white, each showing
// what the program is busy with while it talks to the update server.

#include <QPainter>
#include <QSizeF>

namespace scentry::artwork {

inline constexpr QSizeF progressPictureSize{200, 110};

// Checking for new bookmarks: the mascot sniffing over a stack of bookmark cards.
void paintBookmarkSearch(QPainter& p);
// New bookmark databases coming down: cards falling into the database drum.
void paintBookmarkUpdate(QPainter& p);
// Checking for a new program version: the mascot eyeing a new boxed version.
void paintVersionCheck(QPainter& p);
// A new program version coming down: a parcel with a gear, an arrow pointing into it.
void paintVersionDownload(QPainter& p);

} // namespace scentry::artwork
