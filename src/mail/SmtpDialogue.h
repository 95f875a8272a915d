#pragma once

#include "mail/SmtpMailing.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QStringList>

namespace scentry {

class Clock;

// What one server reply asks of the window, in this order: write the commands, show the texts,
// restore the cursor, show a message box, close the socket, close the window.
struct SmtpReaction
{
    // Each one socket write: a command with its CR LF, or a piece of the message.
    QList<QByteArray> writes;
    // The status line's texts (Send Email window) or the description box's (quick send), in the
    // order they are shown; the last one stays.
    QStringList texts;
    bool normalCursor = false;
    // Quick send: a message box with this text.
    QString messageBox;
    bool closeSocket = false;
    bool closeWindow = false;
    // The reply was the go-ahead: writes hold the message and its terminator.
    bool messageDue = false;
    // An error reply: its text and code, for the error log.
    QString problem{};
    int problemCode = 0;
};

// The SMTP dialogue of both mail windows as a state machine fed the server's replies: each reply
// advances `smtpStep`, and each state knows the one command to send next. Codes it does not list,
// and listed codes in other states (every 4xx among them), change nothing.
class SmtpDialogue
{
public:
    enum Step : qint16
    {
        Idle = 0,
        HeloSent = 6,
        RsetSent = 1,
        MailFromSent = 2,
        RcptToSent = 3,
        DataSent = 4,
        MessageSent = 5,
        QuitAfterDelivery = 7,
        QuitAfterError = 999,
    };

    SmtpDialogue(SmtpWindow window, const Clock& clock);

    // The message to send from the next greeting on; the state is left as it is.
    void setMailing(SmtpMailing mailing) { m_mailing = std::move(mailing); }
    const SmtpMailing& mailing() const { return m_mailing; }

    // One whole reply, up to the line break of its last line.
    SmtpReaction read(QByteArrayView reply);
    // The server closed the connection. After a QUIT that is its farewell, as a 221 would be;
    // at any other time it changes nothing here.
    SmtpReaction closedByServer();
    // After a sign-in of its own the dialogue goes on as after the acceptance of RSET.
    SmtpReaction signedIn();

    qint16 smtpStep() const { return m_smtpStep; }
    void setSmtpStep(qint16 step) { m_smtpStep = step; }

    // "Sending message." written ten times, with one to ten full stops appended.
    static QStringList sendingMessageTexts();

private:
    SmtpReaction greeting();
    SmtpReaction accepted();
    SmtpReaction goAhead();
    SmtpReaction closing();
    SmtpReaction errorReply(QByteArrayView reply, int code);
    static SmtpReaction command(const QString& text);
    SmtpReaction delivered();

    SmtpWindow m_window;
    const Clock& m_clock;
    SmtpMailing m_mailing;
    qint16 m_smtpStep = Idle;
    // The server's words for the error reply that ended the last dialogue.
    QString m_errorText;
};

} // namespace scentry
