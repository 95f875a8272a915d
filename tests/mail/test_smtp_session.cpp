/*
 * Runs SmtpSession over real sockets against a small server on the local machine that speaks only
 * when a test tells it to. The server collects what the session sends, and a recorder collects
 * what the session asks of its window, so both sides of an exchange can be compared. Everything
 * runs in one thread: sockets and timers make progress only while a test waits, so results are
 * awaited and not read straight after an action. The tests cover deliveries, error replies,
 * dropped, refused and silent connections, cancelling, and mailings that are refused before any
 * connection is made.
 */
#include "mail/SmtpSession.h"
#include "support/Eventually.h"
#include "support/FixedClock.h"

#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

namespace scentry {
namespace {

// A mail server that says only what the test scripts, one chunk at a time, and keeps every byte
// it was sent.
class ScriptedSmtpServer
{
public:
    ScriptedSmtpServer()
    {
        // No port is given, so the system picks a free one and port() has to be asked for it. Test
        // runs side by side therefore do not collide.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* client = m_server.nextPendingConnection()) {
                ++connections;
                // Starts afresh for each connection, so a test that sends twice sees only the
                // bytes of the current dialogue.
                received.clear();
                m_client = client;
                QObject::connect(client, &QTcpSocket::readyRead, client,
                                 [this, client] { received += client->readAll(); });
                QObject::connect(client, &QTcpSocket::disconnected, client, [this, client] {
                    ++disconnections;
                    // The client is still emitting its signal at this point, so it is deleted
                    // later from the event loop and not at once.
                    client->deleteLater();
                });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    bool waitForClient() const
    {
        // Fails with a false result after the default wait of five seconds. It has to succeed
        // before say() or drop() is called, because both use the client pointer without testing
        // it.
        return QTest::qWaitFor([this] { return m_client && connections > 0; });
    }
    void say(const QByteArray& chunk) const
    {
        m_client->write(chunk);
        // Hands the chunk to the system at once, so chunks said one after another are not held
        // back until the event loop runs.
        m_client->flush();
    }
    // Says the chunk and waits until the client has written its answer.
    bool sayAndAwait(const QByteArray& chunk, const QByteArray& answer)
    {
        say(chunk);
        // Looks only at the end of what has been received, since earlier commands are still in the
        // buffer. An extra command before the answer passes here, which is why some tests also
        // compare the whole buffer.
        return QTest::qWaitFor([&] { return received.endsWith(answer); });
    }
    // Ends the connection at once, without a 221.
    void drop() const { m_client->abort(); }

    QByteArray received;
    int connections = 0;
    int disconnections = 0;

private:
    QTcpServer m_server;
    // Becomes null by itself when the client is deleted after disconnecting, so waitForClient does
    // not take a client that is gone for a live one.
    QPointer<QTcpSocket> m_client;
};

// Everything the session asked of its window, in order.
class WindowRecorder
{
public:
    // All signals go into one list, each with a word for its kind in front. This keeps the order
    // between different signals, which separate spies would lose.
    explicit WindowRecorder(SmtpSession& session)
    {
        QObject::connect(&session, &SmtpSession::textShown, &session,
                         [this](const QString& text) { events.append(u"text "_s + text); });
        QObject::connect(&session, &SmtpSession::normalCursorDue, &session,
                         [this] { events.append(u"cursor"_s); });
        QObject::connect(&session, &SmtpSession::messageBoxDue, &session,
                         [this](const QString& text) { events.append(u"box "_s + text); });
        QObject::connect(&session, &SmtpSession::windowCloseDue, &session,
                         [this] { events.append(u"close window"_s); });
        QObject::connect(&session, &SmtpSession::failed, &session,
                         [this](const QString& text) { events.append(u"failed "_s + text); });
    }
    QString lastText() const
    {
        // Searches from the end, because other events such as the cursor or a failure may follow
        // the last text. The 5 below is the length of the prefix "text ".
        for (auto it = events.crbegin(); it != events.crend(); ++it) {
            if (it->startsWith(u"text "_s))
                return it->sliced(5);
        }
        return {};
    }

    QStringList events;
};

class SmtpSessionTest : public testing::Test
{
protected:
    SmtpMailing mailing() const
    {
        SmtpMailing m;
        m.server = u"127.0.0.1"_s;
        m.mailName = u"pat"_s;
        m.recipient = u"sam@example.org"_s;
        m.subject = u"Jobs"_s;
        m.text = u"Hello"_s;
        m.webAddress = u"http://www.scentry.example/"_s;
        return m;
    }
    bool send(SmtpSession& session) const
    {
        return session.send(mailing(), SmtpAccount{server.port(), SmtpSecurity::None, {}, {}});
    }
    // Carries the dialogue up to the acceptance of the recipient.
    void upToData()
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on and fails at its own next check.
        ASSERT_TRUE(server.waitForClient());
        ASSERT_TRUE(server.sayAndAwait("220 ready\r\n", "HELO [127.0.0.1]\r\n"));
        ASSERT_TRUE(server.sayAndAwait("250 hi\r\n", "RSET\r\n"));
        ASSERT_TRUE(server.sayAndAwait("250 ok\r\n", "MAIL FROM:<pat@127.0.0.1>\r\n"));
        ASSERT_TRUE(server.sayAndAwait("250 ok\r\n", "RCPT TO:<sam@example.org>\r\n"));
    }
    // Says the chunk and waits until the session has read it, so that the next one arrives
    // apart.
    testing::AssertionResult sayAndAwaitReading(const QByteArray& chunk, const SmtpSession& session)
    {
        // The spy has to exist before the chunk is sent, or an early arrival would go unseen. It
        // listens to the session's own socket, found among its children, because the session shows
        // no sign of a reply that it ignores.
        QSignalSpy arrivals(session.findChild<QSslSocket*>(), &QIODevice::readyRead);
        server.say(chunk);
        return test::eventually([&] { return !arrivals.isEmpty(); });
    }
    static bool closedSoon(const SmtpSession& session)
    {
        return QTest::qWaitFor([&] { return session.isClosed(); });
    }

    // Members are built in this order, so the clock exists before the sessions that take it, and
    // each session before the recorder that connects to it.
    test::FixedClock clock;
    ScriptedSmtpServer server;
    SmtpSession sendEmail{SmtpWindow::SendEmail, clock};
    SmtpSession quickSend{SmtpWindow::QuickSend, clock};
    WindowRecorder sendEmailWindow{sendEmail};
    WindowRecorder quickWindow{quickSend};
    // What the Send Email window would write to the error log: number, then description.
    QStringList problems;

    SmtpSessionTest()
    {
        QObject::connect(&sendEmail, &SmtpSession::problemOccurred,
                         [this](const QString& description, int number) {
                             problems.append(u"%1 %2"_s.arg(number).arg(description));
                         });
    }
};

TEST_F(SmtpSessionTest, greetingInTwoChunks_sendsHeloOnceAndGoesOn)
{
    ASSERT_TRUE(send(sendEmail));
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(sayAndAwaitReading("220-mail.example.org first line\r\n", sendEmail));
    // The hyphen says that more lines follow, so nothing may be sent yet. Answering here would
    // bring a second HELO when the last line arrives.
    EXPECT_EQ(server.received, "");
    ASSERT_TRUE(server.sayAndAwait("220 second line\r\n", "HELO [127.0.0.1]\r\n"));
    ASSERT_TRUE(server.sayAndAwait("250 hi\r\n", "RSET\r\n"));
    ASSERT_TRUE(server.sayAndAwait("250 ok\r\n", "MAIL FROM:<pat@127.0.0.1>\r\n"));
    // Compares everything received, so a repeated HELO would show even though each step above was
    // satisfied.
    EXPECT_EQ(server.received, "HELO [127.0.0.1]\r\nRSET\r\nMAIL FROM:<pat@127.0.0.1>\r\n");
    EXPECT_EQ(sendEmail.smtpStep(), 2);
    EXPECT_EQ(sendEmailWindow.lastText(), u"Sending message..........."_s);
}

TEST_F(SmtpSessionTest, repliesArrivingByteByByte_driveTheDialogueAsWholeOnes)
{
    ASSERT_TRUE(send(sendEmail));
    ASSERT_TRUE(server.waitForClient());
    // Waiting after each byte makes each one a separate read in the session. Without the wait the
    // bytes could arrive together and the test would prove nothing.
    for (const char c : QByteArray("220 mail.example.org ready\r\n"))
        ASSERT_TRUE(sayAndAwaitReading(QByteArray(1, c), sendEmail));
    // The last wait proved only that the session had read the byte. Its answer still has to cross
    // the socket, so the server's side is awaited separately.
    ASSERT_EVENTUALLY(server.received == "HELO [127.0.0.1]\r\n");
    for (const char c : QByteArray("250-hello\r\n250 there\r\n"))
        ASSERT_TRUE(sayAndAwaitReading(QByteArray(1, c), sendEmail));
    ASSERT_EVENTUALLY(server.received.endsWith("RSET\r\n"));
    EXPECT_EQ(server.received, "HELO [127.0.0.1]\r\nRSET\r\n");
    EXPECT_EQ(sendEmail.smtpStep(), 1);
}

TEST_F(SmtpSessionTest, replyWithoutBlankAndTransientErrors_changeNothing)
{
    ASSERT_TRUE(send(sendEmail));
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(server.sayAndAwait("220 ready\r\n", "HELO [127.0.0.1]\r\n"));
    // This reply is complete but has no blank, so it yields no code. The 421 after it has a code,
    // yet lies outside the 500s that count as errors.
    ASSERT_TRUE(sayAndAwaitReading("250\r\n", sendEmail));
    ASSERT_TRUE(sayAndAwaitReading("421 4.7.0 Try again later\r\n", sendEmail));
    EXPECT_EQ(server.received, "HELO [127.0.0.1]\r\n");
    EXPECT_EQ(sendEmail.smtpStep(), 6);
    // A proper reply still moves the dialogue on from step 6, so the two ignored ones neither
    // closed the connection nor lost the place.
    ASSERT_TRUE(server.sayAndAwait("250 hi\r\n", "RSET\r\n"));
}

TEST_F(SmtpSessionTest, errorReply_quitsAndTheFarewellCloses)
{
    ASSERT_TRUE(send(sendEmail));
    upToData();
    ASSERT_TRUE(server.sayAndAwait("550 5.1.1 No such user\r\n", "QUIT\r\n"));
    EXPECT_EQ(sendEmail.smtpStep(), 999);
    EXPECT_EQ(sendEmailWindow.lastText(), u"Error sending mail... 550 5.1.1 No such user"_s);
    // After QUIT the session stays open until the farewell. Only the 221 below closes it and sets
    // the step back to 0.
    EXPECT_FALSE(sendEmail.isClosed());
    server.say("221 Bye\r\n");
    ASSERT_TRUE(closedSoon(sendEmail));
    EXPECT_EQ(sendEmailWindow.lastText(),
              u"Disconnected from mail server after error... 550 5.1.1 No such user"_s);
    EXPECT_EQ(sendEmail.smtpStep(), 0);
    EXPECT_THAT(sendEmailWindow.events, testing::Not(Contains(u"close window"_s)));
    // The number appears twice because the problem is reported with the reply code as its number
    // and the server's words, which start with the same code, as its description.
    EXPECT_THAT(problems, ElementsAre(u"550 550 5.1.1 No such user"_s));
}

TEST_F(SmtpSessionTest, theServerClosingAfterQuit_isItsFarewell_notAFailure)
{
    // An empty refusal stands for the round in which the mail is delivered. The second round uses
    // the same session again, so it also shows that a closed session can send once more.
    for (const QByteArray& refusal : {QByteArray(), QByteArray("550 5.1.1 No such user\r\n")}) {
        ASSERT_TRUE(send(sendEmail));
        upToData();
        if (refusal.isEmpty()) {
            ASSERT_TRUE(server.sayAndAwait("250 ok\r\n", "DATA\r\n"));
            ASSERT_TRUE(server.sayAndAwait("354 go\r\n", "\r\n.\r\n"));
            ASSERT_TRUE(server.sayAndAwait("250 queued\r\n", "QUIT\r\n"));
        } else {
            ASSERT_TRUE(server.sayAndAwait(refusal, "QUIT\r\n"));
        }
        // Gone without a 221.
        server.drop();
        ASSERT_TRUE(closedSoon(sendEmail));
        EXPECT_EQ(sendEmailWindow.lastText(), refusal.isEmpty()
                                                  ? u"Message Sent to sam@example.org"_s
                                                  : u"Disconnected from mail server after error... "
                                                    u"550 5.1.1 No such user"_s);
        // The events of both rounds are still in the list, so neither ending may have been
        // reported as a failure.
        EXPECT_THAT(sendEmailWindow.events,
                    testing::Not(Contains(testing::Truly(
                        [](const QString& e) { return e.startsWith(u"failed"_s); }))));
    }
}

TEST_F(SmtpSessionTest, aConnectionThatDropsAfterATransientReply_saysWhatTheServerSaid)
{
    ASSERT_TRUE(send(sendEmail));
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(server.sayAndAwait("220 ready\r\n", "HELO [127.0.0.1]\r\n"));
    // The dialogue ignores this reply, but the session keeps its words. When the connection then
    // drops they are added in brackets, as the likely reason.
    ASSERT_TRUE(sayAndAwaitReading("421 4.7.0 Too busy, try later\r\n", sendEmail));
    server.drop();
    ASSERT_TRUE(closedSoon(sendEmail));
    EXPECT_EQ(sendEmailWindow.lastText(), u"Error sending mail... the mail server closed the "
                                          u"connection (421 4.7.0 Too busy, try later)"_s);
    // The number here is the socket's error and not 421, because the problem is the lost
    // connection and the reply only explains it.
    EXPECT_THAT(problems,
                ElementsAre(u"%1 the mail server closed the connection (421 4.7.0 Too "
                            u"busy, try later)"_s.arg(QAbstractSocket::RemoteHostClosedError)));
}

TEST_F(SmtpSessionTest, quickSendErrorReply_showsTheBoxAndClosesTheWindow)
{
    ASSERT_TRUE(send(quickSend));
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(server.sayAndAwait("220 ready\r\n", "HELO [127.0.0.1]\r\n"));
    ASSERT_TRUE(server.sayAndAwait("554 Go away\r\n", "QUIT\r\n"));
    // Exact list and order: the text comes first, then the box, then the closing of the window. No
    // cursor event is expected, unlike after a delivery.
    EXPECT_THAT(quickWindow.events,
                ElementsAre(u"text Error sending mail... 554 Go away"_s,
                            u"box Error sending mail... 554 Go away"_s, u"close window"_s));
}

TEST_F(SmtpSessionTest, quickSendDelivered_quitsAndClosesWithoutWaiting)
{
    SmtpMailing confirmed = mailing();
    confirmed.confirm = true;
    ASSERT_TRUE(quickSend.send(confirmed, SmtpAccount{server.port(), SmtpSecurity::None, {}, {}}));
    upToData();
    ASSERT_TRUE(server.sayAndAwait("250 ok\r\n", "DATA\r\n"));
    ASSERT_TRUE(server.sayAndAwait("354 go\r\n", "\r\n.\r\n"));
    ASSERT_TRUE(server.sayAndAwait("250 queued\r\n", "QUIT\r\n"));
    // No 221 was said, yet the session is closed as soon as QUIT has arrived. The step therefore
    // stays at 7, since it is the farewell that would set it to 0.
    EXPECT_TRUE(quickSend.isClosed());
    EXPECT_EQ(quickSend.smtpStep(), 7);
    EXPECT_THAT(quickWindow.events,
                ElementsAre(u"text Message sent to sam@example.org"_s, u"cursor"_s,
                            u"box Message sent to sam@example.org"_s, u"close window"_s));
    // The server hears of the closing a little later than the session, so its count is awaited.
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.disconnections == 1; }));
}

TEST_F(SmtpSessionTest, droppedConnection_isReportedAndRestoresTheWindow)
{
    // The same server takes both sessions one after the other, so the first has to be closed
    // before the second connects.
    for (SmtpSession* session : {&sendEmail, &quickSend}) {
        ASSERT_TRUE(send(*session));
        ASSERT_TRUE(server.waitForClient());
        ASSERT_TRUE(server.sayAndAwait("220 ready\r\n", "HELO [127.0.0.1]\r\n"));
        server.drop();
        ASSERT_TRUE(closedSoon(*session));
    }
    const QString text = u"Error sending mail... the mail server closed the connection"_s;
    // Only the presence of these three events matters here. Their order is left open, and other
    // events may stand between them.
    EXPECT_THAT(sendEmailWindow.events,
                testing::IsSupersetOf({u"text "_s + text, u"cursor"_s, u"failed "_s + text}));
    EXPECT_THAT(sendEmailWindow.events, testing::Not(Contains(u"close window"_s)));
    // A quick send never stays behind in its hidden window.
    EXPECT_EQ(quickWindow.events.constLast(), u"close window"_s);
    EXPECT_THAT(quickWindow.events, Contains(u"failed "_s + text));
}

TEST_F(SmtpSessionTest, refusedConnection_isReported)
{
    quint16 closedPort = 0;
    {
        // Listening for a moment yields a port that was free. The server goes out of scope at the
        // end of the block, so nothing answers there and the connection is refused.
        QTcpServer gone;
        gone.listen(QHostAddress::LocalHost);
        closedPort = gone.serverPort();
    }
    // True means only that the attempt has started. The refusal arrives later as an event, which
    // the next line waits for.
    ASSERT_TRUE(sendEmail.send(mailing(), SmtpAccount{closedPort, SmtpSecurity::None, {}, {}}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sendEmailWindow.events.isEmpty(); }));
    EXPECT_EQ(sendEmailWindow.lastText(),
              u"Error sending mail... the mail server refused the connection"_s);
    EXPECT_TRUE(sendEmail.isClosed());
}

TEST_F(SmtpSessionTest, silentServer_endsAfterTheTimeOut)
{
    sendEmail.setSilenceTimeout(300ms);
    ASSERT_TRUE(send(sendEmail));
    upToData();
    // Allows far more than the 300 milliseconds set above, so a slow machine does not fail the
    // test. The server's last words are the 250 that brought out RCPT TO.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sendEmail.isClosed(); }, 5000));
    EXPECT_EQ(sendEmailWindow.lastText(),
              u"Error sending mail... the mail server stopped answering"_s);
    EXPECT_THAT(sendEmailWindow.events, Contains(u"cursor"_s));
}

TEST_F(SmtpSessionTest, silenceBeforeTheGreeting_endsTheQuickSendToo)
{
    quickSend.setSilenceTimeout(300ms);
    ASSERT_TRUE(send(quickSend));
    // The connection stands but no 220 comes. The time-out has to cover this wait too, or a Quick
    // Send would stay open for good.
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(QTest::qWaitFor([this] { return quickSend.isClosed(); }, 5000));
    EXPECT_EQ(quickWindow.events.constLast(), u"close window"_s);
}

TEST_F(SmtpSessionTest, cancelMidDialogue_thenSendAgain_restartsAtTheGreeting)
{
    ASSERT_TRUE(send(sendEmail));
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(server.sayAndAwait("220 ready\r\n", "HELO [127.0.0.1]\r\n"));
    ASSERT_TRUE(server.sayAndAwait("250 hi\r\n", "RSET\r\n"));

    sendEmail.cancel();
    EXPECT_TRUE(sendEmail.isClosed());
    // Cancelling closes the socket but leaves the step where it was. This does no harm to the next
    // mail, because a 220 is answered with HELO at any step.
    EXPECT_EQ(sendEmail.smtpStep(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.disconnections == 1; }));

    ASSERT_TRUE(send(sendEmail));
    // Waits for the count and not for waitForClient, because a count of two can only mean the new
    // connection.
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.connections == 2; }));
    ASSERT_TRUE(server.sayAndAwait("220 ready again\r\n", "HELO [127.0.0.1]\r\n"));
    EXPECT_EQ(sendEmail.smtpStep(), 6);
    // Cancelling is the user's own act, so it must not be reported as a failure.
    EXPECT_TRUE(sendEmailWindow.events.filter(u"failed"_s).isEmpty());
}

TEST_F(SmtpSessionTest, secondSendWhileOpen_isRefusedAndLeavesTheFirstAlone)
{
    ASSERT_TRUE(send(quickSend));
    ASSERT_TRUE(server.waitForClient());
    // The second call returns false and touches nothing. The exchange below shows that the first
    // connection still works.
    EXPECT_FALSE(send(quickSend));
    ASSERT_TRUE(server.sayAndAwait("220 ready\r\n", "HELO [127.0.0.1]\r\n"));
    EXPECT_EQ(server.connections, 1);
}

TEST_F(SmtpSessionTest, injectionAttempts_neverReachTheServer)
{
    const QList<std::pair<QString SmtpMailing::*, QString>> attempts = {
        {&SmtpMailing::recipient, u"sam@example.org>\r\nRCPT TO:<eve@example.org"_s},
        {&SmtpMailing::subject, u"Hi\r\nBcc: eve@example.org"_s},
        {&SmtpMailing::mailName, u"pat\nx"_s},
        {&SmtpMailing::server, u"127.0.0.1\r\nQUIT"_s},
    };
    // Any attempt to connect would change the socket's state at once.
    QSignalSpy connecting(sendEmail.findChild<QSslSocket*>(), &QAbstractSocket::stateChanged);
    for (const auto& [field, value] : attempts) {
        SmtpMailing hostile = mailing();
        hostile.*field = value;
        // Each value has a line break in a field that ends up in a command or a header. The
        // refusal comes straight from send(), before any step of the dialogue, and the session
        // stays closed and ready for the next attempt.
        EXPECT_FALSE(
            sendEmail.send(hostile, SmtpAccount{server.port(), SmtpSecurity::None, {}, {}}));
        EXPECT_TRUE(sendEmail.isClosed());
        EXPECT_THAT(sendEmailWindow.lastText().toStdString(), testing::HasSubstr("line break"));
    }
    // The event loop has not run since the attempts, so the server could not have noticed a
    // connection yet. The unchanged socket state is the stronger proof, and the count below only
    // adds to it.
    EXPECT_TRUE(connecting.isEmpty());
    EXPECT_EQ(server.connections, 0);
}

} // namespace
} // namespace scentry

namespace scentry {
namespace {

TEST_F(SmtpSessionTest, unknownHost_isReportedByName)
{
    SmtpMailing nowhere = mailing();
    // Two dots in a row leave an empty part in the name, which no valid host name has, so the
    // lookup fails whatever network the test runs on. The port is therefore never used.
    nowhere.server = u"mail..invalid"_s;
    ASSERT_TRUE(sendEmail.send(nowhere, SmtpAccount{25, SmtpSecurity::None, {}, {}}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sendEmailWindow.events.isEmpty(); }));
    EXPECT_EQ(sendEmailWindow.lastText(),
              u"Error sending mail... the mail server mail..invalid was not found"_s);
    EXPECT_TRUE(sendEmail.isClosed());
}

} // namespace
} // namespace scentry
