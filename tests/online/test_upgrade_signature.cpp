/*
 * Checks that signature keys survive the trip to text and back, and that the two default keys in
 * the settings are readable and differ.
 */
#include "core/SettingKeys.h"
#include "online/UpgradeSignature.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

TEST(UpgradeSignature, keysReadBackAsTheyAreWritten)
{
    const QByteArray key(32, '\x7f');
    const QString text = UpgradeSignature::keyText(key);
    // Padded Base64 turns 32 bytes into 11 groups of four characters.
    EXPECT_EQ(text.size(), 44);
    EXPECT_EQ(UpgradeSignature::readKeyText(text), key);
    // One byte too many is refused on reading.
    EXPECT_EQ(UpgradeSignature::readKeyText(UpgradeSignature::keyText(QByteArray(33, 'a'))),
              std::nullopt);
}

TEST(UpgradeSignature, theBuiltInKeysAreKeysOfTheirOwn)
{
    const auto upgradeKey = UpgradeSignature::readKeyText(SettingKeys::upgradeKey.defaultValue);
    const auto updateKey = UpgradeSignature::readKeyText(SettingKeys::updateKey.defaultValue);
    ASSERT_TRUE(upgradeKey.has_value());
    ASSERT_TRUE(updateKey.has_value());
    EXPECT_NE(upgradeKey, updateKey);
}

} // namespace
} // namespace scentry
