#pragma once

#include <QString>
#include <QStringView>

namespace scentry {

// The file name a Hot Dog or history record is stored under: the name as held in its
// 100-character field, with the characters a file name must not hold (\ / * : ? < > | + # " .)
// and control characters turned into blanks, then without leading and trailing blanks. A
// cleaned name never holds a full stop, and "." or ".." clean to nothing.
inline constexpr int NameFieldWidth = 100;

QString cleanedName(QStringView name);

// The cleaned name with the extension (".jbh"), cut so that the whole file name fits the 255
// bytes file systems allow.
QString recordFileName(QStringView name, QStringView extension);

} // namespace scentry
