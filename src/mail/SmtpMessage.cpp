#include "mail/SmtpMessage.h"

#include "platform/Cp1252.h"

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The locale's long time picture without its time-zone fields: the mail's date never carried one.
QString longTimePictureWithoutZone(const QLocale& locale)
{
    const QString picture = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : picture) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    return kept.simplified();
}

QString header(SmtpWindow window, const SmtpMailing& mailing, const QDateTime& when,
               const QLocale& locale)
{
    QString text = u"Date: "_s + smtpDateText(when, locale) + u"\r\n"_s;
    text += u"To: "_s + mailing.recipient + u"\r\n"_s;
    text += u"From: "_s + mailing.mailName + u"\r\n"_s;
    text += u"Subject: "_s + mailing.subject + u"\r\n"_s;
    // The Send Email window's copy field is never filled, yet its line always goes out.
    if (window == SmtpWindow::SendEmail)
        text += u"Cc: \r\n"_s;
    return text;
}

QString body(SmtpWindow window, const SmtpMailing& mailing)
{
    const QString footer = u"______\r\n"_s + MailFooter.toString() + mailing.webAddress + u"\r\n"_s;
    const QString message = withCrLfBreaks(mailing.text);
    if (window == SmtpWindow::SendEmail)
        return u"\r\n"_s + message + u" \r\n \r\n"_s + footer;
    return u"\r\n "_s + message + u" \r\n \r\n"_s + footer;
}

// A line that begins with a full stop gets one more, so that the server never takes it for the
// end of the message (and the receiver drops the added one again).
QByteArray dotStuffed(QByteArray line)
{
    if (line.startsWith('.'))
        line.prepend('.');
    return line;
}

} // namespace

QString smtpDateText(const QDateTime& when, const QLocale& locale)
{
    const QDate date = when.date();
    const auto twoDigits = [](int number) { return u"%1"_s.arg(number, 2, 10, QChar(u'0')); };
    QString time = locale.toString(when.time(), longTimePictureWithoutZone(locale));
    // Newer locale data put a narrow no-break space before "AM"/"PM", which the header's 8-bit
    // text cannot carry.
    for (QChar& c : time) {
        if (c.isSpace())
            c = u' ';
    }
    return twoDigits(date.day()) + u' ' + locale.monthName(date.month(), QLocale::ShortFormat) +
           u' ' + twoDigits(date.year() % 100) + u' ' + time;
}

QString withCrLfBreaks(const QString& text)
{
    QString mended = text;
    mended.replace(u"\r\n"_s, u"\n"_s);
    mended.replace(u'\r', u'\n');
    mended.replace(u"\n"_s, u"\r\n"_s);
    return mended;
}

QList<QByteArray> smtpMessageWrites(SmtpWindow window, const SmtpMailing& mailing,
                                    const QDateTime& when, const QLocale& locale)
{
    QList<QByteArray> writes{toCp1252(header(window, mailing, when, locale))};
    const QByteArray text = toCp1252(body(window, mailing));
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype feed = text.indexOf('\n', start);
        const qsizetype end = feed < 0 ? text.size() : feed + 1;
        writes.append(dotStuffed(text.sliced(start, end - start)) + " \r\n");
        start = end;
    }
    writes.append(".\r\n");
    return writes;
}

} // namespace scentry
