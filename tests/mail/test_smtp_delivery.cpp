/*
 * Sends mails through a real SmtpSession to a test server and checks both ends: what the server
 * received and what the session's signals told the window. A test starts the server, builds a
 * session for one of the two windows, attaches a recorder, calls send and then runs the event loop
 * until the session is closed. The plain tests compare the mail byte for byte, the secure ones
 * cover sign-in and refusals, and the last group has a mail reader parse the result under several
 * locales. The fixture changes the process-wide default locale, and its destructor sets it to the
 * system's.
 */
#include "mail/SmtpSession.h"
#include "support/FixedClock.h"
#include "support/MailReader.h"
#include "support/SmtpTestServer.h"
#include "support/TestCertificate.h"

#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace scentry {
namespace {

// A ceiling for the waits, not a delay: each wait ends as soon as its condition holds.
constexpr int DeliveryTimeoutMs = 20'000;

const QByteArray Footer =
    "This message was sent by someone you know who is using Scentry v2. Scentry will save you "
    "countless hours searching for job openings because it contains over 35,000 bookmarks to job "
    "search engines and career web sites including links to employer and recruiter job pages. "
    "For more information please go to http://www.scentry.example/\r\n \r\n";

class SmtpDeliveryTest : public testing::Test
{
protected:
    // The default locale belongs to the whole process. C keeps day and month names in English
    // here, and the destructor stops a test's choice from reaching the next one.
    SmtpDeliveryTest() { QLocale::setDefault(QLocale::c()); }
    ~SmtpDeliveryTest() override { QLocale::setDefault(QLocale::system()); }

    static SmtpMailing mailing(const QString& server)
    {
        // The name pat has no domain, so the sender becomes pat@ plus the server. The line that
        // starts with a dot is there because SMTP ends a mail with a lone dot and doubles a
        // leading one on the wire; it must arrive as a single dot.
        SmtpMailing m;
        m.server = server;
        m.mailName = u"pat"_s;
        m.recipient = u"sam@example.org"_s;
        m.subject = u"A site for you"_s;
        m.text = u"Dear Sam,\n.NET jobs here:\nhttp://jobs.example/"_s;
        m.webAddress = u"http://www.scentry.example/"_s;
        return m;
    }
    // Runs the send until the window is told to close or the socket has closed.
    static void runToEnd(SmtpSession& session)
    {
        // Waiting this way keeps the event loop turning, without which the socket would make no
        // progress. A timeout ends just this helper, and the calling test goes on to its own
        // checks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return session.isClosed(); }, DeliveryTimeoutMs));
    }
    static bool deliveredSoon(const test::SmtpTestServer& server)
    {
        // Looks at the server's side, since a closed session does not by itself show that the
        // server has stored the mail.
        return QTest::qWaitFor([&] { return !server.deliveries().isEmpty(); }, DeliveryTimeoutMs);
    }

    test::FixedClock clock;
};

// The Date and Message-ID lines of a mail sent at the fixed clock's time from 127.0.0.1.
testing::Matcher<std::string> MatchesHeadOfThisMail()
{
    // The pattern has to match the whole mail, hence the .* at the end. The zone offset stays open
    // because it depends on the machine, and the id because its digits are not known beforehand.
    return testing::MatchesRegex("Date: Sat, 12 Dec 2026 09:30:15 [-+][0-9]{4}\r\n"
                                 "Message-ID: <[0-9a-f]{32}@127\\.0\\.0\\.1>\r\n.*");
}

// Finds the end of the first line, then the end of the second, and returns what follows, so the
// result starts at the To line. The content must begin with the Date and Message-ID lines, each
// unfolded and ended by CRLF.
QByteArray withoutDateAndId(const QByteArray& content)
{
    const qsizetype second = content.indexOf("\r\n", content.indexOf("\r\n") + 2);
    return content.sliced(second + 2);
}

// Records what a session tells its window. It must be attached before send, or early texts would
// be missed. The lambdas hold this object's address while the connections belong to the session,
// so it must not be copied or moved, and the session must not emit once it is gone.
class Shown
{
public:
    explicit Shown(SmtpSession& session)
    {
        QObject::connect(&session, &SmtpSession::textShown, &session,
                         [this](const QString& text) { texts.append(text); });
        QObject::connect(&session, &SmtpSession::windowCloseDue, &session,
                         [this] { windowClosed = true; });
    }
    QStringList texts;
    bool windowClosed = false;
};

TEST_F(SmtpDeliveryTest, sendEmailWindow_deliversTheMessageByteForByte)
{
    const test::SmtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    SmtpSession session(SmtpWindow::SendEmail, clock);
    const Shown shown(session);

    // The port comes from the running server; the other account fields keep their defaults, so
    // there is no sign-in.
    ASSERT_TRUE(session.send(mailing(u"127.0.0.1"_s), SmtpAccount{server.port()}));
    runToEnd(session);

    ASSERT_EQ(server.deliveries().size(), 1);
    const test::SmtpTestServer::Delivery delivery = server.deliveries().constFirst();
    EXPECT_EQ(delivery.envelopeSender, u"pat@127.0.0.1"_s);
    EXPECT_THAT(delivery.recipients, ElementsAre(u"sam@example.org"_s));
    EXPECT_THAT(delivery.content.toStdString(), MatchesHeadOfThisMail());
    // The empty line after Cc ends the headers, and the body opens with a line of one blank. Each
    // typed line is followed by such a line too: "Dear Sam," becomes "Dear Sam,\r\n \r\n". The
    // last typed line also gets a blank at its end.
    EXPECT_EQ(withoutDateAndId(delivery.content), "To: sam@example.org\r\nFrom: pat@127.0.0.1\r\n"
                                                  "Subject: A site for you\r\nCc: \r\n"
                                                  "\r\n \r\n"
                                                  "Dear Sam,\r\n \r\n"
                                                  ".NET jobs here:\r\n \r\n"
                                                  "http://jobs.example/ \r\n \r\n"
                                                  " \r\n \r\n"
                                                  "______\r\n \r\n" +
                                                      Footer);
    // The whole list is compared, so order and repeats count: the group of sending texts comes
    // three times between the connected text and the quit text.
    QStringList expected{u"Connecting to mail server..."_s, u"Connected to mail server..."_s};
    for (int command = 0; command < 3; ++command)
        expected += SmtpDialogue::sendingMessageTexts();
    expected << u"Sending Quit command to disconnecting from mail server..."_s
             << u"Message Sent to sam@example.org"_s;
    EXPECT_EQ(shown.texts, expected);
    // The step must be back at 0 once the mail is through, while the window stays open.
    EXPECT_EQ(session.smtpStep(), 0);
    EXPECT_FALSE(shown.windowClosed);
}

TEST_F(SmtpDeliveryTest, quickSend_deliversTheMessageByteForByte)
{
    const test::SmtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    SmtpSession session(SmtpWindow::QuickSend, clock);
    const Shown shown(session);

    ASSERT_TRUE(session.send(mailing(u"127.0.0.1"_s), SmtpAccount{server.port()}));
    runToEnd(session);

    ASSERT_TRUE(deliveredSoon(server));
    EXPECT_THAT(server.deliveries().constFirst().content.toStdString(), MatchesHeadOfThisMail());
    // Differs from the other window's mail in two places: there is no Cc line, and a blank stands
    // before the first typed line.
    EXPECT_EQ(withoutDateAndId(server.deliveries().constFirst().content),
              "To: sam@example.org\r\nFrom: pat@127.0.0.1\r\n"
              "Subject: A site for you\r\n"
              "\r\n \r\n"
              " Dear Sam,\r\n \r\n"
              ".NET jobs here:\r\n \r\n"
              "http://jobs.example/ \r\n \r\n"
              " \r\n \r\n"
              "______\r\n \r\n" +
                  Footer);
    // The quick send shows one text, without the progress texts, and then asks for its window to
    // close.
    EXPECT_THAT(shown.texts, ElementsAre(u"Message sent to sam@example.org"_s));
    EXPECT_TRUE(shown.windowClosed);
}

// The security of the client and the mode of the server are separate values and have to be changed
// together. The first two rows differ in loginOnly alone, so both ways of signing in are used.
struct SecureCase
{
    const char* name;
    SmtpSecurity security;
    QString serverSecurity;
    bool loginOnly;
};

// The parameter comes in through an interface because SmtpDeliveryTest is already a test class;
// deriving from TestWithParam as well would bring in testing::Test twice.
class SmtpSecureDeliveryTest : public SmtpDeliveryTest,
                               public testing::WithParamInterface<SecureCase>
{};

TEST_P(SmtpSecureDeliveryTest, signsInOverTlsAndDeliversFromTheAccountsAddress)
{
    // Declared before the server so that it outlives it, as the server is given the paths of its
    // files.
    const test::TestCertificate certificate;
    ASSERT_FALSE(certificate.certificates().isEmpty());
    const test::SmtpTestServer server({GetParam().serverSecurity, certificate.certificateFile(),
                                       certificate.keyFile(), u"pat@provider.example"_s,
                                       u"s3cret"_s, GetParam().loginOnly});
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    SmtpSession session(SmtpWindow::SendEmail, clock);
    // Has to come before send, since the certificate is judged during the handshake. Without it
    // the session stops, as the untrusted certificate test shows.
    session.setExtraTrustedCertificates(certificate.certificates());
    const Shown shown(session);
    // Qt checks a certificate against the host name connected to, so the name used here matters as
    // well as the trust.
    SmtpMailing account = mailing(u"localhost"_s);
    // A mail name that is already a full address is used as it is, without the server's name
    // added.
    account.mailName = u"pat@provider.example"_s;

    ASSERT_TRUE(session.send(account, SmtpAccount{server.port(), GetParam().security,
                                                  u"pat@provider.example"_s, u"s3cret"_s}));
    runToEnd(session);

    ASSERT_EQ(server.deliveries().size(), 1) << shown.texts.join(u'\n').toStdString();
    const test::SmtpTestServer::Delivery delivery = server.deliveries().constFirst();
    EXPECT_EQ(delivery.envelopeSender, u"pat@provider.example"_s);
    // The line break in front ties the match to the start of a header line.
    EXPECT_THAT(delivery.content.toStdString(), HasSubstr("\r\nFrom: pat@provider.example\r\n"));
    EXPECT_EQ(shown.texts.constLast(), u"Message Sent to sam@example.org"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Security, SmtpSecureDeliveryTest,
    testing::Values(SecureCase{"startTlsPlain", SmtpSecurity::StartTls, u"starttls"_s, false},
                    SecureCase{"startTlsLogin", SmtpSecurity::StartTls, u"starttls"_s, true},
                    SecureCase{"tlsFromTheFirstByte", SmtpSecurity::Tls, u"tls"_s, false}),
    [](const testing::TestParamInfo<SecureCase>& info) { return info.param.name; });

TEST_F(SmtpDeliveryTest, wrongPassword_showsTheServersRefusal)
{
    const test::TestCertificate certificate;
    const test::SmtpTestServer server({u"starttls"_s, certificate.certificateFile(),
                                       certificate.keyFile(), u"pat"_s, u"s3cret"_s, false});
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    // Both windows use the same server, so the check after the loop covers the two attempts
    // together.
    for (const SmtpWindow window : {SmtpWindow::SendEmail, SmtpWindow::QuickSend}) {
        SmtpSession session(window, clock);
        session.setExtraTrustedCertificates(certificate.certificates());
        const Shown shown(session);
        ASSERT_TRUE(
            session.send(mailing(u"localhost"_s),
                         SmtpAccount{server.port(), SmtpSecurity::StartTls, u"pat"_s, u"wrong"_s}));
        runToEnd(session);
        ASSERT_FALSE(shown.texts.isEmpty());
        // 535 is the SMTP reply for failed authentication. It has to reach the user, but the
        // password must not, so the word used as password may not appear anywhere in the text.
        EXPECT_THAT(shown.texts.constLast().toStdString(), HasSubstr("Error sending mail... 535 "));
        EXPECT_THAT(shown.texts.constLast().toStdString(), testing::Not(HasSubstr("wrong")));
        // The quick send's window closes after a failure too; the other one stays open with the
        // error.
        EXPECT_EQ(shown.windowClosed, window == SmtpWindow::QuickSend);
    }
    EXPECT_THAT(server.deliveries(), IsEmpty());
}

TEST_F(SmtpDeliveryTest, untrustedCertificate_stopsWithoutFallingBackToPlain)
{
    const test::TestCertificate certificate;
    const test::SmtpTestServer server(
        {u"starttls"_s, certificate.certificateFile(), certificate.keyFile(), {}, {}, false});
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    // The certificate is deliberately not handed to this session, so the handshake has to fail.
    SmtpSession session(SmtpWindow::SendEmail, clock);
    const Shown shown(session);
    // The socket is found as a child of the session and must exist before send. The spy also has
    // to be in place by then, or it would miss the first connecting state.
    QSignalSpy socketStates(session.findChild<QSslSocket*>(), &QAbstractSocket::stateChanged);

    ASSERT_TRUE(
        session.send(mailing(u"localhost"_s),
                     SmtpAccount{server.port(), SmtpSecurity::StartTls, u"pat"_s, u"s3cret"_s}));
    runToEnd(session);

    ASSERT_FALSE(shown.texts.isEmpty());
    EXPECT_THAT(shown.texts.constLast().toStdString(),
                HasSubstr("Error sending mail... the mail server's certificate was not trusted"));
    // One connection, ended: no second one went out in plain text.
    const auto connections =
        std::count_if(socketStates.cbegin(), socketStates.cend(), [](const QList<QVariant>& s) {
            // The first argument of stateChanged is the new state. A retry on this socket would
            // enter ConnectingState again and make the count 2.
            return s.at(0).value<QAbstractSocket::SocketState>() ==
                   QAbstractSocket::ConnectingState;
        });
    EXPECT_EQ(connections, 1);
    EXPECT_TRUE(session.isClosed());
    EXPECT_THAT(server.deliveries(), IsEmpty());
}

struct ReadCase
{
    // An owned string, because these names are put together at run time; the other case types
    // point to literals.
    std::string name;
    QLocale locale;
    QString subject;
    QString text;
};

class MailReaderTest : public SmtpDeliveryTest, public testing::WithParamInterface<ReadCase>
{
protected:
    // Runs after the fixture's constructor, so this locale replaces the C locale set there.
    void SetUp() override { QLocale::setDefault(GetParam().locale); }
};

// What arrives, read by a real mail reader under its strict rules: no defect in the message or
// any header, the date and its zone right whatever the desktop's language, the subject and every
// typed line as typed.
TEST_P(MailReaderTest, aReaderGetsEveryHeaderRight_andTheTextAsTyped)
{
    const test::SmtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    // The real time is needed here because the date read back is compared with the present; both
    // sessions share this one reading.
    const test::FixedClock now(QDateTime::currentDateTime());
    for (const SmtpWindow window : {SmtpWindow::SendEmail, SmtpWindow::QuickSend}) {
        SmtpSession session(window, now);
        SmtpMailing typed = mailing(u"localhost"_s);
        typed.subject = GetParam().subject;
        typed.text = GetParam().text;
        ASSERT_TRUE(session.send(typed, SmtpAccount{server.port()}));
        runToEnd(session);
    }
    ASSERT_EQ(server.deliveries().size(), 2);

    for (const test::SmtpTestServer::Delivery& delivery : server.deliveries()) {
        const test::ReadMail mail = test::readMail(delivery.content);
        ASSERT_TRUE(mail.error.isEmpty()) << mail.error.toStdString();
        EXPECT_THAT(mail.defects, IsEmpty());
        EXPECT_TRUE(mail.dateHasZone);
        // The 60 seconds leave room for two sends and the reading. A zone wrong by one hour would
        // be 3600 seconds off and fail.
        EXPECT_LE(std::abs(mail.date.secsTo(QDateTime::currentDateTime())), 60)
            << mail.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(mail.subject, GetParam().subject);
        QStringList received = mail.body.split(u'\n');
        // Splitting at the line feed leaves the carriage return of a CRLF on the line, which would
        // spoil the comparison with the typed text.
        for (QString& line : received) {
            if (line.endsWith(u'\r'))
                line.chop(1);
        }
        // A line stands as typed; the quick send writes a blank before the first, and both
        // windows one after the last.
        for (const QString& line : GetParam().text.split(u'\n'))
            EXPECT_THAT(received, testing::Contains(testing::AnyOf(line, line + u' ', u' ' + line)))
                << line.left(60).toStdString();
    }
}

// 100 letters, a blank and 1099 letters. Internet mail allows 998 characters in a line, and
// breaking at the blank would still leave 1099, so the text has to be encoded to arrive whole.
const QString LongLine = QString(1200, u'x').replace(100, 1, u' ');
const QString Ascii = u"Dear Sam,\n.NET jobs here:\nhttp://jobs.example/"_s;
const QString Latin1 =
    u"Gr\u00fc\u00dfe aus K\u00f6ln,\nvoil\u00e0 les offres : \u00e9t\u00e9 2027"_s;
// The last character lies outside the 16-bit range and takes two QChars, so an encoder that cuts
// between them would damage it.
const QString NonLatin = u"\u041f\u0440\u0438\u0432\u0435\u0442, \u0432\u043e\u0442 "
                         u"\u0440\u0430\u0431\u043e\u0442\u0430\n"
                         u"\u6c42\u4eba\u60c5\u5831\u3067\u3059 \U0001F600"_s;

// Pairs each of the three locales with each of the four texts, which makes 12 cases with names
// such as deDE_latin1.
std::vector<ReadCase> readCases()
{
    // German and French have their own day and month names, while a mail's Date header must keep
    // the English ones.
    const std::pair<const char*, QLocale> locales[] = {
        {"enUS", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"deDE", QLocale(QLocale::German, QLocale::Germany)},
        {"frFR", QLocale(QLocale::French, QLocale::France)}};
    const struct
    {
        const char* name;
        QString subject;
        QString text;
    } texts[] = {{"ascii", u"A site for you"_s, Ascii},
                 {"asciiLongLine", u"A site for you"_s, Ascii + u'\n' + LongLine},
                 {"latin1", u"Une offre pour toi, \u00e7a marche"_s, Latin1 + u'\n' + LongLine},
                 {"nonLatin", u"\u0420\u0430\u0431\u043e\u0442\u0430 \u6c42\u4eba \U0001F600"_s,
                  NonLatin + u'\n' + LongLine}};
    std::vector<ReadCase> cases;
    for (const auto& [localeName, locale] : locales) {
        for (const auto& text : texts)
            cases.push_back(
                {std::string(localeName) + '_' + text.name, locale, text.subject, text.text});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Mails, MailReaderTest, testing::ValuesIn(readCases()),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, so a new locale or text needs a label that keeps to
                             // this.
                             return info.param.name;
                         });

} // namespace
} // namespace scentry
