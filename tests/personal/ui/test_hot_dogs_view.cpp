/*
 * Checks the Hot Dogs view as a pair of mirrors: bookmark files in folders on disk, and the tree
 * that shows them. SetUp writes only the files, openHotDogs then opens the window if needed and
 * loads the tree, and the tests act through keys, clicks, menus and commands before comparing both
 * sides. Answers to prompts have to be scripted before the command that asks; a question left
 * unanswered counts as a refusal. Tests for refused actions compare snapshots of the disk from
 * before and after.
 */
#include "app/ButtonBar.h"
#include "core/TextHelpers.h"
#include "personal/HotDogFile.h"
#include "personal/ui/HotDogCommands.h"
#include "personal/ui/HotDogsController.h"
#include "personal/ui/PersonalTreeController.h"
#include "platform/ui/ClickableLabel.h"
#include "shell/DescriptionBox.h"
#include "shell/MainMenus.h"
#include "shell/StatusBarView.h"
#include "support/AltChord.h"
#include "support/FolderSnapshot.h"
#include "support/MainWindowFixture.h"
#include "support/UserKeys.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolBar>
#include <QWindow>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace scentry {
namespace {

using Asked = test::ScriptedPrompts::Asked;

// The first number is the icon. It becomes the two-digit extension of the file and the picture of
// the node: Dice is stored as "Dice.07", Monster as "Monster.13".
const HotDogRecord Dice{7, u"Dice"_s, u"http://www.dice.com/"_s, u"Technology jobs"_s};
const HotDogRecord Monster{13, u"Monster"_s, u"http://www.monster.com/"_s, u"Every job"_s};
const HotDogRecord Indeed{7, u"Indeed"_s, u"https://www.indeed.com/"_s, {}};
const HotDogRecord RobertHalf{5, u"Robert Half"_s, u"http://www.roberthalf.com/"_s, {}};

class HotDogsViewTest : public test::MainWindowFixture
{
protected:
    // The window stays closed here, so a test can still add or remove files before the first load.
    void SetUp() override
    {
        bookmark(u"Jobs"_s, Dice);
        bookmark(u"Jobs"_s, Monster);
        bookmark(u"Jobs"_s, Indeed);
        bookmark(u"Agencies"_s, RobertHalf);
        // An empty folder whose name starts in lower case; the tests of the sort order and of
        // deleting without a question depend on both traits.
        QDir().mkpath(root() + u"/boards"_s);
    }

    QString root() const { return folder.file(u"bookmark"_s); }
    // The path is handed over without an extension; the one on disk follows from the record's
    // icon. A folder that exists already is simply used again, so several bookmarks can share one.
    void bookmark(const QString& in, const HotDogRecord& record) const
    {
        QDir().mkpath(root() + u'/' + in);
        writehotspot(FileSystem{}, root(), in + u'/' + record.sitenam, record);
    }
    QString file(const QString& relative) const { return root() + u'/' + relative; }

    // The window, then the Hot Dogs as the category tree's node opens them.
    void openHotDogs()
    {
        // A second call keeps the window and loads the view again, which is how a test shows
        // changes it made on disk.
        if (!window)
            open();
        openCategory(HotDogsNode);
    }

    KeyedTree* tree() const { return panes().personalTree().tree(); }
    HotDogsController& hotDogs() const { return window->parts().hotDogs(); }
    QString description() const { return panes().bottomPanel().description()->toPlainText(); }
    StatusBarView& status() const { return *panes().statusBar(); }
    // Keeps the order of the tree, unlike childTexts, because the order of the folders is part of
    // what is tested.
    QStringList rootTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            texts.append(tree()->topLevelItem(i)->text(0));
        return texts;
    }
    // Folders are the top-level nodes and bookmarks their children. Null means that no folder has
    // this label, which tests also use to show that one is gone.
    QTreeWidgetItem* folderNode(const QString& name) const
    {
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            if (tree()->topLevelItem(i)->text(0) == name)
                return tree()->topLevelItem(i);
        }
        return nullptr;
    }
    QTreeWidgetItem* bookmarkNode(const QString& in, const QString& name) const
    {
        QTreeWidgetItem* parent = folderNode(in);
        // A folder that does not exist ends the loop at once, so the answer is null rather than a
        // crash.
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            if (parent->child(i)->text(0) == name)
                return parent->child(i);
        }
        return nullptr;
    }
    QStringList childTexts(const QString& in) const
    {
        QStringList texts;
        const QTreeWidgetItem* parent = folderNode(in);
        for (int i = 0; parent && i < parent->childCount(); ++i)
            texts.append(parent->child(i)->text(0));
        // Sorted, so that the tests do not depend on the order in which a folder's bookmarks were
        // loaded. An unknown folder gives an empty list.
        texts.sort();
        return texts;
    }
    void select(QTreeWidgetItem* node) const
    {
        // A missing node is reported as a failure and the test goes on; passing null further would
        // crash at the next line.
        if (!node) {
            ADD_FAILURE() << "no such node";
            return;
        }
        // The folder is opened first so that the bookmark is on screen for the clicks that follow.
        // Tests about folders being open or closed have to allow for this.
        if (node->parent())
            node->parent()->setExpanded(true);
        tree()->setCurrentItem(node);
        // Key presses sent to the tree afterwards need it to have the focus.
        tree()->setFocus();
    }
    // The day's folder is an entry of its own here, so a count is one higher than the number of
    // history files.
    QStringList historyFiles() const
    {
        return test::folderSnapshot(folder.file(u"history"_s)).keys();
    }
    // Covers the whole data folder, not just the bookmarks, so an unchanged snapshot also rules
    // out a new history file.
    QMap<QString, QByteArray> disk() const { return test::folderSnapshot(folder.path()); }
    // The view makes its in-place editor a child of the viewport. Null means that no label is
    // being edited.
    QLineEdit* labelEditor() const { return tree()->viewport()->findChild<QLineEdit*>(); }
    // Types the label into the open editor and presses Enter; the editor commits and closes
    // once the events queued by Enter have run.
    void finishLabelEdit(const QString& label) const
    {
        labelEditor()->setText(label);
        ASSERT_TRUE(test::UserKeys::press(labelEditor(), Qt::Key_Return));
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions pending, so the closed editor would linger and
        // labelEditor could find it in place of the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static constexpr int HotDogsNode = 11;
};

TEST_F(HotDogsViewTest, theHotDogsNodeShowsTheFoldersInAlphabeticalOrder_withTheirBookmarks)
{
    folder.write(u"bookmark/Jobs/readme.txt"_s, "not a bookmark");
    openHotDogs();
    ASSERT_TRUE(shows(tree()));
    EXPECT_TRUE(shows(panes().personalTree().iconBarStrip()));
    EXPECT_EQ(views().currentView(), View::HotDogs);
    EXPECT_EQ(views().returnPane(), Pane::HotDogs);

    // Upper and lower case sort together: a plain comparison of characters would put "boards"
    // after "Jobs".
    EXPECT_THAT(rootTexts(), ElementsAre(u"Agencies"_s, u"boards"_s, u"Jobs"_s));
    EXPECT_THAT(childTexts(u"Jobs"_s), ElementsAre(u"Dice"_s, u"Indeed"_s, u"Monster"_s));
    // Loading the view removes a file that is no bookmark, so snapshots for comparison have to be
    // taken after the load.
    EXPECT_FALSE(QFile::exists(file(u"Jobs/readme.txt"_s)));
    for (const QString& name : {u"Agencies"_s, u"boards"_s, u"Jobs"_s}) {
        EXPECT_TRUE(KeyedTree::keyOf(folderNode(name)).startsWith(u'Z'));
        EXPECT_EQ(KeyedTree::pictureOf(folderNode(name)), 11);
        EXPECT_FALSE(folderNode(name)->icon(0).isNull());
    }
    const QTreeWidgetItem* monster = bookmarkNode(u"Jobs"_s, u"Monster"_s);
    EXPECT_TRUE(KeyedTree::keyOf(monster).startsWith(u'b'));
    // A bookmark's key is "b", its number and its icon in two digits; a folder's is "Z" and its
    // number.
    EXPECT_TRUE(KeyedTree::keyOf(monster).endsWith(u"13"));
    EXPECT_EQ(KeyedTree::pictureOf(monster), 13);
    EXPECT_EQ(KeyedTree::pictureOf(bookmarkNode(u"Agencies"_s, u"Robert Half"_s)), 5);

    // Keys number every folder and file the load met, the deleted one among them.
    QList<int> numbers;
    // Takes the number out of either kind of key: "Z8" gives 8, while "b513" loses its "b" and the
    // icon's "13" and gives 5.
    for (const QString& key : keysOf(tree()))
        numbers.append(key.startsWith(u'Z') ? key.mid(1).toInt() : key.mid(1).chopped(2).toInt());
    std::sort(numbers.begin(), numbers.end());
    // Three folders and four bookmarks are shown.
    EXPECT_EQ(numbers.size(), 7);
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
    // The load met eight entries, the seven shown and readme.txt, so no number can exceed 8,
    // though one may be missing from the tree.
    EXPECT_LE(numbers.back(), 8);

    EXPECT_EQ(tree()->currentItem(), folderNode(u"Agencies"_s));
    EXPECT_EQ(state.siteViews.lastNodeKey, KeyedTree::keyOf(folderNode(u"Agencies"_s)));
    EXPECT_FALSE(errorLog().contains("treedir"));
}

TEST_F(HotDogsViewTest, aSingleEmptyFolderIsOneNodeNotSelected_andNoFolderIsAnEmptyTree)
{
    // Removed before the window first opens, so the first load already meets the single folder.
    QDir(root()).removeRecursively();
    QDir().mkpath(root() + u"/Only"_s);
    openHotDogs();
    ASSERT_EQ(tree()->nodeCount(), 1);
    // Nodes are counted from 1. With several folders the first one is made current, as the test
    // above shows; a lone empty folder is not.
    EXPECT_FALSE(tree()->nodeAt(1)->isSelected());
    EXPECT_TRUE(state.siteViews.lastNodeKey.isEmpty());

    QDir(root()).removeRecursively();
    openHotDogs();
    EXPECT_EQ(tree()->nodeCount(), 0);
    // The store's folder was removed before this load, so the view itself has put it back.
    EXPECT_TRUE(QFileInfo(root()).isDir());
}

TEST_F(HotDogsViewTest, theIconBarHasTwentyIconButtons)
{
    openHotDogs();
    const QToolBar* bar = panes().personalTree().iconBar();
    EXPECT_TRUE(bar->isVisibleTo(&panes()));
    EXPECT_EQ(bar->toolTip(), u"Change URL icons"_s);
    // Positions start at 0 and icon numbers at 1: the button at index 6 is named "Bookmark icon
    // 7", and the one at index 19 sets icon 20.
    const QList<QAction*> buttons = bar->actions();
    ASSERT_EQ(buttons.size(), 20);
    EXPECT_EQ(buttons[0]->toolTip(), u"Icons for bookmarks"_s);
    for (const QAction* button : buttons)
        EXPECT_FALSE(button->icon().isNull());
    // A screen reader names each picture.
    EXPECT_EQ(bar->widgetForAction(buttons[6])->accessibleName(), u"Bookmark icon 7"_s);
}

TEST_F(HotDogsViewTest, aClickOnABookmarkShowsWhenItWasWrittenAndItsComment)
{
    openHotDogs();
    QTreeWidgetItem* dice = bookmarkNode(u"Jobs"_s, u"Dice"_s);
    select(dice);
    click(tree(), dice);
    // The expected time is read from the file, so the test does not depend on when it runs.
    const QDateTime written = QFileInfo(file(u"Jobs/Dice.07"_s)).lastModified();
    EXPECT_EQ(status().simpleText(), u"Last Visited: "_s + generalDateText(written));
    EXPECT_EQ(description(), u"Technology jobs"_s);
    EXPECT_EQ(state.siteViews.lastNodeKey, KeyedTree::keyOf(dice));
    // The record key is the node's key without its leading letter.
    EXPECT_EQ(state.siteViews.recordKey, KeyedTree::keyOf(dice).mid(1));

    click(tree(), folderNode(u"Jobs"_s));
    EXPECT_TRUE(description().isEmpty());
    EXPECT_EQ(state.siteViews.lastNodeKey, KeyedTree::keyOf(folderNode(u"Jobs"_s)));

    // Keys moving the selection show the bookmark reached.
    select(bookmarkNode(u"Agencies"_s, u"Robert Half"_s));
    // Robert Half is the only bookmark in Agencies, so Down leaves for the next folder and Up
    // comes back. The key noted at the end therefore results from moving by keys, not from the
    // selection made by code.
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Down));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Up));
    EXPECT_EQ(state.siteViews.lastNodeKey,
              KeyedTree::keyOf(bookmarkNode(u"Agencies"_s, u"Robert Half"_s)));
    EXPECT_TRUE(status().isSimple());
}

TEST_F(HotDogsViewTest, aBookmarkToALocalFileOrAScript_isRefusedWithAWord)
{
    bookmark(u"Jobs"_s, {7, u"Run me"_s, u"file:///home/me/run-me.desktop"_s, {}});
    bookmark(u"Jobs"_s, {7, u"Page"_s, u"data:text/html,<script>alert(1)</script>"_s, {}});
    openHotDogs();
    for (const QString& name : {u"Run me"_s, u"Page"_s}) {
        QTreeWidgetItem* node = bookmarkNode(u"Jobs"_s, name);
        select(node);
        doubleClick(tree(), node);
    }
    EXPECT_THAT(shell.opened, IsEmpty());
    // One message for each of the two bookmarks; the absence of history files below shows that a
    // refused address does not count as visited.
    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_THAT(prompts.asked[0].text.toStdString(), HasSubstr("addresses only"));
    EXPECT_TRUE(test::folderSnapshot(folder.file(u"history"_s)).isEmpty());
}

TEST_F(HotDogsViewTest, openingABookmarkReachesTheShell_marksIt_andWritesOneHistoryFileADay)
{
    openHotDogs();
    QTreeWidgetItem* dice = bookmarkNode(u"Jobs"_s, u"Dice"_s);
    select(dice);
    doubleClick(tree(), dice);
    // The second opening reaches the shell again, but leaves the day's history at one file for
    // this bookmark.
    doubleClick(tree(), dice);
    EXPECT_EQ(shell.opened, QStringList(2, u"http://www.dice.com/"_s));
    EXPECT_EQ(dice->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(dice->background(0).color(), QColor(128, 255, 255));
    EXPECT_THAT(historyFiles(), ElementsAre(u"121226/"_s, u"121226/Dice.jbh"_s));

    select(bookmarkNode(u"Jobs"_s, u"Monster"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Return));
    EXPECT_EQ(shell.opened.last(), u"http://www.monster.com/"_s);

    QTreeWidgetItem* indeed = bookmarkNode(u"Jobs"_s, u"Indeed"_s);
    click(tree(), indeed);
    pressButton(BarButton::Open);
    EXPECT_EQ(shell.opened.last(), u"https://www.indeed.com/"_s);
    // The day's folder and one file each for Dice, Monster and Indeed.
    EXPECT_EQ(historyFiles().size(), 4);

    // A folder neither opens nor takes the mark.
    QTreeWidgetItem* agencies = folderNode(u"Agencies"_s);
    doubleClick(tree(), agencies);
    // Still the four openings from before: Dice twice, Monster and Indeed.
    EXPECT_EQ(shell.opened.size(), 4);
    EXPECT_NE(agencies->foreground(0).color(), QColor(255, 0, 0));
    // The Open button asks for a bookmark instead.
    click(tree(), agencies);
    pressButton(BarButton::Open);
    EXPECT_EQ(prompts.texts(), QStringList{u"Please select a bookmark"_s});
    EXPECT_EQ(shell.opened.size(), 4);
}

TEST_F(HotDogsViewTest, mailingTakesTheSelectedBookmarksAddress_andOpensNothing)
{
    openHotDogs();
    // Loading made the first folder current, so this also shows that a folder yields no address.
    EXPECT_TRUE(hotDogs().selectedAddress().isEmpty());
    select(bookmarkNode(u"Agencies"_s, u"Robert Half"_s));
    EXPECT_EQ(hotDogs().selectedAddress(), u"http://www.roberthalf.com/"_s);
    EXPECT_THAT(shell.opened, IsEmpty());
}

TEST_F(HotDogsViewTest, saveDescription_rewritesTheBookmarkWithTheBoxsText)
{
    openHotDogs();
    QTreeWidgetItem* dice = bookmarkNode(u"Jobs"_s, u"Dice"_s);
    select(dice);
    click(tree(), dice);
    // Unlocks the description box and brings up the Save button. A successful save closes the box
    // again, so each later round starts with this call.
    hotDogs().addToComments();
    ASSERT_FALSE(panes().bottomPanel().description()->isReadOnly());
    ASSERT_TRUE(panes().bottomPanel().saveButton()->isVisibleTo(&panes()));

    panes().bottomPanel().description()->setPlainText(u"Call back"_s);
    QTest::mouseClick(panes().bottomPanel().saveButton(), Qt::LeftButton);
    const QByteArray saved = folder.read(u"bookmark/Jobs/Dice.07"_s);
    EXPECT_EQ(saved, encodeHotDogRecord({7, u"Dice"_s, u"http://www.dice.com/"_s, u"Call back"_s}));
    // The part before the comment takes 458 bytes, and "Call back" adds its 9 characters.
    EXPECT_EQ(saved.size(), 458 + 9);
    EXPECT_EQ(description(), u"Call back"_s);
    EXPECT_EQ(window->parts().description().descSlide, DescSlide::Closed);
    EXPECT_TRUE(status().simpleText().startsWith(u"Last Visited: "_s));

    // An empty comment: the file is the 458 bytes before it.
    hotDogs().addToComments();
    panes().bottomPanel().description()->clear();
    QTest::mouseClick(panes().bottomPanel().saveButton(), Qt::LeftButton);
    EXPECT_EQ(folder.read(u"bookmark/Jobs/Dice.07"_s).size(), 458);
    // The address is read back to show that the file is still a whole record without a comment.
    EXPECT_EQ(readHotDog(file(u"Jobs/Dice.07"_s)).search, u"http://www.dice.com/"_s);

    // Beyond Windows-1252 the comment is kept as typed.
    hotDogs().addToComments();
    panes().bottomPanel().description()->setPlainText(u"Перезвонить 📞"_s);
    QTest::mouseClick(panes().bottomPanel().saveButton(), Qt::LeftButton);
    EXPECT_EQ(readHotDog(file(u"Jobs/Dice.07"_s)).descript, u"Перезвонить 📞"_s);

    // One the file cannot hold is refused with a word; the box keeps it to be shortened.
    const QByteArray before = folder.read(u"bookmark/Jobs/Dice.07"_s);
    hotDogs().addToComments();
    const QString tooLong(16384, u'ж');
    panes().bottomPanel().description()->setPlainText(tooLong);
    QTest::mouseClick(panes().bottomPanel().saveButton(), Qt::LeftButton);
    EXPECT_EQ(folder.read(u"bookmark/Jobs/Dice.07"_s), before);
    // The prompts were never cleared in this test, so one message in total also means that the
    // three earlier saves went through without a word.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(
        prompts.texts()[0].startsWith(u"This description is longer than a Hot Dog can keep"_s));
    EXPECT_EQ(description(), tooLong);
    EXPECT_FALSE(panes().bottomPanel().description()->isReadOnly());
}

TEST_F(HotDogsViewTest, commentsOnAFolderAsForABookmark)
{
    openHotDogs();
    select(folderNode(u"Jobs"_s));
    hotDogs().addToComments();
    EXPECT_EQ(prompts.texts(), QStringList{u"You must Select a bookmark"_s});
    // The box never opened for editing, so there is no comment that could be saved without a
    // bookmark to hold it.
    EXPECT_EQ(window->parts().description().descSlide, DescSlide::Closed);
}

TEST_F(HotDogsViewTest, deleteAndCtrlD_deleteABookmarkOrAnEmptyFolderWithoutAsking)
{
    openHotDogs();
    select(bookmarkNode(u"Jobs"_s, u"Dice"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Delete));
    EXPECT_FALSE(QFile::exists(file(u"Jobs/Dice.07"_s)));
    EXPECT_THAT(childTexts(u"Jobs"_s), ElementsAre(u"Indeed"_s, u"Monster"_s));

    // "boards" is the empty folder from SetUp; one with bookmarks in it would bring up a question.
    select(folderNode(u"boards"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_D, Qt::ControlModifier));
    EXPECT_FALSE(QFileInfo::exists(file(u"boards"_s)));
    EXPECT_EQ(folderNode(u"boards"_s), nullptr);
    EXPECT_THAT(prompts.asked, IsEmpty());
    // The keys left still lead to their nodes.
    for (const QString& key : keysOf(tree()))
        EXPECT_EQ(KeyedTree::keyOf(tree()->node(key)), key);
}

TEST_F(HotDogsViewTest, aFolderHoldingWhatTheTreeDoesNotShow_isNotDeleted_andTheUserIsToldWhy)
{
    // The tree shows folders and the bookmarks directly in them, so Archive, a folder inside a
    // folder, has no node. Jobs holds it beside visible bookmarks, while Empty looks empty in the
    // tree; both have to be refused.
    folder.write(u"bookmark/Jobs/Archive/Old.07"_s, "x");
    folder.write(u"bookmark/Empty/Archive/Old.07"_s, "x");
    openHotDogs();
    for (const QString& name : {u"Jobs"_s, u"Empty"_s}) {
        prompts.asked.clear();
        select(folderNode(name));
        const auto before = disk();
        ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Delete));
        // A single message and no question: the refusal comes before the user could agree to
        // anything.
        ASSERT_EQ(prompts.texts().size(), 1) << name.toStdString();
        EXPECT_TRUE(prompts.texts()[0].contains(u"do not show: Archive"_s));
        EXPECT_EQ(disk(), before);
        EXPECT_NE(folderNode(name), nullptr);
    }
}

TEST_F(HotDogsViewTest, deletingAFolderWithBookmarksAsksFirst_listingThem)
{
    openHotDogs();
    QTreeWidgetItem* jobs = folderNode(u"Jobs"_s);
    // Read from the tree without sorting, because the question lists the bookmarks in the tree's
    // own order.
    QStringList children;
    for (int i = 0; i < jobs->childCount(); ++i)
        children.append(jobs->child(i)->text(0));
    select(jobs);
    const auto before = disk();
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Delete));
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Question);
    EXPECT_EQ(prompts.asked[0].title, u"Warning Deleting all files under Jobs"_s);
    EXPECT_EQ(prompts.asked[0].text,
              u"You are about to delete the folder ( Jobs ) containing: \n"_s +
                  children.join(u'\n') + u"\n\nDo you wish to continue?"_s);
    // No answer was scripted, so the question counts as declined and nothing may have changed.
    EXPECT_EQ(disk(), before);
    EXPECT_NE(folderNode(u"Jobs"_s), nullptr);

    prompts.questionAnswers = {true};
    // Jobs is still selected from the declined attempt, so the command asks about the same folder
    // again, this time with a yes waiting.
    hotDogs().commands().deleteSelected();
    EXPECT_FALSE(QFileInfo::exists(file(u"Jobs"_s)));
    EXPECT_THAT(rootTexts(), ElementsAre(u"Agencies"_s, u"boards"_s));
    EXPECT_FALSE(errorLog().contains("deletebook"));
}

TEST_F(HotDogsViewTest, createFolder_addsItsNodeInAlphabeticalPlace)
{
    openHotDogs();
    prompts.inputAnswers = {u"Career Fairs"_s};
    hotDogs().commands().createFolder();
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].text, u"Please input your description."_s);
    EXPECT_EQ(prompts.asked[0].title, u"Add to Hot Dogs"_s);
    EXPECT_TRUE(QFileInfo(file(u"Career Fairs"_s)).isDir());
    EXPECT_THAT(rootTexts(), ElementsAre(u"Agencies"_s, u"boards"_s, u"Career Fairs"_s, u"Jobs"_s));
    // The load numbered three folders and four files from 1 to 7, so the new folder takes 8.
    EXPECT_EQ(KeyedTree::keyOf(folderNode(u"Career Fairs"_s)), u"Z8"_s);
    EXPECT_EQ(KeyedTree::pictureOf(folderNode(u"Career Fairs"_s)), 11);

    // A name taken already changes nothing.
    prompts.inputAnswers = {u"Jobs"_s};
    hotDogs().commands().createFolder();
    // The seven nodes of the load and Career Fairs; the second attempt added none.
    EXPECT_EQ(tree()->nodeCount(), 8);
}

TEST_F(HotDogsViewTest, refusedFolderNamesAreToldAndLeaveTheDiskAndTheTreeAlone)
{
    openHotDogs();
    const auto before = disk();
    const int nodes = tree()->nodeCount();
    // Names that would lead out of the store or into another folder, a blank one and one with a
    // control character.
    for (const QString& typed : {u".."_s, u"../Outside"_s, u"a/b"_s, u"   "_s, u"tab\tname"_s}) {
        prompts.asked.clear();
        prompts.inputAnswers = {typed};
        hotDogs().commands().createFolder();
        // The question for the name and then the message that refuses it.
        ASSERT_EQ(prompts.asked.size(), 2) << typed.toStdString();
        EXPECT_EQ(prompts.asked[1].kind, Asked::Kind::Message);

        // The same names by renaming a folder, by the menu and by editing its label.
        select(folderNode(u"boards"_s));
        prompts.inputAnswers = {typed};
        hotDogs().commands().renameSelected();
        tree()->editItem(folderNode(u"boards"_s));
        ASSERT_NE(labelEditor(), nullptr);
        finishLabelEdit(typed);
        // Neither way of renaming may leave the typed text on the node, even though the label
        // editor had already accepted it.
        EXPECT_EQ(folderNode(u"boards"_s)->text(0), u"boards"_s);
    }
    EXPECT_EQ(disk(), before);
    EXPECT_EQ(tree()->nodeCount(), nodes);
}

TEST_F(HotDogsViewTest, renameByTheMenu_keepsTheIcon_andShowsTheNameAsTyped)
{
    openHotDogs();
    QTreeWidgetItem* dice = bookmarkNode(u"Jobs"_s, u"Dice"_s);
    select(dice);
    prompts.inputAnswers = {u"  Dice Jobs  "_s};
    hotDogs().commands().renameSelected();
    EXPECT_EQ(prompts.asked[0].text, u"Please input Title:"_s);
    EXPECT_EQ(prompts.asked[0].title, u"Rename Hot Dog Item"_s);
    // The label keeps the blanks around the name, while the file and the name inside it are
    // trimmed to "Dice Jobs".
    EXPECT_EQ(dice->text(0), u"  Dice Jobs  "_s);
    EXPECT_FALSE(QFile::exists(file(u"Jobs/Dice.07"_s)));
    // The name kept inside follows the rename, as Export and the Boneyard read it.
    HotDogRecord renamed = Dice;
    // Only the name differs in the expected record, so the comparison also covers the icon, the
    // address and the comment.
    renamed.sitenam = u"Dice Jobs"_s;
    EXPECT_EQ(readHotDog(file(u"Jobs/Dice Jobs.07"_s)), renamed);

    // The renamed node still finds its file.
    click(tree(), dice);
    // The label no longer matches the file's name exactly because of its blanks, yet the comment
    // is found.
    EXPECT_EQ(description(), u"Technology jobs"_s);
}

TEST_F(HotDogsViewTest, renameByLabelEdit_andAFailedOneKeepsTheOldLabel)
{
    openHotDogs();
    QTreeWidgetItem* boards = folderNode(u"boards"_s);
    select(boards);
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_F2));
    ASSERT_NE(labelEditor(), nullptr);
    finishLabelEdit(u"Job Boards"_s);
    EXPECT_EQ(boards->text(0), u"Job Boards"_s);
    EXPECT_TRUE(QFileInfo(file(u"Job Boards"_s)).isDir());

    QTreeWidgetItem* jobs = folderNode(u"Jobs"_s);
    const auto before = disk();
    tree()->editItem(jobs);
    // Agencies exists already, so the disk refuses the rename and the label has to go back to
    // "Jobs".
    finishLabelEdit(u"Agencies"_s);
    EXPECT_EQ(prompts.texts().last(), u"58 File already exists"_s);
    EXPECT_EQ(jobs->text(0), u"Jobs"_s);
    EXPECT_EQ(disk(), before);

    // A bookmark's label with a full stop shows the name its file takes.
    QTreeWidgetItem* indeed = bookmarkNode(u"Jobs"_s, u"Indeed"_s);
    select(indeed);
    tree()->editItem(indeed);
    finishLabelEdit(u"indeed.com"_s);
    // The full stop becomes a blank both in the label and in the file's name, "indeed com.07", so
    // the two stay in step.
    EXPECT_EQ(indeed->text(0), u"indeed com"_s);
    EXPECT_TRUE(QFile::exists(file(u"Jobs/indeed com.07"_s)));
}

TEST_F(HotDogsViewTest, labelsCannotBeEditedOutsideTheHotDogsPane)
{
    openHotDogs();
    // The tree remains on screen with the focus; just the pane noted as current changes, and that
    // alone has to keep F2 from opening an editor.
    views().setReturnPane(Pane::Boneyard);
    QTreeWidgetItem* boards = folderNode(u"boards"_s);
    select(boards);
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_F2));
    EXPECT_EQ(labelEditor(), nullptr);
}

TEST_F(HotDogsViewTest, move_putsTheBookmarkInTheFolder_andShowsThatFolderOpen)
{
    openHotDogs();
    select(bookmarkNode(u"Jobs"_s, u"Monster"_s));
    hotDogs().commands().moveSelectedTo(u"Agencies"_s);
    // Icon, address and comment travel with the file, whose extension is still 13.
    EXPECT_EQ(readHotDog(file(u"Agencies/Monster.13"_s)), Monster);
    EXPECT_FALSE(QFile::exists(file(u"Jobs/Monster.13"_s)));
    EXPECT_THAT(childTexts(u"Agencies"_s), ElementsAre(u"Monster"_s, u"Robert Half"_s));
    EXPECT_TRUE(folderNode(u"Agencies"_s)->isExpanded());
    // Picture 4 is the open folder, picture 11 the closed one.
    EXPECT_EQ(KeyedTree::pictureOf(folderNode(u"Agencies"_s)), 4);
    // Selecting Monster had opened Jobs. Finding it closed shows that the tree was filled anew and
    // that only the target folder was opened.
    EXPECT_FALSE(folderNode(u"Jobs"_s)->isExpanded());
    // The folder to open is handed to the reload through this shared state and must not remain, or
    // a later load would open it again.
    EXPECT_TRUE(state.hotDogs.folderToExpand.isEmpty());

    // Into a folder holding the same bookmark: neither file changes; the tree is shown afresh.
    bookmark(u"Jobs"_s, Monster);
    // The bookmark was written straight to disk, so the view has to load again before the tree has
    // a node to select.
    window->menus().hotdogs->trigger();
    const auto before = disk();
    select(bookmarkNode(u"Jobs"_s, u"Monster"_s));
    hotDogs().commands().moveSelectedTo(u"Agencies"_s);
    EXPECT_EQ(disk(), before);
    EXPECT_THAT(childTexts(u"Jobs"_s), ElementsAre(u"Dice"_s, u"Indeed"_s, u"Monster"_s));
}

TEST_F(HotDogsViewTest, theIconBarGivesTheBookmarkItsIcon_inItsFolderShownOpen)
{
    openHotDogs();
    select(bookmarkNode(u"Jobs"_s, u"Monster"_s));
    // Closed on purpose, so that finding it open at the end is the command's doing and not that of
    // select.
    folderNode(u"Jobs"_s)->setExpanded(false);
    panes().personalTree().iconBar()->actions()[19]->trigger();
    EXPECT_FALSE(QFile::exists(file(u"Jobs/Monster.13"_s)));
    // The new icon shows in the extension and in the node's key; the record read back still
    // compares equal to the one written with 13.
    EXPECT_EQ(readHotDog(file(u"Jobs/Monster.20"_s)), Monster);
    // Looked up again by name, because giving the icon changes the node's key.
    const QTreeWidgetItem* monster = bookmarkNode(u"Jobs"_s, u"Monster"_s);
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(KeyedTree::keyOf(monster).endsWith(u"20"));
    EXPECT_EQ(KeyedTree::pictureOf(monster), 20);
    EXPECT_TRUE(folderNode(u"Jobs"_s)->isExpanded());

    // A folder takes no icon.
    const auto before = disk();
    // The folder's node is selected here, so the button has no bookmark to act on and must leave
    // the files as they are.
    select(folderNode(u"Agencies"_s));
    panes().personalTree().iconBar()->actions()[0]->trigger();
    EXPECT_EQ(disk(), before);
    EXPECT_FALSE(errorLog().contains("toobar1click"));
}

TEST_F(HotDogsViewTest, clearAll_asksAsWorded_thenShowsAnEmptyStore)
{
    openHotDogs();
    const auto before = disk();
    hotDogs().commands().clearAll();
    // With no answer scripted the question is declined, and the store has to be untouched.
    EXPECT_EQ(disk(), before);
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].text,
              u"Are you sure you want to delete\rall of your bookmarks\rin Hot Dogs?"_s);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Question);

    prompts.questionAnswers = {true};
    hotDogs().commands().clearAll();
    EXPECT_TRUE(shows(tree()));
    EXPECT_EQ(views().currentView(), View::HotDogs);
    EXPECT_EQ(tree()->nodeCount(), 0);
    // The folders and bookmarks inside are gone, but the store's own folder stays.
    EXPECT_TRUE(QFileInfo(root()).isDir());
    EXPECT_THAT(QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), IsEmpty());
    EXPECT_FALSE(errorLog().contains("clearbookmarks"));
}

TEST_F(HotDogsViewTest, ctrlHOpensTheHotDogsFromAnotherView)
{
    // Opened without the Hot Dogs, so that the shortcut starts from a view with the site tree on
    // screen.
    open();
    openCategory(1);
    // Sent to the window rather than to a widget, so the key takes the route of a real shortcut
    // and does not depend on which widget has the focus.
    QTest::keyClick(window->windowHandle(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(shows(tree()));
    EXPECT_FALSE(shows(panes().siteTrees().siteTree()));
    EXPECT_EQ(views().currentView(), View::HotDogs);
    // The category tree has to follow the shortcut as if its own node had been used.
    EXPECT_EQ(panes().categoryTree().tree()->selectedKey(), u"B"_s);
    EXPECT_EQ(tree()->nodeCount(), 7);
    EXPECT_FALSE(errorLog().contains("hotdogs"));
}

TEST_F(HotDogsViewTest, altLeftAndAltTGoBackFromAnyNode)
{
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_T}) {
        // The first chord leaves for the category tree, so the second round has to open the Hot
        // Dogs again.
        openHotDogs();
        select(bookmarkNode(u"Jobs"_s, u"Monster"_s));
        test::altChord(window->windowHandle(), key);
        EXPECT_TRUE(shows(panes().categoryTree().tree()));
        EXPECT_FALSE(shows(tree()));
        EXPECT_EQ(views().currentView(), View::CategoryTree);
        // Alt with a letter can also open a menu of the menu bar; none may be left open, and the
        // tree's own record of the Alt key has to be back at 0.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(window->parts().personalTree().altState, 0);
    }
}

TEST_F(HotDogsViewTest, anExpandedFolderShowsItsOpenPictureAndIsSelected)
{
    openHotDogs();
    QTreeWidgetItem* jobs = folderNode(u"Jobs"_s);
    // After the load Agencies is the current folder, so finding Jobs current below is the result
    // of expanding it.
    jobs->setExpanded(true);
    EXPECT_EQ(KeyedTree::pictureOf(jobs), 4);
    EXPECT_EQ(tree()->currentItem(), jobs);
}

} // namespace
} // namespace scentry
