/*
 * Turns the options into the command line of a mail server script and reads its results back from
 * a temporary folder whose path it passes along. The folder is listed anew at each call of
 * deliveries() and closedConnections(), so a test sees what has been written up to then. The
 * destructor stops the server in its body, while the folder still exists.
 */
#include "support/SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace scentry::test {

SmtpTestServer::SmtpTestServer(const Options& options)
{
    QStringList arguments{QStringLiteral(SCENTRY_SMTP_TEST_SERVER), u"--deliveries"_s,
                          m_deliveries.path(), u"--security"_s, options.security};
    // The key goes along only with a certificate; a keyFile alone is ignored.
    if (!options.certificateFile.isEmpty())
        arguments << u"--cert"_s << options.certificateFile << u"--key"_s << options.keyFile;
    if (!options.user.isEmpty())
        arguments << u"--user"_s << options.user << u"--password"_s << options.password;
    if (options.loginOnly)
        arguments << u"--login-only"_s;
    if (!options.refusedRecipient.isEmpty())
        arguments << u"--refuse-recipient"_s << options.refusedRecipient;
    m_port = m_process.start(arguments);
    if (m_port == 0)
        m_failure = u"the test mail server did not start (python3-aiosmtpd installed?)"_s;
}

SmtpTestServer::~SmtpTestServer()
{
    m_process.stop();
}

qsizetype SmtpTestServer::closedConnections() const
{
    return QDir(m_deliveries.path()).entryList({u"closed-*"_s}, QDir::Files).size();
}

QList<SmtpTestServer::Delivery> SmtpTestServer::deliveries() const
{
    QList<Delivery> found;
    const QDir folder(m_deliveries.path());
    // Names sort as text, which sets the order of the list: mail-0002.json comes before
    // mail-0010.json, but mail-10.json before mail-2.json.
    for (const QString& name : folder.entryList({u"mail-*.json"_s}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
        Delivery delivery;
        delivery.envelopeSender = record.value(u"from"_s).toString();
        for (const QJsonValue& recipient : record.value(u"to"_s).toArray())
            delivery.recipients.append(recipient.toString());
        // JSON strings hold text, so the raw bytes of the message travel as Base64.
        delivery.content = QByteArray::fromBase64(record.value(u"content"_s).toString().toLatin1());
        found.append(delivery);
    }
    return found;
}

} // namespace scentry::test
