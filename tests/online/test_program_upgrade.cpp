/*
 * Runs ProgramUpgrade against a live FTP server, from reading the announced version to starting
 * the unpacked program. A whole upgrade goes in a fixed order: fetch the statement, ask for a
 * refusal, download the archive, match it against the statement, unpack, retire. The fixture holds
 * the server, the settings and the signing key that these steps share. The fetches and the
 * download answer by signal, so its helpers wait for the signal and turn it into a plain return
 * value. Checks on the program folder then show which files each step may leave behind.
 */
#include "archive/UnzipFiles.h"
#include "online/ProgramUpgrade.h"
#include "online/UpdateServer.h"
#include "support/JobWait.h"
#include "support/UpgradeRelease.h"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using test::FtpTestServer;

class ProgramUpgradeTest : public test::OnlineFixture
{
protected:
    // Saves the public half of this test's own key, so that what the key signs is accepted and
    // what another key signs is refused. The members below are built before this runs, so the
    // server and the upgrade have to read the settings when they are used, not when they are
    // constructed.
    void SetUp() override
    {
        ftp = test::startFtpServer(settings);
        settings.save(SettingKeys::upgradeKey, key.publicText());
    }
    ProgramUpgrade::ServerVersion fetchServerVersion()
    {
        return test::resultAfter(&upgrade, &ProgramUpgrade::serverVersionRead,
                                 [this] { upgrade.fetchServerVersion(); })
            .value_or(ProgramUpgrade::ServerVersion{});
    }
    // The signal carries an optional, and the wait wraps it in a second one. Flattening the two
    // makes a signal that never came look the same as a statement that was refused, so callers
    // expecting a statement must check that they have one.
    std::optional<ReleaseStatement> fetchStatement()
    {
        return test::resultAfter(&upgrade, &ProgramUpgrade::statementFetched,
                                 [this] { upgrade.fetchStatement(); })
            .value_or(std::nullopt);
    }
    // Checks only that the download ended, not how, because it is also used where the server has
    // nothing to give. Whether the right archive arrived is for releaseMatches to say.
    void downloadRelease()
    {
        EXPECT_TRUE(test::emissionAfter(&upgrade, &ProgramUpgrade::releaseDownloaded, [this] {
                        upgrade.downloadRelease();
                    }).has_value());
    }
    bool exists(const QString& name) const { return QFile::exists(folder.file(name)); }

    std::unique_ptr<FtpTestServer> ftp;
    UpdateServer server{settings, prompts, log};
    test::TestSigningKey key;
    // Built from the server, so it has to stay declared after it; members are constructed in the
    // order of declaration and destroyed in reverse.
    ProgramUpgrade upgrade{state.paths(), server, settings};
};

TEST_F(ProgramUpgradeTest, theServersVersionIsTheFirstItemOfItsVersionFile)
{
    // The version ends at the first comma and loses the spaces around it, so " 2.1.0 , the new
    // release" gives "2.1.0"; the second line plays no part.
    ftp->put(u"scv2/upgrade/upgrade.txt"_s, " 2.1.0 , the new release\r\nmore\r\n");
    const ProgramUpgrade::ServerVersion answer = fetchServerVersion();
    EXPECT_TRUE(answer.reached);
    EXPECT_EQ(answer.version, u"2.1.0"_s);
    EXPECT_FALSE(exists(u"upgrade1.txt"_s));
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(ftp->transfers(), QStringList{u"RETR scv2/upgrade/upgrade.txt plain"_s});
}

TEST_F(ProgramUpgradeTest, noVersionFileOrNoServerGivesNoVersion_andAnUnreachableServerIsToldOnce)
{
    // Creates the upgrade folder without a version file. The server is then reached but has no
    // version, which must stay distinct from a server that does not answer.
    ftp->put(u"scv2/upgrade/.keep"_s, {});
    ProgramUpgrade::ServerVersion answer = fetchServerVersion();
    EXPECT_TRUE(answer.reached);
    EXPECT_EQ(answer.version, std::nullopt);
    EXPECT_TRUE(prompts.asked.isEmpty());

    // The connection is opened twice; the user hears of the failure once.
    test::pointNowhere(settings);
    answer = fetchServerVersion();
    EXPECT_FALSE(answer.reached);
    EXPECT_EQ(answer.version, std::nullopt);
    EXPECT_EQ(prompts.texts(),
              QStringList{u" Connection failed\rThe update server did not answer."_s});
    EXPECT_FALSE(exists(u"upgrade1.txt"_s));
}

TEST_F(ProgramUpgradeTest, aSignedReleaseArrivesMatchesItsStatementUnpacksWhatItListsAndIsRetired)
{
    const QByteArray archive = test::zipBytes({test::recordingUpgradeProgram(),
                                               {u"graphic/gifs/newpicture.gif"_s, "GIF89a"},
                                               {u"padding.bin"_s, QByteArray(1024 * 1024, '\0')}});
    // Members are listed by bare name, so graphic/gifs/newpicture.gif appears as newpicture.gif.
    // The padding is left out on purpose, to show that unpacking goes by the statement and not by
    // the archive.
    const ReleaseStatement made = test::statementOf(ReleaseStatement::UpgradeKind, u"2.1.0"_s,
                                                    archive, {u"upgrade"_s, u"newpicture.gif"_s});
    test::publishUpgrade(*ftp, u"2.1.0"_s, archive, key.signedStatement(made));
    const std::optional<ReleaseStatement> statement = fetchStatement();
    ASSERT_TRUE(statement.has_value());
    EXPECT_EQ(*statement, made);
    // An empty refusal means the release may be offered.
    EXPECT_EQ(ProgramUpgrade::statementRefusal(statement, u"2.1.0"_s, programVersion()), u""_s);
    downloadRelease();
    // Has to hold before unpacking; the assertion ends the test here rather than unpack an archive
    // the statement does not describe.
    ASSERT_TRUE(upgrade.releaseMatches(*statement));
    EXPECT_EQ(upgrade.unpackRelease(*statement), UnzipResult::Ok);
    upgrade.retireRelease();

    // The listed members land in the program folder itself, as the safe unzip puts them; what
    // the statement does not list stays in the archive.
    EXPECT_EQ(folder.read(u"newpicture.gif"_s), QByteArray("GIF89a"));
    EXPECT_TRUE(exists(u"upgrade"_s));
    for (const QString& name :
         {u"padding.bin"_s, u"upgrade.zip"_s, u"upgrade.zip.statement"_s, u"scb1.zip"_s})
        EXPECT_FALSE(exists(name)) << name.toStdString();
}

TEST_F(ProgramUpgradeTest, whatAnEarlierAttemptLeftNeverMatches)
{
    // The release of an earlier attempt, and a server that now publishes nothing.
    const QByteArray old = test::zipBytes({test::recordingUpgradeProgram()});
    // These are exactly the bytes the statement below describes, so the file would match if it
    // stayed. The download therefore has to remove it even when the server offers nothing in its
    // place.
    folder.write(u"upgrade.zip"_s, old);
    ftp->put(u"scv2/upgrade/.keep"_s, {});
    downloadRelease();

    EXPECT_FALSE(
        upgrade.releaseMatches(test::statementOf(ReleaseStatement::UpgradeKind, u"2.1.0"_s, old)));
    EXPECT_FALSE(exists(u"upgrade.zip"_s));
}

// Only a statement signed by the trusted key, for an upgrade, for the version announced and newer
// than the running program, lets a release be offered.
TEST_F(ProgramUpgradeTest, aReleaseIsOfferedOnlyOnASignedStatementForTheAnnouncedNewerVersion)
{
    const QByteArray archive = test::zipBytes({test::recordingUpgradeProgram()});
    const auto statementFor = [&archive](QStringView kind, const QString& version) {
        return test::statementOf(kind, version, archive);
    };
    const test::TestSigningKey stranger;
    QByteArray altered =
        key.signedStatement(statementFor(ReleaseStatement::UpgradeKind, u"2.1.0"_s));
    // The signature line stays as it was while the signed text changes. The case using this
    // announces 2.1.1 as well, so the versions agree and only the signature can give the change
    // away.
    altered.replace("release: 2.1.0", "release: 2.1.1");
    // No published value means that no statement is put on the server. The refusal is a part of
    // the expected text, and an empty one stands for acceptance. A valid signature is not enough:
    // a statement for 2.0.9 is refused when 9.9.9 is announced, and so is one for the version
    // already running.
    const struct
    {
        const char* label;
        std::optional<QByteArray> published;
        QString announced;
        const char* refusal;
    } cases[] = {
        {"newer and signed",
         key.signedStatement(statementFor(ReleaseStatement::UpgradeKind, u"2.1.0"_s)), u"2.1.0"_s,
         ""},
        {"none published", std::nullopt, u"2.1.0"_s, "no upgrade statement signed"},
        {"signed by another key",
         stranger.signedStatement(statementFor(ReleaseStatement::UpgradeKind, u"2.1.0"_s)),
         u"2.1.0"_s, "no upgrade statement signed"},
        {"changed after signing", altered, u"2.1.1"_s, "no upgrade statement signed"},
        {"a directory's statement",
         key.signedStatement(statementFor(ReleaseStatement::DirectoryKind, u"2.1.0"_s)), u"2.1.0"_s,
         "no upgrade statement signed"},
        {"an older release under a higher version file",
         key.signedStatement(statementFor(ReleaseStatement::UpgradeKind, u"2.0.9"_s)), u"9.9.9"_s,
         "signed for version 2.0.9, the server announced 9.9.9"},
        {"the running version",
         key.signedStatement(statementFor(ReleaseStatement::UpgradeKind, programVersion().text())),
         programVersion().text(), "is not newer than"},
        {"signature line only", QByteArray("signature: AAAA\n"), u"2.1.0"_s,
         "no upgrade statement signed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the statement of the case before, which the case that publishes none could
        // otherwise still find.
        QFile::remove(ftp->homePath() + u"/scv2/upgrade/upgrade.zip.statement"_s);
        test::publishUpgrade(*ftp, c.announced, archive, c.published);
        const std::optional<ReleaseStatement> statement = fetchStatement();
        const QString refusal =
            ProgramUpgrade::statementRefusal(statement, c.announced, programVersion());
        // Every string contains the empty string, so a substring check would pass for any refusal;
        // acceptance needs the exact comparison.
        if (*c.refusal == '\0')
            EXPECT_EQ(refusal, u""_s);
        else
            EXPECT_THAT(refusal.toStdString(), testing::HasSubstr(c.refusal));
        // The local copy goes whether the statement was accepted or refused.
        EXPECT_FALSE(exists(u"upgrade.zip.statement"_s));
    }
    EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_F(ProgramUpgradeTest, theUpgradeProgramIsMadeExecutableAndStartedFromTheProgramFolder)
{
    // With no upgrade program in the folder yet, the start reports failure.
    EXPECT_FALSE(upgrade.startUpgradeProgram());

    folder.write(u"upgrade"_s, test::recordingUpgradeProgram().contents);
    ASSERT_TRUE(upgrade.startUpgradeProgram());
    EXPECT_TRUE(QFileInfo(folder.file(u"upgrade"_s)).isExecutable());
    // The program runs as a process of its own, so its record has to be waited for. It must hold
    // the path of the program folder.
    EXPECT_EQ(test::awaitUpgradeRecord(folder.path()), folder.path().toLocal8Bit());
}

TEST_F(ProgramUpgradeTest, anUpgradeProgramThatCannotRunIsNotStarted)
{
    // Starts like an ELF file but has no valid header after the first four bytes, so the system
    // cannot run it. The literal is split because the E would otherwise be read as a further hex
    // digit of the escape. The length is 1 + 21 = 22 bytes.
    folder.write(u"upgrade"_s, QByteArray("\x7f"
                                          "ELF but not a program",
                                          22));
    EXPECT_FALSE(upgrade.startUpgradeProgram());
}

} // namespace
} // namespace scentry
