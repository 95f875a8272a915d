#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace scentry {

// "srchcnt.dat": the number of search records on one line, " 1234" and CR LF.
bool writeSearchCount(const QString& path, qint32 count);
// The numeric value of the first line; empty when the file does not exist or cannot be read.
std::optional<qint32> readSearchCount(const QString& path);

// "update.txt": the date and time of the last build on one line, CR LF, written in one form
// whatever the locale ("2026-03-04 17:05:09"), so that the update check can compare it with the
// server's date.
inline constexpr QStringView UpdateStampFormat = u"yyyy-MM-dd HH:mm:ss";
bool writeUpdateStamp(const QString& path, const QDateTime& builtAt);
// The first line, trimmed; empty when the file does not exist.
QString readUpdateStamp(const QString& path);
// The date and time of a stamp: the form above, the locale's general date form older builds
// wrote, or "M/d/yyyy h:mm:ss AP". Invalid when the text is none of them.
QDateTime parseUpdateStamp(const QString& stamp);

} // namespace scentry
