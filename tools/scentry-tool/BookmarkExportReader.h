#pragma once

#include "BookmarkTree.h"

#include <QByteArray>

namespace scentry {

// Reads a bookmark file in the Netscape bookmark file format as browsers export it: tolerant of
// unclosed tags, any letter case and indentation, attributes, entities, byte-order marks, UTF-8
// or Windows-1252 text. The heading is the file's <H1>, else its <TITLE>; the description is a
// <DD> standing before the first list.
BookmarkFile readBookmarkExport(const QByteArray& contents);

} // namespace scentry
