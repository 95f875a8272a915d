#pragma once

#include "mail/SmtpMailing.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace scentry {

// The footer's text, followed by the product's web address.
inline constexpr QStringView MailFooter =
    u"This message was sent by someone you know who is using Scentry v2. Scentry will save you "
    u"countless hours searching for job openings because it contains over 35,000 bookmarks to "
    u"job search engines and career web sites including links to employer and recruiter job "
    u"pages. For more information please go to ";

// The "Date: " value as the mail standard writes it whatever the desktop's language: English
// names, a four-digit year, the 24-hour clock and the zone ("Sun, 13 Dec 2026 15:48:25 +0000").
QString smtpDateText(const QDateTime& when);

// A "Message-ID: " value of its own for the mailing: "<random@the sender's domain>".
QString newMessageId(const SmtpMailing& mailing);

// The text with every line break as CR LF, as the body's splitting expects.
QString withCrLfBreaks(const QString& text);

// Whether the mail goes out as plain text, as it always did: every character of it ASCII and
// every line within the standard's 998 octets. Any other mail is UTF-8 in quoted-printable,
// its subject in encoded words, so that nothing typed is lost on the way.
bool isPlainTextMail(SmtpWindow window, const SmtpMailing& mailing);

// The socket writes that carry the message after the server's go-ahead, the terminating full
// stop last. The header goes out in one write, the body one line per write, each line followed
// by a line holding one blank.
QList<QByteArray> smtpMessageWrites(SmtpWindow window, const SmtpMailing& mailing,
                                    const QDateTime& when, const QString& messageId);

} // namespace scentry
