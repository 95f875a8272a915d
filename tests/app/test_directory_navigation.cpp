/*
 * Moves through the category tree, the site tree and the employer tree by opening categories and
 * pressing button 0 of the button bar, which goes back one view at a time. SetUp opens the window
 * on an intact directory; a test then removes data files to show what is read again and what is
 * reused.
 */
#include "directory/RecordFile.h"
#include "platform/ui/PictureButton.h"
#include "support/Eventually.h"
#include "support/MainWindowFixture.h"

#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// Going through the directory's views with the main window's Back button, and the main window
// loading a damaged directory.
class DirectoryNavigationTest : public test::MainWindowFixture
{
protected:
    void SetUp() override { open(); }

    KeyedTree* siteTree() const { return panes().siteTrees().siteTree(); }
    KeyedTree* groupTree() const { return panes().siteTrees().employerTree(); }
    // The employers list, then the group at the index of that list.
    void openGroup(int group)
    {
        // Category 8 puts the employers list in the site tree. Its groups start at node 1, so
        // openGroup(1) double-clicks node 2.
        openCategory(8);
        doubleClick(siteTree(), siteTree()->nodeAt(1 + group));
    }
};

TEST_F(DirectoryNavigationTest, openingTheSameCategoryAgainReadsNothing)
{
    openCategory(1);
    QTest::mouseClick(panes().buttonBar().button(0), Qt::LeftButton);
    ASSERT_TRUE(shows(panes().categoryTree().tree()));
    // With the entries file gone, the seven nodes below can only be those already in the tree.
    QFile::remove(state.paths().dataFile(DataFileName::Entries));
    openCategory(1);
    EXPECT_TRUE(shows(siteTree()));
    EXPECT_EQ(siteTree()->nodeCount(), 7);

    // Another category empties the site tree first.
    QTest::mouseClick(panes().buttonBar().button(0), Qt::LeftButton);
    openCategory(2);
    // This category does need the deleted file, so the emptied tree stays empty.
    EXPECT_EQ(siteTree()->nodeCount(), 0);
}

TEST_F(DirectoryNavigationTest, backFromAGroupShowsTheListAgain_thenTheCategoryTree)
{
    openGroup(1);
    QTest::mouseClick(panes().buttonBar().button(0), Qt::LeftButton);
    EXPECT_TRUE(shows(siteTree()));
    EXPECT_FALSE(shows(groupTree()));
    EXPECT_EQ(state.siteViews.employerState, EmployerState::EmployerList);
    QTest::mouseClick(panes().buttonBar().button(0), Qt::LeftButton);
    EXPECT_TRUE(shows(panes().categoryTree().tree()));
    EXPECT_EQ(views().currentView(), View::CategoryTree);
}

TEST_F(DirectoryNavigationTest, aMissingCategoryFileLeavesTheTreeEmpty)
{
    delete window;
    QFile::remove(state.paths().dataFile(DataFileName::Categories));
    // Without this reset, the state left by SetUp's window would still count as loaded.
    state.startup.loadState = LoadState::NotLoaded;
    open();
    EXPECT_EQ(panes().categoryTree().tree()->nodeCount(), 0);
    EXPECT_EVENTUALLY_EQ(prompts.texts().count(u"There is Data Corruption in the Database\r"
                                               u"please use the update under help"_s),
                         1);
}

} // namespace
} // namespace scentry
