#include "core/SettingKeys.h"
#include "online/UpgradeSignature.h"
#include "support/TestFolder.h"
#include "support/UpgradeRelease.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using test::TestSigningKey;

TEST(UpgradeSignature, onlyTheWholeArchiveSignedByTheTrustedKeyVerifies)
{
    const test::TestFolder folder;
    const TestSigningKey trusted;
    const TestSigningKey other;
    const QByteArray archive = "PK\x03\x04 an upgrade archive";
    QByteArray changed = archive;
    changed[5] = 'A';
    const QByteArray signature = trusted.sign(archive);
    const struct
    {
        const char* label;
        QByteArray archive;
        std::optional<QByteArray> signature;
        QString key;
        bool verifies;
    } cases[] = {
        {"signed by the trusted key", archive, signature, trusted.publicText(), true},
        {"empty archive, signed", {}, trusted.sign({}), trusted.publicText(), true},
        {"no signature", archive, std::nullopt, trusted.publicText(), false},
        {"signed by another key", archive, other.sign(archive), trusted.publicText(), false},
        {"changed after signing", changed, signature, trusted.publicText(), false},
        {"one byte more", archive + 'x', signature, trusted.publicText(), false},
        {"signature cut short", archive, signature.left(63), trusted.publicText(), false},
        {"signature too long", archive, signature + '\0', trusted.publicText(), false},
        {"empty signature", archive, QByteArray(), trusted.publicText(), false},
        {"no key", archive, signature, {}, false},
        {"key not base64", archive, signature, u"not a key at all"_s, false},
        {"key too short", archive, signature, trusted.publicText().left(40), false},
        {"key with blanks around", archive, signature, u"  "_s + trusted.publicText() + u"\n"_s,
         true},
    };
    for (const auto& c : cases) {
        const QString archivePath = folder.write(u"upgrade.zip"_s, c.archive);
        const QString signaturePath = folder.file(u"upgrade.zip.sig"_s);
        QFile::remove(signaturePath);
        if (c.signature)
            folder.write(u"upgrade.zip.sig"_s, *c.signature);
        EXPECT_EQ(UpgradeSignature::verifies(archivePath, signaturePath, c.key), c.verifies)
            << c.label;
    }
    EXPECT_FALSE(UpgradeSignature::verifies(
        folder.file(u"none.zip"_s), folder.file(u"upgrade.zip.sig"_s), trusted.publicText()));
}

TEST(UpgradeSignature, keysReadBackAsTheyAreWritten)
{
    const QByteArray key(32, '\x7f');
    const QString text = UpgradeSignature::keyText(key);
    EXPECT_EQ(text.size(), 44);
    EXPECT_EQ(UpgradeSignature::readKeyText(text), key);
    EXPECT_EQ(UpgradeSignature::readKeyText(UpgradeSignature::keyText(QByteArray(33, 'a'))),
              std::nullopt);
}

TEST(UpgradeSignature, theBuiltInKeyIsAKey)
{
    EXPECT_TRUE(UpgradeSignature::readKeyText(SettingKeys::upgradeKey.defaultValue).has_value());
}

} // namespace
} // namespace scentry
