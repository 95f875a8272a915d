/*
 * Works through the opening of a mail connection as a state machine that touches no socket: whole
 * replies and the finished handshake go in, and steps come out that say what to write, when to
 * start TLS, when the mail may begin or why the opening failed. The state names the reply awaited
 * and changes as each command is produced. The EHLO reply decides the way on: an upgrade to TLS if
 * one is still due, otherwise a sign-in by a mechanism the server offers.
 */
#include "mail/SmtpSignIn.h"

#include "mail/SmtpMailing.h"
#include "mail/SmtpReplyCode.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

using SmtpReply::AuthAccepted;
using SmtpReply::AuthChallenge;
using SmtpReply::FirstFailure;
using SmtpReply::Okay;
using SmtpReply::ServiceReady;

constexpr qsizetype CodeWidth = 3;

QByteArray lastLine(const QByteArray& data)
{
    return data.trimmed().split('\n').constLast().trimmed();
}

// The extensions an EHLO reply lists, upper-cased, one line each.
QList<QByteArray> extensions(const QByteArray& text)
{
    QList<QByteArray> found;
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        // The code and its separator take four characters, so "250-STARTTLS" yields "STARTTLS";
        // shorter lines name nothing.
        if (trimmed.size() > CodeWidth + 1)
            found.append(trimmed.sliced(CodeWidth + 1).toUpper());
    }
    return found;
}

QList<QByteArray> authMechanisms(const QList<QByteArray>& offered)
{
    for (const QByteArray& line : offered) {
        // Both prefixes are five characters long: "AUTH PLAIN LOGIN" gives "PLAIN" and "LOGIN".
        if (line.startsWith("AUTH ") || line.startsWith("AUTH="))
            return line.sliced(5).split(' ');
    }
    return {};
}

} // namespace

SmtpSignIn::SmtpSignIn(QString server, SmtpAccount account)
    : m_server(std::move(server))
    , m_account(std::move(account))
    , m_encrypted(m_account.security == SmtpSecurity::Tls)
{}

SmtpSignIn::Step SmtpSignIn::read(QByteArrayView wholeReply)
{
    const QByteArray text = wholeReply.toByteArray();
    // The last line decides. The added blank matters for a bare "250", which would otherwise read
    // as 0 and count as a refusal.
    return reply(smtpReplyCode(lastLine(text) + ' '), text);
}

SmtpSignIn::Step SmtpSignIn::encrypted()
{
    m_encrypted = true;
    return ehlo();
}

SmtpSignIn::Step SmtpSignIn::reply(int code, const QByteArray& text)
{
    // Other unexpected codes below 400 give an empty step, and the state goes on waiting.
    if (code >= FirstFailure || code == 0)
        return refused(text);
    switch (m_state) {
    case State::Greeting:
        return code == ServiceReady ? ehlo() : Step{};
    case State::Ehlo:
        return code == Okay ? afterEhlo(text) : Step{};
    case State::StartTls:
        if (code != ServiceReady)
            return {};
        // Holds the machine until the handshake is over; encrypted() then takes it back to Ehlo.
        m_state = State::Done;
        return Step{.startTls = true};
    case State::AuthPlain:
    case State::AuthLoginPassword:
        if (code != AuthAccepted)
            return {};
        m_state = State::Done;
        return Step{.done = true};
    case State::AuthLogin:
        if (code != AuthChallenge)
            return {};
        return send(m_account.user.toUtf8().toBase64(), State::AuthLoginUser);
    case State::AuthLoginUser:
        if (code != AuthChallenge)
            return {};
        return send(m_account.password.toUtf8().toBase64(), State::AuthLoginPassword);
    case State::Done:
        break;
    }
    return {};
}

SmtpSignIn::Step SmtpSignIn::ehlo()
{
    return send("EHLO " + heloDomain(m_server).toUtf8(), State::Ehlo);
}

SmtpSignIn::Step SmtpSignIn::afterEhlo(const QByteArray& text)
{
    if (m_encrypted || m_account.security == SmtpSecurity::None)
        return signIn(text);
    // A server without the upgrade ends the opening here, so no credentials are sent in clear.
    if (!extensions(text).contains("STARTTLS"))
        return Step{.failure = u"the mail server does not offer STARTTLS"_s};
    return send("STARTTLS", State::StartTls);
}

SmtpSignIn::Step SmtpSignIn::signIn(const QByteArray& ehloText)
{
    if (m_account.user.isEmpty()) {
        m_state = State::Done;
        return Step{.done = true};
    }
    const QList<QByteArray> mechanisms = authMechanisms(extensions(ehloText));
    if (mechanisms.contains("PLAIN")) {
        const QByteArray credentials =
            '\0' + m_account.user.toUtf8() + '\0' + m_account.password.toUtf8();
        return send("AUTH PLAIN " + credentials.toBase64(), State::AuthPlain);
    }
    if (mechanisms.contains("LOGIN"))
        return send("AUTH LOGIN", State::AuthLogin);
    return Step{.failure = u"the mail server offers no sign-in this program knows"_s};
}

SmtpSignIn::Step SmtpSignIn::refused(const QByteArray& text)
{
    // Of a refusal in several lines only the last is shown, with its code.
    return Step{.failure = QString::fromUtf8(lastLine(text))};
}

SmtpSignIn::Step SmtpSignIn::send(const QByteArray& command, State next)
{
    m_state = next;
    return Step{.writes = {command + "\r\n"}};
}

} // namespace scentry
