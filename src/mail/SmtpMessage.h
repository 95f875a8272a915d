#pragma once

#include "mail/SmtpMailing.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>

namespace scentry {

// The footer's text, followed by the product's web address.
inline constexpr QStringView MailFooter =
    u"This message was sent by someone you know who is using Scentry v2. Scentry will save you "
    u"countless hours searching for job openings because it contains over 35,000 bookmarks to "
    u"job search engines and career web sites including links to employer and recruiter job "
    u"pages. For more information please go to ";

// The "Date: " value: two-digit day, the month's abbreviation, two-digit year and the time in
// the locale's long time format, without a time zone.
QString smtpDateText(const QDateTime& when, const QLocale& locale);

// The text with every line break as CR LF, as the body's splitting expects.
QString withCrLfBreaks(const QString& text);

// The socket writes that carry the message after the server's go-ahead, the terminating full
// stop last. The header goes out in one write, the body one line per write, each line followed
// by a line holding one blank, in Windows-1252.
QList<QByteArray> smtpMessageWrites(SmtpWindow window, const SmtpMailing& mailing,
                                    const QDateTime& when, const QLocale& locale = QLocale());

} // namespace scentry
