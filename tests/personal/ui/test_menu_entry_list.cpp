/*
 * Fills a menu through a MenuEntryList and checks what the user ends up with. A short list goes
 * into the menu whole, while a long one leaves a last action that opens an EntryChooser with a
 * filter. The tests drive that modal chooser from a zero timer queued before the action is
 * triggered, and read the result from the chosen signal, whose argument is an index into the names
 * given to setEntries().
 */
#include "personal/ui/EntryChooser.h"
#include "personal/ui/MenuEntryList.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

QStringList folders(int count)
{
    // The empty name becomes the separator, so Folder n has index n + 1: with 788 folders there
    // are 790 entries and caption(789) is Folder 788. The padding to three digits is why "der 70"
    // finds 700 to 709 but not 070.
    QStringList names{u"Create New Folder"_s, QString()};
    for (int i = 1; i <= count; ++i)
        names.append(u"Folder %1"_s.arg(i, 3, 10, QChar(u'0')));
    return names;
}

class MenuEntryListTest : public testing::Test
{
protected:
    QMenu menu{u"Add Dice to Hot Dogs"_s};
    MenuEntryList list{&menu, u"item1"_s};
    QSignalSpy chosen{&list, &MenuEntryList::chosen};
};

TEST_F(MenuEntryListTest, aFewEntries_allStandInTheMenu)
{
    list.setEntries(folders(12), 1);
    EXPECT_EQ(menu.actions().size(), 14);
    EXPECT_EQ(list.moreAction(), nullptr);
}

TEST_F(MenuEntryListTest, moreThanAScreenful_fitsTheScreen_andTheRestAreChosenThroughAFilter)
{
    list.setEntries(folders(788), 1);
    ASSERT_EQ(list.count(), 790);
    ASSERT_NE(list.moreAction(), nullptr);
    EXPECT_EQ(menu.actions().back(), list.moreAction());
    EXPECT_LE(menu.sizeHint().height(), menu.screen()->availableGeometry().height());
    EXPECT_EQ(list.caption(789), u"Folder 788"_s);

    // The user types part of a name into the chooser's filter and takes the entry it leaves.
    bool chooserSeen = false;
    // trigger() does not return until the chooser closes, so this has to be queued first; it then
    // runs inside the chooser's own event loop.
    QTimer::singleShot(0, [&chooserSeen] {
        auto* chooser = qobject_cast<EntryChooser*>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        chooserSeen = true;
        EXPECT_TRUE(QTest::qWaitForWindowActive(chooser));
        EXPECT_EQ(chooser->windowTitle(), u"Add Dice to Hot Dogs"_s);
        EXPECT_EQ(chooser->list()->count(), 789); // the separator is no choice
        QWidget* typedInto = QApplication::focusWidget();
        if (typedInto != chooser->filter()) {
            ADD_FAILURE() << "the filter has no keyboard focus";
            // Ends the modal loop, or trigger() below would not return.
            chooser->reject();
            return;
        }
        QTest::keyClicks(typedInto, u"der 70"_s);
        QTest::keyClick(typedInto, Qt::Key_Down);
        QTest::keyClick(typedInto, Qt::Key_Return);
    });
    list.moreAction()->trigger();

    EXPECT_TRUE(chooserSeen);
    ASSERT_EQ(chosen.size(), 1);
    // "der 70" leaves Folder 700 to 709, the first current: Down moves to the second.
    EXPECT_EQ(list.caption(chosen[0][0].toInt()), u"Folder 701"_s);
}

TEST_F(MenuEntryListTest, aCancelledChooser_choosesNothing)
{
    list.setEntries(folders(788), 1);
    QTimer::singleShot(0, [] {
        if (QWidget* chooser = QApplication::activeModalWidget())
            QTest::keyClick(chooser, Qt::Key_Escape);
    });
    list.moreAction()->trigger();
    EXPECT_TRUE(chosen.isEmpty());
}

} // namespace
} // namespace scentry
