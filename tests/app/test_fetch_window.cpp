/*
 * Drives the main window's search as a user does, through the bar's buttons, Ctrl+F and typed
 * keys, and reads the outcome from the panes that are visible and from the status bar. The fixture
 * puts a search directory on disk and opens a window on it for each test. The last test runs the
 * command-line tool over the same folder and holds its printed lines against the window's list, so
 * the two must agree on rows, order and count.
 */
#include "ToolCommands.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/PictureButton.h"
#include "search/ui/FindPanel.h"
#include "search/ui/SearchController.h"
#include "shell/MainMenus.h"
#include "shell/StatusBarView.h"
#include "support/MainWindowFixture.h"
#include "support/SearchDirectory.h"
#include "support/UserKeys.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QTextStream>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// Fetch in the main window: its button, its shortcut, the Find button and the ways back.
class FetchWindowTest : public test::MainWindowFixture
{
protected:
    // The constructor runs before SetUp, so the directory is on disk by the time the window opens.
    FetchWindowTest() { test::buildSearchDirectory(folder, clock); }
    void SetUp() override { open(); }

    QLineEdit* findBox() const { return window->parts().search().findPanel().Text3; }
    QString status() const
    {
        // In panel mode there is no message to read; the bracketed marker lets a test tell that
        // from an empty message.
        const StatusBarView& bar = *panes().statusBar();
        return bar.isSimple() ? bar.simpleText() : u"[panels]"_s;
    }
    // The list's rows as the tool prints them.
    QStringList listed() const
    {
        QStringList lines;
        const QTreeWidget* list = panes().resultList().list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            // Key, first column and second column, joined by tabs. The last test compares whole
            // lines, so this format has to match what the tool prints.
            lines.append(KeyedTree::keyOf(row) + u'\t' + row->text(0) + u'\t' + row->text(1));
        }
        return lines;
    }
};

TEST_F(FetchWindowTest, theFetchButtonOpensTheSearch_andFindRunsIt)
{
    pressButton(2);
    EXPECT_TRUE(shows(panes().resultList().findPanel()));
    EXPECT_TRUE(shows(panes().resultList().list()));
    EXPECT_TRUE(shows(button(6)));
    // Find takes Open's place on the bar while the search is up.
    EXPECT_FALSE(shows(button(1)));
    EXPECT_EQ(button(2)->pressed(), 0);
    findBox()->setText(u"sales"_s);
    pressButton(6);
    EXPECT_EQ(panes().resultList().list()->topLevelItemCount(), 2);
    EXPECT_EQ(status(), u"Found:  2"_s);
}

TEST_F(FetchWindowTest, everySearchShowsItsCount_afterBackAndTheFetchButton)
{
    ASSERT_TRUE(test::UserKeys::press(window, Qt::Key_F, Qt::ControlModifier));
    ASSERT_TRUE(test::UserKeys::type(findBox(), u"eng"_s));
    ASSERT_TRUE(test::UserKeys::press(findBox(), Qt::Key_Return));
    EXPECT_EQ(status(), u"Found:  2"_s);

    pressButton(0);
    pressButton(2);
    // Selected first so that typing replaces what the box holds; a leftover "eng" would otherwise
    // become part of the search words.
    findBox()->selectAll();
    ASSERT_TRUE(test::UserKeys::type(findBox(), u"sales"_s));
    ASSERT_TRUE(test::UserKeys::press(findBox(), Qt::Key_Return));
    EXPECT_EQ(status(), u"Found:  2"_s);

    QTest::mouseClick(findBox(), Qt::LeftButton);
    findBox()->selectAll();
    ASSERT_TRUE(test::UserKeys::type(findBox(), u"jobs"_s));
    ASSERT_TRUE(test::UserKeys::press(findBox(), Qt::Key_Return));
    EXPECT_THAT(status().toStdString(), testing::StartsWith("Found: "));
}

TEST_F(FetchWindowTest, theFindBox_staysInsideTheWindow_andFollowsItsWidth)
{
    pressButton(2);
    const auto boxRight = [this] {
        return findBox()->mapTo(window, QPoint(findBox()->width(), 0)).x();
    };
    int narrowWidth = 0;
    // The narrow width must come first, since narrowWidth is taken there and compared once the
    // window stands at 1400. The window gains 760 pixels and the box's right edge may lie up to 60
    // from the border, so the box has to gain at least 700.
    for (const int width : {640, 1400}) {
        window->resize(width, window->height());
        QCoreApplication::processEvents();
        EXPECT_LE(boxRight(), window->width()) << width;
        EXPECT_GE(boxRight(), window->width() - 60) << width;
        if (width == 640)
            narrowWidth = findBox()->width();
    }
    EXPECT_GE(findBox()->width(), narrowWidth + 700);
}

TEST_F(FetchWindowTest, ctrlFOpensTheSearch)
{
    ASSERT_TRUE(test::UserKeys::press(window, Qt::Key_F, Qt::ControlModifier));
    EXPECT_TRUE(shows(panes().resultList().findPanel()));
    EXPECT_TRUE(shows(panes().resultList().list()));
    EXPECT_TRUE(window->parts().search().searchLoaded());
}

TEST_F(FetchWindowTest, backReturnsToThePaneTheSearchCameFrom_withoutAStrayDone)
{
    openCategory(1);
    pressButton(0);
    ASSERT_TRUE(shows(panes().categoryTree().tree()));
    // A second category after a Back: the search must return to this site tree, not to the
    // category tree shown in between.
    openCategory(2);
    pressButton(2);
    findBox()->setText(u"jobs"_s);
    pressButton(6);
    pressButton(0);
    EXPECT_TRUE(shows(panes().siteTrees().siteTree()));
    EXPECT_FALSE(shows(panes().resultList().list()));
    EXPECT_FALSE(shows(panes().resultList().findPanel()));
    EXPECT_TRUE(shows(button(1)));
    EXPECT_EQ(status(), u"[panels]"_s);

    // "Top Level" from the list says "Done", and empties the find box on the way back.
    pressButton(2);
    window->menus().gototop->trigger();
    EXPECT_TRUE(shows(panes().siteTrees().siteTree()));
    EXPECT_EQ(status(), u"Done"_s);
    // Each trigger here climbs one step: the first went from the list to the site tree, this one
    // goes on to the categories.
    window->menus().gototop->trigger();
    EXPECT_TRUE(shows(panes().categoryTree().tree()));
    EXPECT_TRUE(findBox()->text().isEmpty());
}

TEST_F(FetchWindowTest, theToolFindsWhatTheWindowLists)
{
    pressButton(2);
    for (const QString& words : {u"sales manager"_s, u"eng"_s, u"offered"_s, u"jobs"_s}) {
        findBox()->setText(words);
        pressButton(6);
        QString printed;
        QString errors;
        QTextStream out(&printed);
        QTextStream err(&errors);
        EXPECT_EQ(runTool({u"fetch"_s, folder.path(), words}, out, err), 0);
        out.flush();
        QStringList lines = printed.split(u'\n', Qt::SkipEmptyParts);
        // takeLast needs a non-empty list. It removes the count line, which leaves just the rows
        // for the comparison after it.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.takeLast(), status());
        EXPECT_EQ(lines, listed()) << words.toStdString();
    }
}

} // namespace
} // namespace scentry
