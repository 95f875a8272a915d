#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace scentry {

// The names reports are uploaded under. The server keeps every report as a file of its own, so a
// name must stay one plain file name in the report folder whatever it is made from: only
// letters, digits, "_", "-" and "." survive, everything else becomes "_".
QString safeRemoteName(QStringView name);

// "v2", the date and time written as "M/d/yyyy h:mm:ss AP" with the characters a file name
// cannot hold made "_", ".txt", without blanks: v23_15_20004_36_48PM.txt.
QString errorReportName(const QDateTime& when);

// The bookmark's name, ".", its key, blanks made "_".
QString linkReportName(const QString& bookmarkName, const QString& key);

} // namespace scentry
