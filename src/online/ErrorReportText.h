#pragma once

#include "core/AppPaths.h"

#include <QByteArray>
#include <QString>

namespace scentry {

// The error log as it leaves the machine. The log names files by their paths and sites by their
// addresses, which tell the user's login name, bookmarks and visits; the maker needs only what
// went wrong. So each record keeps its date, number and procedure, and its description loses
// every absolute path (told instead by what kind of file it was: a Hot Dogs file, a history
// file, one of the directory's own files by its name), every address and every e-mail address.
// The user's own log keeps the full text.
class ErrorReportText
{
public:
    ErrorReportText(AppPaths paths, const QString& homeFolder);

    // The log's bytes (Windows-1252, CR LF lines) as they are uploaded.
    QByteArray forUpload(const QByteArray& log) const;

private:
    QString scrubbedLine(const QString& line) const;
    QString scrubbedDescription(QString description) const;
    QString fileKind(const QString& path) const;

    AppPaths m_paths;
    QString m_homeFolder;
};

} // namespace scentry
