#include "online/ErrorReportText.h"

#include "directory/DirectoryBuilder.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// A record line ends in its number and its procedure's name: " 75 deletebook".
const QRegularExpression& recordTrailer()
{
    static const QRegularExpression trailer(u"^(.*?)( -?\\d+ \\S*)$"_s);
    return trailer;
}

const QRegularExpression& webAddress()
{
    static const QRegularExpression address(
        u"\\b(?:https?|ftp|file|mailto|data|javascript|news|smb|sftp|ssh):\\S*"_s,
        QRegularExpression::CaseInsensitiveOption);
    return address;
}

const QRegularExpression& mailAddress()
{
    static const QRegularExpression address(u"[^\\s<>\"']+@[^\\s<>\"']+"_s);
    return address;
}

// Where an absolute path begins: a "/" at the start or after a blank, colon or quote. Paths come
// last in a description and may hold blanks, so the rest of the description is the path.
qsizetype pathStart(const QString& description)
{
    for (qsizetype i = 0; i < description.size(); ++i) {
        if (description[i] != u'/')
            continue;
        if (i == 0 || QStringView(u" \t:\"'(").contains(description[i - 1]))
            return i;
    }
    return -1;
}

bool isDirectoryFile(const QString& name)
{
    return DirectoryBuilder::directoryFileNames().contains(name) ||
           DirectoryBuilder::sourceFileNames().contains(name);
}

bool isInside(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && path.startsWith(folder + u'/');
}

} // namespace

ErrorReportText::ErrorReportText(AppPaths paths, const QString& homeFolder)
    : m_paths(std::move(paths))
    , m_homeFolder(QDir::cleanPath(homeFolder))
{}

QByteArray ErrorReportText::forUpload(const QByteArray& log) const
{
    QStringList lines = fromCp1252(log).split(u"\r\n"_s);
    for (QString& line : lines)
        line = scrubbedLine(line);
    return toCp1252(lines.join(u"\r\n"_s));
}

QString ErrorReportText::scrubbedLine(const QString& line) const
{
    const QRegularExpressionMatch record = recordTrailer().match(line);
    if (!record.hasMatch())
        return scrubbedDescription(line);
    return scrubbedDescription(record.captured(1)) + record.captured(2);
}

QString ErrorReportText::scrubbedDescription(QString description) const
{
    description.replace(webAddress(), u"[an address]"_s);
    description.replace(mailAddress(), u"[an e-mail address]"_s);
    const qsizetype start = pathStart(description);
    if (start >= 0)
        description = description.first(start) + fileKind(description.sliced(start));
    return description;
}

QString ErrorReportText::fileKind(const QString& path) const
{
    const QString clean = QDir::cleanPath(path);
    if (isInside(clean, QDir::cleanPath(m_paths.bookmarkFolder())))
        return u"[a Hot Dogs file]"_s;
    if (isInside(clean, QDir::cleanPath(m_paths.historyFolder())))
        return u"[a history file]"_s;
    const QString programFolder = QDir::cleanPath(m_paths.appFolder());
    if (isInside(clean, programFolder)) {
        // The directory's own files name nothing of the user's, and the name says which failed.
        if (isDirectoryFile(QFileInfo(clean).fileName()))
            return u"[the program folder]/"_s + clean.sliced(programFolder.size() + 1);
        return u"[a file in the program folder]"_s;
    }
    if (isInside(clean, m_homeFolder) || clean == m_homeFolder)
        return u"[a file in the home folder]"_s;
    return u"[a file elsewhere]"_s;
}

} // namespace scentry
