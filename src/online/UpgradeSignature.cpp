/*
 * Converts public keys between raw bytes and base64 text, and holds the header's sizes to
 * libsodium's at compile time.
 */
#include "online/UpgradeSignature.h"

#include <sodium.h>

namespace scentry::UpgradeSignature {

static_assert(PublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(SignatureBytes == crypto_sign_BYTES);

QString keyText(const QByteArray& publicKey)
{
    return QString::fromLatin1(publicKey.toBase64());
}

std::optional<QByteArray> readKeyText(QStringView text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Valid base64 of another length is no key either: 31 decoded bytes give nothing.
    if (!decoded || decoded.decoded.size() != PublicKeyBytes)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace scentry::UpgradeSignature
