/*
 * Drives the search window as a user would: the Fetch menu item opens the find panel and result
 * list, and words typed into the box with Enter fill the list. The fixture joins a small directory
 * on disk, a SearchTable and a SearchController to the main window's panes, and its helpers read
 * back rows, status bar and visibility. The table is loaded at the first Fetch, not when the
 * controller is made, so tests can change the files in between. Rows, the found message and the
 * focus carry over from one find to the next.
 */
#include "directory/DirectoryTextFiles.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/PictureButton.h"
#include "search/SearchTable.h"
#include "search/ui/FindPanel.h"
#include "search/ui/SearchController.h"
#include "shell/StatusBarView.h"
#include "support/DirectoryViewsFixture.h"
#include "support/SearchDirectory.h"
#include "support/UserKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

class SearchViewsTest : public test::DirectoryViewsFixture
{
protected:
    SearchViewsTest() { test::buildSearchDirectory(folder, clock); }

    void SetUp() override
    {
        open();
        // Takes the room for names from the directory's count file, which the constructor has
        // written; the count is dereferenced unchecked, so that file has to be there. Only the
        // size is set here, and the names are read at the first Fetch.
        table.resize(*readSearchCount(state.paths().searchCountFile()), 1000);
        search = new SearchController(panes(), state, views(), prompts, table, descriptionBox(),
                                      &window());
        // The tests open the search by triggering the Fetch item, which reaches the controller
        // through this connection.
        search->connectMenus(menus());
    }

    // Types the words into the find box and presses Enter. A search leaves the focus in the
    // list: the user then goes back into the find box, as by Tab, before typing.
    void find(const QString& words, bool all = false, bool retain = false)
    {
        // Both options are set on each call, so a choice made by an earlier find never leaks into
        // the next. Option1 holds Any at 0 and All at 1.
        FindPanel& panel = search->findPanel();
        panel.Option1[all ? 1 : 0]->setChecked(true);
        panel.Check2->setChecked(retain);
        if (list()->hasFocus())
            panel.Text3->setFocus(Qt::TabFocusReason);
        panel.Text3->setText(words);
        // An ASSERT in a helper leaves only the helper; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(test::UserKeys::press(panel.Text3, Qt::Key_Return));
    }
    QTreeWidget* list() const { return panes().resultList().list(); }
    QStringList rows() const
    {
        QStringList names;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            names.append(list()->topLevelItem(i)->text(0));
        return names;
    }
    QTreeWidgetItem* row(const QString& name) const
    {
        // Gives null when no row has exactly this name, case included, so callers that dereference
        // it need the row to be there.
        return list()->findItems(name, Qt::MatchExactly).value(0);
    }
    QString status() const
    {
        // A simple message covers the panels of the status bar; "[panels]" stands for the state
        // where no such message is up.
        return panes().statusBar()->isSimple() ? panes().statusBar()->simpleText() : u"[panels]"_s;
    }
    // Asks whether the widget would show if the panes did, so the answer does not depend on the
    // window being on screen.
    bool shows(const QWidget* widget) const { return widget->isVisibleTo(&panes()); }

    SearchTable table;
    SearchController* search = nullptr;
};

TEST_F(SearchViewsTest, fetchShowsTheFindPanelAndTheList_readingTheTableOnce)
{
    // The first opening swaps the category tree and shortcuts for the list and find panel, loads
    // the table and puts the focus in the find box.
    menus().mnuToolsFetch->trigger();
    EXPECT_TRUE(shows(panes().resultList().findPanel()));
    EXPECT_TRUE(shows(list()));
    EXPECT_FALSE(shows(panes().categoryTree().tree()));
    EXPECT_FALSE(shows(panes().categoryTree().shortcuts()));
    EXPECT_TRUE(shows(panes().buttonBar().button(6)));
    EXPECT_FALSE(shows(panes().buttonBar().button(1)));
    EXPECT_EQ(QApplication::focusWidget(), search->findPanel().Text3);
    EXPECT_TRUE(search->searchLoaded());
    EXPECT_EQ(views().currentView(), View::ResultList);
    EXPECT_EQ(table.searchCount(), 7);
    EXPECT_TRUE(search->findPanel().Text3->text().isEmpty());
    EXPECT_FALSE(list()->headerItem()->icon(0).isNull());
    EXPECT_EQ(list()->headerItem()->text(0), u"Site Name"_s);
    EXPECT_EQ(list()->columnWidth(0), panes().twips().toPixelsX(3700));

    const FindPanel& panel = search->findPanel();
    EXPECT_EQ(panel.Label2->text(), u"Find"_s);
    EXPECT_EQ(panel.Text3->toolTip(), u"Item to search for"_s);
    EXPECT_TRUE(panel.Option1[0]->isChecked());
    EXPECT_EQ(panel.Option1[1]->text(), u"All"_s);
    EXPECT_EQ(panel.Check2->text(), u"Retain found items"_s);
    EXPECT_EQ(panel.Check2->toolTip(), u"If checked then each search adds to list"_s);

    // A later opening keeps the table and the rows.
    find(u"jobs"_s);
    // With the file gone, a second reading would leave an empty table, so a count of 7 proves the
    // loaded one was kept.
    QFile::remove(state.paths().dataFile(DataFileName::Search));
    menus().mnuToolsFetch->trigger();
    EXPECT_EQ(table.searchCount(), 7);
    EXPECT_EQ(list()->topLevelItemCount(), 4);
}

TEST_F(SearchViewsTest, enterListsTheFindsWithTheirDescriptionsAndPictures)
{
    menus().mnuToolsFetch->trigger();
    find(u"sales"_s);
    EXPECT_EQ(rows(), (QStringList{u"Sales Manager Jobs"_s, u"Manager of SALES"_s}));
    EXPECT_EQ(row(u"Sales Manager Jobs"_s)->text(1),
              u"Openings for people who lead sales teams."_s);
    EXPECT_TRUE(row(u"Manager of SALES"_s)->text(1).isEmpty());
    // A row's key is "s" followed by the site's position from the table, here that of the first
    // name.
    EXPECT_EQ(KeyedTree::keyOf(row(u"Sales Manager Jobs"_s)),
              u"s"_s + QString::number(table.searchRecords[0]));
    EXPECT_EQ(status(), u"Found:  2"_s);
    EXPECT_EQ(list()->currentItem(), list()->topLevelItem(0));
    EXPECT_EQ(QApplication::focusWidget(), list());
    EXPECT_TRUE(prompts.texts().isEmpty());

    find(u"offered"_s);
    // Icons cannot be compared directly, so both are drawn at 16 pixels and compared as images.
    const QImage news = QIcon(u":/artwork/news.png"_s).pixmap(16).toImage();
    EXPECT_EQ(row(u"Jobs offered"_s)->icon(0).pixmap(16).toImage(), news);

    // The rows open and describe their sites as the site trees do.
    click(list(), row(u"Jobs offered"_s));
    EXPECT_EQ(panes().bottomPanel().description()->toPlainText(),
              u"The newsgroup of job offers."_s);
}

TEST_F(SearchViewsTest, allNeedsEveryWord)
{
    menus().mnuToolsFetch->trigger();
    find(u"jobs sales"_s, true);
    EXPECT_EQ(rows(), QStringList{u"Sales Manager Jobs"_s});
}

TEST_F(SearchViewsTest, retainAddsOnlyNewRows_andCountsThem)
{
    menus().mnuToolsFetch->trigger();
    find(u"manager"_s);
    // Three sites match, but two are listed already: only Bengal Careers is added, at the end, and
    // the message counts that one new row instead of the three in the list.
    find(u"sales bengal"_s, false, true);
    EXPECT_EQ(rows(),
              (QStringList{u"Sales Manager Jobs"_s, u"Manager of SALES"_s, u"Bengal Careers"_s}));
    EXPECT_EQ(status(), u"Found:  1"_s);

    // Without retaining, the list starts afresh.
    find(u"bengal"_s);
    // Bengal Careers was listed a moment ago and still comes back, so a search without Retain also
    // forgets what was listed before.
    EXPECT_EQ(rows(), QStringList{u"Bengal Careers"_s});
}

TEST_F(SearchViewsTest, nothingFound_isSaid)
{
    menus().mnuToolsFetch->trigger();
    find(u"xylophonist"_s);
    EXPECT_EQ(prompts.texts(), QStringList{u"No matching records found"_s});
    EXPECT_EQ(status(), u"Found:  0"_s);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
}

TEST_F(SearchViewsTest, anEmptyOrBlankFindBoxDoesNothing)
{
    menus().mnuToolsFetch->trigger();
    find(u"sales"_s);
    // Enter on a box without words is no search: rows and message of the last one stay, and no
    // "nothing found" prompt appears.
    for (const QString& box : {QString(), u"   "_s}) {
        find(box);
        EXPECT_EQ(list()->topLevelItemCount(), 2);
        EXPECT_EQ(status(), u"Found:  2"_s);
        EXPECT_TRUE(prompts.texts().isEmpty());
    }
}

TEST_F(SearchViewsTest, aMissingSearchFileGivesAnEmptyTable)
{
    // Removed after SetUp but before the first Fetch, the moment the table is read. The missing
    // file raises no prompt of its own; the later search simply finds nothing.
    QFile::remove(state.paths().dataFile(DataFileName::Search));
    menus().mnuToolsFetch->trigger();
    EXPECT_EQ(table.searchCount(), 0);
    find(u"jobs"_s);
    EXPECT_EQ(prompts.texts(), QStringList{u"No matching records found"_s});
}

TEST_F(SearchViewsTest, theFoundMessageGoesWithAClickInTheFindBox_orTheNextSearch)
{
    menus().mnuToolsFetch->trigger();
    find(u"sales"_s);
    QTest::mouseClick(search->findPanel().Text3, Qt::LeftButton);
    EXPECT_EQ(status(), u"[panels]"_s);
    // The flag drops with the message, which is how the second click knows there is nothing of its
    // own left to take away.
    EXPECT_FALSE(search->foundShown);
    // A second click leaves the bar alone.
    QTest::mouseClick(search->findPanel().Text3, Qt::LeftButton);
    EXPECT_EQ(status(), u"[panels]"_s);

    find(u"sales"_s);
    find(u"bengal"_s);
    // The search's own earlier message is replaced by the new count, unlike a message that came
    // from elsewhere, as the next test shows.
    EXPECT_EQ(status(), u"Found:  1"_s);
}

TEST_F(SearchViewsTest, aMessageAlreadyInTheBarIsTakenAwayInsteadOfTheCount)
{
    // The record count of a category load still stands when the search opens from the menu.
    openCategory(1);
    ASSERT_TRUE(panes().statusBar()->isSimple());
    menus().mnuToolsFetch->trigger();
    find(u"sales"_s);
    EXPECT_EQ(status(), u"[panels]"_s);
}

// Tab walks the panel as it reads, every control on the way, and from Retain to the Find button.
TEST_F(SearchViewsTest, tabWalksThePanelInReadingOrderAndFromRetainToTheFindButton)
{
    menus().mnuToolsFetch->trigger();
    const FindPanel& panel = search->findPanel();
    ASSERT_TRUE(test::UserKeys::hasFocus(panel.Text3));
    // Each press names the control that should have the focus by then, so a wrong tab order stops
    // the test at the step where it goes astray.
    ASSERT_TRUE(test::UserKeys::press(panel.Text3, Qt::Key_Tab));
    // The checked one of Any and All takes the Tab; the arrows choose between them.
    ASSERT_TRUE(test::UserKeys::press(panel.Option1[0], Qt::Key_Right));
    EXPECT_TRUE(panel.Option1[1]->isChecked());
    ASSERT_TRUE(test::UserKeys::press(panel.Option1[1], Qt::Key_Tab));
    ASSERT_TRUE(test::UserKeys::press(panel.Check2, Qt::Key_Tab));
    EXPECT_EQ(QApplication::focusWidget(), panes().buttonBar().button(6));
    EXPECT_EQ(panel.Label2->buddy(), panel.Text3);
}

} // namespace
} // namespace scentry
