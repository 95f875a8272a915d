#include "core/ErrorLog.h"

#include "core/TextHelpers.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"

#include <QFile>

namespace scentry {

namespace {

// A record is two lines: a description read from a damaged file could otherwise add lines.
QString oneLine(QStringView text)
{
    QString line = text.toString();
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    return line;
}

} // namespace

ErrorLog::ErrorLog(QString filePath, const Clock& clock)
    : m_filePath(std::move(filePath))
    , m_clock(clock)
{}

QString ErrorLog::recordLine(QStringView tag, QStringView description, qint32 number)
{
    return description.toString() + printedNumber(number) + tag.toString();
}

int ErrorLog::logError(QStringView tag, QStringView description, qint32 number) const noexcept
{
    try {
        QFile file(m_filePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return 0;
        QByteArray record = toCp1252(generalDateText(m_clock.now()));
        record += "\r\n";
        record += toCp1252(recordLine(oneLine(tag), oneLine(description), number));
        record += "\r\n";
        file.write(record);
    } catch (...) {
        // A log that cannot be written loses the record; the caller is never disturbed.
    }
    return 0;
}

} // namespace scentry
