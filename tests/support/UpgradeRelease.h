#pragma once

#include "archive/ZipWriter.h"
#include "online/SignedStatement.h"
#include "online/UpgradeSignature.h"
#include "support/FtpTestServer.h"
#include "support/UpdateFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>
#include <sodium.h>
#include <vector>

namespace scentry::test {

using namespace Qt::StringLiterals;

// A key pair made for one test, signing as the maintainers' tool does.
class TestSigningKey
{
public:
    TestSigningKey()
    {
        if (sodium_init() >= 0)
            crypto_sign_keypair(m_public.data(), m_secret.data());
    }

    QString publicText() const
    {
        return UpgradeSignature::keyText(
            QByteArray(reinterpret_cast<const char*>(m_public.data()), crypto_sign_PUBLICKEYBYTES));
    }
    QByteArray sign(const QByteArray& bytes) const
    {
        std::array<unsigned char, crypto_sign_BYTES> signature{};
        crypto_sign_detached(signature.data(), nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.constData()),
                             static_cast<unsigned long long>(bytes.size()), m_secret.data());
        return {reinterpret_cast<const char*>(signature.data()), crypto_sign_BYTES};
    }
    // The statement as the maintainers' tool publishes it.
    QByteArray signedStatement(const ReleaseStatement& statement) const
    {
        const QByteArray text = statementText(statement);
        return withSignature(text, sign(text));
    }

private:
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> m_public{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> m_secret{};
};

// The name of the file the test upgrade program writes into the folder it was started from.
inline QString upgradeRecordName()
{
    return u"upgrade-ran.txt"_s;
}

// The upgrade program the tests ship: a script that records that it ran, and where.
inline ZipMember recordingUpgradeProgram()
{
    return {u"upgrade"_s, "#!/bin/sh\npwd > upgrade-ran.txt\n"};
}

// Waits for the detached upgrade program's record: the folder it ran in, once it appears.
inline std::optional<QByteArray> awaitUpgradeRecord(const QString& programFolder,
                                                    int waitMs = 20000)
{
    const QString record = programFolder + u'/' + upgradeRecordName();
    // The program runs on its own; its record may take a moment after the start.
    if (!QTest::qWaitFor([&] { return QFile(record).size() > 0; }, waitMs))
        return std::nullopt;
    QFile file(record);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll().trimmed()) : std::nullopt;
}

// The statement the maintainers' tool makes of an archive: every member listed, or only those
// named.
inline ReleaseStatement statementOf(QStringView kind, const QString& release,
                                    const QByteArray& archive, const QStringList& only = {})
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"archive.zip"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size())
        return {};
    file.close();
    return describeArchive(path, kind.toString(), release, only).value_or(ReleaseStatement{});
}

// Publishes an upgrade on the test server: its version file, the archive and, when given, the
// signed statement beside it.
inline void publishUpgrade(const FtpTestServer& ftp, const QString& version,
                           const QByteArray& archive, const std::optional<QByteArray>& statement)
{
    ftp.put(u"scv2/upgrade/upgrade.txt"_s, version.toLatin1() + ",release notes\r\n");
    ftp.put(u"scv2/upgrade/upgrade.zip"_s, archive);
    if (statement)
        ftp.put(u"scv2/upgrade/upgrade.zip.statement"_s, *statement);
}

// An upgrade published as the maintainers do: the archive and its statement for the version.
inline void publishSignedUpgrade(const FtpTestServer& ftp, const TestSigningKey& key,
                                 const QString& version, const QByteArray& archive)
{
    publishUpgrade(
        ftp, version, archive,
        key.signedStatement(statementOf(ReleaseStatement::UpgradeKind, version, archive)));
}

// A directory update published as the maintainers do: the archive and the statement that it is
// the directory of the date, listing every member it holds; the date file is left to the test.
inline void publishSignedUpdate(const FtpTestServer& ftp, const TestSigningKey& key,
                                const QString& date, const QByteArray& archive)
{
    ftp.put(u"scv2/bookmarks/update.zip"_s, archive);
    ftp.put(u"scv2/bookmarks/update.zip.statement"_s,
            key.signedStatement(statementOf(ReleaseStatement::DirectoryKind, date, archive)));
}

} // namespace scentry::test
