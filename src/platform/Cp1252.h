#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace scentry {

// Windows-1252, the 8-bit text of the data, bookmark and history files. Qt has no codec for it
// without ICU, so the table lives here. The five bytes the code page leaves undefined decode to
// the C1 control of the same value, so every byte survives a round trip.
QString fromCp1252(QByteArrayView bytes);

// Characters outside the code page become '?'.
QByteArray toCp1252(QStringView text);
// The same, written to out, which has room for text.size() bytes; returns the bytes written.
qsizetype writeCp1252(QStringView text, char* out);

bool isCp1252Encodable(QChar c);
bool isCp1252Encodable(QStringView text);

} // namespace scentry
