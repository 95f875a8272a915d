/*
 * Keeps two one-line text files in Windows-1252, a search count and a build stamp. Both writers
 * form their line with textLine and hand it to writeFileAtomically; both readers go through
 * readFirstLine, where a file that cannot be opened stays distinct from an empty line.
 * parseUpdateStamp takes the text of a stamp and tries three date forms in turn.
 */
#include "directory/DirectoryTextFiles.h"

#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Only the first line is read, and only so much of it: these files are one short line.
constexpr qint64 MaxLineBytes = 4096;

constexpr int MinimumStampYear = 1970;

std::optional<QString> readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = file.readLine(MaxLineBytes);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return fromCp1252(line);
}

QByteArray textLine(const QString& text)
{
    return toCp1252(text) + "\r\n";
}

} // namespace

bool writeSearchCount(const QString& path, qint32 count)
{
    return writeFileAtomically(path, textLine(signedNumberText(count)));
}

std::optional<qint32> readSearchCount(const QString& path)
{
    const auto line = readFirstLine(path);
    if (!line)
        return std::nullopt;
    return leadingNumber(*line);
}

bool writeUpdateStamp(const QString& path, const QDateTime& builtAt)
{
    return writeFileAtomically(path, textLine(builtAt.toString(UpdateStampFormat)));
}

QString readUpdateStamp(const QString& path)
{
    return readFirstLine(path).value_or(QString()).trimmed();
}

QDateTime parseUpdateStamp(const QString& stamp)
{
    // Runs of blanks shrink to one, because the fixed form has to match to the character.
    const QString text = stamp.simplified();
    QDateTime when = QDateTime::fromString(text, UpdateStampFormat);
    if (when.isValid())
        return when;
    // Tried after the fixed form, which does not depend on the locale. A year 05 read as 1905 lies
    // below 1970 and becomes 2005; a year written in full as 2005 stays as it is.
    when = QLocale::system().toDateTime(text, generalDateFormat());
    // Two-digit years read as 19xx; stamps are from this century.
    if (when.isValid() && when.date().year() < MinimumStampYear)
        when = when.addYears(100);
    if (when.isValid())
        return when;
    return QLocale::c().toDateTime(text, u"M/d/yyyy h:mm:ss AP"_s);
}

} // namespace scentry
