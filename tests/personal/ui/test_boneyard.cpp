/*
 * Checks the history view end to end: visit files on disk, the tree that lists them, and what
 * reaches the shell, the prompts and the error log. The main fixture writes its visits under a
 * clock it moves by hand, then opens the window. The tests act by mouse, key, menu or controller
 * call and compare the tree's keys with the files left on disk. The tree is filled when the view
 * opens, so a file added later appears only after a fresh opening.
 */
#include "app/ButtonBar.h"
#include "core/TextHelpers.h"
#include "personal/HistoryWriter.h"
#include "personal/ui/BoneyardController.h"
#include "personal/ui/PersonalTreeController.h"
#include "shell/MainMenus.h"
#include "shell/StatusBarView.h"
#include "support/AltChord.h"
#include "support/Eventually.h"
#include "support/MainWindowFixture.h"
#include "support/UserKeys.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>
#include <QWindow>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

using Asked = test::ScriptedPrompts::Asked;

// Today is Wednesday 6 January 2027: its week began on Sunday 3 January, and the week before
// it, which held 1 January, began in December.
const QDate Today(2027, 1, 6);

class BoneyardTest : public test::MainWindowFixture
{
protected:
    // The writer takes the day from the clock, so the clock is moved for each visit and set to
    // Today's ten o'clock only afterwards. The window opens last, with the files in place.
    void SetUp() override
    {
        visit(Today, u"Dice"_s, u"http://www.dice.com/"_s, u"Technology jobs"_s);
        visit(Today, u"Monster"_s, u"http://www.monster.com/"_s, u"Every job"_s);
        visit(QDate(2027, 1, 4), u"Dice"_s, u"http://www.dice.com/"_s, u"Monday's visit"_s);
        // Friday 1 January 2027 and Tuesday 29 December 2026 share the week from Sunday 27
        // December to Saturday 2 January, so both belong under the one node W20271.
        visit(QDate(2027, 1, 1), u"USAJOBS"_s, u"https://www.usajobs.gov/"_s, u"New year"_s);
        visit(QDate(2026, 12, 29), u"Dice"_s, u"http://www.dice.com/"_s, {});
        // The same week number as today's, a year before.
        visit(QDate(2026, 1, 6), u"Old Board"_s, u"http://old.example/"_s, {});
        clock.set(QDateTime(Today, QTime(10, 0)));
        open();
    }

    void visit(const QDate& day, const QString& name, const QString& url, const QString& text)
    {
        clock.set(QDateTime(day, QTime(9, 0)));
        writer.addVisit(name, url, text);
    }

    KeyedTree* tree() const { return panes().personalTree().tree(); }
    BoneyardController& boneyard() const { return window->parts().boneyard(); }
    QString description() const { return panes().bottomPanel().description()->toPlainText(); }
    StatusBarView& status() const { return *panes().statusBar(); }

    void openBoneyard() { openCategory(CategoryNode); }
    // The node, its parents expanded so that the mouse can reach it.
    QTreeWidgetItem* reach(const QString& key) const
    {
        // A key with no node gives null and the loop does not run. Days of an earlier week need
        // the expanding, as their week starts collapsed.
        QTreeWidgetItem* node = tree()->node(key);
        for (QTreeWidgetItem* parent = node ? node->parent() : nullptr; parent;
             parent = parent->parent())
            parent->setExpanded(true);
        return node;
    }
    // The key of the visit of that name on that day's node.
    QString visitKey(const QString& dayKey, const QString& name) const
    {
        // T keys are numbered when the tree is filled, so tests find a visit by its label instead
        // of fixing a number. An absent day or name gives an empty key.
        const QTreeWidgetItem* day = tree()->node(dayKey);
        for (int i = 0; day && i < day->childCount(); ++i) {
            if (day->child(i)->text(0) == name)
                return KeyedTree::keyOf(day->child(i));
        }
        return {};
    }
    void select(const QString& key) const
    {
        tree()->setCurrentItem(reach(key));
        tree()->setFocus();
    }
    // Sorted, because QDirIterator promises no order and two listings are to be compared. The
    // result holds paths only: a file rewritten in place would leave it unchanged.
    QStringList historyFiles() const
    {
        QStringList files;
        QDirIterator it(folder.file(u"history"_s), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        files.sort();
        return files;
    }
    // Whether a label's editor is open in the tree.
    bool editing() const
    {
        // A row's editor is a line edit inside the tree. With no focus widget the cast gives null
        // and the ancestor check is skipped.
        const QWidget* focus = QApplication::focusWidget();
        return qobject_cast<const QLineEdit*>(focus) && tree()->isAncestorOf(focus);
    }
    QStringList textsOf(const QString& parentKey) const
    {
        QStringList texts;
        const QTreeWidgetItem* parent = tree()->node(parentKey);
        for (int i = 0; parent && i < parent->childCount(); ++i)
            texts.append(parent->child(i)->text(0));
        return texts;
    }

    static constexpr int CategoryNode = 12;
    // Built after the base class's members, which it uses. Moving the fixture's clock changes the
    // day folder that the next visit goes to.
    HistoryWriter writer{state.paths(), clock};
};

TEST_F(BoneyardTest, theHistoryNodeShowsEarlierWeeksAndTheDaysOfThisWeek_todayExpanded)
{
    openBoneyard();
    ASSERT_TRUE(shows(tree()));
    EXPECT_EQ(views().currentView(), View::Boneyard);
    EXPECT_EQ(views().returnPane(), Pane::Boneyard);
    EXPECT_FALSE(tree()->isSortingEnabled());
    // A W key is the year and week number, a Z key the month, day and two-digit year, and T keys
    // count visits from the top of the tree. The year keeps W20262 apart from today's week, which
    // is also number 2.
    EXPECT_THAT(keysOf(tree()), ElementsAre(u"W20262"_s, u"Z010626"_s, u"T1"_s, u"W20271"_s,
                                            u"Z122926"_s, u"T2"_s, u"Z010127"_s, u"T3"_s,
                                            u"Z010427"_s, u"T4"_s, u"Z010627"_s, u"T5"_s, u"T6"_s));
    QStringList roots;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        roots.append(tree()->topLevelItem(i)->text(0));
    // A week is labelled with its earliest day that has a visit, not with its Sunday: the week
    // from 27 December reads 29-December-26.
    EXPECT_THAT(roots, ElementsAre(u"Week Starting 06-January-26"_s,
                                   u"Week Starting 29-December-26"_s, u"Monday"_s, u"Wednesday"_s));
    EXPECT_THAT(textsOf(u"W20271"_s), ElementsAre(u"Tuesday"_s, u"Friday"_s));
    EXPECT_THAT(textsOf(u"Z010627"_s), ElementsAre(u"Dice"_s, u"Monster"_s));

    EXPECT_EQ(KeyedTree::pictureOf(tree()->node(u"W20271"_s)), 21);
    EXPECT_EQ(KeyedTree::pictureOf(tree()->node(u"Z010427"_s)), 12);
    EXPECT_EQ(KeyedTree::pictureOf(tree()->node(u"T5"_s)), 13);
    EXPECT_TRUE(tree()->node(u"Z010627"_s)->isExpanded());
    for (const QString& key : {u"W20262"_s, u"W20271"_s, u"Z010127"_s, u"Z010427"_s})
        EXPECT_FALSE(tree()->node(key)->isExpanded()) << key.toStdString();
}

TEST_F(BoneyardTest, ctrlBOpensTheBoneyardFromAnotherView_afresh)
{
    openCategory(1);
    QTest::keyClick(window->windowHandle(), Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(shows(tree()));
    EXPECT_FALSE(shows(panes().siteTrees().siteTree()));
    EXPECT_EQ(tree()->nodeCount(), 13);
    EXPECT_EQ(panes().categoryTree().tree()->selectedKey(), u"H"_s);

    // The new file lands in today's folder while the old tree is still shown. The second opening
    // reads it, and it sorts by name, not by time of writing.
    visit(Today, u"Fresh"_s, u"http://fresh.example/"_s, {});
    window->menus().history->trigger();
    EXPECT_THAT(textsOf(u"Z010627"_s), ElementsAre(u"Dice"_s, u"Fresh"_s, u"Monster"_s));
    EXPECT_FALSE(errorLog().contains("history"));
}

TEST_F(BoneyardTest, aClickOnAVisitShowsItsTextAndTime_aClickOnADayEmptiesTheBox)
{
    openBoneyard();
    const QString dice = visitKey(u"Z010427"_s, u"Dice"_s);
    click(tree(), reach(dice));
    EXPECT_EQ(description(), u"Monday's visit"_s);
    // The time shown is the file's modification time on disk, not the test clock's Monday morning.
    const QDateTime written = QFileInfo(folder.file(u"history/010427/Dice.jbh"_s)).lastModified();
    EXPECT_EQ(status().simpleText(), u"Last Visited: "_s + generalDateText(written));
    EXPECT_EQ(state.siteViews.lastNodeKey, dice);
    // The record key is the node key without its first letter: T4 gives 4.
    EXPECT_EQ(state.siteViews.recordKey, dice.mid(1));

    click(tree(), reach(u"Z010427"_s));
    EXPECT_TRUE(description().isEmpty());
    EXPECT_EQ(state.siteViews.lastNodeKey, u"Z010427"_s);

    // Keys moving the selection show the visit reached.
    tree()->setCurrentItem(tree()->node(u"Z010627"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Down));
    EXPECT_EQ(description(), u"Technology jobs"_s);
}

// Only a visit node gives a value. On a day the optional is empty, so callers must test it before
// use.
TEST_F(BoneyardTest, theSelectedVisitIsReadForTheAddingMenu)
{
    openBoneyard();
    select(visitKey(u"Z010627"_s, u"Monster"_s));
    const std::optional<BoneyardVisit> visit = boneyard().selectedVisit();
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->name, u"Monster"_s);
    EXPECT_EQ(visit->url, u"http://www.monster.com/"_s);
    EXPECT_EQ(visit->text, u"Every job"_s);
    EXPECT_EQ(visit->picture, 13);
    EXPECT_EQ(visit->lastVisited,
              QFileInfo(folder.file(u"history/010627/Monster.jbh"_s)).lastModified());

    select(u"Z010627"_s);
    EXPECT_FALSE(boneyard().selectedVisit());
}

TEST_F(BoneyardTest, openingAVisitReachesTheShellAndWritesNoHistory)
{
    openBoneyard();
    const QStringList before = historyFiles();
    // A new visit written on Today could reuse an existing path and go unnoticed by
    // historyFiles(). One written the next day would need a new folder, 010727, and so change the
    // list.
    clock.set(QDateTime(Today.addDays(1), QTime(8, 0)));

    QTreeWidgetItem* usajobs = reach(visitKey(u"Z010127"_s, u"USAJOBS"_s));
    doubleClick(tree(), usajobs);
    EXPECT_EQ(shell.opened, QStringList{u"https://www.usajobs.gov/"_s});
    EXPECT_EQ(description(), u"New year"_s);
    EXPECT_EQ(usajobs->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(usajobs->background(0).color(), QColor(128, 255, 255));

    select(visitKey(u"Z010627"_s, u"Dice"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Return));
    select(visitKey(u"Z010627"_s, u"Monster"_s));
    click(tree(), tree()->currentItem());
    pressButton(BarButton::Open);
    EXPECT_EQ(shell.opened, (QStringList{u"https://www.usajobs.gov/"_s, u"http://www.dice.com/"_s,
                                         u"http://www.monster.com/"_s}));

    // Weeks and days open nothing.
    doubleClick(tree(), tree()->node(u"W20271"_s));
    doubleClick(tree(), tree()->node(u"Z010627"_s));
    EXPECT_EQ(shell.opened.size(), 3);
    EXPECT_EQ(historyFiles(), before);
    EXPECT_THAT(prompts.asked, IsEmpty());

    // The Open button on a day asks for a bookmark instead.
    click(tree(), tree()->node(u"Z010627"_s));
    pressButton(BarButton::Open);
    EXPECT_EQ(prompts.texts(), QStringList{u"Please select a bookmark"_s});
    EXPECT_EQ(shell.opened.size(), 3);
}

// Three causes end in the same message: a shell that returns 2, a damaged record that yields no
// address, and a local file address.
TEST_F(BoneyardTest, aVisitTheShellRefusesOrThatIsDamagedIsRecordNotFound)
{
    folder.write(u"history/010627/Broken.jbh"_s, "cut short");
    // The clock still stands at Today, so this visit joins the hand-written file in 010627 before
    // the tree is filled.
    writer.addVisit(u"Local"_s, u"file:///etc/passwd"_s, {});
    openBoneyard();
    shell.result = 2;
    select(visitKey(u"Z010627"_s, u"Dice"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Return));
    EXPECT_EQ(shell.opened, QStringList{u"http://www.dice.com/"_s});

    // Neither an empty address nor a local file reaches the shell.
    shell.result = 42;
    select(visitKey(u"Z010627"_s, u"Broken"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Return));
    EXPECT_TRUE(description().isEmpty());
    select(visitKey(u"Z010627"_s, u"Local"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Return));
    EXPECT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(prompts.texts(), QStringList(3, u"Record Not Found"_s));
}

// Blanks inside the address go as well as those around it: "a b" becomes "ab", and the host name
// closes up too.
TEST_F(BoneyardTest, mailingTakesTheAddressWithoutBlanks_andOpensNothing)
{
    writer.addVisit(u"Spaced"_s, u"  http://www.spaced .example/a b  "_s, u"text"_s);
    openBoneyard();
    select(visitKey(u"Z010627"_s, u"Spaced"_s));
    EXPECT_EQ(boneyard().selectedAddress(), u"http://www.spaced.example/ab"_s);
    EXPECT_THAT(shell.opened, IsEmpty());
}

// The setting holds back web addresses without a message, while a news address still goes to the
// shell. It is turned on after the tree was filled, so it takes effect when a visit is opened.
TEST_F(BoneyardTest, withTheCompanionBrowserChosenWebAddressesAreNotHandedToTheShell)
{
    writer.addVisit(u"News"_s, u"news:misc.jobs.offered"_s, {});
    openBoneyard();
    state.settings.roamlyuse = true;
    select(visitKey(u"Z010627"_s, u"Dice"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Return));
    EXPECT_THAT(shell.opened, IsEmpty());
    EXPECT_TRUE(state.settings.roamlyuse);
    select(visitKey(u"Z010627"_s, u"News"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Return));
    EXPECT_EQ(shell.opened, QStringList{u"news:misc.jobs.offered"_s});
    EXPECT_THAT(prompts.asked, IsEmpty());
}

// A day's node and folder outlive its last visit and need a deletion of their own. Delete and
// Ctrl+D both do the deleting.
TEST_F(BoneyardTest, aVisitGoesWithoutAsking_thenItsEmptyDayWithItsFolder)
{
    openBoneyard();
    select(visitKey(u"Z010427"_s, u"Dice"_s));
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Delete));
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"history/010427/Dice.jbh"_s)));
    EXPECT_TRUE(QFileInfo(folder.file(u"history/010427"_s)).isDir());
    EXPECT_EQ(tree()->node(u"Z010427"_s)->childCount(), 0);
    // The tree is changed in place here. A refill would number the visits again and give T4 to the
    // next one, Wednesday's Dice.
    EXPECT_FALSE(tree()->node(u"T4"_s));

    select(u"Z010427"_s);
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_D, Qt::ControlModifier));
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"history/010427"_s)));
    EXPECT_FALSE(tree()->node(u"Z010427"_s));
    EXPECT_EQ(tree()->nodeCount(), 11);
    EXPECT_THAT(prompts.asked, IsEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder.file(u"history/010627/Dice.jbh"_s)));
}

TEST_F(BoneyardTest, aDayWithVisitsGoesOnlyWhenTheUserAgrees)
{
    openBoneyard();
    select(u"Z010627"_s);
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Delete));
    // No answer is scripted yet, and the question then counts as refused: file and node are still
    // there below.
    ASSERT_EQ(prompts.asked.size(), 1);
    const Asked& asked = prompts.asked.front();
    EXPECT_EQ(asked.kind, Asked::Kind::Question);
    EXPECT_EQ(asked.title, u"Warning Deleting all files under Wednesday"_s);
    EXPECT_EQ(asked.text, u"You are about to delete the folder ( Wednesday ) containing: \n"
                          u"Dice\nMonster\n\nDo you wish to continue?"_s);
    EXPECT_TRUE(QFileInfo::exists(folder.file(u"history/010627/Dice.jbh"_s)));
    EXPECT_TRUE(tree()->node(u"Z010627"_s));

    prompts.questionAnswers = {true};
    select(u"Z010627"_s);
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_Delete));
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"history/010627"_s)));
    EXPECT_FALSE(tree()->node(u"Z010627"_s));
    EXPECT_FALSE(tree()->node(u"T5"_s));
    EXPECT_TRUE(QFileInfo::exists(folder.file(u"history/010427/Dice.jbh"_s)));
}

TEST_F(BoneyardTest, aWeekGoesWithAllItsDays_andTheBoneyardIsShownAfresh)
{
    openBoneyard();
    select(u"W20271"_s);
    prompts.questionAnswers = {true};
    boneyard().deleteSelected();
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked.front().title,
              u"Warning Deleting all files under Week Starting 29-December-26"_s);
    EXPECT_EQ(prompts.asked.front().text,
              u"You are about to delete the folder ( Week Starting 29-December-26 ) containing: "
              u"\nTuesday\nFriday\n\nDo you wish to continue?"_s);
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"history/122926"_s)));
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"history/010127"_s)));
    // After a week is deleted the tree is refilled and numbered from the start: Monday's visit
    // moves from T4 to T2, today's two from T5 and T6 to T3 and T4.
    EXPECT_THAT(keysOf(tree()), ElementsAre(u"W20262"_s, u"Z010626"_s, u"T1"_s, u"Z010427"_s,
                                            u"T2"_s, u"Z010627"_s, u"T3"_s, u"T4"_s));
    EXPECT_TRUE(shows(tree()));
    EXPECT_FALSE(errorLog().contains("deletebook"));
}

TEST_F(BoneyardTest, clearAllAsksWordForWord_andLeavesAnEmptyTreeAndTheRoot)
{
    openBoneyard();
    boneyard().clearAll();
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked.front().kind, Asked::Kind::Question);
    EXPECT_EQ(prompts.asked.front().text,
              u"Are you sure you want to throw\raway all the all the items\r in your history?"_s);
    EXPECT_TRUE(prompts.asked.front().title.isEmpty());
    // Without a scripted yes, the first call must leave the thirteen nodes and the six files as
    // they were.
    EXPECT_EQ(tree()->nodeCount(), 13);
    EXPECT_EQ(historyFiles().size(), 6);

    prompts.questionAnswers = {true};
    boneyard().clearAll();
    EXPECT_EQ(tree()->nodeCount(), 0);
    EXPECT_TRUE(shows(tree()));
    EXPECT_EQ(views().currentView(), View::Boneyard);
    EXPECT_TRUE(QFileInfo(folder.file(u"history"_s)).isDir());
    EXPECT_THAT(historyFiles(), IsEmpty());
    EXPECT_FALSE(errorLog().contains("clearhistory"));
}

// Going back empties the tree, so the loop opens the view again to give the second key the same
// start.
TEST_F(BoneyardTest, altLeftAndAltTGoBackFromAnyNode_notToTheMenus)
{
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_T}) {
        openBoneyard();
        select(visitKey(u"Z010627"_s, u"Monster"_s));
        test::altChord(window->windowHandle(), key);
        EXPECT_TRUE(shows(panes().categoryTree().tree()));
        EXPECT_FALSE(shows(tree()));
        EXPECT_EQ(tree()->nodeCount(), 0);
        // Alt with a letter can also open a menu through its mnemonic, so the chord must leave no
        // popup behind.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(window->parts().personalTree().altState, 0);
    }
}

TEST_F(BoneyardTest, labelsCannotBeEdited)
{
    openBoneyard();
    tree()->setLabelsEditable(true);
    select(u"Z010627"_s);
    ASSERT_TRUE(test::UserKeys::press(tree(), Qt::Key_F2));
    EXPECT_FALSE(editing());
    click(tree(), tree()->currentItem());
    // A click on the selected node would begin editing once the double-click time is over.
    const std::chrono::milliseconds editDelay{QApplication::doubleClickInterval() + 50};
    // Success here means waiting out the whole delay without seeing an editor. A check straight
    // after the click would pass before the edit timer could fire.
    EXPECT_FALSE(test::eventually([this] { return editing(); }, editDelay));
    EXPECT_EQ(tree()->currentItem()->text(0), u"Wednesday"_s);
}

// Writes no visits and does not open the window, so a test can place its damaged files and choose
// when to call open().
class DamagedBoneyardTest : public test::MainWindowFixture
{
protected:
    KeyedTree* tree() const { return panes().personalTree().tree(); }
};

TEST_F(DamagedBoneyardTest, foldersThatAreNoDatesAndCutRecordsNeverStopTheView)
{
    clock.set(QDateTime(Today, QTime(10, 0)));
    folder.write(u"history/notadate/Dice.jbh"_s, "x");
    // Six digits like a real day folder, but month 13 makes it no date. Neither it nor notadate
    // gets a node.
    folder.write(u"history/133126/Dice.jbh"_s, "x");
    folder.write(u"history/010627/Cut.jbh"_s, QByteArray(300, '\xFF'));
    // A file with nothing before its extension still gets a node. Its empty label sorts first, as
    // T1, which makes Cut T2.
    folder.write(u"history/010627/.jbh"_s, {});
    open();
    openCategory(12);
    EXPECT_THAT(keysOf(tree()), ElementsAre(u"Z010627"_s, u"T1"_s, u"T2"_s));
    EXPECT_EQ(tree()->node(u"T1"_s)->text(0), QString());
    tree()->setCurrentItem(tree()->node(u"T2"_s));
    click(tree(), tree()->node(u"T2"_s));
    EXPECT_TRUE(panes().bottomPanel().description()->toPlainText().isEmpty());
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(DamagedBoneyardTest, aHistoryThatCannotBeReadIsLoggedAndShowsNothing)
{
    open();
    // The folder must go before a file can take its name. Doing this after open() leaves the
    // failure to be met when the view is opened: the tree stays empty and the log names
    // historyload.
    QDir(folder.file(u"history"_s)).removeRecursively();
    folder.write(u"history"_s, "a file where the folder should be");
    openCategory(12);
    EXPECT_EQ(tree()->nodeCount(), 0);
    EXPECT_TRUE(errorLog().contains("historyload"));
}

} // namespace
} // namespace scentry
