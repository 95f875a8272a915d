/*
 * Runs the upgrade check from the menu click to its outcome. A test publishes a version file, and
 * usually an archive with a signed statement, on a local FTP server, triggers the menu item, then
 * compares the prompts, the program folder and the server's transfers with what it expects. The
 * fixture puts the server and the public key into the settings before it opens the main window.
 * States that exist just during a check, such as the progress windows, are caught by a signal
 * handler and kept for the assertions afterwards.
 */
#include "online/UpdateServer.h"
#include "online/ui/ProgramUpgradeController.h"
#include "online/ui/frmFilecopy.h"
#include "online/ui/frmsearch1.h"
#include "shell/MainMenus.h"
#include "shell/StatusBarView.h"
#include "support/FolderSnapshot.h"
#include "support/MainWindowFixture.h"
#include "support/UpgradeRelease.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using test::FtpTestServer;
using Asked = test::ScriptedPrompts::Asked;

// The same words serve a statement that fails and an archive that does not match its statement;
// the two cases differ in whether the offer was shown first.
const QString NotVerified = u"The upgrade could not be verified and was not installed."_s;

// The version here is the running one, 2.0.13, whatever the server announces. The adjacent
// literals join into one string, so the text breaks at the \r and not where the source line ends.
QString upToDate()
{
    return u"Hey, this Scentry is up to date. You Currently have the latest release\r"
           u"of Scentry, which is version 2.0.13"_s;
}

// The first version is fixed and must be the one the program under test reports; the second is the
// version on offer.
QString offer(const QString& version)
{
    return u"An upgrade for Scentry is available.\rFrom version 2.0.13 To version "_s + version +
           u"\rIt is highly recommended that you upgrade to\r the newer version.\r"
           u"Would you like to upgrade now?"_s;
}

// What the progress windows showed whenever the server answered.
struct Glimpse
{
    // Label1 and Label2 joined by a bar; empty when the check window was not visible at that
    // moment.
    QString checkText;
    // Empty when the download window was not visible, which is how a test finds the glimpse that
    // belongs to the download.
    QString downloadText;
    UpgradeMode upgradeMode;
};

// Help > Update Scentry > "Check for new version of Scentry", through the main window against a
// real update server and a release signed with a key of the test's own.
class UpgradeCommandsTest : public test::MainWindowFixture
{
protected:
    // The order matters: server and key are in the settings before the window opens, and the
    // prompts are cleared after it, so that a test counts just those of its own check.
    void SetUp() override
    {
        ftp = test::startFtpServer(settings);
        settings.save(SettingKeys::upgradeKey, key.publicText());
        open();
        prompts.asked.clear();
        // The window is the context object, so the connection ends with it and no glimpse is taken
        // after the window is gone.
        QObject::connect(&window->parts().updateServer(), &UpdateServer::connectionEstablished,
                         window, [this] { glimpses.push_back(glimpse()); });
    }
    // Finds the progress windows by type among the top-level widgets, because the fixture holds no
    // pointer to them. Texts of hidden windows stay empty.
    Glimpse glimpse() const
    {
        Glimpse seen{{}, {}, state.online.upgradeMode};
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* check = qobject_cast<frmsearch1*>(w); check && check->isVisible())
                seen.checkText = check->Label1->text() + u'|' + check->Label2->text();
            if (auto* download = qobject_cast<frmFilecopy*>(w); download && download->isVisible())
                seen.downloadText = download->Label1->text();
        }
        return seen;
    }
    // Builds the archive in memory, so that the same bytes can be published and signed.
    static QByteArray release(std::vector<ZipMember> members) { return test::zipBytes(members); }
    // The smallest release that can be handed over: an upgrade program to start, and a data file
    // whose contents are read back after unpacking.
    static std::vector<ZipMember> newFiles()
    {
        return {test::recordingUpgradeProgram(), {u"scentry-2.1.0.txt"_s, "new files"}};
    }
    // Takes the user's way in, through the menu action, and returns after the server has settled,
    // so that a test can assert straight after the call.
    void checkscupgrades() const
    {
        window->menus().checkscupgrades->trigger();
        settleServer();
    }
    // The program folder as the user has it, without what the check itself writes.
    QMap<QString, QByteArray> programFolder() const
    {
        // The snapshot maps each path to its bytes, so one comparison of two snapshots notices
        // files added, removed or changed.
        auto snapshot = test::folderSnapshot(folder.path());
        snapshot.removeIf([](const auto& entry) {
            return entry.key() == u"scerror.txt" || entry.key() == u"Scentry.ini" ||
                   entry.key().startsWith(u"cache/");
        });
        return snapshot;
    }
    // Looks for four working files by name. Leftovers under other names are noticed by comparing
    // programFolder() before and after.
    bool leftNoUpgradeFiles() const
    {
        return !QFile::exists(folder.file(u"upgrade.zip"_s)) &&
               !QFile::exists(folder.file(u"upgrade.zip.statement"_s)) &&
               !QFile::exists(folder.file(u"scb1.zip"_s)) &&
               !QFile::exists(folder.file(u"upgrade1.txt"_s));
    }

    // Held by pointer so that a test can replace it with a server that has other options.
    std::unique_ptr<FtpTestServer> ftp;
    // Two default-constructed keys differ, which the test with a stranger's signature relies on.
    test::TestSigningKey key;
    // One entry for each connection to the server, oldest first.
    std::vector<Glimpse> glimpses;
};

TEST_F(UpgradeCommandsTest, aNewerSignedReleaseIsInstalledAndHandedOver)
{
    const QByteArray archive = release(newFiles());
    test::publishSignedUpgrade(*ftp, key, u"2.1.0"_s, archive);
    prompts.questionAnswers = {true};
    // The spy has to be attached before the check starts, as it counts just the signals sent after
    // that.
    QSignalSpy started(&window->parts().programUpgrade(),
                       &ProgramUpgradeController::upgradeStarted);

    checkscupgrades();

    // An assertion that stops the test, because asked[0] below needs an element to read. The
    // prompts that did appear are printed on failure.
    ASSERT_EQ(prompts.asked.size(), 1) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Question);
    EXPECT_EQ(prompts.asked[0].title, u"Scentry Upgrade 2.1.0"_s);
    EXPECT_EQ(prompts.asked[0].text, offer(u"2.1.0"_s));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(folder.read(u"scentry-2.1.0.txt"_s), QByteArray("new files"));
    // The record holds the path of the program folder, so this shows that the upgrade program ran
    // and which folder it worked with.
    EXPECT_EQ(test::awaitUpgradeRecord(folder.path()), folder.path().toLocal8Bit());
    EXPECT_TRUE(leftNoUpgradeFiles());
    // Scentry ends: its main window closed, and the upgrade program it started stays.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_TRUE(QFile::exists(folder.file(u"upgrade"_s)));
    EXPECT_EQ(state.online.upgradeMode, UpgradeMode::DirectoryUpdate);

    ASSERT_FALSE(glimpses.empty());
    // The first connection belongs to the search for a version, when the check window is up and
    // the mode is still ProgramUpgrade.
    EXPECT_EQ(glimpses.front().checkText, u"Searching for Upgrade|Connection established"_s);
    EXPECT_EQ(glimpses.front().upgradeMode, UpgradeMode::ProgramUpgrade);
    // The download is searched for instead of indexed, so the test does not depend on how many
    // connections come before it.
    const auto download = std::find_if(glimpses.cbegin(), glimpses.cend(),
                                       [](const Glimpse& g) { return !g.downloadText.isEmpty(); });
    // Without a match the iterator is the end and must not be dereferenced below.
    ASSERT_NE(download, glimpses.cend());
    EXPECT_EQ(download->downloadText, u"Downloading Data file: "_s);
    EXPECT_TRUE(download->checkText.isEmpty());
    // The mode is already back at DirectoryUpdate when the download window shows; ProgramUpgrade
    // covers the search and not the download.
    EXPECT_EQ(download->upgradeMode, UpgradeMode::DirectoryUpdate);
}

TEST_F(UpgradeCommandsTest, anOlderOrEqualVersionIsUpToDate)
{
    const QByteArray archive = release(newFiles());
    // 2.0.9 is older than 2.0.13 just when the parts compare as numbers, since as text 9 sorts
    // after 1. In 1.99.99 the smaller first part outweighs the larger later ones, and the last
    // entry is equal once its blanks are dropped.
    for (const QString& version : {u"2.0.13"_s, u"2.0.9"_s, u"1.99.99"_s, u" 2.0.13 "_s}) {
        prompts.asked.clear();
        test::publishSignedUpgrade(*ftp, key, version, archive);
        const auto before = programFolder();

        checkscupgrades();

        ASSERT_EQ(prompts.asked.size(), 1) << version.toStdString();
        EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Message);
        EXPECT_EQ(prompts.asked[0].title, u"Scentry Upgrade 2.0.13"_s);
        EXPECT_EQ(prompts.asked[0].text, upToDate());
        EXPECT_EQ(programFolder(), before) << version.toStdString();
        // The name is also the beginning of upgrade.zip.statement, so this rules out a fetch of
        // the statement as well.
        EXPECT_FALSE(ftp->transfers().join(u'|').contains(u"upgrade.zip"));
    }
    EXPECT_EQ(panes().statusBar()->simpleText(), u"Checking for Upgrade completed"_s);
}

TEST_F(UpgradeCommandsTest, anInstalledCopyIsPointedToItsPackageManagerAndNothingIsFetched)
{
    const QByteArray archive = release(newFiles());
    test::publishSignedUpgrade(*ftp, key, u"2.1.0"_s, archive);
    // Setting the shared folder makes this a copy installed as a package. The window is already
    // open, so the check has to read the value when it runs.
    state.sharedFolder = u"/usr/share/scentry"_s;
    const auto before = programFolder();

    checkscupgrades();

    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Message);
    EXPECT_EQ(prompts.asked[0].title, u"Scentry Upgrade 2.1.0"_s);
    EXPECT_EQ(prompts.asked[0].text,
              u"An upgrade for Scentry is available.\rFrom version 2.0.13 To version 2.1.0\r"
              u"This Scentry was installed as a package: update the package\r"
              u"with your system's package manager."_s);
    EXPECT_EQ(programFolder(), before);
    // The whole list is compared, so any further fetch, even of the statement, fails the test.
    EXPECT_EQ(ftp->transfers(), QStringList{u"RETR scv2/upgrade/upgrade.txt plain"_s});
    EXPECT_TRUE(window->isVisible());
}

TEST_F(UpgradeCommandsTest, aVersionNewerInItsMinorNumberIsOffered_andMayBeDeclined)
{
    const QByteArray archive = release(newFiles());
    test::publishSignedUpgrade(*ftp, key, u"2.1.0"_s, archive);
    const auto before = programFolder();

    // No answer was put into questionAnswers, and the question then counts as declined.
    checkscupgrades();

    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].title, u"Scentry Upgrade 2.1.0"_s);
    EXPECT_EQ(programFolder(), before);
    // The signed statement comes before the question, which shows its version.
    EXPECT_EQ(ftp->transfers(), (QStringList{u"RETR scv2/upgrade/upgrade.txt plain"_s,
                                             u"RETR scv2/upgrade/upgrade.zip.statement plain"_s}));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(UpgradeCommandsTest, noVersionFileIsABusyServer_noServerIsToldOnce_neitherIsUpToDate)
{
    // Puts an unrelated file into the upgrade folder, so that the server answers but has no
    // upgrade.txt to give.
    ftp->put(u"scv2/upgrade/.keep"_s, {});
    checkscupgrades();
    EXPECT_EQ(prompts.texts(), QStringList{u"Server busy please try later"_s});
    EXPECT_TRUE(leftNoUpgradeFiles());

    prompts.asked.clear();
    // From here the settings lead to a server that does not answer, so the second check fails at
    // the connection and not at the missing file.
    test::pointNowhere(settings);
    checkscupgrades();
    EXPECT_EQ(prompts.texts(),
              QStringList{u" Connection failed\rThe update server did not answer."_s});
    EXPECT_TRUE(window->isVisible());
}

// Whatever an attacker on the way serves, nothing is unpacked or started and the program folder
// stays as it was: the statement is checked before the question, the archive against it after.
TEST_F(UpgradeCommandsTest, aReleaseThatDoesNotVerifyIsRefusedWithNothingUnpackedOrStarted)
{
    const QByteArray archive = release(newFiles());
    QByteArray changed = archive;
    changed.append("appended after signing");
    // Differs from the other archive in its members, so a statement made for one does not fit the
    // other.
    const QByteArray older = release({test::recordingUpgradeProgram()});
    const test::TestSigningKey stranger;
    // Version and archive are separate arguments, so that a case can publish a statement beside an
    // archive it was not made for.
    const auto statementFor = [](const QString& version, const QByteArray& signedArchive) {
        return test::statementOf(ReleaseStatement::UpgradeKind, version, signedArchive);
    };
    // Signed for 2.0.14 and then edited to 2.0.15. Its case announces 2.0.15 too, so version file
    // and statement agree and the signature is what gives the change away.
    QByteArray altered = key.signedStatement(statementFor(u"2.0.14"_s, archive));
    altered.replace("release: 2.0.14", "release: 2.0.15");
    // In the 9.9.9 case the statement is genuine and fits its archive, but it names 2.0.9, and the
    // release is refused before the question.
    const struct
    {
        const char* label;
        // Goes into the version file and may differ from the version in the statement.
        QString announced;
        QByteArray archive;
        // No value means that the release is published without a statement.
        std::optional<QByteArray> statement;
        // True where the statement itself holds and the archive fails against it, so the question
        // comes before the refusal.
        bool offered;
    } cases[] = {
        {"unsigned", u"2.0.14"_s, archive, std::nullopt, false},
        {"signed by another key", u"2.0.14"_s, archive,
         stranger.signedStatement(statementFor(u"2.0.14"_s, archive)), false},
        {"statement changed after signing", u"2.0.15"_s, archive, altered, false},
        {"an older signed release under a higher version file", u"9.9.9"_s, older,
         key.signedStatement(statementFor(u"2.0.9"_s, older)), false},
        {"a new statement with an older archive", u"2.0.14"_s, older,
         key.signedStatement(statementFor(u"2.0.14"_s, archive)), true},
        {"archive changed after signing", u"2.0.14"_s, changed,
         key.signedStatement(statementFor(u"2.0.14"_s, archive)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The unsigned case publishes no statement, and one left by another case would be served
        // in its place. Removing it keeps the cases independent of their order.
        QFile::remove(ftp->homePath() + u"/scv2/upgrade/upgrade.zip.statement"_s);
        test::publishUpgrade(*ftp, c.announced, c.archive, c.statement);
        prompts.asked.clear();
        // A yes is ready in each case, so a refusal cannot be mistaken for a declined question.
        prompts.questionAnswers = {true};
        const QByteArray logBefore = errorLog();
        const auto before = programFolder();

        checkscupgrades();

        // Both offered cases have 2.0.14 in their statement, so one offer text fits them.
        const QStringList told =
            c.offered ? QStringList{offer(u"2.0.14"_s), NotVerified} : QStringList{NotVerified};
        EXPECT_EQ(prompts.texts(), told);
        EXPECT_EQ(programFolder(), before);
        EXPECT_FALSE(QFile::exists(folder.file(u"upgrade"_s)));
        EXPECT_FALSE(QFile::exists(folder.file(test::upgradeRecordName())));
        EXPECT_TRUE(leftNoUpgradeFiles());
        // The log grows from case to case, so just the part added by this check is searched.
        EXPECT_TRUE(errorLog().sliced(logBefore.size()).contains("Upgrade not verified: "));
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
    }
}

// A signed archive that still cannot be unpacked safely is told in words, and no upgrade program
// runs: not even one an earlier release left in the program folder.
TEST_F(UpgradeCommandsTest, aSignedArchiveThatCannotBeUnpackedSafelyIsToldAndNothingStarts)
{
    // The last part of the second member's name is "..", which cannot be the name of a file.
    const QByteArray archive =
        release({test::recordingUpgradeProgram(), {u"escape/.."_s, "rm -rf ~"}});
    // The statement lists just the member upgrade and is properly signed, so verification passes
    // and the refusal has to come from the unpacking.
    const ReleaseStatement statement =
        test::statementOf(ReleaseStatement::UpgradeKind, u"2.1.0"_s, archive, {u"upgrade"_s});
    ASSERT_EQ(statement.memberNames(), QStringList{u"upgrade"_s});
    test::publishUpgrade(*ftp, u"2.1.0"_s, archive, key.signedStatement(statement));
    // Written before the snapshot, so the comparison below also shows that this program was not
    // replaced.
    folder.write(u"upgrade"_s, test::recordingUpgradeProgram().contents);
    prompts.questionAnswers = {true};
    const auto before = programFolder();

    checkscupgrades();

    EXPECT_EQ(prompts.texts(),
              (QStringList{offer(u"2.1.0"_s),
                           u"3\rThe archive is damaged, or a member of it could be written "
                           u"outside its folder."_s}));
    EXPECT_EQ(programFolder(), before);
    // Waits for a record, so that a program started by mistake would have time to write one.
    EXPECT_FALSE(test::awaitUpgradeRecord(folder.path(), 2000).has_value());
    EXPECT_TRUE(leftNoUpgradeFiles());
    // The log line ends with the number and then the tag; the number is the same 3 that opens the
    // prompt.
    EXPECT_TRUE(errorLog().contains("3 upgradesc")) << errorLog().toStdString();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(UpgradeCommandsTest, aVerifiedReleaseWithoutAnUpgradeProgramSaysSoAndScentryStays)
{
    const QByteArray archive = release({{u"scentry-2.1.0.txt"_s, "new files"}});
    test::publishSignedUpgrade(*ftp, key, u"2.1.0"_s, archive);
    prompts.questionAnswers = {true};

    checkscupgrades();

    EXPECT_EQ(prompts.texts(),
              (QStringList{offer(u"2.1.0"_s), u"Could not find the upgrade program"_s}));
    // Unpacking comes before the search for the upgrade program, so the new file is there although
    // the upgrade stops.
    EXPECT_EQ(folder.read(u"scentry-2.1.0.txt"_s), QByteArray("new files"));
    EXPECT_TRUE(leftNoUpgradeFiles());
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(UpgradeCommandsTest, aCheckWhileTheServerIsBusyIsLoggedAndTurnedAway)
{
    // Replaces the server from SetUp() with a slow one: 40000 bytes at 20000 a second take about
    // two seconds, long enough for a second click during the transfer.
    ftp = test::startFtpServer(settings, {.throttleBytesPerSecond = 20000}, 5);
    // The version is read up to the comma, and the padding just makes the transfer long. As 2.0.13
    // equals the running version, the first check ends as up to date.
    ftp->put(u"scv2/upgrade/upgrade.txt"_s, "2.0.13," + QByteArray(40000, 'x'));
    bool askedAgain = false;
    QObject::connect(&window->parts().updateServer(), &UpdateServer::bytesShown, window, [&] {
        // The flag is set before the trigger, so progress signals that arrive during the nested
        // call do not trigger a third check.
        if (!std::exchange(askedAgain, true))
            window->menus().checkscupgrades->trigger();
    });

    checkscupgrades();

    // The refusal of the second check comes first, while the first is still running; that one then
    // reaches its own result.
    ASSERT_EQ(prompts.texts(), (QStringList{u"Server busy please try later"_s, upToDate()}));
    EXPECT_TRUE(errorLog().contains("checkupgrade"));
    EXPECT_EQ(state.online.upgradeMode, UpgradeMode::DirectoryUpdate);
}

} // namespace
} // namespace scentry
