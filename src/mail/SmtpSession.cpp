/*
 * Drives one send over a socket: received bytes become whole replies, which go to the sign-in
 * while there is one and to the mail dialogue afterwards, and what either returns is written,
 * signalled or carried out. A timer restarted by incoming data ends a send whose server falls
 * silent. Failures of the timer, the socket, the reply reader and the sign-in meet in one routine,
 * which closes the socket before it signals anything.
 */
#include "mail/SmtpSession.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>

using namespace Qt::StringLiterals;

namespace scentry {

SmtpSession::SmtpSession(SmtpWindow window, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_dialogue(window, clock)
{
    m_silence.setSingleShot(true);
    m_silence.setInterval(DefaultSilenceTimeout);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        fail(u"the mail server stopped answering"_s, QAbstractSocket::SocketTimeoutError);
    });
    connect(&m_socket, &QSslSocket::readyRead, this, &SmtpSession::readReplies);
    connect(&m_socket, &QSslSocket::encrypted, this, &SmtpSession::encryptionStarted);
    connect(&m_socket, &QSslSocket::errorOccurred, this, &SmtpSession::socketFailed);
}

bool SmtpSession::send(const SmtpMailing& mailing, const SmtpAccount& account)
{
    if (!isClosed())
        return false;
    // Checked before the dialogue, the security mode or the sign-in is touched, so a refused
    // mailing leaves them as they were.
    if (const QString refusal = mailingRefusal(mailing); !refusal.isEmpty()) {
        Q_EMIT textShown(refusal);
        Q_EMIT normalCursorDue();
        return false;
    }
    m_dialogue.setMailing(mailing);
    m_security = account.security;
    // A password never travels over a clear connection, so without TLS there is no sign-in.
    m_signIn.reset();
    // Without a sign-in object, readReplies hands even the greeting straight to the dialogue.
    if (account.security != SmtpSecurity::None)
        m_signIn.emplace(mailing.server, account);
    connectToServer(account);
    return true;
}

void SmtpSession::connectToServer(const SmtpAccount& account)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_extraCertificates.isEmpty())
        configuration.addCaCertificates(m_extraCertificates);
    m_socket.setSslConfiguration(configuration);
    // Half a reply or the server's last words from an earlier connection must not leak into this
    // one.
    m_replies.clear();
    m_unansweredReply.clear();
    const QString host = m_dialogue.mailing().server;
    if (account.security == SmtpSecurity::Tls)
        m_socket.connectToHostEncrypted(host, account.port);
    else
        m_socket.connectToHost(host, account.port);
    // Runs from the connection attempt on, so a server that never accepts or never greets also
    // times out.
    m_silence.start();
}

void SmtpSession::cancel()
{
    closeSocket();
}

bool SmtpSession::isClosed() const
{
    return m_socket.state() == QAbstractSocket::UnconnectedState;
}

void SmtpSession::setSilenceTimeout(std::chrono::milliseconds timeout)
{
    m_silence.setInterval(timeout);
}

void SmtpSession::setExtraTrustedCertificates(const QList<QSslCertificate>& certificates)
{
    m_extraCertificates = certificates;
}

void SmtpSession::readReplies()
{
    const QByteArray data = m_socket.readAll();
    // An empty read does not count as a sign of life, and bytes left over after the socket closed
    // are ignored.
    if (data.isEmpty() || isClosed())
        return;
    m_silence.start();
    const QList<QByteArray> replies = m_replies.add(data);
    if (m_replies.overflowed()) {
        fail(u"the mail server sent a reply far longer than any reply is"_s, 0);
        return;
    }
    const QPointer<SmtpSession> alive(this);
    for (const QByteArray& reply : replies) {
        // One read can bring several replies, and carrying out the first may close the socket or
        // end the session; the rest are then dropped.
        if (!alive || isClosed())
            return;
        // Tested afresh for each reply: once the sign-in is done and reset, the next reply in the
        // same batch goes to the dialogue.
        if (m_signIn) {
            carryOut(m_signIn->read(reply));
            continue;
        }
        const SmtpReaction reaction = m_dialogue.read(reply);
        if (reaction.writes.isEmpty() && reaction.texts.isEmpty())
            m_unansweredReply = smtpReplyText(reply);
        carryOut(reaction);
    }
}

void SmtpSession::carryOut(const SmtpSignIn::Step& step)
{
    if (!step.failure.isEmpty()) {
        fail(step.failure, 0);
        return;
    }
    write(step.writes);
    // This only begins the handshake; the sign-in goes on in encryptionStarted.
    if (step.startTls)
        m_socket.startClientEncryption();
    if (step.done) {
        // Reset before the dialogue's first command goes out, so that the answer to it reaches the
        // dialogue. The step is a separate value and outlives the sign-in that made it.
        m_signIn.reset();
        carryOut(m_dialogue.signedIn());
    }
}

void SmtpSession::carryOut(const SmtpReaction& reaction)
{
    // Written before any signal or close, because closeSocket discards whatever the socket still
    // holds.
    write(reaction.writes);
    // A window is not to go in these signals, but if one does the session stops here.
    const QPointer<SmtpSession> alive(this);
    if (!reaction.problem.isEmpty())
        Q_EMIT problemOccurred(reaction.problem, reaction.problemCode);
    for (const QString& text : reaction.texts) {
        Q_EMIT textShown(text);
        if (!alive)
            return;
    }
    if (reaction.normalCursor)
        Q_EMIT normalCursorDue();
    if (alive && !reaction.messageBox.isEmpty())
        Q_EMIT messageBoxDue(reaction.messageBox);
    if (alive && reaction.closeSocket)
        closeSocket();
    if (alive && reaction.closeWindow)
        Q_EMIT windowCloseDue();
}

void SmtpSession::write(const QList<QByteArray>& writes)
{
    for (const QByteArray& data : writes)
        m_socket.write(data);
    // Handed to the system now, so that a close right after a command still sends it.
    if (!writes.isEmpty())
        m_socket.flush();
}

void SmtpSession::encryptionStarted()
{
    // With TLS from the start the handshake ends here too, but then the sign-in is still waiting
    // for the greeting; only an upgrade calls for a new EHLO.
    if (m_signIn && m_security == SmtpSecurity::StartTls)
        carryOut(m_signIn->encrypted());
}

void SmtpSession::socketFailed(QAbstractSocket::SocketError error)
{
    // Closing the connection after QUIT is how a server says goodbye, 221 or not.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        const SmtpReaction farewell = m_dialogue.closedByServer();
        // The dialogue knows whether the mail was finished: if it asks to close, this is a normal
        // end, otherwise the drop is reported as a failure.
        if (farewell.closeSocket) {
            carryOut(farewell);
            return;
        }
    }
    fail(reasonFor(error), error);
}

QString SmtpSession::reasonFor(QAbstractSocket::SocketError error) const
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return u"the mail server %1 was not found"_s.arg(m_dialogue.mailing().server);
    case QAbstractSocket::ConnectionRefusedError:
        return u"the mail server refused the connection"_s;
    case QAbstractSocket::RemoteHostClosedError:
        return u"the mail server closed the connection"_s;
    case QAbstractSocket::SslHandshakeFailedError: {
        QStringList problems;
        for (const QSslError& problem : m_socket.sslHandshakeErrors())
            problems.append(problem.errorString());
        // The handshake can fail without any certificate error listed; the socket's own text then
        // fills the brackets.
        if (problems.isEmpty())
            problems.append(m_socket.errorString());
        return u"the mail server's certificate was not trusted (%1)"_s.arg(problems.join(u"; "_s));
    }
    default:
        return m_socket.errorString();
    }
}

void SmtpSession::fail(const QString& reason, int number)
{
    // The socket may already be unconnected when its error arrives, so being closed is not enough
    // to skip the report. A running timer shows that the send is still under way; closeSocket
    // stops it, so a second failure of the same send returns here.
    if (isClosed() && !m_silence.isActive())
        return;
    closeSocket();
    // A drop after "450 Try later" reads "the mail server closed the connection (450 Try later)".
    // Both values go in with one arg call, so a "%1" in the server's words is not replaced.
    const QString explained =
        m_unansweredReply.isEmpty() ? reason : u"%1 (%2)"_s.arg(reason, m_unansweredReply);
    const QString text = u"Error sending mail... "_s + explained;
    const QPointer<SmtpSession> alive(this);
    Q_EMIT problemOccurred(explained, number);
    if (!alive)
        return;
    Q_EMIT textShown(text);
    if (alive)
        Q_EMIT normalCursorDue();
    if (alive)
        Q_EMIT failed(text);
    // A quick send never stays behind in its hidden window.
    if (alive && m_window == SmtpWindow::QuickSend)
        Q_EMIT windowCloseDue();
}

void SmtpSession::closeSocket()
{
    m_silence.stop();
    // Unlike disconnectFromHost, abort drops unsent data and leaves the socket unconnected at
    // once, which isClosed and the next send rely on.
    m_socket.abort();
}

} // namespace scentry
