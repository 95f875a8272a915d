/*
 * Drives the directory panes of the main window with clicks, keys and menu actions, then checks
 * which pane is shown, which nodes it holds and what reaches the shell. Control moves from the
 * category tree to the site tree, from there to an employer group, and back up through the root
 * nodes or the Alt gestures. The view state kept in state.siteViews and by views() has to follow
 * each move. The result list is tested on its own, with rows filled in from the search file.
 */
#include "directory/RecordFile.h"
#include "directory/ui/SiteViewsController.h"
#include "personal/HistoryWriter.h"
#include "shell/MainMenus.h"
#include "shell/StatusBarView.h"
#include "support/DirectoryViewsFixture.h"
#include "support/UserKeys.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTextEdit>
#include <QWindow>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace scentry {
namespace {

class DirectoryViewsTest : public test::DirectoryViewsFixture
{
protected:
    // Opens the window before each test, so the tests start from the category tree with its first
    // node selected.
    void SetUp() override { open(); }

    KeyedTree* siteTree() const { return panes().siteTrees().siteTree(); }
    KeyedTree* groupTree() const { return panes().siteTrees().employerTree(); }
    QString description() const { return panes().bottomPanel().description()->toPlainText(); }
    // Asks relative to the panes, so the answer depends on what was hidden inside them and not on
    // whether the window is on screen.
    bool shows(const QWidget* pane) const { return pane->isVisibleTo(&panes()); }
    static void press(QWidget* tree, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        EXPECT_TRUE(test::UserKeys::keyDown(tree, key, modifiers));
    }
    static void release(QWidget* tree, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        EXPECT_TRUE(test::UserKeys::keyUp(tree, key, modifiers));
    }
    // The employers list, then the group at the index of that list.
    void openGroup(int group)
    {
        // The category tree's nodes are counted from 1, and the eighth is JB14, the employers
        // list. In that list node 1 is the root AAA, so group 2 is node 3, A19.
        openCategory(8);
        doubleClick(siteTree(), siteTree()->nodeAt(1 + group));
    }
};

TEST_F(DirectoryViewsTest, theCategoryTreeHoldsTheCategoriesAndThePersonalEntries)
{
    EXPECT_THAT(keysOf(panes().categoryTree().tree()),
                ElementsAre(u"A1"_s, u"A8"_s, u"A10"_s, u"A11"_s, u"A12"_s, u"A13"_s, u"ac"_s,
                            u"JB14"_s, u"A23"_s, u"cc"_s, u"B"_s, u"H"_s));
    // The category tree shows the name with its trailing blanks, whereas the root of the site tree
    // shows it without them.
    EXPECT_EQ(panes().categoryTree().tree()->nodeAt(1)->text(0), u"Big Dogs     "_s);
    EXPECT_EQ(panes().categoryTree().tree()->currentItem(),
              panes().categoryTree().tree()->nodeAt(1));
    EXPECT_FALSE(state.startup.dataError);
}

TEST_F(DirectoryViewsTest, openingACategoryFillsTheSiteTree)
{
    openCategory(1);
    ASSERT_TRUE(shows(siteTree()));
    EXPECT_FALSE(shows(panes().categoryTree().tree()));
    // Letters in the keys tell the kinds apart: A for the category at the root, F for folders and
    // S for sites, each followed by the entry id.
    EXPECT_THAT(keysOf(siteTree()),
                ElementsAre(u"A1"_s, u"F2"_s, u"S3"_s, u"S4"_s, u"F5"_s, u"S6"_s, u"S7"_s));
    QTreeWidgetItem* root = siteTree()->nodeAt(1);
    EXPECT_EQ(root->text(0), u"Big Dogs"_s);
    EXPECT_TRUE(root->font(0).bold());
    EXPECT_EQ(root->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(root->background(0).color(), QColor(128, 255, 255));
    // Node 3 is S3, a site. Its parent is the folder F2, which shows that the tree is nested and
    // not a flat list.
    EXPECT_EQ(siteTree()->nodeAt(3)->parent()->text(0), u"Boards"_s);
    // The selection starts on the first node below the root. Enter on the root would lead straight
    // back to the categories.
    EXPECT_EQ(siteTree()->currentItem(), siteTree()->nodeAt(2));
    // The count of 7 includes the root, matching the seven keys above, and the name keeps its
    // trailing blanks here.
    EXPECT_EQ(panes().statusBar()->simpleText(), u" 7 Records from: Big Dogs     "_s);
    EXPECT_FALSE(panes().progressBar()->isVisible());
    EXPECT_TRUE(state.siteViews.countShown);
    EXPECT_EQ(views().currentView(), View::SiteTrees);
    EXPECT_EQ(views().returnPane(), Pane::SiteTree);
}

TEST_F(DirectoryViewsTest, aClickShowsTheDescription_NAShowsNothing)
{
    openCategory(1);
    click(siteTree(), siteTree()->node(u"S3"_s));
    EXPECT_EQ(description(), u"Technology jobs."_s);
    EXPECT_EQ(state.siteViews.lastNodeKey, u"S3"_s);
    // The click takes the status bar out of its simple mode, and with it the record count shown
    // when the category was opened.
    EXPECT_FALSE(panes().statusBar()->isSimple());

    click(siteTree(), siteTree()->node(u"F2"_s));
    EXPECT_EQ(description(), u"General job boards."_s);
    // The click before left a text in the panel, so an empty panel here proves that it was cleared
    // and not just never filled.
    click(siteTree(), siteTree()->node(u"F5"_s));
    EXPECT_TRUE(description().isEmpty());
}

TEST_F(DirectoryViewsTest, aDoubleClickOpensTheSiteAndMarksIt)
{
    openCategory(1);
    QTreeWidgetItem* dice = siteTree()->node(u"S3"_s);
    doubleClick(siteTree(), dice);
    EXPECT_EQ(shell.opened, QStringList{u"http://www.dice.com/"_s});
    // Red marks a site that has been opened. Root nodes are red from the start, so the colour
    // tells something only about the nodes below them.
    EXPECT_EQ(dice->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_TRUE(QFile::exists(folder.file(u"history/121226/Dice.jbh"_s)));

    // Double-clicking a folder neither opens an address nor leaves the pane, so the number of
    // opened addresses stays at 1.
    doubleClick(siteTree(), siteTree()->node(u"F2"_s));
    EXPECT_EQ(shell.opened.size(), 1);
    EXPECT_TRUE(shows(siteTree()));

    // A local file in the directory is never opened; the lookup fails and is logged.
    doubleClick(siteTree(), siteTree()->node(u"S7"_s));
    EXPECT_EQ(shell.opened.size(), 1);
    EXPECT_TRUE(errorLog().contains("geturldata"));
}

TEST_F(DirectoryViewsTest, enterOpensAndTheRootLeadsBack)
{
    openCategory(1);
    siteTree()->setCurrentItem(siteTree()->node(u"S6"_s));
    press(siteTree(), Qt::Key_Return);
    EXPECT_EQ(shell.opened, QStringList{u"https://www.usajobs.gov/"_s});

    // On the root the same gesture means "back". Both the current view and the pane to return to
    // must change with it.
    doubleClick(siteTree(), siteTree()->nodeAt(1));
    EXPECT_TRUE(shows(panes().categoryTree().tree()));
    EXPECT_EQ(views().currentView(), View::CategoryTree);
    EXPECT_EQ(views().returnPane(), Pane::CategoryTree);
}

TEST_F(DirectoryViewsTest, theEmployersListAndItsGroups)
{
    openCategory(8);
    EXPECT_THAT(keysOf(siteTree()), ElementsAre(u"AAA"_s, u"A15"_s, u"A19"_s, u"A21"_s));
    EXPECT_EQ(state.siteViews.employerState, EmployerState::EmployerList);

    // Group A15 covers the entries from id 15 up to 18, because the next group starts at 19. Its
    // root appears as F15 in the group tree, although the list shows it as A15.
    doubleClick(siteTree(), siteTree()->node(u"A15"_s));
    ASSERT_TRUE(shows(groupTree()));
    EXPECT_FALSE(shows(siteTree()));
    // The group's own entries, up to the next group.
    EXPECT_THAT(keysOf(groupTree()), ElementsAre(u"F15"_s, u"S16"_s, u"F17"_s, u"S18"_s));
    EXPECT_EQ(panes().statusBar()->simpleText(), u" 4 Records "_s);
    EXPECT_EQ(state.siteViews.employerState, EmployerState::EmployerGroup);
    EXPECT_EQ(views().returnPane(), Pane::EmployerTree);

    // A double-click on the group's root goes back to the list.
    doubleClick(groupTree(), groupTree()->nodeAt(1));
    EXPECT_TRUE(shows(siteTree()));
    EXPECT_EQ(state.siteViews.employerState, EmployerState::EmployerList);

    // The last group reads until the next category.
    doubleClick(siteTree(), siteTree()->node(u"A21"_s));
    // No group follows A21, so only the next category ends it. An end taken from the following
    // group alone would be missing here.
    EXPECT_THAT(keysOf(groupTree()), ElementsAre(u"F21"_s, u"S22"_s));

    // The list's root goes back to the category tree.
    doubleClick(groupTree(), groupTree()->nodeAt(1));
    doubleClick(siteTree(), siteTree()->node(u"AAA"_s));
    EXPECT_TRUE(shows(panes().categoryTree().tree()));
    // Leaving through the list's root also has to reset the employer state, which would otherwise
    // still claim that the list is open.
    EXPECT_EQ(state.siteViews.employerState, EmployerState::Browsing);
}

TEST_F(DirectoryViewsTest, altGesturesOnTheFirstNodeGoBackUpALevel)
{
    // Alt+Left on the first node of the site tree: back to the category tree.
    openCategory(1);
    siteTree()->setCurrentItem(siteTree()->nodeAt(1));
    // Alt is sent as a key of its own before Left, as a keyboard does, because the tree follows
    // the gesture from one key event to the next.
    press(siteTree(), Qt::Key_Alt, Qt::AltModifier);
    press(siteTree(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(shows(panes().categoryTree().tree()));

    // Alt+Left on another node does nothing.
    openCategory(1);
    siteTree()->setCurrentItem(siteTree()->node(u"S3"_s));
    press(siteTree(), Qt::Key_Alt, Qt::AltModifier);
    press(siteTree(), Qt::Key_Left, Qt::AltModifier);
    // The same keys on S3 leave the pane alone, so the gesture depends on the first node being the
    // current one.
    EXPECT_TRUE(shows(siteTree()));

    // Alt+T on the first node of a group: back to the list of groups.
    openGroup(2);
    groupTree()->setCurrentItem(groupTree()->nodeAt(1));
    press(groupTree(), Qt::Key_Alt, Qt::AltModifier);
    press(groupTree(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(shows(siteTree()));
    EXPECT_EQ(state.siteViews.employerState, EmployerState::EmployerList);
}

TEST_F(DirectoryViewsTest, altReleasedThenLeftReleasedGoesBackToo)
{
    openCategory(1);
    siteTree()->setCurrentItem(siteTree()->nodeAt(1));
    press(siteTree(), Qt::Key_Alt, Qt::AltModifier);
    release(siteTree(), Qt::Key_Alt);
    // The state survives the release of Alt: 10 means that a following Left still completes the
    // gesture, although it arrives without the Alt modifier.
    EXPECT_EQ(directory().siteViews().altState, 10);
    press(siteTree(), Qt::Key_Left);
    release(siteTree(), Qt::Key_Left);
    EXPECT_TRUE(shows(panes().categoryTree().tree()));
    // Once the gesture is complete the state must return to 0, or the next plain Left would count
    // as another step back.
    EXPECT_EQ(directory().siteViews().altState, 0);
}

TEST_F(DirectoryViewsTest, altReleasedThenLeftFromTheKeyboardReachesTheTree_notTheMenuBar)
{
    openCategory(1);
    siteTree()->setCurrentItem(siteTree()->nodeAt(1));
    // The keys go to the window and not to the tree, so the tree receives them only if it has the
    // focus.
    siteTree()->setFocus();
    // As a keyboard sends them: to the window, through the application's shortcut handling.
    QWindow* keyboard = window().windowHandle();
    QTest::keyPress(keyboard, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(keyboard, Qt::Key_Alt);
    QTest::keyPress(keyboard, Qt::Key_Left);
    QTest::keyRelease(keyboard, Qt::Key_Left);
    EXPECT_TRUE(shows(panes().categoryTree().tree()));
    // Releasing Alt alone normally moves the focus to the menu bar. Finding it in the category
    // tree shows that Left was not swallowed there and that the newly shown pane took over the
    // focus.
    EXPECT_EQ(QApplication::focusWidget(), panes().categoryTree().tree());
}

TEST_F(DirectoryViewsTest, anotherKeyDownBreaksTheAltGestures)
{
    struct Case
    {
        const char* gesture;
        bool releaseAlt;
    };
    // In the first case no release of Alt is sent at all; in the second Alt is released before F5.
    // Both ways of arming the gesture have to be broken by the key in between.
    for (const Case& c : {Case{"Alt, F5, Left", false}, Case{"Alt released, F5, Left", true}}) {
        SCOPED_TRACE(c.gesture);
        openCategory(1);
        siteTree()->setCurrentItem(siteTree()->nodeAt(1));
        press(siteTree(), Qt::Key_Alt, Qt::AltModifier);
        if (c.releaseAlt)
            release(siteTree(), Qt::Key_Alt);
        press(siteTree(), Qt::Key_F5);
        release(siteTree(), Qt::Key_F5);
        // Selects the first node again so that Left meets the condition for going back. The tree
        // can then stay open only because F5 broke the gesture.
        siteTree()->setCurrentItem(siteTree()->nodeAt(1));
        press(siteTree(), Qt::Key_Left);
        release(siteTree(), Qt::Key_Left);
        EXPECT_TRUE(shows(siteTree()));
        EXPECT_EQ(directory().siteViews().altState, 0);
    }
}

TEST_F(DirectoryViewsTest, typingAheadWhileASiteOpensTouchesNoNodeTheReloadTookAway)
{
    openCategory(1);
    siteTree()->setCurrentItem(siteTree()->node(u"S3"_s));
    // Queued while the window is busy opening Dice: back to the categories, then the next one.
    const auto queue = [](QWidget* target, Qt::Key key) {
        // postEvent takes ownership of the event and deletes it after delivery, so it must be
        // created with new.
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, {}));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, {}));
    };
    // Home moves to the root and Return on it leads back to the categories. Down and Return,
    // queued for the category tree, then open the next category. All of this waits in the queue
    // until the window processes events.
    queue(siteTree(), Qt::Key_Home);
    queue(siteTree(), Qt::Key_Return);
    queue(panes().categoryTree().tree(), Qt::Key_Down);
    queue(panes().categoryTree().tree(), Qt::Key_Return);
    // Starts opening Dice while those keys are waiting. They are handled before the opening has
    // finished, so the site tree is refilled and the node for Dice no longer exists when it would
    // be marked as opened.
    press(siteTree(), Qt::Key_Return);

    EXPECT_EQ(shell.opened, QStringList{u"http://www.dice.com/"_s});
    ASSERT_TRUE(shows(siteTree()));
    EXPECT_EQ(siteTree()->nodeAt(1)->text(0), u"Search Where"_s);
    // The loop starts at 2 because the root is red by design. A red node further down would mean
    // that the mark went to a node of the new category.
    for (int i = 2; i <= siteTree()->nodeCount(); ++i)
        EXPECT_NE(siteTree()->nodeAt(i)->foreground(0).color(), QColor(255, 0, 0));
}

TEST_F(DirectoryViewsTest, aCategoryOpenedFromTheHotDogsIsTheOnlyPaneShown)
{
    // Nodes 11 and 12 of the category tree are the personal entries B and H, which open the
    // personal tree instead of a category.
    for (const int personalNode : {11, 12}) {
        openCategory(personalNode);
        ASSERT_TRUE(shows(panes().personalTree().tree()));
        menus().JobHunt->trigger();
        EXPECT_TRUE(shows(siteTree()));
        // The casts give the list one common element type. The panes are of different classes, and
        // the loop could not deduce a type without them.
        for (const QWidget* other : {static_cast<QWidget*>(panes().personalTree().tree()),
                                     static_cast<QWidget*>(panes().categoryTree().tree()),
                                     static_cast<QWidget*>(groupTree()),
                                     static_cast<QWidget*>(panes().resultList().list())})
            EXPECT_FALSE(shows(other)) << other->objectName().toStdString();
        // Returns to the category tree, from which the second round opens its personal entry.
        menus().gototop->trigger();
    }
}

TEST_F(DirectoryViewsTest, theDatabasesMenuOpensFixedEntries)
{
    menus().JobHunt->trigger();
    EXPECT_EQ(siteTree()->nodeAt(1)->text(0), u"Search Where"_s);
    // Goes straight from one category to another without returning to the category tree, so the
    // old nodes have to be replaced.
    menus().jobsat->trigger();
    EXPECT_EQ(siteTree()->nodeAt(1)->text(0), u"Job Employers"_s);
    menus().gototop->trigger();
    EXPECT_TRUE(shows(panes().categoryTree().tree()));
    menus().recruters->trigger();
    EXPECT_EQ(siteTree()->nodeAt(1)->text(0), u"Recruiters and Agencies"_s);
}

TEST_F(DirectoryViewsTest, labelsCannotBeEdited)
{
    openCategory(1);
    QTreeWidgetItem* dice = siteTree()->node(u"S3"_s);
    siteTree()->setCurrentItem(dice);
    // F2 is the usual edit key of Qt's item views. With no edit triggers set it must not open an
    // editor on the node.
    press(siteTree(), Qt::Key_F2);
    EXPECT_EQ(siteTree()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(siteTree()->isPersistentEditorOpen(dice));
}

class ResultListTest : public DirectoryViewsTest
{
protected:
    // Rows as the search makes them: key "s" and the site's detail position.
    void fill()
    {
        // Records are numbered from 1, so the loop runs up to and including the record count.
        FixedRecordReader<SearchRecord> search(state.paths().dataFile(DataFileName::Search));
        for (qint64 n = 1; n <= search.recordCount(); ++n) {
            const SearchRecord record = search.read(n);
            // Passing the list as parent both adds the row and gives the list ownership of it.
            auto* row = new QTreeWidgetItem(list(), {record.name});
            // The number after the lower-case s is a detail position and not an entry id, so these
            // rows have to be looked up with the result list as their source.
            KeyedTree::setKey(row, u"s"_s + QString::number(record.position));
        }
        // Puts the panes into the state that a finished search leaves: the category tree hidden,
        // the list shown and made the current view. The layout comes last because it works from
        // what is visible.
        panes().categoryTree().tree()->hide();
        list()->show();
        views().activate(View::ResultList);
        panes().layoutWindow();
    }
    QTreeWidget* list() const { return panes().resultList().list(); }
    QTreeWidgetItem* row(const QString& name) const
    {
        // value(0) returns a null pointer when no row has that name, where indexing an empty list
        // would be out of range.
        return list()->findItems(name, Qt::MatchExactly).value(0);
    }
};

TEST_F(ResultListTest, aClickShowsTheDescription_aDoubleClickOpens)
{
    fill();
    click(list(), row(u"Dice"_s));
    EXPECT_EQ(description(), u"Technology jobs."_s);
    // The single click must only describe the site. Checking before the double-click keeps the two
    // gestures apart.
    EXPECT_TRUE(shell.opened.isEmpty());

    doubleClick(list(), row(u"Jobs offered"_s));
    EXPECT_EQ(shell.opened, QStringList{u"news:misc.jobs.offered"_s});
    // Enter acts on the current row, so the row is selected first. The count of 2 adds this
    // opening to the one by double-click.
    list()->setCurrentItem(row(u"USAJOBS"_s));
    ASSERT_TRUE(test::UserKeys::keyDown(list(), Qt::Key_Return));
    EXPECT_EQ(shell.opened.size(), 2);
}

TEST_F(ResultListTest, enterInAnEmptyListIsLeftAlone)
{
    list()->show();
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // With no current row there is no key to look up, and the empty log shows that no lookup was
    // tried.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(list(), &enter);
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(ResultListTest, theSiteNameHeaderSortsBothWays)
{
    fill();
    const auto names = [this] {
        QStringList shown;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            shown.append(list()->topLevelItem(i)->text(0));
        return shown;
    };
    QHeaderView* header = list()->header();
    // The section's position is given in coordinates of the header's viewport, so the clicks go to
    // that viewport. Five pixels inside the left edge lies within the first section.
    const QPoint siteName(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, siteName);
    // The first click sorts ascending, the second descending and the third ascending again, so the
    // direction flips with each click on this header.
    EXPECT_EQ(names(), (QStringList{u"Dice"_s, u"Jobs offered"_s, u"Mail the pack"_s,
                                    u"Not a site"_s, u"USAJOBS"_s}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, siteName);
    EXPECT_EQ(names().front(), u"USAJOBS"_s);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, siteName);
    EXPECT_EQ(names().front(), u"Dice"_s);

    // The description header sorts nothing.
    const QPoint descriptionHeader(header->sectionViewportPosition(1) + 5, header->height() / 2);
    // The order before this click is ascending with Dice in front. A sort or a change of direction
    // caused by the second header would move it.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, descriptionHeader);
    EXPECT_EQ(names().front(), u"Dice"_s);
}

} // namespace
} // namespace scentry
