/*
 * Checks which address reaches the shell, and which browser choice is in force, when the user
 * follows a link from the main window. The scripted shell records addresses in shell.opened
 * instead of starting a browser. Three pieces of state decide the outcome together: the address in
 * fetchUrl, the companion browser flag with its two menu marks, and openUrlRequested, which
 * overrides that flag.
 */
#include "core/SettingKeys.h"
#include "online/ui/WebLinks.h"
#include "personal/HotDogFile.h"
#include "shell/MainMenus.h"
#include "support/MainWindowFixture.h"
#include "support/UserKeys.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

constexpr int HotDogsNode = 11;
// Given to the scripted shell as its result, so that an address counts as not opened.
constexpr int ShellFailure = 2;

// The program's own links, "Open URL" and the companion browser's items in the main window.
class WebLinksTest : public test::MainWindowFixture
{
protected:
    // The constructor runs before SetUp(), so the host is in the settings when the window opens.
    // The help.test addresses expected below are built from it.
    WebLinksTest() { settings.save(SettingKeys::webHost, u"help.test"_s); }
    void SetUp() override { open(); }

    MainMenus& menus() const { return window->menus(); }
    WebLinks& links() const { return window->parts().webLinks(); }
};

TEST_F(WebLinksTest, anEmptyAddressOpensNothingAndSaysNothing)
{
    state.online.fetchUrl.clear();
    links().fetchad();
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_F(WebLinksTest, theHelpItemsOpenTheLocalHelpAndTheSitesPages)
{
    // The search item opens a document on disk; the other three addresses are built from the web
    // host in the settings.
    const std::pair<QAction*, QString> items[] = {
        {menus().mnuHelpSearch, state.paths().helpDocument()},
        {menus().mnuHelpContents, u"http://help.test/help/"_s},
        {menus().onlineusersupport, u"http://help.test/help/guide/"_s},
        {menus().techsupport, u"http://help.test/help/forum/"_s},
    };
    for (const auto& [item, address] : items) {
        SCOPED_TRACE(item->objectName().toStdString());
        shell.opened.clear();
        item->trigger();
        EXPECT_EQ(shell.opened, QStringList{address});
        // The address is passed through fetchUrl and cleared after use, so that a later call
        // cannot open it again.
        EXPECT_TRUE(state.online.fetchUrl.isEmpty());
    }
    EXPECT_TRUE(state.paths().helpDocument().endsWith(u"/docs/help.html"_s));
    EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_F(WebLinksTest, anAddressTheShellCannotOpenIsNotFound)
{
    shell.result = ShellFailure;
    menus().mnuHelpContents->trigger();
    EXPECT_EQ(prompts.texts(), QStringList{u"Not Found"_s});
    EXPECT_TRUE(state.online.fetchUrl.isEmpty());
}

TEST_F(WebLinksTest, withTheCompanionBrowserChosenNothingOpens_untilOpenUrlWasUsed)
{
    menus().roamlyuse->setChecked(true);
    // setChecked() emits no triggered signal, so menu mark and flag can be made to disagree here.
    // Following a link then brings the flag into line with the mark.
    state.settings.roamlyuse = false;
    menus().techsupport->trigger();
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(state.settings.roamlyuse);
    EXPECT_TRUE(state.online.fetchUrl.isEmpty());

    // After "Open URL" the user's browser takes the program's links again.
    state.online.openUrlRequested = true;
    menus().techsupport->trigger();
    EXPECT_EQ(shell.opened, QStringList{u"http://help.test/help/forum/"_s});
    // The earlier "Open URL" request outweighs the companion browser and also takes its mark away.
    EXPECT_FALSE(menus().roamlyuse->isChecked());
}

TEST_F(WebLinksTest, openUrlOpensTheSiteSelectedInTheSiteTree)
{
    // With no site selected, the request is remembered but there is no address to open.
    menus().open_url_default->trigger();
    EXPECT_TRUE(state.online.openUrlRequested);
    EXPECT_TRUE(shell.opened.isEmpty());

    openCategory(1);
    click(panes().siteTrees().siteTree(), panes().siteTrees().siteTree()->node(u"S3"_s));
    // The keyboard shortcut leads to the same action as the menu item used above.
    ASSERT_TRUE(test::UserKeys::press(window, Qt::Key_O, Qt::ControlModifier));
    EXPECT_EQ(shell.opened, QStringList{u"http://www.dice.com/"_s});
    EXPECT_TRUE(shows(panes().siteTrees().siteTree()));
}

TEST_F(WebLinksTest, openUrlOpensTheBookmarkSelectedInTheHotDogs)
{
    const QString root = folder.file(u"bookmark"_s);
    QDir().mkpath(root + u"/Jobs"_s);
    // The bookmark is on disk before its category is opened, so the tree can show it.
    writehotspot(FileSystem{}, root, u"Jobs/Dice"_s,
                 HotDogRecord{7, u"Dice"_s, u"http://www.dice.com/"_s, u"Technology jobs"_s});
    openCategory(HotDogsNode);
    KeyedTree* tree = panes().personalTree().tree();
    const QList<QTreeWidgetItem*> found = tree->findItems(u"Jobs"_s, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTreeWidgetItem* jobs = found.constFirst();
    tree->expandItem(jobs);
    // child(0) is null for an item without children, so the test stops here before clicking on it.
    ASSERT_GT(jobs->childCount(), 0);
    click(tree, jobs->child(0));

    menus().open_url_default->trigger();

    EXPECT_EQ(shell.opened, QStringList{u"http://www.dice.com/"_s});
}

TEST_F(WebLinksTest, theDefaultBrowserChoiceIsSavedBothWays)
{
    QAction* roamlyuse = menus().roamlyuse;
    // trigger() flips the mark of a checkable action, so the first call switches the choice on and
    // the second switches it off.
    roamlyuse->trigger();
    EXPECT_TRUE(roamlyuse->isChecked());
    EXPECT_TRUE(menus().useroamly->isChecked());
    EXPECT_TRUE(state.settings.roamlyuse);
    EXPECT_EQ(settings.read(SettingKeys::roamlyuse), u"1"_s);

    roamlyuse->trigger();
    EXPECT_FALSE(roamlyuse->isChecked());
    EXPECT_FALSE(menus().useroamly->isChecked());
    EXPECT_FALSE(state.settings.roamlyuse);
    // Switching off stores a 0; the entry is not removed.
    EXPECT_EQ(settings.read(SettingKeys::roamlyuse), u"0"_s);
}

TEST_F(WebLinksTest, theRightClickChoiceHoldsForThisRunOnly)
{
    state.online.openUrlRequested = true;
    menus().useroamly->trigger();
    EXPECT_TRUE(menus().useroamly->isChecked());
    EXPECT_TRUE(menus().roamlyuse->isChecked());
    EXPECT_TRUE(state.settings.roamlyuse);
    // Choosing the companion browser withdraws an earlier "Open URL" request, which would
    // otherwise outweigh it.
    EXPECT_FALSE(state.online.openUrlRequested);
    // Memory says yes while the stored value stays 0, so the choice ends with this run.
    EXPECT_EQ(settings.read(SettingKeys::roamlyuse), u"0"_s);

    menus().useroamly->trigger();
    EXPECT_FALSE(menus().useroamly->isChecked());
    EXPECT_FALSE(menus().roamlyuse->isChecked());
    EXPECT_FALSE(state.settings.roamlyuse);
}

TEST_F(WebLinksTest, theCompanionBrowserMenuShowsTheChoiceInMemory)
{
    EXPECT_FALSE(menus().roamly->menuAction()->isVisible());
    state.settings.roamlyuse = true;
    // The signal is sent by hand because the menu is hidden here; its handler copies the flag from
    // memory to the mark.
    Q_EMIT menus().roamly->aboutToShow();
    EXPECT_TRUE(menus().roamlyuse->isChecked());
    state.settings.roamlyuse = false;
    Q_EMIT menus().roamly->aboutToShow();
    EXPECT_FALSE(menus().roamlyuse->isChecked());
}

} // namespace
} // namespace scentry
