/*
 * Feeds SmtpSignIn scripted server replies and checks the Step that comes back, with no socket
 * involved. Every read() takes one whole reply, multi-line EHLO answers included, and the Step
 * holds the lines to write, a request to start TLS, the end of the sign-in or a failure text. The
 * caller does the TLS handshake itself and reports it with encrypted(). The successful paths are
 * written out as dialogues, while the failing ones run as table rows.
 */
#include "mail/SmtpSignIn.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

// The password is set only together with a user, so account(security) describes a server that
// needs no sign-in. The port is never used here.
SmtpAccount account(SmtpSecurity security, const QString& user = {})
{
    return SmtpAccount{587, security, user, user.isEmpty() ? QString() : u"s3cret"_s};
}

TEST(SmtpSignInTest, startTls_ehloUpgradeEhloAgainThenPlainSignIn)
{
    SmtpSignIn signIn(u"mail.example.org"_s, account(SmtpSecurity::StartTls, u"pat"_s));
    EXPECT_THAT(signIn.read("220 ready\r\n").writes, ElementsAre("EHLO mail.example.org\r\n"));
    EXPECT_THAT(signIn.read("250-mail.example.org\r\n250-STARTTLS\r\n250 8BITMIME\r\n").writes,
                ElementsAre("STARTTLS\r\n"));
    EXPECT_TRUE(signIn.read("220 Go ahead\r\n").startTls);
    // Nothing is read between startTls and encrypted(): the client speaks first after the
    // handshake. AUTH appears only in this second EHLO answer.
    EXPECT_THAT(signIn.encrypted().writes, ElementsAre("EHLO mail.example.org\r\n"));
    // PLAIN wins although LOGIN is listed first. The explicit length keeps the zero bytes: 1 + 3
    // for the name, 1 + 6 for the password, 11 in total.
    EXPECT_THAT(signIn.read("250-mail.example.org\r\n250-AUTH LOGIN PLAIN\r\n250 HELP\r\n").writes,
                ElementsAre("AUTH PLAIN " + QByteArray("\0pat\0s3cret", 11).toBase64() + "\r\n"));
    const SmtpSignIn::Step done = signIn.read("235 Authenticated\r\n");
    EXPECT_TRUE(done.done);
    EXPECT_TRUE(done.failure.isEmpty());
}

TEST(SmtpSignInTest, loginOnlyOffered_sendsNameAndPasswordOnTheChallenges)
{
    SmtpSignIn signIn(u"mail.example.org"_s, account(SmtpSecurity::Tls, u"pat"_s));
    signIn.read("220 ready\r\n");
    EXPECT_THAT(signIn.read("250-mail.example.org\r\n250 AUTH LOGIN\r\n").writes,
                ElementsAre("AUTH LOGIN\r\n"));
    EXPECT_THAT(signIn.read("334 VXNlcm5hbWU6\r\n").writes, ElementsAre("cGF0\r\n"));
    EXPECT_THAT(signIn.read("334 UGFzc3dvcmQ6\r\n").writes, ElementsAre("czNjcmV0\r\n"));
    EXPECT_TRUE(signIn.read("235 OK\r\n").done);
}

TEST(SmtpSignInTest, tlsWithoutUser_isDoneAfterEhlo)
{
    SmtpSignIn signIn(u"mail.example.org"_s, account(SmtpSecurity::Tls));
    signIn.read("220 ready\r\n");
    EXPECT_TRUE(signIn.read("250 mail.example.org\r\n").done);
}

struct FailureCase
{
    const char* name;
    SmtpSecurity security;
    QList<QByteArray> replies;
    QString failure;
};

class SmtpSignInFailureTest : public testing::TestWithParam<FailureCase>
{};

TEST_P(SmtpSignInFailureTest, stopsWithTheReason)
{
    SmtpSignIn signIn(u"mail.example.org"_s, account(GetParam().security, u"pat"_s));
    SmtpSignIn::Step step;
    // Earlier steps are overwritten, so a row's last reply must be the one that fails.
    for (const QByteArray& reply : GetParam().replies)
        step = signIn.read(reply);
    EXPECT_EQ(step.failure, GetParam().failure);
    EXPECT_FALSE(step.done);
    EXPECT_FALSE(step.startTls);
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, SmtpSignInFailureTest,
    testing::Values(FailureCase{"startTlsNotOffered",
                                SmtpSecurity::StartTls,
                                {"220 ready\r\n", "250-mail.example.org\r\n250 AUTH PLAIN\r\n"},
                                u"the mail server does not offer STARTTLS"_s},
                    FailureCase{"noKnownSignIn",
                                SmtpSecurity::Tls,
                                {"220 ready\r\n", "250-mail.example.org\r\n250 AUTH CRAM-MD5\r\n"},
                                u"the mail server offers no sign-in this program knows"_s},
                    FailureCase{"wrongPassword",
                                SmtpSecurity::Tls,
                                {"220 ready\r\n", "250 AUTH PLAIN\r\n",
                                 "535 5.7.8 Authentication credentials invalid\r\n"},
                                u"535 5.7.8 Authentication credentials invalid"_s},
                    FailureCase{"greetingRefused",
                                SmtpSecurity::Tls,
                                {"554 No service\r\n"},
                                u"554 No service"_s}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
} // namespace scentry
