#include "online/ProgramUpgrade.h"
#include "online/UnzipFiles.h"
#include "online/UpdateServer.h"
#include "support/UpgradeRelease.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using test::FtpTestServer;

class ProgramUpgradeTest : public test::OnlineFixture
{
protected:
    void SetUp() override
    {
        ftp = test::startFtpServer(settings);
        settings.save(SettingKeys::upgradeKey, key.publicText());
    }
    ProgramUpgrade upgrade() { return ProgramUpgrade(state.paths(), server, settings); }
    bool exists(const QString& name) const { return QFile::exists(folder.file(name)); }

    std::unique_ptr<FtpTestServer> ftp;
    UpdateServer server{settings, prompts};
    test::TestSigningKey key;
};

TEST_F(ProgramUpgradeTest, theServersVersionIsTheFirstItemOfItsVersionFile)
{
    ftp->put(u"scv2/upgrade/upgrade.txt"_s, " 2.1.0 , the new release\r\nmore\r\n");
    const ProgramUpgrade::ServerVersion answer = upgrade().fetchServerVersion();
    EXPECT_TRUE(answer.reached);
    EXPECT_EQ(answer.version, u"2.1.0"_s);
    EXPECT_FALSE(exists(u"upgrade1.txt"_s));
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(ftp->transfers(), QStringList{u"RETR scv2/upgrade/upgrade.txt plain"_s});
}

TEST_F(ProgramUpgradeTest, noVersionFileOrNoServerGivesNoVersion_andAnUnreachableServerIsToldOnce)
{
    ftp->put(u"scv2/upgrade/.keep"_s, {});
    ProgramUpgrade::ServerVersion answer = upgrade().fetchServerVersion();
    EXPECT_TRUE(answer.reached);
    EXPECT_EQ(answer.version, std::nullopt);
    EXPECT_TRUE(prompts.asked.isEmpty());

    // The connection is opened twice; the user hears of the failure once.
    test::pointNowhere(settings);
    answer = upgrade().fetchServerVersion();
    EXPECT_FALSE(answer.reached);
    EXPECT_EQ(answer.version, std::nullopt);
    EXPECT_EQ(prompts.texts(), QStringList{u" Connection failed"_s});
    EXPECT_FALSE(exists(u"upgrade1.txt"_s));
}

TEST_F(ProgramUpgradeTest, aSignedReleaseArrivesVerifiesUnpacksAndIsRetired)
{
    const QByteArray archive = test::zipBytes(
        {test::recordingUpgradeProgram(), {u"graphic/gifs/newpicture.gif"_s, "GIF89a"}});
    test::publishUpgrade(*ftp, u"2.1.0"_s, archive, key.sign(archive));
    ProgramUpgrade steps = upgrade();

    steps.downloadRelease();
    ASSERT_TRUE(steps.releaseVerifies());
    EXPECT_EQ(steps.unpackRelease(), UnzipResult::Ok);
    steps.retireRelease();

    // Members land in the program folder itself, as the safe unzip puts them.
    EXPECT_EQ(folder.read(u"newpicture.gif"_s), QByteArray("GIF89a"));
    EXPECT_TRUE(exists(u"upgrade"_s));
    for (const QString& name : {u"upgrade.zip"_s, u"upgrade.zip.sig"_s, u"scb1.zip"_s})
        EXPECT_FALSE(exists(name)) << name.toStdString();
}

TEST_F(ProgramUpgradeTest, whatAnEarlierAttemptLeftIsNeverVerified)
{
    // A signed release of an earlier attempt, and a server that now publishes nothing.
    const QByteArray old = test::zipBytes({test::recordingUpgradeProgram()});
    folder.write(u"upgrade.zip"_s, old);
    folder.write(u"upgrade.zip.sig"_s, key.sign(old));
    ftp->put(u"scv2/upgrade/.keep"_s, {});
    ProgramUpgrade steps = upgrade();

    steps.downloadRelease();

    EXPECT_FALSE(steps.releaseVerifies());
    EXPECT_FALSE(exists(u"upgrade.zip"_s));
}

TEST_F(ProgramUpgradeTest, theUpgradeProgramIsMadeExecutableAndStartedFromTheProgramFolder)
{
    ProgramUpgrade steps = upgrade();
    EXPECT_FALSE(steps.startUpgradeProgram());

    folder.write(u"upgrade"_s, test::recordingUpgradeProgram().contents);
    ASSERT_TRUE(steps.startUpgradeProgram());
    EXPECT_TRUE(QFileInfo(folder.file(u"upgrade"_s)).isExecutable());
    EXPECT_EQ(test::awaitUpgradeRecord(folder.path()), folder.path().toLocal8Bit());
}

TEST_F(ProgramUpgradeTest, anUpgradeProgramThatCannotRunIsNotStarted)
{
    folder.write(u"upgrade"_s, QByteArray("\x7f"
                                          "ELF but not a program",
                                          22));
    EXPECT_FALSE(upgrade().startUpgradeProgram());
}

} // namespace
} // namespace scentry
