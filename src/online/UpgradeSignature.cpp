#include "online/UpgradeSignature.h"

#include <QFile>

#include <sodium.h>

namespace scentry::UpgradeSignature {

static_assert(PublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(SignatureBytes == crypto_sign_BYTES);

namespace {

std::optional<QByteArray> readSignature(const QString& signaturePath)
{
    QFile file(signaturePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() != SignatureBytes)
        return std::nullopt;
    QByteArray signature = file.read(SignatureBytes);
    if (signature.size() != SignatureBytes)
        return std::nullopt;
    return signature;
}

} // namespace

QString keyText(const QByteArray& publicKey)
{
    return QString::fromLatin1(publicKey.toBase64());
}

std::optional<QByteArray> readKeyText(QStringView text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != PublicKeyBytes)
        return std::nullopt;
    return decoded.decoded;
}

bool verifies(const QString& archivePath, const QString& signaturePath, QStringView keyText)
{
    const std::optional<QByteArray> key = readKeyText(keyText);
    if (!key || sodium_init() < 0)
        return false;
    const std::optional<QByteArray> signature = readSignature(signaturePath);
    if (!signature)
        return false;
    QFile archive(archivePath);
    if (!archive.open(QIODevice::ReadOnly))
        return false;
    // Mapped rather than read: an archive may be large, and an empty one cannot be mapped.
    const qint64 size = archive.size();
    const unsigned char empty = 0;
    const unsigned char* bytes = size > 0 ? archive.map(0, size) : &empty;
    if (!bytes)
        return false;
    const auto* signatureBytes = reinterpret_cast<const unsigned char*>(signature->constData());
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key->constData());
    return crypto_sign_verify_detached(signatureBytes, bytes, static_cast<unsigned long long>(size),
                                       keyBytes) == 0;
}

} // namespace scentry::UpgradeSignature
