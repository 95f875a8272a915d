/*
 * Starts the whole application on a temporary folder and checks which window comes up and what
 * state the start leaves. Each test writes the files the start will find, builds
 * ScentryApplication with its folders, the ini path and test doubles for prompts and shell, then
 * calls start(). Results due by the time start() returns are compared at once; later ones, such as
 * the splash, go through the EVENTUALLY macros. Tests that open windows end with closeAll, so the
 * next one's window list starts empty.
 */
#include "app/MainAssembly.h"
#include "app/ScentryApplication.h"
#include "app/frmMain.h"
#include "search/ui/SearchController.h"
#include "support/Eventually.h"
#include "support/FixedClock.h"
#include "support/FixtureDirectory.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFolder.h"
#include "support/WindowCleanup.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// Qt promises no order for topLevelWidgets(), so the names are sorted; expected lists must be
// alphabetical too, as frmMain before frmSplash.
QStringList visibleWindows()
{
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names.append(window->objectName());
    }
    names.sort();
    return names;
}

void closeAll()
{
    test::deleteTopLevelWindows();
}

TEST(Entry, aFirstRunArchiveStartsTheBuilder)
{
    const test::TestFolder folder;
    // These 101 bytes of filler lead to the builder; the 31-byte text line in the next test leads
    // to the main window.
    folder.write(u"mfcvmd.dll"_s, QByteArray(101, 'z'));
    test::ScriptedPrompts prompts;
    test::RecordingShell shell;
    ScentryApplication scentry({folder.path(), {}}, folder.file(u"Scentry.ini"_s), &prompts,
                               &shell);

    scentry.start();
    EXPECT_EQ(visibleWindows(), QStringList{u"builddata"_s});
    EXPECT_EQ(scentry.mainWindow(), nullptr);
    closeAll();
}

// The splash follows the main window once the window is on the screen, so it never holds up the
// window's appearance.
TEST(Entry, otherwiseTheMainWindowOpensFollowedByTheSplash)
{
    const test::TestFolder folder;
    folder.write(u"mfcvmd.dll"_s, "Needs to be here to uninstall\r\n");
    test::ScriptedPrompts prompts;
    test::RecordingShell shell;
    ScentryApplication scentry({folder.path(), {}}, folder.file(u"Scentry.ini"_s), &prompts,
                               &shell);

    scentry.start();
    // Compared without waiting: start() returns with the main window shown and the splash still to
    // come.
    EXPECT_EQ(visibleWindows(), QStringList{u"frmMain"_s});
    EXPECT_EQ(scentry.state().startup.loadState, LoadState::Loaded);
    // No directory yet: the missing search count was reported during the load.
    ASSERT_FALSE(prompts.asked.isEmpty());
    EXPECT_EQ(prompts.asked.front().title, u"Scentry Alert!"_s);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    ASSERT_EVENTUALLY_EQ(visibleWindows(), (QStringList{u"frmMain"_s, u"frmSplash"_s}));
    EXPECT_EQ(scentry.state().buttons.startPhase, StartPhase::SplashShown);
    closeAll();
}

TEST(Entry, aDirectoryReplacementThatWasInterrupted_isCompletedBeforeAnyWindowOpens)
{
    const test::TestFolder folder;
    const test::FixedClock clock;
    test::buildFixtureDirectory(folder, clock);
    // Kept to show that a file named in the .replacing list but absent from data-new counts as
    // moved already and stays as it was.
    const QByteArray categories = folder.read(u"data/jobcat.dat"_s);
    // Stopped on a file system without folder exchange, with the search count not yet moved.
    folder.write(u"data-new/.replacing"_s, "jobsite.dat\njobdata.dat\njobsite.idx\njobsrch.idx\n"
                                           "jobcat.dat\njobsear.dat\njobsidx.dat\nsrchcnt.dat");
    // The one file left to move; its 4 is the searchLimit expected below, so the move has to come
    // before the count is read.
    folder.write(u"data-new/srchcnt.dat"_s, " 4\r\n");
    test::ScriptedPrompts prompts;
    test::RecordingShell shell;
    ScentryApplication scentry({folder.path(), {}}, folder.file(u"Scentry.ini"_s), &prompts,
                               &shell);

    scentry.start();
    EXPECT_EQ(folder.read(u"data/srchcnt.dat"_s), QByteArray(" 4\r\n"));
    EXPECT_EQ(folder.read(u"data/jobcat.dat"_s), categories);
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"data-new"_s)));
    EXPECT_EQ(scentry.state().startup.searchLimit, 4);
    closeAll();
}

TEST(Entry, theBuilderWithoutItsArchiveExplainsAndOpensTheMainWindow)
{
    const test::TestFolder folder;
    folder.write(u"mfcvmd.dll"_s, QByteArray(500, 'z'));
    test::ScriptedPrompts prompts;
    test::RecordingShell shell;
    ScentryApplication scentry({folder.path(), {}}, folder.file(u"Scentry.ini"_s), &prompts,
                               &shell);
    scentry.start();
    // Removed once start() has chosen the builder, so the choice still rests on the archive while
    // the build finds it gone.
    QFile::remove(folder.file(u"mfcvmd.dll"_s));

    QWidget* builder = QApplication::activeWindow();
    // activeWindow() is null while no window of the application has the focus; the builder is then
    // looked up by its object name.
    if (!builder) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"builddata")
                builder = window;
        }
    }
    ASSERT_NE(builder, nullptr);
    builder->activateWindow();
    ASSERT_EVENTUALLY(scentry.mainWindow() != nullptr);

    // The first text alone is compared, since a main window loading without a directory can raise
    // prompts of its own, as the splash test shows.
    EXPECT_EQ(prompts.texts().front(),
              u"Error Reading the database\rafter the application starts\rgoto the help menu\r"
              u"select Update Scentry\rupdate bookmarks without checking"_s);
    // Waits, because the builder may still be on the screen when the main window already exists.
    EXPECT_EVENTUALLY(!visibleWindows().contains(u"builddata"_s));
    closeAll();
}

TEST(Entry, aRestartAfterAnUpdateOpensAFreshMainWindowAndGoesOn)
{
    const test::TestFolder folder;
    const test::FixedClock clock;
    test::buildFixtureDirectory(folder, clock);
    folder.write(u"mfcvmd.dll"_s, "Needs to be here to uninstall\r\n");
    test::ScriptedPrompts prompts;
    test::RecordingShell shell;
    ScentryApplication scentry({folder.path(), {}}, folder.file(u"Scentry.ini"_s), &prompts,
                               &shell);
    scentry.start();
    // A QPointer turns null when its window is destroyed, so the wait below sees the real deletion
    // without reading a dangling pointer.
    const QPointer<frmMain> first = scentry.mainWindow();
    ASSERT_NE(first, nullptr);
    // Puts the phase at SplashClosed before the restart; the new window must keep that phase and
    // come up without a second splash.
    first->closeSplash();

    Q_EMIT first->restartRequested();
    ASSERT_EVENTUALLY(first.isNull());

    ASSERT_NE(scentry.mainWindow(), nullptr);
    EXPECT_EQ(visibleWindows(), QStringList{u"frmMain"_s});
    EXPECT_EQ(scentry.state().buttons.startPhase, StartPhase::SplashClosed);
    // The new window's search reads the rebuilt table at its first use.
    EXPECT_FALSE(scentry.mainWindow()->parts().search().searchLoaded());
    EXPECT_EQ(scentry.state().startup.loadState, LoadState::Loaded);
    closeAll();
}

TEST(Entry, anInstalledCopySeedsTheUsersFolderBeforeChoosingItsFirstWindow)
{
    const test::TestFolder disk;
    const QByteArray archive(500, 'z');
    disk.write(u"usr/share/scentry/mfcvmd.dll"_s, archive);
    disk.write(u"usr/share/scentry/docs/help.html"_s, "<p>help</p>");
    test::ScriptedPrompts prompts;
    test::RecordingShell shell;
    // The folder to run in comes first, the installed files to seed it from second. Neither home
    // nor home/Scentry exists yet, so start() has to create both.
    ScentryApplication scentry({disk.file(u"home/Scentry"_s), disk.file(u"usr/share/scentry"_s)},
                               disk.file(u"Scentry.ini"_s), &prompts, &shell);

    EXPECT_TRUE(scentry.start());
    EXPECT_EQ(disk.read(u"home/Scentry/mfcvmd.dll"_s), archive);
    EXPECT_EQ(disk.read(u"home/Scentry/docs/help.html"_s), QByteArray("<p>help</p>"));
    EXPECT_TRUE(scentry.state().installedCopy());
    EXPECT_EQ(visibleWindows(), QStringList{u"builddata"_s});
    closeAll();
}

TEST(Entry, anInstalledCopyWithoutAFolderToRunInSaysSoAndOpensNothing)
{
    const test::TestFolder disk;
    disk.write(u"usr/share/scentry/mfcvmd.dll"_s, QByteArray(500, 'z'));
    // A plain file named home makes home/Scentry impossible to create, whatever rights the test
    // runs with.
    disk.write(u"home"_s, "a file where the data folder should be");
    test::ScriptedPrompts prompts;
    test::RecordingShell shell;
    ScentryApplication scentry({disk.file(u"home/Scentry"_s), disk.file(u"usr/share/scentry"_s)},
                               disk.file(u"Scentry.ini"_s), &prompts, &shell);

    EXPECT_FALSE(scentry.start());
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Scentry could not create its folder "_s + disk.file(u"home/Scentry"_s) +
                          u"\rCheck that you may write there and that the disk has room."_s});
    EXPECT_THAT(visibleWindows(), ::testing::IsEmpty());
}

} // namespace
} // namespace scentry
