/*
 * Runs an FTP server script as a child process and lets a test fill its home folder and see what
 * clients did. Settings go in on the command line; results come back through the files below home
 * and an events file that is read anew at each query. The constructor starts the server and does
 * not throw, so a test checks failure() before it uses the port.
 */
#include "support/FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry::test {

// Id128 writes the random password as 32 hex digits without braces or dashes. The events file lies
// in a separate temporary folder, so it never appears among the files below home.
FtpTestServer::FtpTestServer(const Options& options)
    : m_password(QUuid::createUuid().toString(QUuid::Id128))
{
    QStringList arguments{QStringLiteral(SCENTRY_FTP_TEST_SERVER),
                          u"--home"_s,
                          m_home.path(),
                          u"--events"_s,
                          m_records.filePath(u"events.log"_s),
                          u"--user"_s,
                          user(),
                          u"--password"_s,
                          m_password};
    if (options.tls == Tls::Explicit)
        arguments << u"--tls"_s << u"--cert"_s << options.certificateFile << u"--key"_s
                  << options.keyFile;
    if (options.throttleBytesPerSecond > 0)
        arguments << u"--throttle"_s << QString::number(options.throttleBytesPerSecond);
    if (options.silent)
        arguments << u"--silent"_s;
    // Port 0 stands for a failed start; the reason is then kept for failure().
    m_port = m_process.start(arguments);
    if (m_port == 0)
        m_failure = u"the test FTP server did not start (python3-pyftpdlib and python3-openssl "
                    "installed?)"_s;
}

// The process is stopped in the destructor's body, before the members are destroyed and the
// temporary folders it works in are removed.
FtpTestServer::~FtpTestServer()
{
    m_process.stop();
}

// Replaces the contents of an existing file. The path is returned even when the file could not be
// opened, so it is no proof of a write.
QString FtpTestServer::put(const QString& relative, const QByteArray& contents) const
{
    const QString path = m_home.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
    return path;
}

// A missing file and an empty one both give empty bytes.
QByteArray FtpTestServer::read(const QString& relative) const
{
    QFile file(m_home.filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// A file that cannot be opened counts as no events. Skipping empty parts drops the piece after the
// last line end, which would otherwise count as an event.
QStringList FtpTestServer::events() const
{
    QFile file(m_records.filePath(u"events.log"_s));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Whatever does not start with "LOGIN " counts as a transfer, so a new kind of event in the log
// would show up here too.
QStringList FtpTestServer::transfers() const
{
    QStringList found = events();
    found.removeIf([](const QString& event) { return event.startsWith(u"LOGIN "_s); });
    return found;
}

qsizetype FtpTestServer::logIns() const
{
    const QStringList all = events();
    return std::count_if(all.cbegin(), all.cend(),
                         [](const QString& event) { return event.startsWith(u"LOGIN "_s); });
}

void FtpTestServer::kill()
{
    m_process.kill();
}

} // namespace scentry::test
