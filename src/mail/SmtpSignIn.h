#pragma once

#include "mail/SmtpAccount.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace scentry {

// The opening today's servers ask for before the mail itself: EHLO, the upgrade to TLS when the
// connection starts clear, EHLO again, and the sign-in. Fed whole replies, multi-line ones up to
// their last line (SmtpReplyReader collects them).
class SmtpSignIn
{
public:
    struct Step
    {
        QList<QByteArray> writes{};
        // The server agreed to STARTTLS: the handshake comes next.
        bool startTls = false;
        // Signed in (or nothing to sign in to): the mail's own dialogue takes over.
        bool done = false;
        // Non-empty: the opening failed for this reason, the server's own words where it gave any.
        QString failure{};
    };

    SmtpSignIn(QString server, SmtpAccount account);

    // One whole reply.
    Step read(QByteArrayView wholeReply);
    // The handshake after STARTTLS succeeded.
    Step encrypted();

private:
    enum class State
    {
        Greeting,
        Ehlo,
        StartTls,
        AuthPlain,
        AuthLogin,
        AuthLoginUser,
        AuthLoginPassword,
        Done,
    };

    Step reply(int code, const QByteArray& text);
    Step afterEhlo(const QByteArray& text);
    Step signIn(const QByteArray& ehloText);
    Step ehlo();
    static Step refused(const QByteArray& text);
    Step send(const QByteArray& command, State next);

    QString m_server;
    SmtpAccount m_account;
    State m_state = State::Greeting;
    bool m_encrypted = false;
};

} // namespace scentry
