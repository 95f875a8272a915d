/*
 * Converts between numbers, dates and flags and the texts that files hold. Parsing comes in two
 * strengths: leadingNumber takes the digits it finds and never fails, while toInt16 wants the
 * whole text to be a number and throws otherwise. Dates are written in the same format that is
 * handed out for reading them back.
 */
#include "core/TextHelpers.h"

#include "core/Failure.h"

#include <QLocale>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace scentry {

QString removeSpaces(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c != u' ')
            result.append(c);
    }
    return result;
}

QString signedNumberText(qint64 number)
{
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

QString printedNumber(qint64 number)
{
    return signedNumberText(number) + u' ';
}

qint32 leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    // isDigit also accepts the digits of other scripts; the second test keeps to ASCII.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80; ++i) {
        // Capping at 2147483648 after each digit keeps the product far inside 64 bits, however
        // many digits follow, and is just high enough for the lowest negative value.
        value = std::min(value * 10 + text[i].digitValue(), limit + 1);
    }
    if (negative)
        return static_cast<qint32>(-std::min(value, limit + 1));
    return static_cast<qint32>(std::min(value, limit));
}

qint16 toInt16(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw Failure::typeMismatch();
    // Rounding comes before the range test: "32767.4" passes as 32767, while "32767.5" becomes
    // 32768 and overflows.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        throw Failure::overflow();
    return static_cast<qint16>(rounded);
}

QString generalDateFormat()
{
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // The long format may carry the time zone; the log and the stamp want the wall time only.
    timeFormat.remove(u"t"_s).remove(u"("_s).remove(u")"_s);
    return locale.dateFormat(QLocale::ShortFormat) + u' ' + timeFormat.trimmed();
}

QString generalDateText(const QDateTime& when)
{
    return QLocale::system().toString(when, generalDateFormat());
}

QString flagText(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    // In a text of blanks only, begin has already reached end, so this loop stops at once and the
    // result is empty.
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin).toString();
}

} // namespace scentry
