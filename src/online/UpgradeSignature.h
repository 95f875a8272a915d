#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// Detached Ed25519 signatures of upgrade archives: the maintainers sign a release with their
// secret key, and the program installs only what verifies against the public key it trusts.
namespace scentry::UpgradeSignature {

inline constexpr qsizetype PublicKeyBytes = 32;
inline constexpr qsizetype SignatureBytes = 64;

// A public key as the settings hold it: its 32 bytes in base64.
QString keyText(const QByteArray& publicKey);
// The bytes of a key written as keyText writes it; nothing when the text is no key.
std::optional<QByteArray> readKeyText(QStringView text);

// Whether the signature file holds a signature of the whole archive by the key. A missing file,
// a signature of the wrong size or a key that cannot be read never verify.
bool verifies(const QString& archivePath, const QString& signaturePath, QStringView keyText);

} // namespace scentry::UpgradeSignature
