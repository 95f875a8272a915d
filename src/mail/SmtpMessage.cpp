#include "mail/SmtpMessage.h"

#include "mail/MimeEncoding.h"

#include <QLocale>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// What the header adds to a value on its line: "Subject: " and the like.
constexpr qsizetype LongestFieldName = 9;

QString body(SmtpWindow window, const SmtpMailing& mailing)
{
    const QString footer = u"______\r\n"_s + MailFooter.toString() + mailing.webAddress + u"\r\n"_s;
    const QString message = withCrLfBreaks(mailing.text);
    if (window == SmtpWindow::SendEmail)
        return u"\r\n"_s + message + u" \r\n \r\n"_s + footer;
    return u"\r\n "_s + message + u" \r\n \r\n"_s + footer;
}

// The body's lines, each without its CR LF; the body always ends with one.
QStringList bodyLines(SmtpWindow window, const SmtpMailing& mailing)
{
    QStringList lines = body(window, mailing).split(u"\r\n"_s);
    lines.removeLast();
    return lines;
}

QString header(SmtpWindow window, const SmtpMailing& mailing, const QDateTime& when,
               const QString& messageId, const QString& subject)
{
    QString text = u"Date: "_s + smtpDateText(when) + u"\r\n"_s;
    text += u"Message-ID: "_s + messageId + u"\r\n"_s;
    text += u"To: "_s + mailing.recipient + u"\r\n"_s;
    // The same address as the envelope's sender, which receiving servers compare.
    text += u"From: "_s + envelopeSender(mailing) + u"\r\n"_s;
    text += u"Subject: "_s + subject + u"\r\n"_s;
    // The Send Email window's copy field is never filled, yet its line always goes out.
    if (window == SmtpWindow::SendEmail)
        text += u"Cc: \r\n"_s;
    return text;
}

// A line that begins with a full stop gets one more, so that the server never takes it for the
// end of the message (and the receiver drops the added one again).
QByteArray dotStuffed(QByteArray line)
{
    if (line.startsWith('.'))
        line.prepend('.');
    return line;
}

QList<QByteArray> plainTextWrites(SmtpWindow window, const SmtpMailing& mailing,
                                  const QDateTime& when, const QString& messageId)
{
    QList<QByteArray> writes{header(window, mailing, when, messageId, mailing.subject).toLatin1()};
    for (const QString& line : bodyLines(window, mailing))
        writes.append(dotStuffed(line.toLatin1()) + "\r\n \r\n");
    return writes;
}

QList<QByteArray> mimeWrites(SmtpWindow window, const SmtpMailing& mailing, const QDateTime& when,
                             const QString& messageId)
{
    const bool plainSubject =
        isAscii(mailing.subject) && mailing.subject.size() + LongestFieldName <= MaxMailLineOctets;
    const QString subject =
        plainSubject ? mailing.subject : QString::fromLatin1(encodedWords(mailing.subject));
    QByteArray head = header(window, mailing, when, messageId, subject).toUtf8();
    head += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
            "Content-Transfer-Encoding: quoted-printable\r\n";
    QList<QByteArray> writes{head};
    for (const QString& line : bodyLines(window, mailing)) {
        QByteArray write;
        for (const QByteArray& encoded : quotedPrintableLines(line.toUtf8()))
            write += dotStuffed(encoded) + "\r\n";
        // The line holding one blank after each line, its blank written out.
        writes.append(write + "=20\r\n");
    }
    return writes;
}

} // namespace

QString smtpDateText(const QDateTime& when)
{
    const int offset = when.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    const QString zone =
        QChar(offset < 0 ? u'-' : u'+') +
        u"%1%2"_s.arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
    return QLocale::c().toString(when, u"ddd, dd MMM yyyy HH:mm:ss"_s) + u' ' + zone;
}

QString newMessageId(const SmtpMailing& mailing)
{
    const QString sender = envelopeSender(mailing);
    const QString domain = sender.mid(sender.lastIndexOf(u'@') + 1);
    return u'<' + QUuid::createUuid().toString(QUuid::Id128) + u'@' + domain + u'>';
}

QString withCrLfBreaks(const QString& text)
{
    QString mended = text;
    mended.replace(u"\r\n"_s, u"\n"_s);
    mended.replace(u'\r', u'\n');
    mended.replace(u"\n"_s, u"\r\n"_s);
    return mended;
}

bool isPlainTextMail(SmtpWindow window, const SmtpMailing& mailing)
{
    const QString values[] = {mailing.recipient, mailing.mailName, mailing.server,
                              mailing.subject,   mailing.text,     mailing.webAddress};
    if (!std::all_of(std::begin(values), std::end(values),
                     [](const QString& value) { return isAscii(value); }))
        return false;
    // Shorter by one octet than the standard's longest: a line may be given a full stop.
    const auto fitsALine = [](qsizetype length) { return length < MaxMailLineOctets; };
    const QStringList lines = bodyLines(window, mailing);
    return fitsALine(LongestFieldName + mailing.subject.size()) &&
           fitsALine(LongestFieldName + mailing.recipient.size()) &&
           std::all_of(lines.cbegin(), lines.cend(),
                       [&](const QString& line) { return fitsALine(line.size()); });
}

QList<QByteArray> smtpMessageWrites(SmtpWindow window, const SmtpMailing& mailing,
                                    const QDateTime& when, const QString& messageId)
{
    QList<QByteArray> writes = isPlainTextMail(window, mailing)
                                   ? plainTextWrites(window, mailing, when, messageId)
                                   : mimeWrites(window, mailing, when, messageId);
    writes.append(".\r\n");
    return writes;
}

} // namespace scentry
