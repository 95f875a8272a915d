#pragma once

#include <QString>
#include <QStringView>

// The disguise of a site's address in "jobsite.dat": the trimmed address with the character at
// 1-based position (length div 2) lowered by one in character code. An address of one character
// has no such position and is stored unchanged. The builder and every reader share this.
namespace scentry::StoredAddress {

inline constexpr int Shift = 1;

QString encode(QStringView address);
QString decode(QStringView stored);

} // namespace scentry::StoredAddress
