#include "platform/DesktopSecretStore.h"

#include <QUuid>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// Runs against a real Secret Service: ctest starts the test inside a private D-Bus session with
// gnome-keyring unlocked in it (tests/support/with_secret_service.sh). Each test keeps its secret
// under a service of its own and removes it again.
class DesktopSecretStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.isRunning())
            << "no Secret Service on the session bus: run this test through ctest, whose wrapper "
               "tests/support/with_secret_service.sh starts one";
    }
    void TearDown() override { store.remove(key); }

    DesktopSecretStore desktop{u"Scentry test "_s +
                               QUuid::createUuid().toString(QUuid::WithoutBraces)};
    // Used as the program uses it: through the interface.
    SecretStore& store = desktop;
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

TEST_F(DesktopSecretStoreTest, secretsOfOneServiceAreNotReadByAnother)
{
    ASSERT_TRUE(store.write(key, u"mine"_s));
    DesktopSecretStore other{u"Scentry test "_s +
                             QUuid::createUuid().toString(QUuid::WithoutBraces)};
    EXPECT_EQ(other.read(key), QString());
    EXPECT_EQ(store.read(key), u"mine"_s);
}

} // namespace
} // namespace scentry
