/*
 * Checks the rules behind the mail server's encryption choice: its conversion to and from stored
 * text, and the refusal of a user name combined with no encryption. Stored text that is not
 * recognised falls back to None instead of failing.
 */
#include "dialogs/ServerSecurity.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using namespace ServerSecurityRules;

TEST(ServerSecurity, storedTexts_readBackAsTheirChoice_andUnknownOnesAsNone)
{
    for (const ServerSecurity security :
         {ServerSecurity::None, ServerSecurity::StartTls, ServerSecurity::Tls})
        EXPECT_EQ(fromSetting(toSetting(security)), security);
    EXPECT_EQ(toSetting(ServerSecurity::StartTls), u"starttls"_s);
    EXPECT_EQ(toSetting(ServerSecurity::Tls), u"tls"_s);
    EXPECT_EQ(toSetting(ServerSecurity::None), u"none"_s);
    // Reading ignores case and surrounding spaces.
    EXPECT_EQ(fromSetting(u" STARTTLS "_s), ServerSecurity::StartTls);
    for (const QString& odd : {QString(), u"ssl"_s, u"tls1.2"_s, u"1"_s})
        EXPECT_EQ(fromSetting(odd), ServerSecurity::None) << odd.toStdString();
}

TEST(ServerSecurity, userWithoutEncryption_isRefused_otherwiseAccepted)
{
    EXPECT_TRUE(refusal(u"me@example.com"_s, ServerSecurity::None).has_value());
    EXPECT_FALSE(refusal(u"me@example.com"_s, ServerSecurity::StartTls).has_value());
    EXPECT_FALSE(refusal(u"me@example.com"_s, ServerSecurity::Tls).has_value());
    // A user of spaces alone counts as no user, so it is accepted without encryption just as a
    // null string is.
    EXPECT_FALSE(refusal(u"  "_s, ServerSecurity::None).has_value());
    EXPECT_FALSE(refusal(QString(), ServerSecurity::None).has_value());
}

} // namespace
} // namespace scentry
