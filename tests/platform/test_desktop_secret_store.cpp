#include "platform/DesktopSecretStore.h"

#include <QUuid>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// Runs against the desktop's real store, under a service of its own that it empties again.
class DesktopSecretStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!store.isRunning())
            GTEST_SKIP() << "no secret store runs on this desktop";
    }
    void TearDown() override
    {
        if (store.isRunning())
            store.remove(key);
    }

    DesktopSecretStore store{u"Scentry test "_s +
                             QUuid::createUuid().toString(QUuid::WithoutBraces)};
    QString key = u"smtppassword"_s;
};

TEST_F(DesktopSecretStoreTest, writtenSecret_readsBack_andRemovedOneReadsEmpty)
{
    EXPECT_EQ(store.read(key), QString());

    ASSERT_TRUE(store.write(key, u"s3cret pass \u00e9"_s));
    EXPECT_EQ(store.read(key), u"s3cret pass \u00e9"_s);
    ASSERT_TRUE(store.write(key, u"another"_s));
    EXPECT_EQ(store.read(key), u"another"_s);

    ASSERT_TRUE(store.remove(key));
    EXPECT_EQ(store.read(key), QString());
}

} // namespace
} // namespace scentry
