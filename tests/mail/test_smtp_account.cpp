/*
 * Saves mail settings to a fresh ini file, builds an SmtpAccount from them and compares its
 * fields. The rows cover usable values as well as absent and unusable ones, which must give port
 * 25 and no security. The password is passed in beside the settings.
 */
#include "core/SettingsStore.h"
#include "mail/SmtpAccount.h"
#include "support/TestFolder.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

struct AccountCase
{
    const char* name;
    // A null string leaves the key unsaved, which is how the absent row differs from one with a
    // bad value.
    QString port;
    QString security;
    quint16 expectedPort;
    SmtpSecurity expectedSecurity;
};

class SmtpAccountTest : public testing::TestWithParam<AccountCase>
{};

TEST_P(SmtpAccountTest, readsTheMailSettings_unknownValuesAsTheDefaults)
{
    const test::TestFolder folder;
    SettingsStore settings(folder.file(u"Scentry.ini"_s));
    if (!GetParam().port.isNull())
        settings.save(SettingKeys::smtpport, GetParam().port);
    if (!GetParam().security.isNull())
        settings.save(SettingKeys::smtpsecurity, GetParam().security);
    settings.save(SettingKeys::smtpuser, u"pat@provider.example"_s);

    const SmtpAccount account = smtpAccountFromSettings(settings, u"s3cret"_s);

    EXPECT_EQ(account.port, GetParam().expectedPort);
    EXPECT_EQ(account.security, GetParam().expectedSecurity);
    EXPECT_EQ(account.user, u"pat@provider.example"_s);
    EXPECT_EQ(account.password, u"s3cret"_s);
}

// Blanks around 465 are ignored, but upper-case TLS is unknown and means None. 70000 is above
// 65535, the most a quint16 holds, so it falls back to 25 and does not wrap to 4464.
INSTANTIATE_TEST_SUITE_P(
    Settings, SmtpAccountTest,
    testing::Values(AccountCase{"absent", {}, {}, 25, SmtpSecurity::None},
                    AccountCase{"startTls", u"587"_s, u"starttls"_s, 587, SmtpSecurity::StartTls},
                    AccountCase{"tls", u" 465 "_s, u"tls"_s, 465, SmtpSecurity::Tls},
                    AccountCase{"notANumber", u"smtp"_s, u"TLS"_s, 25, SmtpSecurity::None},
                    AccountCase{"outOfRange", u"70000"_s, u"none"_s, 25, SmtpSecurity::None},
                    AccountCase{"zero", u"0"_s, u"ssl"_s, 25, SmtpSecurity::None}),
    [](const testing::TestParamInfo<AccountCase>& info) { return info.param.name; });

} // namespace
} // namespace scentry
