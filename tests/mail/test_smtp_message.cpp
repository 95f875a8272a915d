#include "mail/SmtpMailing.h"
#include "mail/SmtpMessage.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace scentry {
namespace {

const QDateTime When(QDate(2026, 12, 12), QTime(9, 30, 15));
const QByteArray Footer =
    "This message was sent by someone you know who is using Scentry v2. Scentry will save you "
    "countless hours searching for job openings because it contains over 35,000 bookmarks to job "
    "search engines and career web sites including links to employer and recruiter job pages. "
    "For more information please go to http://www.scentry.example/\r\n \r\n";

SmtpMailing mailing()
{
    SmtpMailing m;
    m.server = u"mail.example.org"_s;
    m.mailName = u"pat"_s;
    m.recipient = u"sam@example.org"_s;
    m.subject = u"Caf\u00e9 jobs"_s;
    // Line feeds as the editor gives them, one CR LF, a line that starts with a full stop.
    m.text = u"Dear Sam,\nhave a look:\n.NET jobs\r\nhttp://jobs.example/"_s;
    m.webAddress = productWebAddress(u"www.scentry.example"_s);
    return m;
}

TEST(SmtpMessageTest, sendEmailWindow_byteForByte)
{
    EXPECT_THAT(smtpMessageWrites(SmtpWindow::SendEmail, mailing(), When, QLocale::c()),
                ElementsAre("Date: 12 Dec 26 09:30:15\r\nTo: sam@example.org\r\nFrom: pat\r\n"
                            "Subject: Caf\xe9 jobs\r\nCc: \r\n",
                            "\r\n \r\n", "Dear Sam,\r\n \r\n", "have a look:\r\n \r\n",
                            "..NET jobs\r\n \r\n", "http://jobs.example/ \r\n \r\n", " \r\n \r\n",
                            "______\r\n \r\n", Footer, ".\r\n"));
}

TEST(SmtpMessageTest, quickSend_byteForByte_noCopyLineAndTheTextIndented)
{
    EXPECT_THAT(smtpMessageWrites(SmtpWindow::QuickSend, mailing(), When, QLocale::c()),
                ElementsAre("Date: 12 Dec 26 09:30:15\r\nTo: sam@example.org\r\nFrom: pat\r\n"
                            "Subject: Caf\xe9 jobs\r\n",
                            "\r\n \r\n", " Dear Sam,\r\n \r\n", "have a look:\r\n \r\n",
                            "..NET jobs\r\n \r\n", "http://jobs.example/ \r\n \r\n", " \r\n \r\n",
                            "______\r\n \r\n", Footer, ".\r\n"));
}

TEST(SmtpMessageTest, emptySubjectAndText_stillSendEveryLine)
{
    SmtpMailing empty = mailing();
    empty.subject.clear();
    empty.text.clear();
    const QList<QByteArray> writes =
        smtpMessageWrites(SmtpWindow::SendEmail, empty, When, QLocale::c());
    EXPECT_THAT(writes.first().toStdString(), HasSubstr("\r\nSubject: \r\nCc: \r\n"));
    EXPECT_THAT(writes.sliced(1, 3), ElementsAre("\r\n \r\n", " \r\n \r\n", " \r\n \r\n"));
}

TEST(SmtpMessageTest, noBodyWriteHoldsABareLineFeedOrALoneFullStop)
{
    SmtpMailing tricky = mailing();
    tricky.text = u"one\rtwo\n.\n..\n\nlast\n"_s;
    for (const SmtpWindow window : {SmtpWindow::SendEmail, SmtpWindow::QuickSend}) {
        const QList<QByteArray> writes = smtpMessageWrites(window, tricky, When, QLocale::c());
        const QByteArray wire = writes.join();
        EXPECT_EQ(wire.count('\n'), wire.count("\r\n"));
        // Only the terminator is a line holding just a full stop.
        EXPECT_EQ(wire.count("\r\n.\r\n"), 1);
        EXPECT_TRUE(wire.endsWith("\r\n.\r\n"));
        EXPECT_TRUE(writes.contains("..\r\n \r\n"));
        EXPECT_TRUE(writes.contains("...\r\n \r\n"));
    }
}

TEST(SmtpMessageTest, lineBreaksOfEveryKind_becomeCrLf)
{
    EXPECT_EQ(withCrLfBreaks(u"a\nb\r\nc\rd\n\re"_s), u"a\r\nb\r\nc\r\nd\r\n\r\ne"_s);
}

struct DateCase
{
    const char* name;
    QDateTime when;
    QLocale locale;
    QString text;
};

class SmtpDateTest : public testing::TestWithParam<DateCase>
{};

TEST_P(SmtpDateTest, dayMonthYearAndTheLongTimeWithoutZone)
{
    EXPECT_EQ(smtpDateText(GetParam().when, GetParam().locale), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, SmtpDateTest,
    testing::Values(DateCase{"cLocale", When, QLocale::c(), u"12 Dec 26 09:30:15"_s},
                    DateCase{"padded", QDateTime(QDate(2005, 3, 4), QTime(7, 5, 9)), QLocale::c(),
                             u"04 Mar 05 07:05:09"_s},
                    DateCase{"twelveHourLocale", QDateTime(QDate(2026, 1, 2), QTime(21, 4, 5)),
                             QLocale(QLocale::English, QLocale::UnitedStates),
                             u"02 Jan 26 9:04:05 PM"_s}),
    [](const testing::TestParamInfo<DateCase>& info) { return info.param.name; });

struct RefusalCase
{
    const char* name;
    QString SmtpMailing::*field;
    QString value;
    QString named;
};

class MailingRefusalTest : public testing::TestWithParam<RefusalCase>
{};

TEST_P(MailingRefusalTest, lineBreakInAHeaderValueOrTheServer_isRefusedByName)
{
    SmtpMailing hostile = mailing();
    hostile.*GetParam().field = GetParam().value;
    EXPECT_THAT(mailingRefusal(hostile).toStdString(), HasSubstr(GetParam().named.toStdString()));
}

INSTANTIATE_TEST_SUITE_P(
    Injections, MailingRefusalTest,
    testing::Values(RefusalCase{"recipientCommand", &SmtpMailing::recipient,
                                u"sam@example.org>\r\nRCPT TO:<eve@example.org"_s, u"recipient"_s},
                    RefusalCase{"subjectHeader", &SmtpMailing::subject,
                                u"Hi\nBcc: eve@example.org"_s, u"subject"_s},
                    RefusalCase{"senderCarriageReturn", &SmtpMailing::mailName, u"pat\rx"_s,
                                u"mail name"_s},
                    RefusalCase{"server", &SmtpMailing::server, u"mail.example.org\r\nQUIT"_s,
                                u"mail server"_s}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(MailingRefusalTest, aTextOfManyLines_isNoReasonToRefuse)
{
    EXPECT_TRUE(mailingRefusal(mailing()).isEmpty());
}

} // namespace
} // namespace scentry
