#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// The Ed25519 keys that sign releases: the maintainers sign with their secret key, and the
// program installs only what verifies against the public key it trusts.
namespace scentry::UpgradeSignature {

inline constexpr qsizetype PublicKeyBytes = 32;
inline constexpr qsizetype SignatureBytes = 64;

// A public key as the settings hold it: its 32 bytes in base64.
QString keyText(const QByteArray& publicKey);
// The bytes of a key written as keyText writes it; nothing when the text is no key.
std::optional<QByteArray> readKeyText(QStringView text);

} // namespace scentry::UpgradeSignature
