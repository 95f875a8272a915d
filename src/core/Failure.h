#pragma once

#include <QString>
#include <QStringView>

#include <stdexcept>

namespace scentry {

class ErrorLog;

// A failure that a routine's handler writes to the error log under the routine's tag: the
// description the user's support would read and a number in the style of the old run-time
// errors (53 file not found, 75 path/file access error, ...).
class Failure : public std::runtime_error
{
public:
    Failure(QString description, qint32 number);

    const QString& description() const { return m_description; }
    qint32 number() const { return m_number; }

    static Failure overflow();
    static Failure typeMismatch();
    static Failure fileNotFound(QStringView path);
    static Failure pathAccess(QStringView path);

private:
    QString m_description;
    qint32 m_number;
};

// Runs one guarded step: a failure is logged under the tag and the step is abandoned.
// Returns whether the step ran to its end.
template <typename Step> bool runGuarded(const ErrorLog& log, QStringView tag, Step&& step);

void logCaughtFailure(const ErrorLog& log, QStringView tag, std::exception_ptr failure);

template <typename Step> bool runGuarded(const ErrorLog& log, QStringView tag, Step&& step)
{
    try {
        step();
        return true;
    } catch (...) {
        logCaughtFailure(log, tag, std::current_exception());
        return false;
    }
}

} // namespace scentry
