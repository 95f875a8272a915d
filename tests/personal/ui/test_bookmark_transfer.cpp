/*
 * Checks that long work runs beside a live window, and that bookmark import and export use it
 * correctly. The first tests drive BackgroundTask alone, with promises and futures fixing when the
 * work may end. The others go through the menus: a scripted answer names the file, the transfer
 * runs, and its closing message and the files on disk are compared. Finished work is reported
 * through the event loop, so the tests wait on signal spies instead of reading results at once.
 */
#include "directory/ui/CategoryTreeController.h"
#include "directory/ui/DirectoryViews.h"
#include "personal/HotDogFile.h"
#include "personal/bookmarkfile/BookmarkExportReader.h"
#include "personal/ui/BackgroundTask.h"
#include "personal/ui/BookmarkTransferController.h"
#include "shell/MainMenus.h"
#include "support/Eventually.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QProgressDialog>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <atomic>
#include <future>

using namespace Qt::StringLiterals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

using Asked = test::ScriptedPrompts::Asked;

// The path is absolute, so the tests can run from any working directory. SCENTRY_SOURCE_DIR must
// expand to a string literal, which QStringLiteral requires.
QString fixture(const QString& name)
{
    return QStringLiteral(SCENTRY_SOURCE_DIR) + u"/tests/tools/fixtures/bookmarks/"_s + name;
}

TEST(BackgroundTask, workRunsBesideTheWindow_withItsProgressShown)
{
    QWidget window;
    window.show();
    BackgroundTask task(&window);
    task.setProgressDelay(0);
    // Declared after the task, so destroyed before it. If an assertion returns early, the broken
    // promise wakes the waiting work, and the task's destructor, which waits for that work, can
    // finish.
    std::promise<void> release;
    // A shared_future can be copied into the lambda, where a plain future could only be moved.
    const std::shared_future<void> released = release.get_future().share();
    QSignalSpy finished(&task, &BackgroundTask::finished);

    ASSERT_TRUE(task.start(u"Working..."_s, [released](const BackgroundTask::Progress& progress) {
        progress(0, 0);
        progress(3, 10);
        released.wait();
    }));
    // One task runs one piece of work at a time; a second start is refused until the first has
    // finished.
    EXPECT_FALSE(task.start(u"Again"_s, [](const BackgroundTask::Progress&) {}));

    // The window's events run while the work waits.
    ASSERT_EVENTUALLY(task.progressDialog() && task.progressDialog()->isVisible());
    QProgressDialog* dialog = task.progressDialog();
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->labelText(), u"Working..."_s);
    // The work reports from beside the window's thread, so the dialog may be visible before the
    // value 3 has reached it.
    EXPECT_EVENTUALLY_EQ(dialog->value(), 3);
    EXPECT_EQ(dialog->maximum(), 10);
    EXPECT_TRUE(task.isRunning());
    EXPECT_TRUE(finished.isEmpty());

    release.set_value();
    ASSERT_TRUE(finished.wait(10'000));
    EXPECT_FALSE(task.isRunning());
    // The dialog goes when the work ends, so the pointer taken above must not be used from here
    // on.
    EXPECT_EQ(task.progressDialog(), nullptr);
    EXPECT_TRUE(task.start(u"Once more"_s, [](const BackgroundTask::Progress&) {}));
    EXPECT_TRUE(finished.wait(10'000));
}

TEST(BackgroundTask, quickWork_endsWithoutShowingItsProgress)
{
    QWidget window;
    BackgroundTask task(&window);
    QSignalSpy finished(&task, &BackgroundTask::finished);
    bool shown = false;

    ASSERT_TRUE(
        task.start(u"Quick"_s, [](const BackgroundTask::Progress& progress) { progress(1, 1); }));
    // QSignalSpy::wait counts only signals that arrive during the call. Even if the work is over
    // by now, its signal is still to be delivered by the event loop.
    ASSERT_TRUE(finished.wait(10'000));

    // Looks for any visible progress dialog by type, since the task no longer offers a pointer to
    // its own once the work has ended.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        shown = shown || (qobject_cast<const QProgressDialog*>(widget) && widget->isVisible());
    EXPECT_FALSE(shown);
}

// A task that tells its work when it begins to go away.
class LeavingTask : public BackgroundTask
{
public:
    using BackgroundTask::BackgroundTask;
    // A derived destructor runs before its base's, so the work is released just before
    // BackgroundTask's destructor starts to wait for it. The future held by the work keeps the
    // shared state alive after the promise is gone.
    ~LeavingTask() override { m_leaving.set_value(); }

    // Call once for each task: a second get_future() on the same promise throws.
    std::shared_future<void> leaving() { return m_leaving.get_future().share(); }

private:
    std::promise<void> m_leaving;
};

TEST(BackgroundTask, goingAway_waitsForTheWorkToEnd)
{
    QWidget window;
    // Lives outside the block because the work writes it while the task is being destroyed, and
    // atomic because that happens on another thread.
    std::atomic<bool> ended = false;
    {
        LeavingTask task(&window);
        const std::shared_future<void> leaving = task.leaving();
        // The work is still running when the task goes away.
        task.start(u"Slow"_s, [&ended, leaving](const BackgroundTask::Progress&) {
            leaving.wait();
            ended = true;
        });
    }
    EXPECT_TRUE(ended);
}

class BookmarkTransferTest : public test::MainWindowFixture
{
protected:
    void SetUp() override { open(); }

    BookmarkTransferController& transfer() const { return window->parts().bookmarkTransfer(); }
    QString store() const { return folder.file(u"bookmark"_s); }
    QStringList storedFiles() const
    {
        QStringList files;
        QDirIterator it(store(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(store()).relativeFilePath(it.next()));
        files.sort();
        return files;
    }
    // Picks the menu item with the file as the user's answer, and waits for the message.
    void transferThrough(QAction* item, const QString& file)
    {
        prompts.fileAnswers = {file};
        QSignalSpy finished(&transfer(), &BookmarkTransferController::transferFinished);
        item->trigger();
        // A failed assertion leaves only this helper, and the calling test goes on. The spy is
        // made before the trigger so that no signal is missed.
        ASSERT_TRUE(finished.wait(60'000));
    }
    QStringList topLevelTexts() const
    {
        QStringList texts;
        for (int i = 0; i < panes().personalTree().tree()->topLevelItemCount(); ++i)
            texts.append(panes().personalTree().tree()->topLevelItem(i)->text(0));
        texts.sort();
        return texts;
    }
};

TEST_F(BookmarkTransferTest, importBookmarks_asksForTheExport_writesTheHotDogs_andTellsTheCounts)
{
    transferThrough(window->menus().importBookmarks, fixture(u"netscape_nested.htm"_s));

    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::FileToOpen);
    EXPECT_EQ(prompts.asked[0].title, u"Import Bookmarks"_s);
    EXPECT_EQ(prompts.asked[0].text, u"Bookmark files (*.html *.htm);;All files (*)"_s);
    EXPECT_EQ(prompts.asked[1].kind, Asked::Kind::Message);
    EXPECT_EQ(prompts.asked[1].text,
              u"Imported 8 bookmarks into 4 Hot Dogs folders, 0 left out."_s);
    EXPECT_EQ(prompts.asked[1].icon, Prompts::Icon::Information);
    EXPECT_EQ(storedFiles().size(), 8);
    // The store has one level of folders, so a nested folder is named by its path, joined with " -
    // ".
    EXPECT_THAT(storedFiles(), Contains(u"Folder3 - Folder3-1/Nested 3-1.07"_s));
}

TEST_F(BookmarkTransferTest, importWhileTheHotDogsAreShown_showsThemAfresh)
{
    QSignalSpy reopened(&window->parts().directory().categoryTree(),
                        &CategoryTreeController::hotDogsOpened);
    transferThrough(window->menus().importBookmarks, fixture(u"netscape_basic.htm"_s));
    EXPECT_TRUE(reopened.isEmpty()) << "the category tree is shown, not the Hot Dogs";

    openCategory(CategoryTreeController::HotDogsNode);
    ASSERT_EQ(reopened.size(), 1);
    const QStringList before = topLevelTexts();
    transferThrough(window->menus().importBookmarks, fixture(u"netscape_nested.htm"_s));

    // One signal came from opening the Hot Dogs by hand, the second from the import. The earlier
    // import, made while they were not shown, gave none.
    EXPECT_EQ(reopened.size(), 2);
    EXPECT_EQ(topLevelTexts().size(), before.size() + 3);
    EXPECT_THAT(topLevelTexts(), Contains(u"Folder3 - Folder3-1"_s));
}

TEST_F(BookmarkTransferTest, exportHotDogs_asksWhereToWrite_writesTheFile_andTellsTheCounts)
{
    QDir().mkpath(store() + u"/Jobs"_s);
    writehotspot(FileSystem{}, store() + u"/Jobs"_s, u"Board"_s,
                 {7, u"Board"_s, u"http://b.example/"_s, u"My comment"_s});
    const QString target = folder.file(u"out.html"_s);

    transferThrough(window->menus().exportHotDogs, target);

    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::FileToSave);
    EXPECT_EQ(prompts.asked[0].title, u"Export Hot Dogs"_s);
    EXPECT_TRUE(prompts.asked[0].defaultText.endsWith(u"/hotdogs.html"_s));
    // The store may hold folders besides Jobs, so the expected count is taken from the disk.
    const int folders =
        static_cast<int>(QDir(store()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    EXPECT_EQ(prompts.asked[1].text,
              u"Exported 1 bookmark from %1 Hot Dogs folders."_s.arg(folders));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const BookmarkFile file = readBookmarkExport(written.readAll());
    // Reading the file back compares name, address and comment in one step, whatever other folders
    // the export holds.
    EXPECT_THAT(file.items, Contains(BookmarkNode{BookmarkNode::Kind::Folder,
                                                  u"Jobs"_s,
                                                  {},
                                                  {},
                                                  {{BookmarkNode::Kind::Site,
                                                    u"Board"_s,
                                                    u"http://b.example/"_s,
                                                    u"My comment"_s,
                                                    {}}}}));
}

TEST_F(BookmarkTransferTest, cancelledFileChoices_doNothing)
{
    const QStringList before = storedFiles();
    // Triggered directly, with no file as the answer: no task starts, so there is no end to wait
    // for.
    window->menus().importBookmarks->trigger();
    window->menus().exportHotDogs->trigger();

    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::FileToOpen);
    EXPECT_EQ(prompts.asked[1].kind, Asked::Kind::FileToSave);
    EXPECT_FALSE(transfer().task().isRunning());
    EXPECT_EQ(storedFiles(), before);
}

TEST_F(BookmarkTransferTest, importAndExport_startInTheHomeFolder_thenWhereTheLastFileWas)
{
    window->menus().importBookmarks->trigger();
    window->menus().exportHotDogs->trigger();
    transferThrough(window->menus().importBookmarks, fixture(u"netscape_basic.htm"_s));
    window->menus().exportHotDogs->trigger();
    transferThrough(window->menus().exportHotDogs, folder.file(u"out.html"_s));
    window->menus().importBookmarks->trigger();

    QStringList offered;
    for (const Asked& asked : prompts.asked) {
        // Completed transfers also leave a message in the list, so only the file choices are kept.
        if (asked.kind == Asked::Kind::FileToOpen || asked.kind == Asked::Kind::FileToSave)
            offered.append(asked.defaultText);
    }
    const QString fixtures = QFileInfo(fixture(u"netscape_basic.htm"_s)).absolutePath();
    // Import and export share one remembered folder. The two cancelled choices leave it at home,
    // so the third still starts there; the import then moves it to the fixtures, and the finished
    // export moves it to the test folder for the sixth.
    EXPECT_THAT(offered, ElementsAre(QDir::homePath(), QDir::home().filePath(u"hotdogs.html"_s),
                                     QDir::homePath(), fixtures + u"/hotdogs.html"_s,
                                     fixtures + u"/hotdogs.html"_s, folder.path()));
}

// A failed transfer still signals its end, or the helper would time out. Choices and messages
// alternate, so the messages are entries 1 and 3.
TEST_F(BookmarkTransferTest, failedTransfers_sayWhy)
{
    transferThrough(window->menus().importBookmarks, folder.file(u"missing.html"_s));
    transferThrough(window->menus().exportHotDogs, folder.file(u"missing/out.html"_s));

    ASSERT_EQ(prompts.asked.size(), 4);
    EXPECT_TRUE(prompts.asked[1].text.startsWith(u"Cannot read "_s));
    EXPECT_EQ(prompts.asked[1].icon, Prompts::Icon::Warning);
    EXPECT_TRUE(prompts.asked[3].text.startsWith(u"Cannot write "_s));
    EXPECT_EQ(prompts.asked[3].icon, Prompts::Icon::Warning);
}

} // namespace
} // namespace scentry
