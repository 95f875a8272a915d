/*
 * Checks the main menu bar as built by MainMenus: captions and order of items, shortcuts, object
 * names, the hidden Roamly entries, and the item pictures, which appear only after attachBitmaps
 * is called for their menu. Each test gets a new window and menus, so pictures attached in one do
 * not reach another. The lists are compared whole, so adding, moving or renaming an item means
 * changing them here too.
 */
#include "shell/MainMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAreArray;

namespace scentry {
namespace {

// A menu's items as captions, with "-" for a separator and "[hidden]" for hidden items.
QStringList itemsOf(const QMenu* menu)
{
    QStringList items;
    // Lists one level only: a submenu appears as its title, and its own items need a separate
    // call. The mark reflects the action's own visible setting, so the window need not be shown.
    for (const QAction* action : menu->actions()) {
        QString item = action->isSeparator() ? u"-"_s : action->text();
        if (!action->isVisible())
            item += u" [hidden]"_s;
        items.append(item);
    }
    return items;
}

// Whether an item shows a picture: an icon of a missing file draws nothing.
bool hasBitmap(const QAction* action)
{
    // Pictures are judged by drawing them, because an icon made from a missing file is not itself
    // null.
    return !action->icon().pixmap(16, 16).isNull();
}

class MainMenusTest : public testing::Test
{
protected:
    // The window must be declared before the menus: members are built in this order, and the menus
    // are put into the window's menu bar.
    QMainWindow window;
    MainMenus menus{window.menuBar()};
};

TEST_F(MainMenusTest, theMenuBarHoldsTheFourMenusInOrder)
{
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions())
        titles.append(action->text());
    EXPECT_THAT(titles, ElementsAreArray({u"&File"_s, u"&Databases"_s, u"&Tools"_s, u"&Help"_s}));
}

TEST_F(MainMenusTest, everyMenuHasItsItemsAndSeparators)
{
    // Captions are compared to the letter, with the & that marks the access key and any doubled
    // blanks, as in "new  bookmarks".
    EXPECT_THAT(
        itemsOf(menus.mnuFile),
        ElementsAreArray({u"&Open URL"_s, u"-"_s, u"&Import Bookmarks..."_s,
                          u"Export &Hot Dogs..."_s, u"-"_s, u"O&ptions"_s, u"-"_s, u"&Exit"_s}));
    EXPECT_THAT(itemsOf(menus.mnuDatabases),
                ElementsAreArray({u"Top &Level"_s, u"&Big Dogs"_s, u"&Search Where"_s,
                                  u"&Hunt What"_s, u"Job.&News"_s, u"&Career Esources"_s,
                                  u"&Treats"_s, u"-"_s, u"Help &Wanted"_s}));
    // Help Wanted was a single caption in the Databases list above; its items are checked here
    // through its own menu. My Stuff, Online Support and Update Scentry are handled the same way.
    EXPECT_THAT(itemsOf(menus.helpwanted),
                ElementsAreArray({u"Jobs at &Employers"_s, u"&Recruiters and Agencies"_s}));
    EXPECT_THAT(
        itemsOf(menus.mnuTools),
        ElementsAreArray({u"&Fetch"_s, u"My &Stuff"_s, u"-"_s, u"&Email selected bookmark"_s,
                          u"&Send Email"_s, u"Roamly the Browser [hidden]"_s}));
    EXPECT_THAT(itemsOf(menus.mystuff), ElementsAreArray({u"&Hot Dogs"_s, u"&Boneyard"_s}));
    EXPECT_THAT(itemsOf(menus.mnuHelp),
                ElementsAreArray({u"&Help Topics"_s, u"-"_s, u"&Online Support"_s,
                                  u"&Email for priority support"_s, u"-"_s, u"&Update Scentry"_s,
                                  u"-"_s, u"&About Scentry..."_s}));
    EXPECT_THAT(itemsOf(menus.onlinesupport),
                ElementsAreArray({u"Help &Page"_s, u"User &Guide"_s, u"User &Forum"_s}));
    EXPECT_THAT(
        itemsOf(menus.updatescentry),
        ElementsAreArray({u"&Check for new  bookmarks"_s, u"Update &bookmarks without checking"_s,
                          u"Check for new &version of Scentry"_s}));
}

// Each shortcut is tied to a particular action, so moving one to another item fails even if the
// key still exists in the menus.
TEST_F(MainMenusTest, shortcutsAreOnTheirItems)
{
    const struct
    {
        QAction* action;
        QKeySequence shortcut;
    } cases[] = {
        {menus.open_url_default, QKeySequence(u"Ctrl+O"_s)},
        {menus.gototop, QKeySequence(u"Ctrl+L"_s)},
        {menus.mnuToolsFetch, QKeySequence(u"Ctrl+F"_s)},
        {menus.hotdogs, QKeySequence(u"Ctrl+H"_s)},
        {menus.history, QKeySequence(u"Ctrl+B"_s)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.action->shortcut(), c.shortcut) << c.action->objectName().toStdString();
}

TEST_F(MainMenusTest, theCompanionBrowserItemsExistButStayHiddenAndDisabled)
{
    EXPECT_FALSE(menus.roamly->menuAction()->isEnabled());
    // No "[hidden]" marks here: hiding the submenu's entry in Tools leaves the visible setting of
    // the items inside it untouched.
    EXPECT_THAT(itemsOf(menus.roamly),
                ElementsAreArray({u"Launch Roamly"_s, u"Use Roamly as Default for Scentry"_s,
                                  u"Change Roamly Font Size"_s}));
    EXPECT_TRUE(menus.roamlyuse->isCheckable());
    EXPECT_EQ(menus.useroamly->text(), u"Use Roamly  for Scentry"_s);
    EXPECT_FALSE(menus.useroamly->isVisible());
}

TEST_F(MainMenusTest, eachMenuTakesItsItemBitmapsWhenAskedAndNoOtherMenuDoes)
{
    // A sample of items from two menus, plus mnuHelpSearch from Help. None of the File items may
    // have a picture before the first call, or the check after it would prove nothing.
    const QAction* file[] = {menus.open_url_default, menus.mnuFileOptions, menus.mnuFileClose};
    const QAction* tools[] = {menus.mnuToolsFetch, menus.emailsend};
    for (const QAction* action : file)
        EXPECT_FALSE(hasBitmap(action)) << action->text().toStdString();

    // Number 0 is the File menu. Its items gain pictures while those of Tools and Help stay bare,
    // so pictures are attached one menu at a time.
    menus.attachBitmaps(0);
    for (const QAction* action : file)
        EXPECT_TRUE(hasBitmap(action)) << action->text().toStdString();
    for (const QAction* action : tools)
        EXPECT_FALSE(hasBitmap(action)) << action->text().toStdString();
    EXPECT_FALSE(hasBitmap(menus.mnuHelpSearch));

    // Tools and Help are looked at only after both calls, so the test requires that 1 and 2
    // together serve these two menus, not which number belongs to which.
    menus.attachBitmaps(1);
    menus.attachBitmaps(2);
    // A menu beyond the three with bitmaps is passed over.
    menus.attachBitmaps(3);
    for (const QAction* action : tools)
        EXPECT_TRUE(hasBitmap(action)) << action->text().toStdString();
    EXPECT_TRUE(hasBitmap(menus.mnuHelpSearch));
}

TEST_F(MainMenusTest, itemsCarryTheirNamesAsObjectNames)
{
    // The names are matched exactly, case and unusual spelling included: "recruters" is found only
    // as written here. Correcting one in the menus breaks any lookup by name.
    for (const char* name : {"open_url_default", "mnuFileClose",    "gototop",
                             "jobsearch",        "JobHunt",         "Job_Newsgroups",
                             "ServicesTools",    "CareerEsources",  "treats2",
                             "jobsat",           "recruters",       "hotdogs",
                             "history",          "emailsend",       "mnuFileSendTo",
                             "mnuHelpSearch",    "mnuHelpContents", "onlineusersupport",
                             "techsupport",      "emailforhelp",    "checkbookmark",
                             "justupgrade",      "checkscupgrades", "mnuHelpAbout",
                             "roamlyuse",        "roamlylaunch",    "roamlyfonts",
                             "importBookmarks",  "exportHotDogs"}) {
        // The search goes down through the submenus and accepts only a QAction, so a menu that
        // bears the name does not count. EXPECT lets one run report every name that is missing.
        EXPECT_NE(window.menuBar()->findChild<QAction*>(QString::fromLatin1(name)), nullptr)
            << name;
    }
}

} // namespace
} // namespace scentry
