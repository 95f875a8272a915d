/*
 * Has the openssl command write a key and a certificate into a temporary folder, then loads the
 * certificate, all in the constructor. The files go when the object does, so it must live for as
 * long as their paths are in use.
 */
#pragma once

#include "support/TestFolder.h"

#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>

namespace scentry::test {

// A self-signed certificate for "localhost", made for one test and trusted by it alone.
class TestCertificate
{
public:
    TestCertificate()
    {
        QProcess openssl;
        // The -nodes option leaves the key without a passphrase, so a server can load it
        // unattended. The host name is repeated as subjectAltName because TLS clients match
        // against that before the common name.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), keyFile(), QStringLiteral("-out"),
                       certificateFile(), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost")});
        openssl.waitForFinished(60'000);
        // The list stays empty when openssl could not produce the file.
        m_certificates = QSslCertificate::fromPath(certificateFile());
    }
    QString certificateFile() const { return m_folder.file(QStringLiteral("cert.pem")); }
    QString keyFile() const { return m_folder.file(QStringLiteral("key.pem")); }
    const QList<QSslCertificate>& certificates() const { return m_certificates; }

private:
    TestFolder m_folder;
    QList<QSslCertificate> m_certificates;
};

} // namespace scentry::test
