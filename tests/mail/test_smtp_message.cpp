/*
 * Checks the bytes of a mail as smtpMessageWrites hands them over: the header block first, then
 * the body in several writes, and a lone full stop last. Plain ASCII text with lines of allowed
 * length goes out as typed, and anything else takes a MIME path with quoted-printable text and
 * encoded subject words, which the tests decode again to compare. The smaller helpers for line
 * breaks, dates, identifiers and the refusal of unsuitable header values are tested on their own.
 * Date, identifier and mailing are fixed, so the results can be compared byte for byte.
 */
#include "mail/SmtpMailing.h"
#include "mail/SmtpMessage.h"

#include <QLocale>

#include <gmock/gmock.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace scentry {
namespace {

// Saturday 12 December 2026, an hour ahead of UTC.
const QDateTime When(QDate(2026, 12, 12), QTime(9, 30, 15), Qt::OffsetFromUTC, 3600);
// Passed in rather than made by newMessageId, whose result differs for every mail and could not be
// compared byte for byte.
const QString Id = u"<0123456789abcdef0123456789abcdef@mail.example.org>"_s;
// The footer is a single write however long it is, with the web address from the mailing at its
// end and the same blank line after it as after a line of text.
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
    m.subject = u"Cafe jobs"_s;
    // Line feeds as the editor gives them, one CR LF, a line that starts with a full stop.
    m.text = u"Dear Sam,\nhave a look:\n.NET jobs\r\nhttp://jobs.example/"_s;
    m.webAddress = productWebAddress(u"www.scentry.example"_s);
    return m;
}

// The quoted-printable lines of a write undone: soft breaks joined, "=XX" turned into the byte.
QByteArray decodedQuotedPrintable(const QByteArray& encoded)
{
    QByteArray decoded;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded.at(i) != '=') {
            decoded.append(encoded.at(i));
        } else if (encoded.mid(i + 1, 2) == "\r\n") {
            // Steps over the CR LF of a soft break, and the loop's own step passes the "=".
            // Nothing is appended, so the two halves of the line join again.
            i += 2;
        } else {
            // For "=C3=A9" the first round reads "C3", appends byte 195 and moves on by two, and
            // the loop then lands on the next "=". The two bytes together are one UTF-8 character,
            // so the text may be decoded only after all bytes are collected.
            decoded.append(static_cast<char>(encoded.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        }
    }
    return decoded;
}

TEST(SmtpMessageTest, sendEmailWindow_plainText_byteForByte)
{
    EXPECT_THAT(smtpMessageWrites(SmtpWindow::SendEmail, mailing(), When, Id),
                ElementsAre("Date: Sat, 12 Dec 2026 09:30:15 +0100\r\n"
                            "Message-ID: <0123456789abcdef0123456789abcdef@mail.example.org>\r\n"
                            "To: sam@example.org\r\nFrom: pat@mail.example.org\r\n"
                            "Subject: Cafe jobs\r\nCc: \r\n",
                            "\r\n \r\n", "Dear Sam,\r\n \r\n", "have a look:\r\n \r\n",
                            "..NET jobs\r\n \r\n", "http://jobs.example/ \r\n \r\n", " \r\n \r\n",
                            "______\r\n \r\n", Footer, ".\r\n"));
}

// Differs from the Send Email window in two places only: there is no Cc line, and the text starts
// with a blank. That blank stands before the first line alone, not before each one.
TEST(SmtpMessageTest, quickSend_plainText_byteForByte_noCopyLineAndTheTextIndented)
{
    EXPECT_THAT(smtpMessageWrites(SmtpWindow::QuickSend, mailing(), When, Id),
                ElementsAre("Date: Sat, 12 Dec 2026 09:30:15 +0100\r\n"
                            "Message-ID: <0123456789abcdef0123456789abcdef@mail.example.org>\r\n"
                            "To: sam@example.org\r\nFrom: pat@mail.example.org\r\n"
                            "Subject: Cafe jobs\r\n",
                            "\r\n \r\n", " Dear Sam,\r\n \r\n", "have a look:\r\n \r\n",
                            "..NET jobs\r\n \r\n", "http://jobs.example/ \r\n \r\n", " \r\n \r\n",
                            "______\r\n \r\n", Footer, ".\r\n"));
}

TEST(SmtpMessageTest, aMailNameWithAt_isTheSenderInTheHeaderToo)
{
    SmtpMailing own = mailing();
    own.mailName = u"pat@provider.example"_s;
    const QByteArray head = smtpMessageWrites(SmtpWindow::SendEmail, own, When, Id).first();
    EXPECT_THAT(head.toStdString(), HasSubstr("\r\nFrom: pat@provider.example\r\n"));
    // The identifier takes its domain from the sender's address, so with a full address as mail
    // name it no longer names the mail server.
    EXPECT_TRUE(newMessageId(own).endsWith(u"@provider.example>"_s));
}

struct MimeCase
{
    const char* name;
    QString subject;
    QString text;
};

class MimeMailTest : public testing::TestWithParam<MimeCase>
{};

// Text outside ASCII, or a line too long for the mail standard, goes out as UTF-8 in
// quoted-printable, and decodes to exactly what was typed.
TEST_P(MimeMailTest, carriesEveryCharacter_inLinesTheStandardAllows)
{
    SmtpMailing typed = mailing();
    typed.subject = GetParam().subject;
    typed.text = GetParam().text;
    // Makes sure that the case really takes the encoded path. Without this a change to the
    // plain-text rule could leave the checks below testing the wrong thing.
    ASSERT_FALSE(isPlainTextMail(SmtpWindow::SendEmail, typed));
    const QList<QByteArray> writes = smtpMessageWrites(SmtpWindow::SendEmail, typed, When, Id);

    const QByteArray head = writes.first();
    EXPECT_THAT(head.toStdString(),
                HasSubstr("\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                          "Content-Transfer-Encoding: quoted-printable\r\n"));
    const QByteArray wire = writes.join();
    for (const QByteArray& line : wire.split('\n')) {
        // Splitting at the line feed leaves the carriage return on each line, so 77 stands for the
        // 76 characters that quoted-printable allows.
        EXPECT_LE(line.size(), 77) << line.toStdString();
        // The lower bound also catches bytes above 127, which are negative where char is signed.
        // Where it is unsigned, the upper bound catches them.
        EXPECT_TRUE(std::all_of(line.cbegin(), line.cend(), [](char c) {
            return c > 0 && c < 0x7F;
        })) << line.toStdString();
    }
    // Leaves out the header block and the terminator. The added full stops have to go before the
    // soft breaks are joined: a stop may start a line only because of a soft break, and after
    // joining nothing would tell the added stop from a typed one.
    QByteArray body;
    for (const QByteArray& write : writes.sliced(1, writes.size() - 2))
        body += write;
    // Dot-stuffed lines lose their added full stop on the way in.
    body.replace("\r\n..", "\r\n.");
    // Builds the expected body from what was typed. "a\nb" first becomes "a\r\nb" and then "a\r\n
    // \r\nb", the spacing that the plain path has too. The blank that starts the next piece is the
    // one added to the last line of text.
    EXPECT_EQ(QString::fromUtf8(decodedQuotedPrintable(body)),
              u"\r\n \r\n"_s + withCrLfBreaks(GetParam().text).replace(u"\r\n"_s, u"\r\n \r\n"_s) +
                  u" \r\n \r\n \r\n \r\n______\r\n \r\n"_s + MailFooter.toString() +
                  u"http://www.scentry.example/\r\n \r\n"_s);
}

// The last two cases are pure ASCII and take the encoded path because of a line of more than a
// thousand characters. One of them has equals signs and blanks or tabs at line ends, which would
// not survive quoted-printable unescaped, and a run of full stops that soft breaks can leave at
// the start of a line.
INSTANTIATE_TEST_SUITE_P(
    Mails, MimeMailTest,
    testing::Values(
        MimeCase{"latin1", u"Caf\u00e9 jobs"_s,
                 u"Gr\u00fc\u00dfe aus K\u00f6ln\n\u00bfQu\u00e9?"_s},
        MimeCase{
            "nonLatin", u"\u0420\u0430\u0431\u043e\u0442\u0430 \u6c42\u4eba \U0001F600"_s,
            u"\u041f\u0440\u0438\u0432\u0435\u0442\n\u3053\u3093\u306b\u3061\u306f \U0001F600"_s},
        MimeCase{"longAsciiLine", u"Jobs"_s, QString(1200, u'x') + u" =end"_s},
        MimeCase{"equalsAndTrailingBlanks", u"a = b"_s,
                 u"x = y  \n\ttab\t\n.dot"_s + QString(1000, u'.')}),
    [](const testing::TestParamInfo<MimeCase>& info) { return info.param.name; });

TEST(SmtpMessageTest, aSubjectOutsideAscii_goesInEncodedWordsOfWholeCharacters)
{
    SmtpMailing typed = mailing();
    typed.subject = u"Caf\u00e9 jobs"_s;
    // The ten UTF-8 bytes of the subject, two of them for the accented letter, give the sixteen
    // Base64 characters between the markers.
    EXPECT_THAT(smtpMessageWrites(SmtpWindow::QuickSend, typed, When, Id).first().toStdString(),
                HasSubstr("\r\nSubject: =?UTF-8?B?Q2Fmw6kgam9icw==?=\r\n"));

    // Long subjects fold onto lines of their own, no word over 75 characters.
    typed.subject = QString(40, u'\u00e9');
    // Forty letters of two bytes each are 80 bytes, or 108 characters in Base64, so one word of at
    // most 75 cannot hold them.
    const QByteArray head = smtpMessageWrites(SmtpWindow::QuickSend, typed, When, Id).first();
    // The 9 is the length of "Subject: ". In the Quick Send header the MIME lines follow the
    // subject directly, so their start marks where the folded value ends.
    const QByteArray subject = head.sliced(head.indexOf("Subject: ") + 9);
    const QList<QByteArray> words = subject.left(subject.indexOf("\r\nMIME")).split('\n');
    ASSERT_EQ(words.size(), 3);
    QByteArray decoded;
    for (const QByteArray& word : words) {
        const QByteArray trimmed = word.trimmed();
        EXPECT_LE(trimmed.size(), 75);
        ASSERT_TRUE(trimmed.startsWith("=?UTF-8?B?") && trimmed.endsWith("?="));
        // Drops the ten characters of "=?UTF-8?B?" and the closing "?=". Each word is decoded
        // alone, since a character split between two words would turn into replacement characters
        // and fail the comparison below.
        const QByteArray bytes = QByteArray::fromBase64(trimmed.sliced(10).chopped(2));
        // Each word holds whole characters.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
        decoded += bytes;
    }
    EXPECT_EQ(QString::fromUtf8(decoded), typed.subject);
}

TEST(SmtpMessageTest, emptySubjectAndText_stillSendEveryLine)
{
    SmtpMailing empty = mailing();
    empty.subject.clear();
    empty.text.clear();
    const QList<QByteArray> writes = smtpMessageWrites(SmtpWindow::SendEmail, empty, When, Id);
    EXPECT_THAT(writes.first().toStdString(), HasSubstr("\r\nSubject: \r\nCc: \r\n"));
    // An empty text still counts as one line: the second write here is its added blank with the
    // usual line break and spacing. The third is the separator that follows any text.
    EXPECT_THAT(writes.sliced(1, 3), ElementsAre("\r\n \r\n", " \r\n \r\n", " \r\n \r\n"));
}

TEST(SmtpMessageTest, noBodyWriteHoldsABareLineFeedOrALoneFullStop)
{
    SmtpMailing tricky = mailing();
    // Puts together the awkward inputs: a lone carriage return, lines of one and two full stops,
    // an empty line and a line feed at the very end.
    tricky.text = u"one\rtwo\n.\n..\n\nlast\n"_s;
    for (const SmtpWindow window : {SmtpWindow::SendEmail, SmtpWindow::QuickSend}) {
        const QList<QByteArray> writes = smtpMessageWrites(window, tricky, When, Id);
        const QByteArray wire = writes.join();
        // Equal counts mean that each line feed has its carriage return before it.
        EXPECT_EQ(wire.count('\n'), wire.count("\r\n"));
        // Only the terminator is a line holding just a full stop.
        EXPECT_EQ(wire.count("\r\n.\r\n"), 1);
        EXPECT_TRUE(wire.endsWith("\r\n.\r\n"));
        // A line with one full stop must leave as two, and one with two as three. Sent unchanged,
        // the single stop would end the message early and the server would read the rest as
        // commands.
        EXPECT_TRUE(writes.contains("..\r\n \r\n"));
        EXPECT_TRUE(writes.contains("...\r\n \r\n"));
    }
}

TEST(SmtpMessageTest, lineBreaksOfEveryKind_becomeCrLf)
{
    // A CR LF pair is one break, but a line feed followed by a carriage return is two, so an empty
    // line appears between "d" and "e".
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
{
protected:
    // The default locale belongs to the whole process, so it is set before the date is written and
    // put back in TearDown. Otherwise the tests that run later would inherit the language of the
    // last case.
    void SetUp() override { QLocale::setDefault(GetParam().locale); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// The same standard text whatever the desktop's language.
TEST_P(SmtpDateTest, dayNameDateTwentyFourHourTimeAndZone)
{
    EXPECT_EQ(smtpDateText(GetParam().when), GetParam().text);
}

// The afternoon cases show that 15 stays 15 even under a locale with a twelve-hour clock. The last
// case has an offset of minus 19800 seconds, which must read "-0530", and a one-digit day that is
// padded to "04".
INSTANTIATE_TEST_SUITE_P(
    Dates, SmtpDateTest,
    testing::Values(
        DateCase{"cLocale", When, QLocale::c(), u"Sat, 12 Dec 2026 09:30:15 +0100"_s},
        DateCase{"englishAfternoon", QDateTime(QDate(2026, 12, 13), QTime(15, 48, 25), Qt::UTC),
                 QLocale(QLocale::English, QLocale::UnitedStates),
                 u"Sun, 13 Dec 2026 15:48:25 +0000"_s},
        DateCase{"german", QDateTime(QDate(2026, 12, 13), QTime(15, 48, 39), Qt::UTC),
                 QLocale(QLocale::German, QLocale::Germany), u"Sun, 13 Dec 2026 15:48:39 +0000"_s},
        DateCase{
            "frenchBehindUtc",
            QDateTime(QDate(2005, 3, 4), QTime(7, 5, 9), Qt::OffsetFromUTC, -(5 * 3600 + 30 * 60)),
            QLocale(QLocale::French, QLocale::France), u"Fri, 04 Mar 2005 07:05:09 -0530"_s}),
    [](const testing::TestParamInfo<DateCase>& info) { return info.param.name; });

struct RefusalCase
{
    const char* name;
    // A pointer to the member lets one test body spoil a different field for each case while the
    // rest of the mailing stays valid.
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
    // The refusal has to name the field in plain words, so only that part of the text is compared.
    EXPECT_THAT(mailingRefusal(hostile).toStdString(), HasSubstr(GetParam().named.toStdString()));
}

// The values use CR LF, a line feed alone and a carriage return alone, as each of them could end a
// header line or a command and start another.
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
    // The ordinary mailing has line feeds and a CR LF in its text. They are allowed there because
    // the text goes into the body, where its breaks are rewritten and its leading full stops
    // doubled.
    EXPECT_TRUE(mailingRefusal(mailing()).isEmpty());
}

} // namespace
} // namespace scentry
