/*
 * Drives the main window with simulated clicks and menu choices to add, move and delete bookmarks,
 * then checks the files on disk, the menu captions and the messages shown. Every test of the
 * fixture starts with two bookmark folders, Jobs and Boards & Agencies, and an open window. A test
 * brings up a row in the site tree, the result list or the personal tree, opens a menu by right
 * click or with the Add button, and picks an entry by its caption. Questions are answered by
 * scripted prompts, whose answers must be queued before the action that asks.
 */
#include "personal/HistoryWriter.h"
#include "personal/HotDogFile.h"
#include "personal/ui/MenuEntryList.h"
#include "personal/ui/PopupMenus.h"
#include "search/ui/FindPanel.h"
#include "search/ui/SearchController.h"
#include "shell/MainMenus.h"
#include "shell/StatusBarView.h"
#include "support/FolderSnapshot.h"
#include "support/MainWindowFixture.h"
#include "support/UserKeys.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTextEdit>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

using Asked = test::ScriptedPrompts::Asked;

// The site Dice of the fixture directory as its site tree shows it.
const QString DiceKey = u"S3"_s;
// Address and description have to match the fixture directory to the letter, since diceAsAdded
// builds from them the bytes that a bookmark file is compared with.
const QString DiceAddress = u"http://www.dice.com/"_s;
const QString DiceDescription = u"Technology jobs."_s;

class AddingTest : public test::MainWindowFixture
{
protected:
    // The folders are made before the window opens, so they are there when the window and its
    // menus first look for them.
    void SetUp() override
    {
        QDir().mkpath(root() + u"/Jobs"_s);
        QDir().mkpath(root() + u"/Boards & Agencies"_s);
        open();
    }

    QString root() const { return folder.file(u"bookmark"_s); }
    PopupMenus& menus() const { return window->parts().popupMenus(); }
    KeyedTree* siteTree() const { return panes().siteTrees().siteTree(); }
    QString status() const { return panes().statusBar()->simpleText(); }
    // A snapshot of the store by relative path and content. Comparing two of them shows whether an
    // action changed anything on disk.
    QMap<QString, QByteArray> disk() const { return test::folderSnapshot(root()); }
    QByteArray bookmarkFile(const QString& relative) const
    {
        return folder.read(u"bookmark/"_s + relative);
    }

    // The right mouse button on the row: the press selects it, and the menu is asked for.
    static void rightClick(QTreeWidget* view, QTreeWidgetItem* item)
    {
        // A failed assertion leaves only this helper, not the test that called it. It guards the
        // calls below against a null item when a lookup found nothing.
        ASSERT_TRUE(item);
        // The rectangle of an item is given in viewport coordinates, so the row has to be scrolled
        // into view for the click to hit it.
        view->scrollToItem(item);
        const QPoint at = view->visualItemRect(item).center();
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
        // QTest sends only the mouse events. The request for a menu, which normally comes from the
        // platform, is sent by hand at the same point.
        QContextMenuEvent asked(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &asked);
        QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
    }
    static QStringList captions(const MenuEntryList& list)
    {
        QStringList texts;
        // Separators are listed as "-", so a test can check their position among the entries.
        for (int i = 0; i < list.count(); ++i)
            texts.append(list.action(i)->isSeparator() ? u"-"_s : list.caption(i));
        return texts;
    }
    // Chooses the entry of that caption, as a click in the open menu does.
    void choose(const MenuEntryList& list, const QString& caption) const
    {
        // The first entry with the caption is taken. A missing one fails here, before its index of
        // -1 could be used.
        const int index = captions(list).indexOf(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        list.action(index)->trigger();
        // Triggering an action directly does not close an open menu as a real click would, so the
        // menus are hidden by hand. Otherwise a later check for a visible menu could see the old
        // one.
        for (QMenu* menu : {menus().mymenu, menus().menufavorite, menus().createfolder})
            menu->hide();
    }
    QStringList visibleItems(const QMenu* menu) const
    {
        QStringList names;
        for (const QAction* item : menu->actions()) {
            // An entry that opens a submenu is listed by the object name of that submenu, a plain
            // entry by its own.
            if (item->isVisible())
                names.append(item->menu() ? item->menu()->objectName() : item->objectName());
        }
        return names;
    }
    void openDice()
    {
        // The click selects the site as a user would. Tests about adding without a prior selection
        // leave this helper out and open the category themselves.
        openCategory(1);
        click(siteTree(), siteTree()->node(DiceKey));
    }
    void fetch(const QString& words)
    {
        // The button brings up the search panel, and Return in its text field starts the search.
        pressButton(BarButton::Fetch);
        FindPanel& panel = window->parts().search().findPanel();
        panel.Text3->setText(words);
        ASSERT_TRUE(test::UserKeys::press(panel.Text3, Qt::Key_Return));
    }
    // The icon number is written into the record and also forms the file's suffix, so callers pass
    // the same number that they expect in the file name.
    QByteArray diceAsAdded(qint16 image) const
    {
        return encodeHotDogRecord({image, u"Dice"_s, DiceAddress, DiceDescription});
    }
    // The Hot Dog of that name, its folder expanded.
    QTreeWidgetItem* hotDogNamed(const QString& name) const
    {
        const KeyedTree* tree = panes().personalTree().tree();
        // Nodes are numbered from 1. Those without a parent are folders and are skipped, so a
        // folder of the same name is not returned.
        for (int i = 1; i <= tree->nodeCount(); ++i) {
            QTreeWidgetItem* node = tree->nodeAt(i);
            if (node && node->parent() && node->text(0) == name) {
                // A row under a collapsed folder has no area on the screen, and a right click
                // could not reach it.
                node->parent()->setExpanded(true);
                return node;
            }
        }
        return nullptr;
    }
    int siteIcon(const QString& key) const { return KeyedTree::pictureOf(siteTree()->node(key)); }
};

TEST_F(AddingTest, aSiteTreesMenuNamesTheSite_listsTheFoldersAndAddresses_andAddsByteForByte)
{
    // The addresses have to be on disk before the menu opens, which then lists them below its
    // fixed entries.
    folder.write(u"data/jobmail.dat"_s, "pat@example.org\r\nsam@example.org\r\n");
    openDice();
    rightClick(siteTree(), siteTree()->node(DiceKey));

    ASSERT_TRUE(menus().mymenu->isVisible());
    EXPECT_EQ(menus().addtofavorites->title(), u"Add Dice to Hot Dogs "_s);
    // The order of the folders is left open here; only the first two entries have a fixed place,
    // which the next check covers.
    EXPECT_THAT(captions(*menus().item1),
                testing::UnorderedElementsAre(u"Create New Folder"_s, u"-"_s, u"Jobs"_s,
                                              u"Boards & Agencies"_s));
    EXPECT_EQ(captions(*menus().item1).mid(0, 2), (QStringList{u"Create New Folder"_s, u"-"_s}));
    EXPECT_EQ(
        captions(*menus().eaddress),
        (QStringList{u"New email address"_s, u"-"_s, u"pat@example.org"_s, u"sam@example.org"_s}));
    // This is the full set for a site. The entries for deleting a visit and clearing the history
    // must stay hidden.
    EXPECT_THAT(visibleItems(menus().mymenu),
                ElementsAre(u"addtofavorites"_s, u"l9"_s, u"sendtofriend"_s, u"hln"_s,
                            u"reportlink"_s, u"lnr"_s));

    choose(*menus().item1, u"Boards & Agencies"_s);
    // A site is saved with the icon it shows in the tree. The suffix is padded to two digits, so
    // an icon of 7 gives "Dice.07".
    const qint16 icon = static_cast<qint16>(siteIcon(DiceKey));
    EXPECT_EQ(bookmarkFile(u"Boards & Agencies/Dice.%1"_s.arg(icon, 2, 10, QChar(u'0'))),
              diceAsAdded(icon));
    EXPECT_EQ(state.hotDogs.folderToExpand, u"Boards & Agencies"_s);
    EXPECT_TRUE(state.siteViews.countShown);
    EXPECT_EQ(panes().bottomPanel().description()->toPlainText(), u"Dice Added to Hot Dogs"_s);
    EXPECT_THAT(prompts.asked, IsEmpty());
}

TEST_F(AddingTest, aNodeThatIsNoSiteGetsNoMenu)
{
    openCategory(1);
    // This node is not a site, so the click brings a message in place of the menu.
    rightClick(siteTree(), siteTree()->node(u"F2"_s));
    EXPECT_FALSE(menus().mymenu->isVisible());
    EXPECT_THAT(prompts.texts(), ElementsAre(u"You must Select a bookmark"_s));
}

TEST_F(AddingTest, addingTwice_asksAsWorded_andCancelLeavesTheFirst)
{
    openDice();
    rightClick(siteTree(), siteTree()->node(DiceKey));
    choose(*menus().item1, u"Jobs"_s);
    const QMap<QString, QByteArray> first = disk();

    rightClick(siteTree(), siteTree()->node(DiceKey));
    // No answer has been queued, so the question about the name counts as cancelled.
    choose(*menus().item1, u"Jobs"_s);

    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].title, u"Duplicate Name"_s);
    EXPECT_EQ(prompts.asked[0].text, u"Dice Exist in Jobs\r"_s + DiceAddress +
                                         u"\rThe New URL: \r"_s + DiceAddress +
                                         u"\rOverWrite or Change Name"_s);
    EXPECT_EQ(disk(), first);
    EXPECT_EQ(status(), u"Dice Cancelled "_s);

    // The same name again, then yes to overwriting. The record is the same as before, so the files
    // must still equal the first snapshot.
    prompts.inputAnswers = {u"Dice"_s};
    prompts.questionAnswers = {true};
    // A click gives the status bar its panels back, as the message toggles them.
    click(siteTree(), siteTree()->node(DiceKey));
    rightClick(siteTree(), siteTree()->node(DiceKey));
    choose(*menus().item1, u"Jobs"_s);
    EXPECT_EQ(status(), u"Dice overwritten  in Jobs"_s);
    EXPECT_EQ(panes().bottomPanel().description()->toPlainText(), u"Dice Added to Hot Dogs"_s);
    EXPECT_EQ(disk(), first);
}

TEST_F(AddingTest, createNewFolder_makesTheFolder_andRefusedNamesTouchNothing)
{
    openDice();
    const QMap<QString, QByteArray> before = disk();
    // Three names would lead out of the folder or into a deeper one, one begins with a dot, and
    // one is longer than the 255 a folder's name can hold.
    for (const QString& refused :
         {u"../outside"_s, u"a/b"_s, u".."_s, u".NET Jobs"_s, QString(300, u'x')}) {
        prompts.inputAnswers = {refused};
        rightClick(siteTree(), siteTree()->node(DiceKey));
        choose(*menus().item1, u"Create New Folder"_s);
    }
    // The snapshot covers the whole test folder, so a folder made beside the store would be
    // noticed too.
    EXPECT_EQ(test::folderSnapshot(folder.path()).keys().filter(u"outside"_s), QStringList());
    EXPECT_EQ(disk(), before);
    // Each refusal says why: the question, then the reason.
    ASSERT_EQ(prompts.asked.size(), 10);
    EXPECT_EQ(prompts.asked[9].text, u"A folder's name can hold at most 255 letters of the English "
                                     u"alphabet, fewer of others."_s);

    prompts.asked.clear();
    prompts.inputAnswers = {u"Boards"_s};
    rightClick(siteTree(), siteTree()->node(DiceKey));
    choose(*menus().item1, u"Create New Folder"_s);
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].text, u"Please input Directory Name to \rAdd Dice"_s);
    EXPECT_EQ(prompts.asked[0].title, u"Add to Hot Dogs"_s);
    EXPECT_TRUE(prompts.asked[0].defaultText.isEmpty());
    // The slash after "Boards" keeps the existing folder Boards & Agencies from matching.
    EXPECT_EQ(disk().keys().filter(u"Boards/Dice."_s).size(), 1);
}

TEST_F(AddingTest, theAddButtonOffersTheFolders_addsAndSaysSo_andIsReleased)
{
    openDice();
    pressButton(BarButton::Add);

    ASSERT_TRUE(menus().createfolder->isVisible());
    EXPECT_EQ(captions(*menus().ditem).mid(0, 2), (QStringList{u"Create New Folder"_s, u"-"_s}));
    // The two fixed entries plus the two folders made in SetUp.
    EXPECT_EQ(captions(*menus().ditem).size(), 4);
    EXPECT_FALSE(menus().deletefavorite->isVisible());
    choose(*menus().ditem, u"Jobs"_s);

    EXPECT_EQ(status(), u"Dice added to Jobs"_s);
    // The button must not stay down once an entry of its menu has been chosen.
    EXPECT_EQ(button(BarButton::Add)->pressed(), 0);
    const qint16 icon = static_cast<qint16>(siteIcon(DiceKey));
    EXPECT_EQ(bookmarkFile(u"Jobs/Dice.%1"_s.arg(icon, 2, 10, QChar(u'0'))), diceAsAdded(icon));
}

TEST_F(AddingTest, aSiteOfTheSameCategoryReopenedAfterASearch_isAddedWithItsOwnAddress)
{
    openCategory(1);
    // The search replaces the tree with the result list, and the menu entry triggered below brings
    // the tree back with its category still loaded.
    fetch(u"dice"_s);
    ASSERT_GT(panes().resultList().list()->topLevelItemCount(), 0);
    window->menus().jobsearch->trigger();
    ASSERT_TRUE(shows(siteTree()));

    // The right button only: no click selected the site first.
    rightClick(siteTree(), siteTree()->node(DiceKey));
    choose(*menus().item1, u"Jobs"_s);
    const qint16 icon = static_cast<qint16>(siteIcon(DiceKey));
    EXPECT_EQ(bookmarkFile(u"Jobs/Dice.%1"_s.arg(icon, 2, 10, QChar(u'0'))), diceAsAdded(icon));

    // No click in between: the button works on the site that the right click selected.
    pressButton(BarButton::Add);
    choose(*menus().ditem, u"Boards & Agencies"_s);
    EXPECT_EQ(bookmarkFile(u"Boards & Agencies/Dice.%1"_s.arg(icon, 2, 10, QChar(u'0'))),
              diceAsAdded(icon));
}

TEST_F(AddingTest, theResultList_addsWithIcon7_andKeepsTheFoldersOfItsFirstOpening)
{
    fetch(u"dice"_s);
    QTreeWidget* list = panes().resultList().list();
    // The search must give exactly one row, since the test takes row 0 for Dice.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    rightClick(list, list->topLevelItem(0));
    ASSERT_TRUE(menus().mymenu->isVisible());
    EXPECT_EQ(menus().addtofavorites->title(), u"Add Dice to Hot Dogs"_s);
    choose(*menus().item1, u"Jobs"_s);
    EXPECT_EQ(bookmarkFile(u"Jobs/Dice.07"_s), diceAsAdded(7));
    EXPECT_EQ(views().currentView(), View::ResultList);

    // Made after the list's menu was first filled, so the folder is missing from that menu when it
    // opens again.
    QDir().mkpath(root() + u"/Later"_s);
    rightClick(list, list->topLevelItem(0));
    EXPECT_FALSE(captions(*menus().item1).contains(u"Later"_s));

    // The Add button's menu is read afresh, and its entry names the folder.
    pressButton(BarButton::Add);
    choose(*menus().ditem, u"Later"_s);
    EXPECT_EQ(bookmarkFile(u"Later/Dice.07"_s), diceAsAdded(7));
}

TEST_F(AddingTest, aVisitOfTheBoneyard_becomesABookmarkWithIcon13AndNoDescription)
{
    // The visit is recorded before the category opens, so the tree has it when it is filled.
    HistoryWriter(state.paths(), clock).addVisit(u"Dice"_s, DiceAddress, u"Seen today"_s);
    openCategory(12);
    KeyedTree* tree = panes().personalTree().tree();
    QTreeWidgetItem* visit = nullptr;
    // The keys of visits start with "T"; the loop stops at the first one.
    for (int i = 1; i <= tree->nodeCount() && !visit; ++i) {
        if (KeyedTree::keyOf(tree->nodeAt(i)).startsWith(u'T'))
            visit = tree->nodeAt(i);
    }
    ASSERT_TRUE(visit);
    // On the node above the visit the menu opens too, with the entries for deleting and clearing
    // that a site does not get.
    rightClick(tree, visit->parent());
    EXPECT_TRUE(menus().mymenu->isVisible());
    EXPECT_TRUE(menus().deletefavorite->isVisible());
    EXPECT_TRUE(menus().clearhistory->isVisible());

    rightClick(tree, visit);
    EXPECT_EQ(menus().addtofavorites->title(), u"Add Dice to Hot Dogs"_s);
    choose(*menus().item1, u"Jobs"_s);
    // The visit's text "Seen today" is not carried over: the description stays empty, and the icon
    // is 13 whatever the tree shows.
    EXPECT_EQ(bookmarkFile(u"Jobs/Dice.13"_s),
              encodeHotDogRecord({13, u"Dice"_s, DiceAddress, {}}));

    pressButton(BarButton::Add);
    choose(*menus().ditem, u"Boards & Agencies"_s);
    EXPECT_EQ(bookmarkFile(u"Boards & Agencies/Dice.13"_s),
              encodeHotDogRecord({13, u"Dice"_s, DiceAddress, {}}));
    // The visit's text was shown before the bookmark was written; the box then says so.
    EXPECT_EQ(panes().bottomPanel().description()->toPlainText(), u"Dice Added to Hot Dogs"_s);
}

TEST_F(AddingTest, theHotDogsMenu_namesTheBookmark_movesIt_andDeletesIt)
{
    // The name may contain the folder: this writes Jobs/Dice.07 below the root, before the
    // category with the Hot Dogs is opened.
    writehotspot(FileSystem{}, root(), u"Jobs/Dice"_s, {7, u"Dice"_s, DiceAddress, {}});
    openCategory(11);
    rightClick(panes().personalTree().tree(), hotDogNamed(u"Dice"_s));

    ASSERT_TRUE(menus().menufavorite->isVisible());
    EXPECT_EQ(menus().movebookmark->title(), u"Move Dice to folder:"_s);
    // The folder the bookmark is already in is offered as well, and there is no entry for creating
    // a new one.
    EXPECT_THAT(captions(*menus().mbook),
                testing::UnorderedElementsAre(u"Jobs"_s, u"Boards & Agencies"_s));
    // This test writes no address file, so only the fixed entries are there.
    EXPECT_EQ(captions(*menus().sendhot), (QStringList{u"New email address"_s, u"-"_s}));
    choose(*menus().mbook, u"Boards & Agencies"_s);
    EXPECT_THAT(disk().keys(), testing::Contains(u"Boards & Agencies/Dice.07"_s));
    // Moving means that the old file is gone, not just that a copy appears in the other folder.
    EXPECT_THAT(disk().keys(), testing::Not(testing::Contains(u"Jobs/Dice.07"_s)));

    // The node is looked up again after the move, because a pointer taken before it may no longer
    // belong to the tree.
    rightClick(panes().personalTree().tree(), hotDogNamed(u"Dice"_s));
    menus().deletebookmark->trigger();
    EXPECT_THAT(disk().keys(), testing::Not(testing::Contains(u"Boards & Agencies/Dice.07"_s)));
    // The bookmark has to vanish from the tree as well as from the disk.
    EXPECT_FALSE(hotDogNamed(u"Dice"_s));
}

} // namespace
} // namespace scentry
