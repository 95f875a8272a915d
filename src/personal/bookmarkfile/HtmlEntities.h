#pragma once

#include <QString>
#include <QStringView>

namespace scentry {

// Replaces the character references in HTML text: numeric ones and the named ones of HTML 4,
// which is what browsers and bookmark services write. As browsers do, the names that HTML 4
// gives to Latin-1 characters are also taken without their ";", except in attribute values
// where a letter, digit or "=" follows (so that "?a=1&copy=2" stays an address).
QString decodeCharacterReferences(QStringView text, bool inAttribute);

} // namespace scentry
