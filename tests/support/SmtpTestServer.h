#pragma once

#include "support/ScriptServerProcess.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace scentry::test {

// A real mail server (aiosmtpd) on a free loopback port, started for one test and stopped with
// it. It keeps every message it accepts, as the receiver got it.
class SmtpTestServer
{
public:
    struct Options
    {
        // "none", "starttls" or "tls".
        QString security = QStringLiteral("none");
        QString certificateFile{};
        QString keyFile{};
        // When set, the server accepts mail only after this sign-in.
        QString user{};
        QString password{};
        // Offer AUTH LOGIN only.
        bool loginOnly = false;
        // Answer RCPT TO for this address with "550 5.1.1 No such user".
        QString refusedRecipient{};
    };
    struct Delivery
    {
        QString envelopeSender;
        QStringList recipients;
        // The message as delivered: the receiver's copy after the dot-stuffing was undone.
        QByteArray content;
    };

    explicit SmtpTestServer(const Options& options);
    SmtpTestServer()
        : SmtpTestServer(Options{})
    {}
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    // Empty when the server is up; else why it is not.
    QString failure() const { return m_failure; }
    quint16 port() const { return m_port; }
    // The messages accepted so far, in order.
    QList<Delivery> deliveries() const;
    // How many connections have ended, from the server's side.
    qsizetype closedConnections() const;

private:
    QTemporaryDir m_deliveries;
    ScriptServerProcess m_process;
    quint16 m_port = 0;
    QString m_failure;
};

} // namespace scentry::test
