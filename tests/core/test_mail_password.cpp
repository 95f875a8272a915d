/*
 * Checks where the mail password is kept: in a secret store if one is running, otherwise in the
 * settings file, which must then be open to its owner only. The tests use a real settings file and
 * an in-memory store whose running and refuseWrites flags they switch by hand. Reading and writing
 * may use different places: once a store has started, a password in the file is still read until
 * the next write moves it.
 */
#include "core/MailPassword.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "support/MemorySecretStore.h"
#include "support/TestFolder.h"

#include <QFile>

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using testing::HasSubstr;
using testing::Not;

namespace scentry {
namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

class MailPasswordTest : public testing::Test
{
protected:
    QString iniPath() const { return folder.file(u"Scentry.ini"_s); }
    std::string fileText() const { return folder.read(u"Scentry.ini"_s).toStdString(); }
    // The mask 07777 cuts off the file type and keeps the permission bits. If stat fails the
    // result is 0, which cannot be mistaken for the expected 0600.
    unsigned fileMode() const
    {
        struct stat status = {};
        return ::stat(QFile::encodeName(iniPath()).constData(), &status) == 0
                   ? status.st_mode & 07777U
                   : 0U;
    }

    test::TestFolder folder;
    // settings takes its path from folder, and password is built on settings and secrets, so the
    // order of these members has to stay.
    SettingsStore settings{iniPath()};
    test::MemorySecretStore secrets;
    MailPassword password{settings, secrets};
};

TEST_F(MailPasswordTest, withoutSecretStore_keptInOwnerOnlySettingsFile)
{
    for (const bool fileExisted : {false, true}) {
        SCOPED_TRACE(fileExisted ? "file existed, readable by all" : "no file yet");
        if (fileExisted) {
            folder.write(u"Scentry.ini"_s, "[Mail]\noutmailserver=smtp.example.com\n");
            QFile::setPermissions(iniPath(), OwnerOnly | QFile::ReadGroup | QFile::ReadOther);
        }
        // Opened only after the file has been prepared, so that each round starts from its own
        // contents; the fixture's settings object was made earlier.
        SettingsStore store(iniPath());
        MailPassword kept(store, secrets);

        EXPECT_EQ(kept.place(), MailPassword::Place::SettingsFile);
        ASSERT_TRUE(kept.write(u"s3cret pass"_s));

        EXPECT_EQ(kept.read(), u"s3cret pass"_s);
        EXPECT_EQ(SettingsStore(iniPath()).read(SettingKeys::smtppassword), u"s3cret pass"_s);
        // In the second round the file starts as 0644, so the write also has to take the read bits
        // away from group and others.
        EXPECT_EQ(fileMode(), 0600U);
        if (fileExisted) {
            EXPECT_EQ(store.read(SettingKeys::outmailserver), u"smtp.example.com"_s);
        }
        QFile::remove(iniPath());
    }
}

TEST_F(MailPasswordTest, withSecretStore_keptThereAndNeverInTheFile)
{
    secrets.running = true;
    // Saving another setting first makes sure that the file exists, so the search for the password
    // below looks at real text.
    ASSERT_TRUE(settings.save(SettingKeys::outmailserver, u"smtp.example.com"_s));

    EXPECT_EQ(password.place(), MailPassword::Place::SecretStore);
    ASSERT_TRUE(password.write(u"s3cret pass"_s));

    EXPECT_EQ(password.read(), u"s3cret pass"_s);
    EXPECT_EQ(secrets.secrets.value(u"smtppassword"_s), u"s3cret pass"_s);
    EXPECT_THAT(fileText(), Not(HasSubstr("s3cret")));
    EXPECT_FALSE(settings.contains(SettingKeys::smtppassword));
}

TEST_F(MailPasswordTest, storeStartedLater_takesOverAndClearsTheFileCopy)
{
    ASSERT_TRUE(password.write(u"old pass"_s));
    secrets.running = true;

    // Until a password is saved again, the one in the file still counts.
    EXPECT_EQ(password.read(), u"old pass"_s);

    // This write goes to the store and must also erase the copy in the file, so neither password
    // may be found there afterwards.
    ASSERT_TRUE(password.write(u"new pass"_s));
    EXPECT_EQ(password.read(), u"new pass"_s);
    EXPECT_THAT(fileText(), Not(HasSubstr("old pass")));
    EXPECT_THAT(fileText(), Not(HasSubstr("new pass")));
}

TEST_F(MailPasswordTest, storeRefusingTheWrite_failsWithoutFallingBackToTheFile)
{
    secrets.running = true;
    secrets.refuseWrites = true;

    EXPECT_FALSE(password.write(u"s3cret pass"_s));
    EXPECT_TRUE(password.read().isEmpty());
    // Nothing else was saved in this test, so the file may be absent; its text is looked at only
    // if it exists.
    EXPECT_FALSE(QFile::exists(iniPath()) && fileText().find("s3cret") != std::string::npos);
}

} // namespace
} // namespace scentry
