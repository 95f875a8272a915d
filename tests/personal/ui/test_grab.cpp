/*
 * Checks how the Grab button turns the topmost browser window into a bookmark file in the Hot Dogs
 * folder the user picks. A test lists window titles, sets the clipboard, arms an answer for the
 * adding menu and then presses Grab; afterwards it compares the files written, the prompts asked
 * and the shared grab flags. The answer has to be armed before the press, because the menu is
 * modal and runs its own event loop until something closes it. A link dropped on the Add button
 * goes through the same menu, but from a later event.
 */
#include "app/ButtonBar.h"
#include "personal/HotDogFile.h"
#include "personal/ui/MenuEntryList.h"
#include "personal/ui/PopupMenus.h"
#include "shell/StatusBarView.h"
#include "support/FolderSnapshot.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>

#include <gmock/gmock.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

using Asked = test::ScriptedPrompts::Asked;

const QString Copied = u"https://jobs.example/opening?id=7"_s;
// The category tree's node that opens the Hot Dogs.
constexpr int HotDogsNode = 11;

// What the adding menu showed while a grab had it open.
struct ShownMenu
{
    QString caption;
    QStringList visibleItems;
    QStringList folders;
    bool grabFlag;
    bool grabMenuFlag;
};

class GrabTest : public test::MainWindowFixture
{
protected:
    // The two folders and the clipboard text are in place before the window opens, so a test can
    // grab at once; a test that needs another address replaces the clipboard text itself.
    void SetUp() override
    {
        QDir().mkpath(root() + u"/Jobs"_s);
        QDir().mkpath(root() + u"/Agencies"_s);
        QGuiApplication::clipboard()->setText(Copied);
        open();
    }
    // The clipboard belongs to the application, not to the fixture, so its text would otherwise
    // carry over into the next test of the same process.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    QString root() const { return folder.file(u"bookmark"_s); }
    PopupMenus& menus() const { return window->parts().popupMenus(); }
    QMap<QString, QByteArray> disk() const { return test::folderSnapshot(root()); }
    // The bookmark files of the store, folder and name.
    QStringList bookmarkFiles() const
    {
        QStringList files = disk().keys();
        // The snapshot lists folders too, with a slash at the end of their keys; dropping those
        // leaves the files.
        files.removeIf([](const QString& path) { return path.endsWith(u'/'); });
        return files;
    }
    QByteArray bookmarkFile(const QString& relative) const
    {
        return folder.read(u"bookmark/"_s + relative);
    }
    // The exact bytes a grab should leave: icon 7, which is also the ".07" of the file names
    // expected below, and no comment.
    static QByteArray grabbed(const QString& name, const QString& address)
    {
        return encodeHotDogRecord({7, name, address, {}});
    }

    // One text per entry, separators included, so that a caption's index here is also its action's
    // index in the list. chooseFolder relies on that.
    static QStringList captions(const MenuEntryList& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts.append(list.action(i)->isSeparator() ? u"-"_s : list.caption(i));
        return texts;
    }
    QStringList visibleItems() const
    {
        QStringList names;
        for (const QAction* item : menus().mymenu->actions()) {
            // A submenu has its name on the menu, not on the action that opens it, hence the two
            // sources.
            if (item->isVisible())
                names.append(item->menu() ? item->menu()->objectName() : item->objectName());
        }
        return names;
    }
    // The next time the adding menu opens, what it shows is noted and then the user acts: the
    // menu is modal, so the action comes from the menu's own event loop.
    void whenMenuShows(std::function<void()> act)
    {
        // The connection serves a single opening, so a test that grabs several times has to arm
        // the menu again before each grab.
        QObject::connect(
            menus().mymenu, &QMenu::aboutToShow, menus().mymenu,
            [this, act = std::move(act)] {
                shown = ShownMenu{menus().addtofavorites->title(), visibleItems(),
                                  captions(*menus().item1), state.grab.grabFlag,
                                  state.grab.grabMenuFlag};
                // aboutToShow comes before the menu is on screen. Queued, the action waits for the
                // menu's event loop; called directly, it would hide a menu that is not yet shown,
                // and the menu would then open with nobody to close it.
                QMetaObject::invokeMethod(menus().mymenu, act, Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
    }
    // Chooses the folder entry of that caption, as a click in the open menu does.
    void chooseFolder(const QString& caption)
    {
        whenMenuShows([this, caption] {
            const int index = captions(*menus().item1).indexOf(caption);
            ASSERT_GE(index, 0) << caption.toStdString();
            // Triggering an action from code does not close its menu, so the menu is hidden
            // explicitly to let its event loop end.
            menus().mymenu->hide();
            menus().item1->action(index)->trigger();
        });
    }
    void dismissMenu()
    {
        whenMenuShows([this] { menus().mymenu->hide(); });
    }
    // The titles stand in stacking order, topmost window first. By the time this returns the modal
    // menu has been answered, so results can be checked straight away.
    void grab(const QStringList& windowTitles)
    {
        windows.listed = windowTitles;
        pressButton(BarButton::Grab);
    }
    // The grab is over and left nothing behind.
    void expectGrabOver() const
    {
        EXPECT_FALSE(state.grab.grabFlag);
        EXPECT_FALSE(state.grab.grabMenuFlag);
        EXPECT_TRUE(state.grab.grabbedTitle.isEmpty());
        EXPECT_EQ(button(BarButton::Grab)->pressed(), 0);
    }
    void dropOnAdd(const QString& address) const
    {
        // The mime data lives on this function's stack, while the menu opens from a later event.
        // The button therefore has to take the address out during the drop itself.
        QMimeData data;
        data.setUrls({QUrl(address)});
        const QPoint centre = button(BarButton::Add)->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(button(BarButton::Add), &enter);
        QDropEvent dropped(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(button(BarButton::Add), &dropped);
    }

    // Filled by an opening that whenMenuShows has armed; a later armed opening replaces it.
    std::optional<ShownMenu> shown;
};

// Terminal is passed over as no browser, and of the two browsers the first listed wins: "Jobs" is
// offered, "Older" is not.
TEST_F(GrabTest, theTopmostBrowser_isOfferedUnderItsPageTitle_andTheChosenFolderGetsIt)
{
    chooseFolder(u"Agencies"_s);
    grab({u"Terminal"_s, u"Jobs - Microsoft Internet Explorer"_s, u"Older - Google Chrome"_s});

    ASSERT_TRUE(shown);
    // The old browsers' page title keeps its blank: two stand before "to Hot Dogs".
    EXPECT_EQ(shown->caption, u"Add Jobs  to Hot Dogs"_s);
    EXPECT_THAT(shown->visibleItems, ElementsAre(u"addtofavorites"_s));
    // The two fixed entries come first; the folders after them are compared without regard to
    // order.
    EXPECT_EQ(shown->folders.mid(0, 2), (QStringList{u"Create New Folder"_s, u"-"_s}));
    EXPECT_THAT(shown->folders.mid(2), testing::UnorderedElementsAre(u"Jobs"_s, u"Agencies"_s));
    EXPECT_TRUE(shown->grabFlag);
    EXPECT_TRUE(shown->grabMenuFlag);

    EXPECT_EQ(bookmarkFiles(), QStringList{u"Agencies/Jobs.07"_s});
    // The blank at the end of the page title survives in the record's name but not in the file's
    // name, which is "Jobs.07".
    EXPECT_EQ(bookmarkFile(u"Agencies/Jobs.07"_s), grabbed(u"Jobs "_s, Copied));
    EXPECT_TRUE(state.siteViews.countShown);
    EXPECT_EQ(panes().bottomPanel().description()->toPlainText(), u"Jobs Added to Hot Dogs"_s);
    EXPECT_THAT(prompts.asked, IsEmpty());
    expectGrabOver();
}

TEST_F(GrabTest, todaysBrowsers_areRecognised)
{
    // The titles differ in more than the browser's name: Firefox appears with a long dash and with
    // a hyphen, and the last Edge title has a zero-width space inside "Microsoft Edge". That title
    // also shows that just the browser's part is cut: "Edge page too - Work" keeps its own hyphen.
    const QStringList titles = {u"Firefox page \u2014 Mozilla Firefox"_s,
                                u"Old firefox page - Mozilla Firefox"_s,
                                u"Chrome page - Google Chrome"_s,
                                u"Chromium page - Chromium"_s,
                                u"Brave page - Brave"_s,
                                u"Edge page - Microsoft Edge"_s,
                                u"Edge page too - Work - Microsoft\u200B Edge"_s};
    for (const QString& title : titles) {
        chooseFolder(u"Jobs"_s);
        grab({u"Terminal"_s, title});
    }
    // The files come in the sorted order of the snapshot's map. "Edge page too - Work.07" precedes
    // "Edge page.07" because a blank sorts before a full stop.
    EXPECT_EQ(
        bookmarkFiles(),
        (QStringList{u"Jobs/Brave page.07"_s, u"Jobs/Chrome page.07"_s, u"Jobs/Chromium page.07"_s,
                     u"Jobs/Edge page too - Work.07"_s, u"Jobs/Edge page.07"_s,
                     u"Jobs/Firefox page.07"_s, u"Jobs/Old firefox page.07"_s}));
    EXPECT_EQ(bookmarkFile(u"Jobs/Firefox page.07"_s), grabbed(u"Firefox page"_s, Copied));
    EXPECT_THAT(prompts.asked, IsEmpty());
}

TEST_F(GrabTest, noBrowser_saysSo_andOpensNoMenu)
{
    const QMap<QString, QByteArray> before = disk();
    // Nothing to list, as on a Wayland session, or no window a browser's.
    for (const QStringList& titles : {QStringList{}, QStringList{u"Terminal"_s, u"Notes"_s}}) {
        // Cleared in each round, so that the count of one below belongs to this list of titles
        // alone.
        prompts.asked.clear();
        grab(titles);
        ASSERT_EQ(prompts.asked.size(), 1);
        EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Message);
        EXPECT_EQ(prompts.asked[0].text, u"There is no browser open\r\nto grab from!"_s);
        EXPECT_EQ(prompts.asked[0].title, u"Scentry Information"_s);
        expectGrabOver();
    }
    EXPECT_FALSE(shown);
    EXPECT_EQ(disk(), before);
}

TEST_F(GrabTest, theAddress_isTheClipboardsOnlyWhenItHoldsOneWebAddress)
{
    struct Case
    {
        QString copied;
        QString page;
        QString address;
    };
    // Blanks and line ends around a single address are trimmed; two addresses, words around one,
    // another scheme or no text give an empty address, yet the page is still filed. Each case has
    // its own page name, since a repeated one would run into the duplicate dialogue.
    const Case cases[] = {
        {u" https://jobs.example/a\n"_s, u"One"_s, u"https://jobs.example/a"_s},
        {u"https://jobs.example/a https://jobs.example/b"_s, u"Two"_s, {}},
        {u"Read https://jobs.example/a"_s, u"Words"_s, {}},
        {u"ftp://jobs.example/a"_s, u"Ftp"_s, {}},
        {{}, u"Nothing"_s, {}},
    };
    for (const Case& each : cases) {
        if (each.copied.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(each.copied);
        chooseFolder(u"Jobs"_s);
        grab({each.page + u" - Brave"_s});
        EXPECT_EQ(bookmarkFile(u"Jobs/"_s + each.page + u".07"_s), grabbed(each.page, each.address))
            << each.copied.toStdString();
    }
}

TEST_F(GrabTest, createNewFolder_asksForItsName_andFilesThePageThere)
{
    // The name is asked for while the grab is still running, so the answer has to be waiting
    // beforehand. "Grabbed" is not among the folders SetUp makes, so the file found in it shows
    // that the folder was created.
    prompts.inputAnswers = {u"Grabbed"_s};
    chooseFolder(u"Create New Folder"_s);
    grab({u"Openings - Mozilla Firefox"_s});

    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Input);
    EXPECT_EQ(prompts.asked[0].title, u"Add to Hot Dogs"_s);
    EXPECT_EQ(prompts.asked[0].text, u"Please input Directory Name to \rAdd Openings"_s);
    EXPECT_TRUE(prompts.asked[0].defaultText.isEmpty());
    EXPECT_EQ(bookmarkFile(u"Grabbed/Openings.07"_s), grabbed(u"Openings"_s, Copied));
    expectGrabOver();
}

TEST_F(GrabTest, aPageGrabbedTwice_goesThroughTheDuplicateDialogue)
{
    chooseFolder(u"Jobs"_s);
    grab({u"Openings - Chromium"_s});
    const QMap<QString, QByteArray> first = disk();

    QGuiApplication::clipboard()->setText(u"https://jobs.example/moved"_s);
    chooseFolder(u"Jobs"_s);
    grab({u"Openings - Chromium"_s});
    // The prompts were not cleared after the first grab, so a count of one also shows that the
    // first grab asked nothing.
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].title, u"Duplicate Name"_s);
    EXPECT_EQ(prompts.asked[0].text, u"Openings Exist in Jobs\r"_s + Copied +
                                         u"\rThe New URL: \rhttps://jobs.example/moved"_s +
                                         u"\rOverWrite or Change Name"_s);
    // No answer was scripted for the dialogue, which counts as cancelling: the file keeps the
    // first address.
    EXPECT_EQ(disk(), first);
    EXPECT_EQ(panes().statusBar()->simpleText(), u"Openings Cancelled "_s);
}

TEST_F(GrabTest, dismissingTheMenu_writesNothing_andGivesTheOtherItemsTheirVisibilityBack)
{
    const QMap<QString, QByteArray> before = disk();
    // Noted before the grab, because the grab hides the menu's other items while its menu is open.
    const QStringList itemsBefore = visibleItems();
    dismissMenu();
    grab({u"Openings - Google Chrome"_s});
    // Without proof that the menu did open, the unchanged disk and items below would say nothing
    // about dismissing it.
    ASSERT_TRUE(shown);
    EXPECT_EQ(disk(), before);
    EXPECT_EQ(visibleItems(), itemsBefore);
    expectGrabOver();
}

TEST_F(GrabTest, inTheHotDogsView_theNewBookmarkIsListedAtOnce_elsewhereTheTreeIsLeftAlone)
{
    chooseFolder(u"Agencies"_s);
    grab({u"Before - Brave"_s});
    EXPECT_EQ(panes().personalTree().tree()->nodeCount(), 0);

    openCategory(HotDogsNode);
    // The count is 3 here: the two folders and "Before", which was grabbed while the tree was
    // still empty. The next grab has to make it 4.
    const int listed = panes().personalTree().tree()->nodeCount();
    chooseFolder(u"Agencies"_s);
    grab({u"Openings - Brave"_s});

    const KeyedTree* tree = panes().personalTree().tree();
    EXPECT_EQ(tree->nodeCount(), listed + 1);
    EXPECT_TRUE(shows(tree));
    EXPECT_FALSE(panes().categoryTree().cover()->isVisible());
    // MatchRecursive on its own means an exact match at any depth; bookmarks are children of their
    // folder's node and would be missed at the top level.
    const QList<QTreeWidgetItem*> found = tree->findItems(u"Openings"_s, Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]->parent()->text(0), u"Agencies"_s);
    // The folder chosen shows open.
    EXPECT_TRUE(found[0]->parent()->isExpanded());
}

TEST_F(GrabTest, aLinkDroppedOnAdd_setsTheGrabFlag_andOffersTheLinkUnderTheTitleGiven)
{
    // Answers the question for a title, which the dropped link does not bring with it.
    prompts.inputAnswers = {u"An opening"_s};
    chooseFolder(u"Jobs"_s);
    dropOnAdd(u"https://jobs.example/dropped"_s);
    // The menu opens once the drop is over.
    EXPECT_FALSE(shown);
    QCoreApplication::processEvents();

    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->caption, u"Add An opening to Hot Dogs"_s);
    EXPECT_TRUE(shown->grabFlag);
    EXPECT_TRUE(shown->grabMenuFlag);
    // The clipboard still holds the address from SetUp, so this also shows that the dropped link
    // takes precedence over it.
    EXPECT_EQ(bookmarkFile(u"Jobs/An opening.07"_s),
              grabbed(u"An opening"_s, u"https://jobs.example/dropped"_s));
    EXPECT_EQ(prompts.texts(), QStringList{u"URL does not have a title"_s});
    EXPECT_FALSE(window->parts().buttons().linkDropped);
    expectGrabOver();
}

TEST_F(GrabTest, theAddButtonsMenu_afterAGrab_addsTheSelectedSiteAsBefore)
{
    chooseFolder(u"Jobs"_s);
    grab({u"Openings - Brave"_s});
    // A folder of a later menu goes to the ordinary adding, not to the grab.
    openCategory(1);
    click(panes().siteTrees().siteTree(), panes().siteTrees().siteTree()->node(u"S3"_s));
    pressButton(BarButton::Add);
    ASSERT_TRUE(menus().createfolder->isVisible());
    // This menu does not hold up the test as the grab's does: pressButton returns with it open, so
    // the entry is triggered directly and the menu hidden by hand afterwards.
    const int agencies = captions(*menus().ditem).indexOf(u"Agencies"_s);
    ASSERT_GE(agencies, 0);
    menus().ditem->action(agencies)->trigger();
    menus().createfolder->hide();
    EXPECT_EQ(bookmarkFiles().filter(u"Agencies/Dice."_s).size(), 1);
    EXPECT_EQ(bookmarkFiles().filter(u"Openings"_s), QStringList{u"Jobs/Openings.07"_s});
}

} // namespace
} // namespace scentry
