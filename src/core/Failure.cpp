/*
 * Carries a described, numbered failure as an exception and turns a caught exception of whatever
 * type into one log record. runGuarded hands the exception in flight to logCaughtFailure, which
 * rethrows it to sort it by type.
 */
#include "core/Failure.h"

#include "core/ErrorLog.h"

#include <new>

using namespace Qt::StringLiterals;

namespace scentry {

// The base class is initialised first and copies the text, so moving description into the member
// afterwards is harmless.
Failure::Failure(QString description, qint32 number)
    : std::runtime_error(description.toStdString())
    , m_description(std::move(description))
    , m_number(number)
{}

Failure Failure::overflow()
{
    return {u"Overflow"_s, 6};
}

Failure Failure::typeMismatch()
{
    return {u"Type mismatch"_s, 13};
}

Failure Failure::fileNotFound(QStringView path)
{
    return {u"File not found: "_s + path.toString(), 53};
}

Failure Failure::pathAccess(QStringView path)
{
    return {u"Path/File access error: "_s + path.toString(), 75};
}

void logCaughtFailure(const ErrorLog& log, QStringView tag, std::exception_ptr failure)
{
    QString description;
    qint32 number = 0;
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const Failure& f) {
        // Failure is itself a std::exception, so its handler must come first or its own number
        // would be lost to 51.
        description = f.description();
        number = f.number();
    } catch (const std::bad_alloc&) {
        description = u"Out of memory"_s;
        number = 7;
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
        number = 51;
    } catch (...) {
        description = u"Internal error"_s;
        number = 51;
    }
    // A failure with an empty description leaves no record, though runGuarded still returns false
    // for it.
    if (!description.isEmpty())
        log.logError(tag, description, number);
}

} // namespace scentry
