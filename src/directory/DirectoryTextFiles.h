#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace scentry {

// "srchcnt.dat": the number of search records on one line, " 1234" and CR LF.
bool writeSearchCount(const QString& path, qint32 count);
// The numeric value of the first line; empty when the file does not exist or cannot be read.
std::optional<qint32> readSearchCount(const QString& path);

// "update.txt": the date and time of the last build on one line, CR LF. Compared as an opaque
// text by the update check.
bool writeUpdateStamp(const QString& path, const QDateTime& builtAt);
// The first line, trimmed; empty when the file does not exist.
QString readUpdateStamp(const QString& path);

} // namespace scentry
