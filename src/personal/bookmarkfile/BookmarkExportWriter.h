#pragma once

#include "personal/bookmarkfile/BookmarkTree.h"

#include <QByteArray>

namespace scentry {

// Writes a bookmark file in the Netscape bookmark file format, UTF-8, as browsers export it.
QByteArray writeBookmarkExport(const BookmarkFile& file);

} // namespace scentry
