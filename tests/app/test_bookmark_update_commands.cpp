/*
 * Drives the help menu's update commands, the broken-link report and the error-log upload through
 * a real main window, against an FTP server started afresh for each test. SetUp stores the
 * server's address, the test's public key and the date of the directory in use before it opens the
 * window. A test then puts files on the server, queues the answers to the prompts, triggers a menu
 * action or a timer signal, and waits for the server to settle. The outcome is read from the
 * recorded prompts, the visible windows, the error log and before-and-after snapshots of the files
 * on disk.
 */
#include "app/MainTimer.h"
#include "online/UpdateServer.h"
#include "online/ui/BookmarkUpdateController.h"
#include "online/ui/frmFilecopy.h"
#include "personal/ui/PopupMenus.h"
#include "shell/MainMenus.h"
#include "support/FolderSnapshot.h"
#include "support/MainWindowFixture.h"
#include "support/UpdateFixture.h"
#include "support/UpgradeRelease.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using test::FtpTestServer;
using Asked = test::ScriptedPrompts::Asked;

// The prompt texts are compared whole, so each \r line break counts as part of the expected text.
const QString BusyServer = u"The Server is Busy\rplease try later."_s;
const QString FailureTextA = u"There was an error transfering\rthe data. Please try later."_s;
const QString FailureTextB = u"Scentry Data\rdid not transfer properly\rPlease try later. If the "
                             u"problem\rgo to help and select\rTechnical Support"_s;
const QString NotVerified = u"The bookmark update could not be verified and was not installed."_s;
const QString UpToDate = u"There are no new or revised bookmarks\rfor your job hunt at this time.\r"
                         u"But don't get sad puppy eyes,\rjust check again tomorrow"_s;
const QString ReleaseDate = u"2026-12-20 08:00:00"_s;

// Help > Update Scentry and the broken-link report, through the main window against a real
// update server.
class BookmarkUpdateCommandsTest : public test::MainWindowFixture
{
protected:
    void SetUp() override
    {
        ftp = test::startFtpServer(settings);
        settings.save(SettingKeys::updateKey, key.publicText());
        // Every release date in these tests is weighed against this one: 2026-12-20 is newer,
        // 2026-11-30 is older, and any hour of 2026-12-01 is the same day.
        folder.write(u"update.txt"_s, "2026-12-01 10:00:00\r\n");
        open();
        // Prompts raised while the window opens would shift the indexes and counts that the tests
        // check.
        prompts.asked.clear();
    }
    // The date file and, when given, the archive with its statement signed for the date.
    void publish(const QString& date, const std::optional<QByteArray>& archive)
    {
        announce(date);
        // Only the part before the first comma is signed, so a date padded with filler, such as
        // "2026-12-20 08:00:00,xxxx", still gets a statement for the plain date. Without an
        // archive nothing is removed: one put there earlier stays on the server.
        if (archive)
            test::publishSignedUpdate(*ftp, key, date.section(u',', 0, 0), *archive);
    }
    void announce(const QString& date) const
    {
        // The line on the server reads, for example, "2026-12-20 08:00:00,41".
        ftp->put(u"scv2/bookmarks/update1.txt"_s, date.toLatin1() + ",41\r\n");
    }
    // The program folder as the user has it, without the log the refusal writes to.
    QMap<QString, QByteArray> programFolder() const
    {
        // Settings and cache are left out along with the log, since they may change in a run that
        // installs nothing.
        auto snapshot = test::folderSnapshot(folder.path());
        snapshot.removeIf([](const auto& entry) {
            return entry.key() == u"scerror.txt" || entry.key() == u"Scentry.ini" ||
                   entry.key().startsWith(u"cache/");
        });
        return snapshot;
    }
    // A complete, well-formed archive, so a test that sees it refused knows the cause lies in what
    // the test itself changed.
    static QByteArray release() { return test::zipBytes(test::releaseMembers(u"Fresh Board"_s)); }
    QMap<QString, QByteArray> directorySnapshot() const
    {
        // The date file lies outside the data folder, so it is added by hand. Equal snapshots then
        // mean that neither the directory nor its recorded date has changed.
        auto snapshot = test::folderSnapshot(state.paths().dataFolder());
        snapshot.insert(u"update.txt"_s, folder.read(u"update.txt"_s));
        return snapshot;
    }
    // Gives null both for a window that does not exist and for one that is hidden, so a null
    // result means only that the user sees no such window.
    static QWidget* shownWindow(const QString& name)
    {
        const auto windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.cbegin(), windows.cend(), [&](QWidget* w) {
            return w->objectName() == name && w->isVisible();
        });
        return found == windows.cend() ? nullptr : *found;
    }
    void checkbookmark() const
    {
        // The trigger may return while the transfer is still under way; settling afterwards lets
        // the tests check the final outcome straight after this call.
        window->menus().checkbookmark->trigger();
        settleServer();
    }
    void justupgrade() const
    {
        window->menus().justupgrade->trigger();
        settleServer();
    }
    QList<Asked> asked() const { return prompts.asked; }

    test::TestSigningKey key;
    std::unique_ptr<FtpTestServer> ftp;
};

// Follows the whole successful path: the offer, the confirmation, the build, and the window that
// stays up with its restart button.
TEST_F(BookmarkUpdateCommandsTest, aNewerReleaseIsOfferedBuiltAndAwaitsRestart)
{
    publish(u"2026-12-20 08:00:00"_s, release());
    // The first answer accepts the offer to update and the second the confirmation that follows
    // it. The command without a check asks only the second.
    prompts.questionAnswers = {true, true};
    QSignalSpy restart(window.data(), &frmMain::restartRequested);

    checkbookmark();

    ASSERT_EQ(prompts.asked.size(), 2) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Question);
    EXPECT_EQ(prompts.asked[0].title, u"New Bookmark Check"_s);
    EXPECT_EQ(prompts.asked[0].text,
              u"Hey, the Scentry found new and revised bookmarks for your job hunt.\r"
              u"Do you want to update now?"_s);
    EXPECT_EQ(prompts.asked[1].kind, Asked::Kind::Confirmation);
    EXPECT_EQ(prompts.asked[1].title, u"Bookmark Update"_s);
    EXPECT_EQ(shownWindow(u"frmsearch1"_s), nullptr);
    auto* download = qobject_cast<frmFilecopy*>(shownWindow(u"frmFilecopy"_s));
    ASSERT_NE(download, nullptr);
    EXPECT_TRUE(download->Restart->isVisible());
    EXPECT_TRUE(window->isEnabled());
    // Two dates are kept apart: update.txt gets 2026-12-12 09:30:15, which is not the release's
    // date, while updatesigned.txt gets the date of the signed release, 2026-12-20.
    EXPECT_EQ(folder.read(u"update.txt"_s), "2026-12-12 09:30:15\r\n");
    EXPECT_EQ(folder.read(u"updatesigned.txt"_s), "2026-12-20 08:00:00\r\n");
    EXPECT_FALSE(QFile::exists(state.paths().unpackFolder()));
    // The running program still holds the old date although the files are replaced; it goes on
    // with the old state until the restart.
    EXPECT_EQ(state.online.localBookmarkDate, u"2026-12-01 10:00:00"_s);

    download->Restart->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(restart.count(), 1);
}

TEST_F(BookmarkUpdateCommandsTest, anOlderOrSameDayReleaseIsNotOffered)
{
    // The second date is thirteen hours later than the 10:00 of the directory in use, yet is not
    // offered: days are compared, not times.
    for (const QString& date : {u"2026-11-30 10:00:00"_s, u"2026-12-01 23:00:00"_s}) {
        prompts.asked.clear();
        publish(date, release());
        // Taken anew on each turn, after publishing and before the command, so that only the
        // command can account for a difference.
        const auto before = directorySnapshot();

        checkbookmark();

        ASSERT_EQ(prompts.asked.size(), 1) << date.toStdString();
        EXPECT_EQ(prompts.asked[0].title, u"Bookmark update for Scentry"_s);
        EXPECT_TRUE(prompts.asked[0].text.startsWith(u"There are no new or revised bookmarks\r"));
        EXPECT_EQ(directorySnapshot(), before);
        EXPECT_EQ(shownWindow(u"frmsearch1"_s), nullptr);
    }
}

TEST_F(BookmarkUpdateCommandsTest, noDateFileEndsTheCheckWithBusyServer_noServerIsToldOnce)
{
    // This gives the server a bookmarks folder without a date file in it. The server answers, but
    // the check has nothing to read, which is told differently from a server that cannot be
    // reached.
    ftp->put(u"scv2/bookmarks/.keep"_s, {});
    checkbookmark();
    ASSERT_EQ(prompts.asked.size(), 1) << prompts.texts().join(u"|"_s).toStdString();
    EXPECT_EQ(prompts.asked[0].text, BusyServer);
    EXPECT_EQ(prompts.asked[0].title, u"Busy Server"_s);

    prompts.asked.clear();
    // The settings change while the window is open, so this check has to take up the new address
    // without a restart.
    test::pointNowhere(settings);
    checkbookmark();
    EXPECT_EQ(prompts.texts(),
              QStringList{u" Connection failed\rThe update server did not answer."_s});
    EXPECT_EQ(shownWindow(u"frmsearch1"_s), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(BookmarkUpdateCommandsTest, declinedOffersChangeNothing)
{
    publish(u"2026-12-20 08:00:00"_s, release());
    const auto before = directorySnapshot();
    // One refusal ends the check. The second prompt is then the hint on where to find the command
    // later, not the confirmation.
    prompts.questionAnswers = {false};
    checkbookmark();
    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_EQ(prompts.asked[1].text, u"If you wish to get new and revised bookmarks\rlater, go to "
                                     u"the Help menu, then the Update\rScentry sub-menu"_s);

    // The answers are not set again for the command without a check. Its confirmation is followed
    // by one closing message, and the directory is compared with the snapshot taken before both
    // commands.
    prompts.asked.clear();
    justupgrade();
    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Confirmation);
    EXPECT_EQ(prompts.asked[1].title, u"New bookmarks for Scentry"_s);
    EXPECT_EQ(directorySnapshot(), before);
}

// Each case breaks the update at a different point, either in the transfer, in the unpacking or in
// the build. The user must be told which, and the old directory must stay in use.
TEST_F(BookmarkUpdateCommandsTest, aFailedDownloadOrBuildKeepsTheDirectoryInUse)
{
    std::vector<ZipMember> withoutJ5 = test::releaseMembers(u"Fresh Board"_s);
    // Takes out the fifth member, j5.cnv, which the build then names as missing.
    withoutJ5.erase(withoutJ5.begin() + 4);
    const QByteArray whole = release();
    // A source larger than its statement says stops unpacking at the size signed.
    ReleaseStatement understated =
        test::statementOf(ReleaseStatement::DirectoryKind, ReleaseDate, whole);
    // The statement is still signed with the right key, so it passes verification; the real first
    // member is longer than 10 bytes, and unpacking stops there.
    understated.members.front().size = 10;
    // The command used decides the wording for a missing archive: FailureTextA after a check,
    // FailureTextB without one.
    const struct
    {
        const char* label;
        bool checked;
        std::optional<QByteArray> archive;
        std::optional<ReleaseStatement> statement;
        QStringList expectedTail;
    } cases[] = {
        {"no archive, after a check", true, std::nullopt, std::nullopt, {FailureTextA}},
        {"no archive, without checking", false, std::nullopt, std::nullopt, {FailureTextB}},
        // An archive that arrived is not said to have failed its transfer: what failed is told.
        {"a source larger than signed",
         false,
         whole,
         understated,
         {u"4\rThe archive would unpack to more than is allowed."_s}},
        {"archive without j5",
         true,
         test::zipBytes(withoutJ5),
         std::nullopt,
         {u"The database could not be built: j5.cnv is missing or holds no category."_s}},
    };
    // One snapshot serves all the cases, since none of them may leave a trace for the next to
    // start from.
    const auto before = directorySnapshot();
    for (const auto& c : cases) {
        publish(ReleaseDate, whole);
        // Publishing and then deleting the archive leaves its date file and statement in place, so
        // the cases without an archive fail at the download itself.
        QFile::remove(ftp->homePath() + u"/scv2/bookmarks/update.zip"_s);
        if (c.archive)
            publish(ReleaseDate, c.archive);
        // Overwrites the truthful statement that publish has just written, so this must come after
        // it.
        if (c.statement)
            ftp->put(u"scv2/bookmarks/update.zip.statement"_s, key.signedStatement(*c.statement));
        prompts.asked.clear();
        prompts.questionAnswers = c.checked ? QList<bool>{true, true} : QList<bool>{true};

        c.checked ? checkbookmark() : justupgrade();

        const QStringList texts = prompts.texts();
        ASSERT_GE(texts.size(), c.expectedTail.size()) << c.label;
        // Only the last prompts are compared, because the number before them depends on the
        // command: with one expected text, just the final prompt counts.
        EXPECT_EQ(texts.mid(texts.size() - c.expectedTail.size()), c.expectedTail) << c.label;
        EXPECT_EQ(directorySnapshot(), before) << c.label;
        EXPECT_TRUE(window->isEnabled()) << c.label;
        EXPECT_EQ(shownWindow(u"frmFilecopy"_s), nullptr) << c.label;
    }
    // The number 4 that opens the prompt's text comes after the message in the log, followed by
    // the name connectftp.
    EXPECT_TRUE(
        errorLog().contains("The archive would unpack to more than is allowed. 4 connectftp"));
    // The directory still browses.
    openCategory(1);
    EXPECT_GT(panes().siteTrees().siteTree()->nodeCount(), 1);
}

TEST_F(BookmarkUpdateCommandsTest,
       anUpdateThatDoesNotVerifyOrIsNotNewerLeavesTheProgramFolderAsItWas)
{
    const QByteArray archive = release();
    // This archive is as well formed as the good one, so only its signature or its date can keep
    // it out. Its board name shows later whether it got in.
    const QByteArray evil = test::zipBytes(test::releaseMembers(u"Evil Board"_s));
    const auto statementFor = [](const QString& date, const QByteArray& bytes) {
        return test::statementOf(ReleaseStatement::DirectoryKind, date, bytes);
    };
    // A second key pair whose public half is never stored in the settings, so its signatures
    // cannot match the key the program knows.
    const test::TestSigningKey otherKey;
    QByteArray editedStatement = key.signedStatement(statementFor(ReleaseDate, archive));
    // Changes one digit of the date after signing, so the signature no longer covers the text it
    // comes with.
    editedStatement.replace("release: 2026-12-20", "release: 2026-12-21");
    // The same older date ends in two ways. After a check, 2026-11-30 differs from the announced
    // 2026-12-20 and is refused as not verified. Without a check it is weighed against the
    // directory in use, and the user is told that nothing newer exists.
    const struct
    {
        const char* label;
        bool checked;
        QByteArray archive;
        std::optional<QByteArray> statement;
        QString expected;
    } cases[] = {
        {"unsigned", true, archive, std::nullopt, NotVerified},
        {"signed by another key", true, archive,
         otherKey.signedStatement(statementFor(ReleaseDate, archive)), NotVerified},
        {"the archive changed after signing", false, evil,
         key.signedStatement(statementFor(ReleaseDate, archive)), NotVerified},
        {"the statement changed after signing", true, archive, editedStatement, NotVerified},
        {"an older signed release under a newer date file", true, evil,
         key.signedStatement(statementFor(u"2026-11-30 08:00:00"_s, evil)), NotVerified},
        {"signed as an upgrade", false, archive,
         key.signedStatement(
             test::statementOf(ReleaseStatement::UpgradeKind, ReleaseDate, archive)),
         NotVerified},
        // The directory in use was built on 2026-12-01.
        {"a release of the day the directory was built", false, evil,
         key.signedStatement(statementFor(u"2026-12-01 18:00:00"_s, evil)), UpToDate},
        {"an older signed release, without checking", false, evil,
         key.signedStatement(statementFor(u"2026-11-30 08:00:00"_s, evil)), UpToDate},
    };
    // A program folder holds its pictures' folder, which the unpacking folder goes into.
    QDir().mkpath(folder.file(u"graphic/gifs"_s));
    // Covers the whole program folder, not just the data, so a leftover unpacking folder or a
    // stray download holding files would show up too.
    const auto before = programFolder();
    for (const auto& c : cases) {
        announce(ReleaseDate);
        // The archive goes up directly because publish would sign it, and here each case brings
        // its own statement or none.
        ftp->put(u"scv2/bookmarks/update.zip"_s, c.archive);
        // Clears the statement of the case before, which would otherwise be taken for this one's.
        QFile::remove(ftp->homePath() + u"/scv2/bookmarks/update.zip.statement"_s);
        if (c.statement)
            ftp->put(u"scv2/bookmarks/update.zip.statement"_s, *c.statement);
        prompts.asked.clear();
        prompts.questionAnswers = c.checked ? QList<bool>{true, true} : QList<bool>{true};

        c.checked ? checkbookmark() : justupgrade();

        ASSERT_FALSE(prompts.texts().isEmpty()) << c.label;
        EXPECT_EQ(prompts.texts().last(), c.expected) << c.label;
        // Comparing the changed paths with an empty list makes a failure name the files that were
        // touched.
        EXPECT_EQ(test::changedPaths(before, programFolder()), QStringList()) << c.label;
        EXPECT_TRUE(window->isEnabled()) << c.label;
        EXPECT_EQ(shownWindow(u"frmFilecopy"_s), nullptr) << c.label;
    }
    // Six of the eight cases fail verification and write one line each. The two that end as up to
    // date write none.
    EXPECT_EQ(errorLog().count("Bookmark update not verified: "), 6);
    EXPECT_TRUE(errorLog().contains("Bookmark update not verified: the statement is signed for "
                                    "2026-11-30 08:00:00, the server announced 2026-12-20 "
                                    "08:00:00 0 connectftp"));
    openCategory(1);
    // The name exists only in the refused archive, so finding it in the tree would mean that
    // archive had reached the directory.
    EXPECT_FALSE(
        panes().siteTrees().siteTree()->findItems(u"Evil Board"_s, Qt::MatchRecursive).size() > 0);
}

TEST_F(BookmarkUpdateCommandsTest, anOverSizeDateFileEndsTheCheckAsABusyServer)
{
    // The date in front is valid and newer, so the size alone has to end the check: 70 * 1024 is
    // 71680 filler characters after the comma.
    announce(ReleaseDate + u","_s + QString(70 * 1024, u'x'));
    const auto before = programFolder();

    checkbookmark();

    EXPECT_EQ(prompts.texts(), QStringList{BusyServer});
    EXPECT_EQ(programFolder(), before);
}

TEST_F(BookmarkUpdateCommandsTest, aBrokenLinkIsReportedFromTheSiteTree)
{
    ftp->put(u"scv2/linkreport/.keep"_s, {});
    openCategory(1);
    KeyedTree* tree = panes().siteTrees().siteTree();
    const QList<QTreeWidgetItem*> found = tree->findItems(u"Dice"_s, Qt::MatchRecursive);
    // The entry must be unique, since its key becomes part of the uploaded file's name below.
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentItem(found.first());
    // Hides the fixture's signing key of the same name for the rest of this test.
    const QString key = KeyedTree::keyOf(found.first());

    window->parts().popupMenus().reportlink->trigger();
    settleServer();

    // The report is named after the entry's title and key, joined by a dot. The local sclink.txt
    // must be gone once it has been sent.
    EXPECT_EQ(ftp->read(u"scv2/linkreport/Dice."_s + key), QByteArray("Big Dogs :\r\n"));
    EXPECT_FALSE(QFile::exists(folder.file(u"sclink.txt"_s)));
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_TRUE(panes().bottomPanel().description()->toPlainText().isEmpty());
}

TEST_F(BookmarkUpdateCommandsTest, aSecondCommandWhileTheServerIsBusyIsTurnedAway)
{
    // Replaces the server from SetUp with a throttled one, so the release has to be published
    // after this line.
    ftp = test::startFtpServer(settings, {.throttleBytesPerSecond = 20000}, 5);
    // At 20000 bytes a second the 40000 filler characters take about two seconds, long enough for
    // a second command to arrive. They stay below the size that the over-size test sees refused.
    publish(u"2026-12-20 08:00:00,"_s + QString(40000, u'x'), std::nullopt);
    QSignalSpy fallback(&window->parts().bookmarkUpdate(),
                        &BookmarkUpdateController::bannerFallbackRequested);
    bool askedAgain = false;
    QObject::connect(&window->parts().updateServer(), &UpdateServer::bytesShown, window, [&] {
        // The exchange returns the old value and sets the flag, so only the first progress report
        // triggers the command again, however many follow.
        if (std::exchange(askedAgain, true))
            return;
        window->menus().checkbookmark->trigger();
    });
    prompts.questionAnswers = {false};

    checkbookmark();

    ASSERT_GE(prompts.asked.size(), 2);
    // The refusal comes first in the list because the second command is turned away while the
    // first check is still waiting for its date file.
    EXPECT_EQ(prompts.asked[0].text, BusyServer);
    EXPECT_EQ(prompts.asked[0].title, u"Busy Server"_s);
    EXPECT_EQ(fallback.count(), 1);
    // The first check goes on to its end.
    EXPECT_EQ(prompts.asked[1].title, u"New Bookmark Check"_s);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(BookmarkUpdateCommandsTest, closingDuringADownloadCancelsItAndKeepsTheDirectoryInUse)
{
    ftp = test::startFtpServer(settings, {.throttleBytesPerSecond = 20000}, 5);
    // Many seconds through the throttle, were it not cancelled.
    const QByteArray archive = test::zipBytes(test::slowReleaseMembers(200000));
    publish(ReleaseDate, archive);
    prompts.questionAnswers = {true};
    const auto before = directorySnapshot();
    bool closeTried = false;
    QObject::connect(&window->parts().updateServer(), &UpdateServer::sizeAnnounced, window,
                     [&](const QString& text) {
                         // The archive is recognised by its size in the announced text, which
                         // passes over the smaller transfers. The flag is tested last, so it is
                         // set only when the archive itself is announced, and the window is closed
                         // once.
                         if (text.contains(QString::number(archive.size())) &&
                             !std::exchange(closeTried, true))
                             window->close();
                     });

    justupgrade();

    EXPECT_TRUE(closeTried);
    // Closing has deleted the window by now, so nothing after this point may use it.
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(QFile::exists(state.paths().unpackFolder()));
    EXPECT_EQ(directorySnapshot(), before);
    // Nothing is told once the program ends: the only prompt is the one that started the update.
    EXPECT_EQ(prompts.asked.size(), 1) << prompts.texts().join(u'|').toStdString();
}

TEST_F(BookmarkUpdateCommandsTest, theTimerSendsTheErrorLogAndStartsTheCountdownAgain)
{
    ftp->put(u"scv2/scerrors/.keep"_s, {});
    folder.write(u"scerror.txt"_s, "12/12/2026 9:30:15 AM\r\nOverflow 6 loadcats\r\n");
    // A value other than zero, so that the reset at the end can be seen.
    state.online.reportCycles = 5;

    // Emitting the timer's signal directly spares the test the real wait.
    Q_EMIT window->parts().timer().reportDue();
    settleServer();

    // The name is v2 followed by the time stamp, with slashes and colons turned into underscores
    // and spaces dropped: "12/12/2026 9:30:15 AM" becomes 12_12_20269_30_15AM.
    EXPECT_EQ(ftp->read(u"scv2/scerrors/v212_12_20269_30_15AM.txt"_s),
              QByteArray("12/12/2026 9:30:15 AM\r\nOverflow 6 loadcats\r\n"));
    EXPECT_FALSE(QFile::exists(folder.file(u"scerror.txt"_s)));
    EXPECT_EQ(state.online.reportCycles, 0);
}

// With no server to reach, the log must survive, the user must not be disturbed, and the failure
// may be noted only once for each day.
TEST_F(BookmarkUpdateCommandsTest, aFailedUploadKeepsTheLog_saysNothing_andNotesItOnceADay)
{
    test::pointNowhere(settings);
    const QByteArray logged = "12/12/2026 9:30:15 AM\r\nOverflow 6 loadcats\r\n";
    folder.write(u"scerror.txt"_s, logged);
    prompts.asked.clear();

    // Two failed rounds on the same day: both reset the countdown, but only the first may add a
    // note.
    for (int turn = 0; turn < 2; ++turn) {
        state.online.reportCycles = 5;
        Q_EMIT window->parts().timer().reportDue();
        settleServer();
        settleServer();
        // Tried again when the countdown comes round once more.
        EXPECT_EQ(state.online.reportCycles, 0);
    }
    EXPECT_TRUE(prompts.asked.isEmpty());
    const QByteArray log = folder.read(u"scerror.txt"_s);
    // The note is added behind the old text, so what was waiting to be sent is still there in
    // full.
    EXPECT_TRUE(log.startsWith(logged));
    EXPECT_EQ(log.count("puterror"), 1);

    // A day later the failure is noted again. The log was never sent or cleared, so the count is
    // the first day's note plus this one.
    clock.set(clock.now().addDays(1));
    state.online.reportCycles = 5;
    Q_EMIT window->parts().timer().reportDue();
    settleServer();
    EXPECT_EQ(folder.read(u"scerror.txt"_s).count("puterror"), 2);
}

} // namespace
} // namespace scentry
