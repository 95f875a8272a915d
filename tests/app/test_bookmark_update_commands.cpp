#include "app/MainTimer.h"
#include "online/UpdateServer.h"
#include "online/ui/BookmarkUpdateController.h"
#include "online/ui/frmFilecopy.h"
#include "personal/ui/PopupMenus.h"
#include "shell/MainMenus.h"
#include "support/FolderSnapshot.h"
#include "support/MainWindowFixture.h"
#include "support/UpdateFixture.h"

#include <QAction>
#include <QApplication>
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

const QString BusyServer = u"The Server is Busy\rplease try later."_s;
const QString FailureTextA = u"There was an error transfering\rthe data. Please try later."_s;
const QString FailureTextB = u"Scentry Data\rdid not transfer properly\rPlease try later. If the "
                             u"problem\rgo to help and select\rTechnical Support"_s;

// Help > Update Scentry and the broken-link report, through the main window against a real
// update server.
class BookmarkUpdateCommandsTest : public test::MainWindowFixture
{
protected:
    void SetUp() override
    {
        ftp = test::startFtpServer(settings);
        folder.write(u"update.txt"_s, "2026-12-01 10:00:00\r\n");
        open();
        prompts.asked.clear();
    }
    void publish(const QString& date, const std::optional<QByteArray>& archive)
    {
        ftp->put(u"scv2/bookmarks/update1.txt"_s, date.toLatin1() + ",41\r\n");
        if (archive)
            ftp->put(u"scv2/bookmarks/update.zip"_s, *archive);
    }
    static QByteArray release() { return test::zipBytes(test::releaseMembers(u"Fresh Board"_s)); }
    QMap<QString, QByteArray> directorySnapshot() const
    {
        auto snapshot = test::folderSnapshot(state.paths().dataFolder());
        snapshot.insert(u"update.txt"_s, folder.read(u"update.txt"_s));
        return snapshot;
    }
    static QWidget* shownWindow(const QString& name)
    {
        const auto windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.cbegin(), windows.cend(), [&](QWidget* w) {
            return w->objectName() == name && w->isVisible();
        });
        return found == windows.cend() ? nullptr : *found;
    }
    void checkbookmark() const { window->menus().checkbookmark->trigger(); }
    void justupgrade() const { window->menus().justupgrade->trigger(); }
    QList<Asked> asked() const { return prompts.asked; }

    std::unique_ptr<FtpTestServer> ftp;
};

TEST_F(BookmarkUpdateCommandsTest, aNewerReleaseIsOfferedBuiltAndAwaitsRestart)
{
    publish(u"2026-12-20 08:00:00"_s, release());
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
    EXPECT_EQ(folder.read(u"update.txt"_s), "2026-12-12 09:30:15\r\n");
    EXPECT_FALSE(QFile::exists(state.paths().unpackFolder()));
    EXPECT_EQ(state.online.localBookmarkDate, u"2026-12-01 10:00:00"_s);

    download->Restart->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(restart.count(), 1);
}

TEST_F(BookmarkUpdateCommandsTest, anOlderOrSameDayReleaseIsNotOffered)
{
    for (const QString& date : {u"2026-11-30 10:00:00"_s, u"2026-12-01 23:00:00"_s}) {
        prompts.asked.clear();
        publish(date, release());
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
    ftp->put(u"scv2/bookmarks/.keep"_s, {});
    checkbookmark();
    ASSERT_EQ(prompts.asked.size(), 1) << prompts.texts().join(u"|"_s).toStdString();
    EXPECT_EQ(prompts.asked[0].text, BusyServer);
    EXPECT_EQ(prompts.asked[0].title, u"Busy Server"_s);

    prompts.asked.clear();
    test::pointNowhere(settings);
    checkbookmark();
    EXPECT_EQ(prompts.texts(), QStringList{u" Connection failed"_s});
    EXPECT_EQ(shownWindow(u"frmsearch1"_s), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(BookmarkUpdateCommandsTest, declinedOffersChangeNothing)
{
    publish(u"2026-12-20 08:00:00"_s, release());
    const auto before = directorySnapshot();
    prompts.questionAnswers = {false};
    checkbookmark();
    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_EQ(prompts.asked[1].text, u"If you wish to get new and revised bookmarks\rlater, go to "
                                     u"the Help menu, then the Update\rScentry sub-menu"_s);

    prompts.asked.clear();
    justupgrade();
    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Confirmation);
    EXPECT_EQ(prompts.asked[1].title, u"New bookmarks for Scentry"_s);
    EXPECT_EQ(directorySnapshot(), before);
}

TEST_F(BookmarkUpdateCommandsTest, aFailedDownloadOrBuildKeepsTheDirectoryInUse)
{
    std::vector<ZipMember> withoutJ5 = test::releaseMembers(u"Fresh Board"_s);
    withoutJ5.erase(withoutJ5.begin() + 4);
    const QByteArray whole = release();
    const struct
    {
        const char* label;
        bool checked;
        std::optional<QByteArray> archive;
        QStringList expectedTail;
    } cases[] = {
        {"no archive, after a check", true, std::nullopt, {FailureTextA}},
        {"no archive, without checking", false, std::nullopt, {FailureTextB}},
        // An archive that arrived is not said to have failed its transfer: what failed is told.
        {"truncated archive",
         false,
         whole.left(whole.size() / 2),
         {u"9\rThe archive is missing, cut short or no zip archive."_s}},
        {"archive without j5",
         true,
         test::zipBytes(withoutJ5),
         {u"The database could not be built: j5.cnv is missing or holds no category."_s}},
    };
    const auto before = directorySnapshot();
    for (const auto& c : cases) {
        QFile::remove(ftp->homePath() + u"/scv2/bookmarks/update.zip"_s);
        publish(u"2026-12-20 08:00:00"_s, c.archive);
        prompts.asked.clear();
        prompts.questionAnswers = c.checked ? QList<bool>{true, true} : QList<bool>{true};

        c.checked ? checkbookmark() : justupgrade();

        const QStringList texts = prompts.texts();
        ASSERT_GE(texts.size(), c.expectedTail.size()) << c.label;
        EXPECT_EQ(texts.mid(texts.size() - c.expectedTail.size()), c.expectedTail) << c.label;
        EXPECT_EQ(directorySnapshot(), before) << c.label;
        EXPECT_TRUE(window->isEnabled()) << c.label;
        EXPECT_EQ(shownWindow(u"frmFilecopy"_s), nullptr) << c.label;
    }
    EXPECT_TRUE(
        errorLog().contains("The archive is missing, cut short or no zip archive. 9 connectftp"));
    // The directory still browses.
    openCategory(1);
    EXPECT_GT(panes().tvTreeview->nodeCount(), 1);
}

TEST_F(BookmarkUpdateCommandsTest, aBrokenLinkIsReportedFromTheSiteTree)
{
    ftp->put(u"scv2/linkreport/.keep"_s, {});
    openCategory(1);
    KeyedTree* tree = panes().tvTreeview;
    const QList<QTreeWidgetItem*> found = tree->findItems(u"Dice"_s, Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentItem(found.first());
    const QString key = KeyedTree::keyOf(found.first());

    window->popupMenus().reportlink->trigger();

    EXPECT_EQ(ftp->read(u"scv2/linkreport/Dice."_s + key), QByteArray("Big Dogs :\r\n"));
    EXPECT_FALSE(QFile::exists(folder.file(u"sclink.txt"_s)));
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_TRUE(panes().Text2->toPlainText().isEmpty());
}

TEST_F(BookmarkUpdateCommandsTest, aSecondCommandWhileTheServerIsBusyIsTurnedAway)
{
    ftp = test::startFtpServer(settings, {.throttleBytesPerSecond = 20000}, 5);
    publish(u"2026-12-20 08:00:00,"_s + QString(40000, u'x'), std::nullopt);
    QSignalSpy fallback(&window->bookmarkUpdate(),
                        &BookmarkUpdateController::bannerFallbackRequested);
    bool askedAgain = false;
    QObject::connect(&window->updateServer(), &UpdateServer::bytesShown, window, [&] {
        if (std::exchange(askedAgain, true))
            return;
        checkbookmark();
    });
    prompts.questionAnswers = {false};

    checkbookmark();

    ASSERT_GE(prompts.asked.size(), 2);
    EXPECT_EQ(prompts.asked[0].text, BusyServer);
    EXPECT_EQ(prompts.asked[0].title, u"Busy Server"_s);
    EXPECT_EQ(fallback.count(), 1);
    // The first check goes on to its end.
    EXPECT_EQ(prompts.asked[1].title, u"New Bookmark Check"_s);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(BookmarkUpdateCommandsTest, theMainWindowStaysWhileATransferRuns)
{
    ftp = test::startFtpServer(settings, {.throttleBytesPerSecond = 20000}, 5);
    publish(u"2026-11-20 08:00:00,"_s + QString(40000, u'x'), std::nullopt);
    bool closeTried = false;
    QObject::connect(&window->updateServer(), &UpdateServer::bytesShown, window, [&] {
        if (!std::exchange(closeTried, true))
            window->close();
    });

    checkbookmark();

    EXPECT_TRUE(closeTried);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompts.texts().size(), 1);
}

TEST_F(BookmarkUpdateCommandsTest, theTimerSendsTheErrorLogAndStartsTheCountdownAgain)
{
    ftp->put(u"scv2/scerrors/.keep"_s, {});
    folder.write(u"scerror.txt"_s, "12/12/2026 9:30:15 AM\r\nOverflow 6 loadcats\r\n");
    state.online.reportCycles = 5;

    Q_EMIT window->timer().reportDue();

    EXPECT_EQ(ftp->read(u"scv2/scerrors/v212_12_20269_30_15AM.txt"_s),
              QByteArray("12/12/2026 9:30:15 AM\r\nOverflow 6 loadcats\r\n"));
    EXPECT_FALSE(QFile::exists(folder.file(u"scerror.txt"_s)));
    EXPECT_EQ(state.online.reportCycles, 0);
}

TEST_F(BookmarkUpdateCommandsTest, aFailedUploadKeepsTheLog_saysNothing_andNotesItOnceADay)
{
    test::pointNowhere(settings);
    const QByteArray logged = "12/12/2026 9:30:15 AM\r\nOverflow 6 loadcats\r\n";
    folder.write(u"scerror.txt"_s, logged);
    prompts.asked.clear();

    for (int turn = 0; turn < 2; ++turn) {
        state.online.reportCycles = 5;
        Q_EMIT window->timer().reportDue();
        // Tried again when the countdown comes round once more.
        EXPECT_EQ(state.online.reportCycles, 0);
    }
    EXPECT_TRUE(prompts.asked.isEmpty());
    const QByteArray log = folder.read(u"scerror.txt"_s);
    EXPECT_TRUE(log.startsWith(logged));
    EXPECT_EQ(log.count("puterror"), 1);

    clock.set(clock.now().addDays(1));
    state.online.reportCycles = 5;
    Q_EMIT window->timer().reportDue();
    EXPECT_EQ(folder.read(u"scerror.txt"_s).count("puterror"), 2);
}

} // namespace
} // namespace scentry
