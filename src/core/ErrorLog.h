#pragma once

#include <QString>
#include <QStringView>

namespace scentry {

class Clock;

// The error log "scerror.txt": two lines per caught failure, appended, never rewritten here.
// Logging never disturbs the caller: its own failures are swallowed.
class ErrorLog
{
public:
    ErrorLog(QString filePath, const Clock& clock);

    const QString& filePath() const { return m_filePath; }

    int logError(QStringView tag, QStringView description, qint32 number) const noexcept;

    // The second line of a record: description, number as printed to a text file, tag.
    static QString recordLine(QStringView tag, QStringView description, qint32 number);

private:
    QString m_filePath;
    const Clock& m_clock;
};

} // namespace scentry
