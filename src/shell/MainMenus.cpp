/*
 * Builds the menu bar once, in the constructor, and leaves a pointer to each menu and item in a
 * public field. The items do nothing by themselves: other code connects to the actions. Item
 * bitmaps are left out at first and loaded for one menu at a time by attachBitmaps(), which relies
 * on the fields that the constructor has filled.
 */
#include "shell/MainMenus.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The menu bar owns the menu it makes, so the pointer returned must not be deleted and is valid
// only as long as the bar lives.
QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QMenu* addSubmenu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

// The action belongs to the menu. With no shortcut given, the empty key sequence leaves the item
// without one.
QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

// The bitmap a menu item shows, from the artwork.
QIcon bitmap(const QString& name)
{
    return QIcon(u":/artwork/"_s + name + u".png"_s);
}

} // namespace

void MainMenus::attachBitmaps(int menu)
{
    // The range test has to come before the array access: a negative index cast to std::size_t
    // would become a huge one. An index outside 0 to 2, or a menu that already has its bitmaps, is
    // left alone.
    if (menu < 0 || menu >= static_cast<int>(m_bitmapsAttached.size()) ||
        m_bitmapsAttached[static_cast<std::size_t>(menu)])
        return;
    m_bitmapsAttached[static_cast<std::size_t>(menu)] = true;
    // Rows follow the menu index and have three places each; an empty place holds a null action,
    // which the loop skips. For menu 1 the loop sets icons on mnuToolsFetch and emailsend and
    // passes over the third place. A further menu needs a new row here and a larger
    // m_bitmapsAttached.
    const std::pair<QAction*, QString> bitmaps[3][3] = {
        {{open_url_default, u"picture12"_s},
         {mnuFileOptions, u"picture13"_s},
         {mnuFileClose, u"picture14"_s}},
        {{mnuToolsFetch, u"picture4"_s}, {emailsend, u"picture25"_s}, {}},
        {{mnuHelpSearch, u"picture8"_s}, {}, {}}};
    for (const auto& [action, name] : bitmaps[menu]) {
        if (action)
            action->setIcon(bitmap(name));
    }
}

// The order of the calls is the order on screen, and a submenu has to be made before its items. An
// ampersand marks the letter that picks an entry from the keyboard: Options uses "p" because Open
// URL already has "O" in the same menu. The Ctrl shortcuts are O, L, F, H and B; a new one must
// differ from these, since Qt triggers neither of two actions that share a shortcut in one window.
MainMenus::MainMenus(QMenuBar* menuBar, QObject* parent)
    : QObject(parent)
{
    setObjectName(u"MainMenus"_s);

    mnuFile = addMenu(menuBar, u"mnuFile"_s, u"&File"_s);
    open_url_default =
        addItem(mnuFile, u"open_url_default"_s, u"&Open URL"_s, QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile->addSeparator();
    importBookmarks = addItem(mnuFile, u"importBookmarks"_s, u"&Import Bookmarks..."_s);
    exportHotDogs = addItem(mnuFile, u"exportHotDogs"_s, u"Export &Hot Dogs..."_s);
    mnuFile->addSeparator();
    mnuFileOptions = addItem(mnuFile, u"mnuFileOptions"_s, u"O&ptions"_s);
    mnuFile->addSeparator();
    mnuFileClose = addItem(mnuFile, u"mnuFileClose"_s, u"&Exit"_s);

    mnuDatabases = addMenu(menuBar, u"mnuDatabases"_s, u"&Databases"_s);
    gototop =
        addItem(mnuDatabases, u"gototop"_s, u"Top &Level"_s, QKeySequence(Qt::CTRL | Qt::Key_L));
    jobsearch = addItem(mnuDatabases, u"jobsearch"_s, u"&Big Dogs"_s);
    JobHunt = addItem(mnuDatabases, u"JobHunt"_s, u"&Search Where"_s);
    Job_Newsgroups = addItem(mnuDatabases, u"Job_Newsgroups"_s, u"&Hunt What"_s);
    ServicesTools = addItem(mnuDatabases, u"ServicesTools"_s, u"Job.&News"_s);
    CareerEsources = addItem(mnuDatabases, u"CareerEsources"_s, u"&Career Esources"_s);
    treats2 = addItem(mnuDatabases, u"treats2"_s, u"&Treats"_s);
    mnuDatabases->addSeparator();
    helpwanted = addSubmenu(mnuDatabases, u"helpwanted"_s, u"Help &Wanted"_s);
    jobsat = addItem(helpwanted, u"jobsat"_s, u"Jobs at &Employers"_s);
    recruters = addItem(helpwanted, u"recruters"_s, u"&Recruiters and Agencies"_s);

    mnuTools = addMenu(menuBar, u"mnuTools"_s, u"&Tools"_s);
    mnuToolsFetch =
        addItem(mnuTools, u"mnuToolsFetch"_s, u"&Fetch"_s, QKeySequence(Qt::CTRL | Qt::Key_F));
    mystuff = addSubmenu(mnuTools, u"mystuff"_s, u"My &Stuff"_s);
    hotdogs = addItem(mystuff, u"hotdogs"_s, u"&Hot Dogs"_s, QKeySequence(Qt::CTRL | Qt::Key_H));
    history = addItem(mystuff, u"history"_s, u"&Boneyard"_s, QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuTools->addSeparator();
    emailsend = addItem(mnuTools, u"emailsend"_s, u"&Email selected bookmark"_s);
    mnuFileSendTo = addItem(mnuTools, u"mnuFileSendTo"_s, u"&Send Email"_s);
    roamly = addSubmenu(mnuTools, u"roamly"_s, u"Roamly the Browser"_s);
    roamlylaunch = addItem(roamly, u"roamlylaunch"_s, u"Launch Roamly"_s);
    roamlyuse = addItem(roamly, u"roamlyuse"_s, u"Use Roamly as Default for Scentry"_s);
    // A checkable action flips its tick each time it is triggered, so a handler reads the new
    // state.
    roamlyuse->setCheckable(true);
    roamlyfonts = addItem(roamly, u"roamlyfonts"_s, u"Change Roamly Font Size"_s);
    // A submenu's entry in its parent is a separate action, so that is what gets hidden and
    // disabled. The items inside are still created, which keeps their pointers valid for code that
    // connects to them.
    roamly->menuAction()->setVisible(false);
    roamly->menuAction()->setEnabled(false);
    // Made directly, as it goes into none of the menus built here; this object is its parent and
    // deletes it.
    useroamly = new QAction(u"Use Roamly  for Scentry"_s, this);
    useroamly->setObjectName(u"useroamly"_s);
    useroamly->setCheckable(true);
    useroamly->setVisible(false);

    mnuHelp = addMenu(menuBar, u"mnuHelp"_s, u"&Help"_s);
    mnuHelpSearch = addItem(mnuHelp, u"mnuHelpSearch"_s, u"&Help Topics"_s);
    mnuHelp->addSeparator();
    onlinesupport = addSubmenu(mnuHelp, u"onlinesupport"_s, u"&Online Support"_s);
    mnuHelpContents = addItem(onlinesupport, u"mnuHelpContents"_s, u"Help &Page"_s);
    onlineusersupport = addItem(onlinesupport, u"onlineusersupport"_s, u"User &Guide"_s);
    techsupport = addItem(onlinesupport, u"techsupport"_s, u"User &Forum"_s);
    emailforhelp = addItem(mnuHelp, u"emailforhelp"_s, u"&Email for priority support"_s);
    mnuHelp->addSeparator();
    updatescentry = addSubmenu(mnuHelp, u"updatescentry"_s, u"&Update Scentry"_s);
    checkbookmark = addItem(updatescentry, u"checkbookmark"_s, u"&Check for new  bookmarks"_s);
    justupgrade = addItem(updatescentry, u"justupgrade"_s, u"Update &bookmarks without checking"_s);
    checkscupgrades =
        addItem(updatescentry, u"checkscupgrades"_s, u"Check for new &version of Scentry"_s);
    mnuHelp->addSeparator();
    mnuHelpAbout = addItem(mnuHelp, u"mnuHelpAbout"_s, u"&About Scentry..."_s);
}

} // namespace scentry
