/*
 * Takes the main window through its life: construction and load, first activation, timer ticks and
 * close. What the load should find, such as data files, saved settings or a load state, is put in
 * place before openMainWindow, because the load reads it there. Results are then read from the
 * shared state, the recorded prompts, the window's parts and the files in the test folder. The
 * load sequence runs only from LoadState::NotLoaded, so a test that opens a second window sets
 * that state again first.
 */
#include "app/MainAssembly.h"
#include "app/MainTimer.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "directory/DirectoryTextFiles.h"
#include "directory/RecordFile.h"
#include "mail/ui/MailCommands.h"
#include "mail/ui/SendEmailWindow.h"
#include "online/ui/ProgramUpgradeController.h"
#include "platform/ui/WindowHelpers.h"
#include "shell/MainMenus.h"
#include "shell/MainPanes.h"
#include "shell/ViewStateController.h"
#include "support/Eventually.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace scentry {
namespace {

class FrmMainTest : public test::ServicesFixture
{
protected:
    // The body runs before the members and the base are destroyed, so the window goes while
    // network and the services it was given still exist. If the window is already gone, the
    // QPointer is null and the delete does nothing.
    ~FrmMainTest() override { delete window; }

    frmMain* openMainWindow()
    {
        // Loaded but not shown: a test that needs activation or a visible window calls show
        // itself.
        window = new frmMain(services, network);
        window->load();
        return window;
    }

    // The two arguments are independent so that a test can make the count file and the search file
    // disagree: searchCount is the number stored in srchcnt.dat, searchRecords is how many records
    // jobsear.dat really gets. Records are numbered from 1.
    void writeDirectory(qint32 searchCount, int searchRecords)
    {
        QDir().mkpath(folder.file(u"data"_s));
        FixedRecordWriter<CategoryRecord> categories(folder.file(u"data/jobcat.dat"_s));
        categories.write(1, {1, 1, u"Big Dogs"_s, u"N/A"_s});
        categories.close();
        FixedRecordWriter<SearchRecord> search(folder.file(u"data/jobsear.dat"_s));
        for (int i = 1; i <= searchRecords; ++i)
            search.write(i, {i, i * 10, u"Site"_s});
        search.close();
        writeSearchCount(folder.file(u"data/srchcnt.dat"_s), searchCount);
    }

    // A second store on the same ini file, so a test checks what reached the file and not what the
    // fixture's own settings object holds.
    SettingsStore freshSettings() const { return SettingsStore(folder.file(u"Scentry.ini"_s)); }

    QNetworkAccessManager network;
    QPointer<frmMain> window;
};

TEST_F(FrmMainTest, withoutADirectory_theSearchCountAlertComesDuringTheLoad)
{
    openMainWindow();

    // Asserted, not just expected, because the lines after it index the first prompt.
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].text, u"The file named srchcnt.dat in "_s + folder.path() +
                                         u"/data is missing.\r"
                                         u"goto the help menu and use the get update without "
                                         u"checking."_s);
    EXPECT_EQ(prompts.asked[0].title, u"Scentry Alert!"_s);
    EXPECT_EQ(prompts.asked[0].icon, Prompts::Icon::Critical);
    EXPECT_EQ(state.buttons.startPhase, StartPhase::SplashClosed);
    // The flag outlives the load on purpose of the next step: the first activation reports the
    // damage and clears it.
    EXPECT_TRUE(state.startup.dataError);
    EXPECT_EQ(state.startup.loadState, LoadState::Loaded);
}

TEST_F(FrmMainTest, firstActivationTellsOfTheDamagedDirectoryOnce_andFocusesTheCategoryTree)
{
    openMainWindow();
    // Drops the alert raised during the load, so that the list holds only what the activation
    // says.
    prompts.asked.clear();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // An active window is not enough, since its handler runs from a queued event; the state is
    // waited for instead.
    ASSERT_EVENTUALLY_EQ(state.startup.loadState, LoadState::Activated);

    EXPECT_THAT(prompts.texts(), ElementsAre(u"There is Data Corruption in the Database\r"
                                             u"please use the update under help"_s));
    EXPECT_FALSE(state.startup.dataError);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"TreeView2"_s);

    // Another top-level window has to take the activation away, or activating the main window
    // again would change nothing and prove nothing.
    auto* other = new QWidget;
    other->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The activation's own handler is queued behind it.
    QCoreApplication::sendPostedEvents();
    // Still the one message from the first activation.
    EXPECT_EQ(prompts.asked.size(), 1);
}

TEST_F(FrmMainTest, withABuiltDirectory_noAlertAndTheSearchTableIsSized)
{
    // The file holds 30 records, more than the count of 25, so the count decides the table's size.
    writeDirectory(25, 30);
    openMainWindow();

    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_FALSE(state.startup.dataError);
    EXPECT_EQ(state.startup.searchLimit, 25);
    EXPECT_EQ(window->parts().searchTable().searchLimit(), 25);
}

TEST_F(FrmMainTest, aSearchCountBeyondTheSearchFileSizesOnlyWhatTheFileHolds)
{
    // Two billion still fits a qint32. The state keeps the number as read, but the table is sized
    // to the 3 records present; with the 25 of 30 in the test before, the smaller of the two
    // figures wins.
    writeDirectory(2000000000, 3);
    openMainWindow();
    EXPECT_EQ(state.startup.searchLimit, 2000000000);
    EXPECT_EQ(window->parts().searchTable().searchLimit(), 3);
}

TEST_F(FrmMainTest, loadCreatesTheWorkingFolders)
{
    // No directory was written, so this also shows that the folders are made when the load finds
    // its data missing.
    openMainWindow();
    EXPECT_TRUE(QDir(folder.file(u"cache"_s)).exists());
    EXPECT_TRUE(QDir(folder.file(u"history"_s)).exists());
    EXPECT_TRUE(QDir(folder.file(u"bookmark/My Job Search"_s)).exists());
}

TEST_F(FrmMainTest, anExistingBookmarkFolderIsLeftAsTheUserArrangedIt)
{
    // Written before the window opens: a bookmark folder that is already there gets no default
    // subfolder, and its files keep their content.
    folder.write(u"bookmark/Mine/site.hot"_s, "x");
    openMainWindow();
    EXPECT_FALSE(QDir(folder.file(u"bookmark/My Job Search"_s)).exists());
    EXPECT_EQ(folder.read(u"bookmark/Mine/site.hot"_s), QByteArray("x"));
}

TEST_F(FrmMainTest, theLoadSequenceRunsOnlyWhileLoadStateIsZero)
{
    // With the state already past NotLoaded, load makes no folders and raises no alert, although
    // the directory is missing.
    state.startup.loadState = LoadState::Activated;
    openMainWindow();
    EXPECT_FALSE(QDir(folder.file(u"cache"_s)).exists());
    EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_F(FrmMainTest, loadEndsWithTheInitialPaneAndTheTimerRunning)
{
    openMainWindow();
    EXPECT_EQ(window->parts().views().currentView(), View::CategoryTree);
    EXPECT_EQ(window->parts().views().returnPane(), Pane::CategoryTree);
    EXPECT_TRUE(window->parts().timer().Timer2().isActive());
    // In milliseconds, so one tick a second. The tests call tick themselves instead of waiting for
    // it.
    EXPECT_EQ(window->parts().timer().Timer2().interval(), 1000);
}

TEST_F(FrmMainTest, savedPlacementIsRestored_andTheButtonBarSetsTheSize)
{
    // Saved positions are in twips, 15 to a pixel: 1500 becomes x 100 and 600 becomes y 40. The
    // width of 9000 would be 600 pixels.
    settings.save(SettingKeys::MainLeft, u"1500"_s);
    settings.save(SettingKeys::MainTop, u"600"_s);
    settings.save(SettingKeys::MainWidth, u"9000"_s);
    openMainWindow();
    EXPECT_EQ(window->pos(), QPoint(100, 40));
    // The standard screen's start size replaces a saved width: 9500 twips high at 15 a pixel,
    // and wide enough for the shortcuts right of the sixth button (6 x 1095 + 855 twips).
    EXPECT_EQ(window->size(), QSize(495, 633));
    const QFrame* frame5 = window->panes().categoryTree().shortcuts();
    // The shortcuts lie inside other widgets, so their corner is mapped to window coordinates
    // before the two rectangles are compared.
    const QRect shortcuts(frame5->mapTo(window, QPoint(0, 0)), frame5->size());
    EXPECT_TRUE(window->rect().contains(shortcuts)) << shortcuts.right();
}

TEST_F(FrmMainTest, aWindowSavedOffTheDesktopStartsAtTheCorner)
{
    // One pixel left of the desktop, and some 6.6 million pixels to the right of its edge. The
    // saved top is a good one, yet it is given up together with the bad left.
    for (const QString& left : {u"-15"_s, u"99999999"_s}) {
        settings.save(SettingKeys::MainLeft, left);
        settings.save(SettingKeys::MainTop, u"600"_s);
        // The pass before left the state at Loaded, and without this the second window would skip
        // its load.
        state.startup.loadState = LoadState::NotLoaded;
        openMainWindow();
        EXPECT_EQ(window->pos(), QPoint(0, 0)) << left.toStdString();
        // Clears the QPointer as well, so the fixture's destructor does not delete the window
        // twice.
        delete window;
    }
}

TEST_F(FrmMainTest, aWindowSavedBelowTheScreen_orLargerThanIt_isFittedOntoIt)
{
    settings.save(SettingKeys::MainLeft, u"1500"_s);
    // About 6666 pixels down. Only the top needs correcting; the left edge stays at its saved 100
    // pixels.
    settings.save(SettingKeys::MainTop, u"99999"_s);
    openMainWindow();
    const QRect workArea = window->screen()->availableGeometry();
    EXPECT_TRUE(workArea.contains(window->frameGeometry())) << window->frameGeometry().y();
    EXPECT_EQ(window->x(), 100);

    // A window larger than the screen, as a scaled one is, shrinks to it.
    window->resize(workArea.size() * 2);
    fitInWorkArea(window);
    EXPECT_TRUE(workArea.contains(window->frameGeometry()));
    // Measured with the frame: title bar and borders have to fit too, so the client area ends up
    // smaller than the work area wherever the frame takes room.
    EXPECT_EQ(window->frameGeometry().size(), workArea.size());
}

TEST_F(FrmMainTest, closingSavesThePlacementAndTheBrowserChoice)
{
    openMainWindow();
    window->show();
    // Back to twips on saving: 200 x 15 is 3000 and 100 x 15 is 1500.
    window->move(200, 100);
    window->close();

    const SettingsStore saved = freshSettings();
    EXPECT_EQ(saved.read(SettingKeys::MainLeft), u"3000"_s);
    EXPECT_EQ(saved.read(SettingKeys::MainTop), u"1500"_s);
    EXPECT_EQ(saved.read(SettingKeys::MainWidth), u"7425"_s); // 495 pixels
    EXPECT_EQ(saved.read(SettingKeys::roamlyuse), u"0"_s);
    // Closing may delete the window or just hide it. The null check comes first because a deleted
    // window cannot be asked.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(FrmMainTest, closingWhileMinimisedOrMaximisedKeepsTheSavedPlacement)
{
    for (const auto state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        // 1234 is no multiple of 15, so a left edge worked out again from whole pixels could not
        // produce it: 82 pixels give 1230 and 83 give 1245.
        settings.save(SettingKeys::MainLeft, u"1234"_s);
        // The loop variable hides the fixture's member of the same name, hence this->.
        this->state.startup.loadState = LoadState::NotLoaded;
        openMainWindow();
        window->show();
        window->setWindowState(state);
        window->close();
        EXPECT_EQ(freshSettings().read(SettingKeys::MainLeft), u"1234"_s);
    }
}

TEST_F(FrmMainTest, anUpgradeProgramLeftBehindIsDeletedAtClose_butNotOneCreatedLater)
{
    // Present before the window opens, so it counts as left behind. The second half writes the
    // file after the opening and it survives the close: the choice is made at opening, not at
    // closing.
    folder.write(u"upgrade"_s, "old");
    openMainWindow();
    EXPECT_TRUE(window->parts().programUpgrade().upgradeLeftBehind());
    window->close();
    EXPECT_FALSE(QFile::exists(folder.file(u"upgrade"_s)));

    state.startup.loadState = LoadState::NotLoaded;
    openMainWindow();
    folder.write(u"upgrade"_s, "new");
    window->close();
    EXPECT_TRUE(QFile::exists(folder.file(u"upgrade"_s)));
}

// Counts the close events a window receives.
class CloseCounter : public QObject
{
public:
    int closes = 0;

protected:
    // Only counts. The base class returns false, so the event goes on to the watched window and
    // its own close handler still runs.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(FrmMainTest, unloadClosesTheProgramsOwnWindowsOnly)
{
    openMainWindow();
    window->show();
    window->menus().mnuHelpAbout->trigger();
    window->menus().mnuFileOptions->trigger();
    // Guarded pointers, because closing may delete these windows before they are looked at again.
    QList<QPointer<QWidget>> opened;
    for (const QString& name : {u"About"_s, u"frmOptions"_s}) {
        const auto windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.cbegin(), windows.cend(), [&](QWidget* w) {
            return w->objectName() == name && w->isVisible();
        });
        // Stops the test before the end iterator is dereferenced.
        ASSERT_NE(found, windows.cend()) << name.toStdString();
        opened.append(*found);
    }
    // A top-level window of the same application that the program did not open; closing every
    // top-level widget would take it along.
    QWidget stranger;
    stranger.setObjectName(u"frmStranger"_s);
    stranger.show();

    window->close();
    for (const QPointer<QWidget>& w : std::as_const(opened))
        EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_TRUE(stranger.isVisible());
}

TEST_F(FrmMainTest, unloadClosesTheProgramsHiddenWindowsToo)
{
    // The Send Email window keeps its work in its close handler, as the quick-send window does.
    openMainWindow();
    window->show();
    state.settings.outmailserver = u"mail.example"_s;
    window->menus().mnuFileSendTo->trigger();
    QPointer<QWidget> sendEmail = window->parts().mail().sendEmailWindow();
    ASSERT_FALSE(sendEmail.isNull());
    // Hidden, so a close that went through visible windows alone would miss it.
    sendEmail->hide();
    CloseCounter sendEmailCloses;
    sendEmail->installEventFilter(&sendEmailCloses);
    QWidget stranger;
    // The stranger is never shown here, so both windows are hidden at the close and visibility
    // cannot explain the different counts.
    stranger.setObjectName(u"frmStranger"_s);
    CloseCounter strangerCloses;
    stranger.installEventFilter(&strangerCloses);

    window->close();
    EXPECT_EQ(sendEmailCloses.closes, 1);
    EXPECT_EQ(strangerCloses.closes, 0);
}

TEST_F(FrmMainTest, anAddressNoProgramCouldOpenIsToldAndLogged)
{
    openMainWindow();
    // The signal is raised by hand, as if opening the address had failed.
    Q_EMIT shell.openFailed(u"http://jobs.example/"_s);
    ASSERT_FALSE(prompts.texts().isEmpty());
    // The last prompt is the one to check, since the load has already raised its alert about the
    // missing directory.
    EXPECT_EQ(prompts.texts().last(),
              u"No program on this computer could open\rhttp://jobs.example/"_s);
    EXPECT_TRUE(folder.read(u"scerror.txt"_s).contains("http://jobs.example/ 0 geturldata"));
}

TEST_F(FrmMainTest, aCheckBoxThatIsNotANumberIsLoggedUnderGetregistery)
{
    settings.save(SettingKeys::roamlyuse, u"1"_s);
    // The value that cannot be read as a number. It is logged, and the load still finishes with
    // the good "1" beside it applied to both menu items.
    settings.save(SettingKeys::qsub, u"checked"_s);
    openMainWindow();

    EXPECT_TRUE(folder.read(u"scerror.txt"_s).contains("Type mismatch 13 getregistery\r\n"));
    EXPECT_TRUE(window->menus().roamlyuse->isChecked());
    EXPECT_TRUE(window->menus().useroamly->isChecked());
    EXPECT_EQ(state.startup.loadState, LoadState::Loaded);
}

TEST_F(FrmMainTest, theTimersSecondTickClosesTheSplash)
{
    writeDirectory(1, 1);
    openMainWindow();
    QPointer<frmSplash> splash = new frmSplash(services);
    // As the application does: the splash is its own, closed when the window says so.
    QObject::connect(window, &frmMain::splashCloseDue, splash, &QWidget::close);
    splash->show();
    EXPECT_EQ(state.buttons.startPhase, StartPhase::SplashShown);

    // Ticks are called by hand, so the count at the end is exactly the two made here.
    window->parts().timer().tick();
    EXPECT_TRUE(splash->isVisible());
    window->parts().timer().tick();
    EXPECT_TRUE(splash.isNull() || !splash->isVisible());
    // The same tick fetches the hover pictures, which ends the start-up.
    EXPECT_EQ(state.buttons.startPhase, StartPhase::HoverPicturesLoaded);
    EXPECT_EQ(state.buttons.tickCount, 2);
}

TEST_F(FrmMainTest, exitClosesTheMainWindow)
{
    openMainWindow();
    window->show();
    window->menus().mnuFileClose->trigger();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

} // namespace
} // namespace scentry
