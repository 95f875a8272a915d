/*
 * Decides what a mail window does after each server reply, without touching a socket or a window
 * itself. read() picks a handler by the reply's code; the handler moves m_smtpStep on and returns
 * the commands, texts and closing flags as an SmtpReaction. A delivery runs HELO, RSET, MAIL FROM,
 * RCPT TO, DATA, the message, then QUIT, one step per reply. The mailing must be set before the
 * greeting is read, since the commands are built from it.
 */
#include "mail/SmtpDialogue.h"

#include "mail/SmtpMessage.h"
#include "mail/SmtpReplyCode.h"
#include "mail/SmtpReplyReader.h"
#include "platform/Clock.h"

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

using SmtpReply::Closing;
using SmtpReply::FirstError;
using SmtpReply::LastError;
using SmtpReply::Okay;
using SmtpReply::ServiceReady;
using SmtpReply::StartMailInput;

constexpr int SendingDots = 10;

const QString ErrorSending = u"Error sending mail..."_s;
const QString DisconnectedAfterError = u"Disconnected from mail server after error..."_s;

// The Part's words, then the server's own.
QString withReplyText(const QString& text, const QString& replyText)
{
    return replyText.isEmpty() ? text : text + u' ' + replyText;
}

} // namespace

SmtpDialogue::SmtpDialogue(SmtpWindow window, const Clock& clock)
    : m_window(window)
    , m_clock(clock)
{}

QStringList SmtpDialogue::sendingMessageTexts()
{
    QStringList texts;
    for (int dots = 1; dots <= SendingDots; ++dots)
        texts.append(u"Sending message."_s + QString(dots, u'.'));
    return texts;
}

SmtpReaction SmtpDialogue::read(QByteArrayView reply)
{
    // A reply without a blank has code 0, matches nothing below and gives an empty reaction.
    const int code = smtpReplyCode(reply);
    if (code == ServiceReady)
        return greeting();
    if (code == Okay)
        return accepted();
    if (code == StartMailInput)
        return goAhead();
    if (code == Closing)
        return closing();
    if (code >= FirstError && code <= LastError)
        return errorReply(reply, code);
    return {};
}

SmtpReaction SmtpDialogue::closedByServer()
{
    // closing() resets the step to Idle, so a connection that drops after the farewell was read
    // adds no second text.
    if (m_smtpStep != QuitAfterDelivery && m_smtpStep != QuitAfterError)
        return {};
    return closing();
}

SmtpReaction SmtpDialogue::signedIn()
{
    // Posing as RsetSent makes accepted() send MAIL FROM next, so HELO and RSET are skipped after
    // a sign-in.
    m_smtpStep = RsetSent;
    return accepted();
}

SmtpReaction SmtpDialogue::command(const QString& text)
{
    SmtpReaction reaction;
    reaction.writes.append(text.toUtf8() + "\r\n");
    return reaction;
}

SmtpReaction SmtpDialogue::greeting()
{
    // Words left from an earlier failed dialogue must not reach this one's closing text.
    m_errorText.clear();
    SmtpReaction reaction = command(u"HELO "_s + heloDomain(m_mailing.server));
    if (m_window == SmtpWindow::SendEmail)
        reaction.texts.append(u"Connecting to mail server..."_s);
    m_smtpStep = HeloSent;
    return reaction;
}

SmtpReaction SmtpDialogue::accepted()
{
    SmtpReaction reaction;
    // The step names the command whose acceptance has just arrived. HeloSent and MessageSent
    // return with texts of their own; the three cases that break share the dotted texts added at
    // the end. An acceptance in another state, such as after QUIT, sends nothing.
    switch (m_smtpStep) {
    case HeloSent:
        reaction = command(u"RSET"_s);
        if (m_window == SmtpWindow::SendEmail)
            reaction.texts.append(u"Connected to mail server..."_s);
        m_smtpStep = RsetSent;
        return reaction;
    case RsetSent:
        reaction = command(u"MAIL FROM:<"_s + envelopeSender(m_mailing) + u">"_s);
        m_smtpStep = MailFromSent;
        break;
    case MailFromSent:
        reaction = command(u"RCPT TO:<"_s + m_mailing.recipient + u">"_s);
        m_smtpStep = RcptToSent;
        break;
    case RcptToSent:
        reaction = command(u"DATA"_s);
        m_smtpStep = DataSent;
        break;
    case MessageSent:
        return delivered();
    default:
        return {};
    }
    if (m_window == SmtpWindow::SendEmail)
        reaction.texts = sendingMessageTexts();
    return reaction;
}

SmtpReaction SmtpDialogue::goAhead()
{
    // The next acceptance now means that the server took the message, which leads to delivered().
    // Date and Message-ID are made here, so the date is that of the go-ahead.
    m_smtpStep = MessageSent;
    SmtpReaction reaction;
    reaction.writes =
        smtpMessageWrites(m_window, m_mailing, m_clock.now(), newMessageId(m_mailing));
    reaction.messageDue = true;
    return reaction;
}

SmtpReaction SmtpDialogue::delivered()
{
    SmtpReaction reaction = command(u"QUIT"_s);
    reaction.normalCursor = true;
    m_smtpStep = QuitAfterDelivery;
    // The Send Email window keeps its socket until closing() handles the farewell. The quick send
    // finishes in this one reaction, where QUIT is written before the socket closes.
    if (m_window == SmtpWindow::SendEmail) {
        reaction.texts.append(u"Sending Quit command to disconnecting from mail server..."_s);
        return reaction;
    }
    // The quick send does not wait for the server's farewell.
    const QString sent = u"Message sent to "_s + m_mailing.recipient;
    reaction.texts.append(sent);
    if (m_mailing.confirm)
        reaction.messageBox = sent;
    reaction.closeSocket = true;
    reaction.closeWindow = true;
    return reaction;
}

SmtpReaction SmtpDialogue::closing()
{
    SmtpReaction reaction;
    reaction.closeSocket = true;
    // Must be read before the step goes back to Idle, or a failed mailing would be reported as
    // sent.
    const bool afterError = m_smtpStep == QuitAfterError;
    m_smtpStep = Idle;
    if (afterError) {
        reaction.texts.append(withReplyText(DisconnectedAfterError, m_errorText));
    } else {
        const QString sent =
            m_window == SmtpWindow::SendEmail ? u"Message Sent to "_s : u"Message sent to "_s;
        reaction.texts.append(sent + m_mailing.recipient);
    }
    // The Send Email window stays open after an error even when closeWhenSent is set.
    reaction.closeWindow =
        m_window == SmtpWindow::QuickSend || (!afterError && m_mailing.closeWhenSent);
    return reaction;
}

SmtpReaction SmtpDialogue::errorReply(QByteArrayView reply, int code)
{
    SmtpReaction reaction = command(u"QUIT"_s);
    m_smtpStep = QuitAfterError;
    // Kept beyond this reaction because closing() repeats it in the disconnect text.
    m_errorText = smtpReplyText(reply);
    const QString text = withReplyText(ErrorSending, m_errorText);
    reaction.texts.append(text);
    reaction.problem = m_errorText;
    reaction.problemCode = code;
    if (m_window == SmtpWindow::SendEmail) {
        reaction.normalCursor = true;
    } else {
        reaction.messageBox = text;
        reaction.closeWindow = true;
    }
    return reaction;
}

} // namespace scentry
