#pragma once

#include "mail/SmtpAccount.h"
#include "mail/SmtpDialogue.h"
#include "mail/SmtpMailing.h"
#include "mail/SmtpReplyReader.h"
#include "mail/SmtpSignIn.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTimer>

#include <chrono>
#include <optional>

namespace scentry {

class Clock;

// One mail window's socket and dialogue: connects to the mail server, hands every whole reply to
// the dialogue and carries out what the dialogue asks. What the user should see comes out as
// signals, in the order the dialogue asks for it. No signal deletes the session on its way: a
// window closes itself from the event loop, never from inside a signal of its session.
class SmtpSession final : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultSilenceTimeout{60'000};

    SmtpSession(SmtpWindow window, const Clock& clock, QObject* parent = nullptr);

    // Connects to the mailing's server; its replies drive everything else. False, with nothing
    // connected, while the socket is still open or when the mailing is refused (the reason is
    // shown through textShown).
    bool send(const SmtpMailing& mailing, const SmtpAccount& account = {});
    // Closes the socket at once. The dialogue's state stays: a new send starts at the greeting.
    void cancel();
    bool isClosed() const;

    qint16 smtpStep() const { return m_dialogue.smtpStep(); }
    // How long the server may stay silent, in any state, before the send fails.
    void setSilenceTimeout(std::chrono::milliseconds timeout);
    // Certificates trusted beside the system's, for a server whose authority only its owner knows.
    void setExtraTrustedCertificates(const QList<QSslCertificate>& certificates);

Q_SIGNALS:
    // A text for the status line (Send Email window) or the description box (quick send).
    void textShown(const QString& text);
    void normalCursorDue();
    void messageBoxDue(const QString& text);
    void windowCloseDue();
    // The connection failed, dropped, fell silent or the sign-in was refused; the socket is
    // closed and the text was shown.
    void failed(const QString& text);
    // What went wrong, for the error log: a failure as above or an error reply of the server,
    // with the reply's code or the socket's error number.
    void problemOccurred(const QString& description, int number);

private:
    void connectToServer(const SmtpAccount& account);
    void readReplies();
    void carryOut(const SmtpReaction& reaction);
    void carryOut(const SmtpSignIn::Step& step);
    void write(const QList<QByteArray>& writes);
    void encryptionStarted();
    void socketFailed(QAbstractSocket::SocketError error);
    void fail(const QString& reason, int number);
    void closeSocket();
    QString reasonFor(QAbstractSocket::SocketError error) const;

    SmtpWindow m_window;
    SmtpDialogue m_dialogue;
    std::optional<SmtpSignIn> m_signIn;
    SmtpSecurity m_security = SmtpSecurity::None;
    SmtpReplyReader m_replies;
    // The server's words in the last reply that changed nothing (a 4xx, say): they tell why a
    // connection that then drops or falls silent did so.
    QString m_unansweredReply;
    QList<QSslCertificate> m_extraCertificates;
    // The session's child, as Qt keeps an object's parts: it moves and is found with the session.
    QSslSocket m_socket{this};
    QTimer m_silence;
};

} // namespace scentry
