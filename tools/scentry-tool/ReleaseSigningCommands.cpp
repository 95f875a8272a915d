/*
 * Makes signing keys and signs release archives with them. keygen() writes a key pair as tagged
 * base64 lines, and the two signing commands read it back through loadSigningKey(), which starts
 * libsodium before any key is handled. Both then have describeArchive() build a statement about
 * the archive, sign its text and write the result beside the archive. The commands check their
 * plain arguments before they read the key, and an error ends them with a message on err.
 */
#include "ReleaseSigningCommands.h"

#include "ToolStatus.h"
#include "core/FileHelpers.h"
#include "directory/DirectoryBuilder.h"
#include "directory/DirectoryTextFiles.h"
#include "online/SignedStatement.h"
#include "online/UpgradeSignature.h"
#include "online/UpgradeVersion.h"

#include <QFile>

#include <array>
#include <optional>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

using ToolStatus::Done;
using ToolStatus::Failed;

// A key file is a few short lines; anything larger is not one.
constexpr qint64 MaxKeyFileBytes = 4096;
// The tags include the blank after the word. keyFileText() writes with them and taggedLine()
// searches with them, so a change here makes existing key files unreadable.
constexpr QByteArrayView PublicTag = "public ";
constexpr QByteArrayView SecretTag = "secret ";

// The secret half of a key pair, wiped from memory when it goes.
class SecretKey
{
public:
    SecretKey() = default;
    // sodium_memzero is used because a compiler may drop an ordinary memset on memory that is
    // about to go.
    ~SecretKey() { sodium_memzero(m_bytes.data(), m_bytes.size()); }
    // Without copies the key is passed by reference and stays in the one object its owner
    // declared.
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;

    unsigned char* data() { return m_bytes.data(); }
    const unsigned char* data() const { return m_bytes.data(); }
    static constexpr qsizetype size() { return crypto_sign_SECRETKEYBYTES; }

private:
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> m_bytes{};
};

constexpr qsizetype PublicKeyBytes = crypto_sign_PUBLICKEYBYTES;
using PublicKey = std::array<unsigned char, PublicKeyBytes>;

// Makes a copy, so the result may outlive the array it came from.
QByteArray bytesOf(const unsigned char* data, qsizetype size)
{
    return {reinterpret_cast<const char*>(data), size};
}

QByteArray keyFileText(const PublicKey& publicKey, const SecretKey& secretKey)
{
    return "# A Scentry release signing key. Keep this file secret: whoever holds it can sign\n"
           "# releases that every Scentry trusting its public key installs.\n" +
           PublicTag.toByteArray() + bytesOf(publicKey.data(), PublicKeyBytes).toBase64() + "\n" +
           SecretTag.toByteArray() + bytesOf(secretKey.data(), SecretKey::size()).toBase64() + "\n";
}

// The first line with the tag wins. Trimming also takes off the CR of a file saved with CR LF:
// "public QUJD\r" gives "QUJD". Without such a line the result is nullopt.
std::optional<QByteArray> taggedLine(const QByteArray& text, QByteArrayView tag)
{
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(tag))
            return line.mid(tag.size()).trimmed();
    }
    return std::nullopt;
}

// Reads the key pair from a key file; the secret key must make the public key the file names.
bool readKeyFile(const QString& path, SecretKey& secretKey, PublicKey& publicKey, QTextStream& err)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "scentry-tool: cannot read " << path << "\n";
        return false;
    }
    QByteArray text = file.read(MaxKeyFileBytes + 1);
    const std::optional<QByteArray> publicText = taggedLine(text, PublicTag);
    const std::optional<QByteArray> secretText = taggedLine(text, SecretTag);
    sodium_memzero(text.data(), static_cast<std::size_t>(text.size()));
    // Decoding stops at a stray character instead of skipping it. A missing secret line decodes to
    // no bytes and then fails the size test below.
    auto decodedSecret = QByteArray::fromBase64Encoding(secretText.value_or(QByteArray()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const std::optional<QByteArray> named =
        UpgradeSignature::readKeyText(QString::fromLatin1(publicText.value_or(QByteArray())));
    // The size has to be right before the copy below, which writes into an array of fixed length.
    bool valid = decodedSecret && decodedSecret.decoded.size() == SecretKey::size() && named;
    if (valid) {
        std::copy(decodedSecret.decoded.cbegin(), decodedSecret.decoded.cend(), secretKey.data());
        // This only copies out the public half that libsodium keeps at the end of the secret key,
        // so it does not yet prove that the two halves belong together.
        crypto_sign_ed25519_sk_to_pk(publicKey.data(), secretKey.data());
        // The secret key carries its seed: the pair made from it again must be the same.
        SecretKey again;
        PublicKey againPublic{};
        // Reads just the seed, the first half of the secret key. If the second half was altered,
        // the pair made again differs from the one in the file.
        crypto_sign_seed_keypair(againPublic.data(), again.data(), secretKey.data());
        // The first comparison ties the secret key to its own seed, the second ties it to the
        // public line of the file. When one fails, both output keys are already filled, so callers
        // must go by the return value.
        valid = sodium_memcmp(again.data(), secretKey.data(), SecretKey::size()) == 0 &&
                bytesOf(publicKey.data(), PublicKeyBytes) == *named;
    }
    // Also done when the file was refused, since the decoded bytes may be a real key even then.
    if (!decodedSecret.decoded.isEmpty())
        sodium_memzero(decodedSecret.decoded.data(),
                       static_cast<std::size_t>(decodedSecret.decoded.size()));
    if (!valid)
        err << "scentry-tool: " << path << " holds no signing key made by keygen\n";
    return valid;
}

// Returns the raw signature, detached from the bytes it covers. Its length is fixed, so the length
// output is passed as nullptr.
QByteArray signatureOf(const QByteArray& bytes, const SecretKey& secretKey)
{
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(bytes.constData()),
                         static_cast<unsigned long long>(bytes.size()), secretKey.data());
    return bytesOf(signature.data(), crypto_sign_BYTES);
}

QByteArray signedStatement(const ReleaseStatement& statement, const SecretKey& secretKey)
{
    // One text is both signed and stored. The signature covers exactly these bytes, so any later
    // change to them makes it fail.
    const QByteArray text = statementText(statement);
    return withSignature(text, signatureOf(text, secretKey));
}

bool writeStatement(const QString& path, const ReleaseStatement& statement,
                    const SecretKey& secretKey, QTextStream& err)
{
    if (writeFileAtomically(path, signedStatement(statement, secretKey)))
        return true;
    err << "scentry-tool: cannot write " << path << "\n";
    return false;
}

bool libraryReady(QTextStream& err)
{
    // sodium_init returns 0 at the first start, 1 when it already ran and -1 on failure, so 1 has
    // to count as success too.
    if (sodium_init() >= 0)
        return true;
    err << "scentry-tool: the cryptography library could not start\n";
    return false;
}

// The key pair a signing command signs with, from its key file.
bool loadSigningKey(const QString& keyFile, SecretKey& secretKey, PublicKey& publicKey,
                    QTextStream& err)
{
    // The order matters: readKeyFile() calls libsodium, which has to be started before.
    return libraryReady(err) && readKeyFile(keyFile, secretKey, publicKey, err);
}

QString publicKeyText(const PublicKey& publicKey)
{
    return UpgradeSignature::keyText(bytesOf(publicKey.data(), PublicKeyBytes));
}

} // namespace

int keygen(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 1)
        return usageError(err, u"keygen takes one key file"_s);
    if (!libraryReady(err))
        return Failed;
    const QString& path = arguments.front();
    QFile file(path);
    // Created here or not at all: an existing key is never replaced, and no one else may read it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFile::ReadOwner | QFile::WriteOwner)) {
        // The open fails both for an existing file and for a folder that cannot be written;
        // exists() picks the fitting message.
        err << "scentry-tool: cannot create " << path
            << (file.exists() ? " (it exists; a key file is never overwritten)\n" : "\n");
        return Failed;
    }
    PublicKey publicKey{};
    SecretKey secretKey;
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    QByteArray text = keyFileText(publicKey, secretKey);
    // A short write counts as a failure. The flush brings out errors that would otherwise stay
    // hidden in the buffer of QFile.
    const bool written = file.write(text) == text.size() && file.flush();
    // Done before the result is looked at, so the text is wiped on the failing path as well.
    sodium_memzero(text.data(), static_cast<std::size_t>(text.size()));
    file.close();
    if (!written || !flushToDisk(path)) {
        // A partial file left behind would hold no usable key and would also block the next keygen
        // on this path, which creates new files only.
        file.remove();
        err << "scentry-tool: cannot write " << path << "\n";
        return Failed;
    }
    // Printed only after the file has reached the disk, so no public key is given out whose secret
    // half was lost.
    out << "Wrote a new signing key pair to " << path << "; keep it secret.\n"
        << "The public key, for the setting upgradekey or updatekey in [Server]:\n"
        << publicKeyText(publicKey) << "\n";
    return Done;
}

int signUpgrade(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 3)
        return usageError(err, u"sign-upgrade takes a key file, an archive and its version"_s);
    const QString& archivePath = arguments[1];
    const QString& version = arguments[2];
    // Checked before the key is read, so a mistyped version ends the command without touching the
    // secret.
    if (!readProgramVersion(version)) {
        err << "scentry-tool: " << version << " is no version like 2.1.0\n";
        return Failed;
    }
    SecretKey secretKey;
    PublicKey publicKey{};
    if (!loadSigningKey(arguments[0], secretKey, publicKey, err))
        return Failed;
    const std::optional<ReleaseStatement> statement =
        describeArchive(archivePath, ReleaseStatement::UpgradeKind.toString(), version.trimmed());
    QFile archive(archivePath);
    // The statement is empty when the archive could not be described; a failed open for signing
    // its bytes shares the message.
    if (!statement || !archive.open(QIODevice::ReadOnly)) {
        err << "scentry-tool: cannot read " << archivePath << " as a zip archive\n";
        return Failed;
    }
    // The archive's own signature, for the copies installed before the statement came.
    const QString signaturePath = archivePath + u".sig"_s;
    const QString statementPath = archivePath + u".statement"_s;
    // The signature goes out before the statement, so a failure in writeStatement() leaves this
    // new .sig file in place.
    if (!writeFileAtomically(signaturePath, signatureOf(archive.readAll(), secretKey))) {
        err << "scentry-tool: cannot write " << signaturePath << "\n";
        return Failed;
    }
    if (!writeStatement(statementPath, *statement, secretKey, err))
        return Failed;
    out << "Signed " << archivePath << " as version " << statement->release << " into "
        << statementPath << " and " << signaturePath << " with the key " << publicKeyText(publicKey)
        << "\n";
    return Done;
}

// Runs like signUpgrade(), but the release is a date, the archive has to hold the directory's
// source files, and the statement is the only file written.
int signUpdate(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 3)
        return usageError(err, u"sign-update takes a key file, an archive and its date"_s);
    const QString& archivePath = arguments[1];
    const QDateTime date = parseUpdateStamp(arguments[2]);
    // An unreadable date stops the command here, before the key file is opened.
    if (!date.isValid()) {
        err << "scentry-tool: " << arguments[2] << " is no date like 2026-12-20 08:00:00\n";
        return Failed;
    }
    SecretKey secretKey;
    PublicKey publicKey{};
    if (!loadSigningKey(arguments[0], secretKey, publicKey, err))
        return Failed;
    // Written in the stamps' own format, so the program reads the same date in any locale.
    const std::optional<ReleaseStatement> statement =
        describeArchive(archivePath, ReleaseStatement::DirectoryKind.toString(),
                        date.toString(UpdateStampFormat), DirectoryBuilder::sourceFileNames());
    if (!statement) {
        err << "scentry-tool: cannot read " << archivePath
            << " as a zip archive holding the sources j1.cnv to j8.cnv\n";
        return Failed;
    }
    const QString statementPath = archivePath + u".statement"_s;
    if (!writeStatement(statementPath, *statement, secretKey, err))
        return Failed;
    out << "Signed " << archivePath << " as the directory of " << statement->release << " into "
        << statementPath << " with the key " << publicKeyText(publicKey) << "\n";
    return Done;
}

} // namespace scentry
