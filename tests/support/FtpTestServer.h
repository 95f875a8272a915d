#pragma once

#include "support/ScriptServerProcess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace scentry::test {

// A real FTP server (pyftpdlib) on a free loopback port, started for one test and stopped with
// it. One account, "sclogin" with a random password, whose home is a temporary folder the test
// fills and reads.
class FtpTestServer
{
public:
    enum class Tls
    {
        None,
        // Offers AUTH TLS (explicit FTPS) with the given certificate; plain log-ins stay allowed.
        Explicit,
    };
    struct Options
    {
        Tls tls = Tls::None;
        QString certificateFile{};
        QString keyFile{};
        // Data connections send and receive at most this many bytes a second; 0 is no limit.
        int throttleBytesPerSecond = 0;
        // Accepts TCP connections and never says a word: no FTP server at all.
        bool silent = false;
    };

    explicit FtpTestServer(const Options& options);
    FtpTestServer()
        : FtpTestServer(Options{})
    {}
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // Empty when the server is up; else why it is not.
    QString failure() const { return m_failure; }
    quint16 port() const { return m_port; }
    static QString user() { return QStringLiteral("sclogin"); }
    QString password() const { return m_password; }
    QString homePath() const { return m_home.path(); }

    // Writes a file below home (creating its folders) and returns its path.
    QString put(const QString& relative, const QByteArray& contents) const;
    QByteArray read(const QString& relative) const;

    // Every whole transfer so far, in order, as "RETR scv2/bookmarks/name tls" (or STOR, or
    // plain when the command or data connection was not encrypted).
    QStringList transfers() const;
    // How many times the account logged in so far.
    qsizetype logIns() const;

    // Ends the server at once, as a crash would, in the middle of whatever it is doing.
    void kill();

private:
    QStringList events() const;

    QTemporaryDir m_home;
    QTemporaryDir m_records;
    QString m_password;
    ScriptServerProcess m_process;
    quint16 m_port = 0;
    QString m_failure;
};

} // namespace scentry::test
