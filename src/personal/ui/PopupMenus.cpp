/*
 * Builds the popup menus and gives each menu and action an object name by which it can be found.
 * The fixed items are made here once, in the order in which they appear. The parts that vary
 * belong to MenuEntryList objects, which start empty and are filled through setEntries. No action
 * is connected to a handler here; the menus and items are kept in members for that.
 */
#include "personal/ui/PopupMenus.h"

#include "personal/ui/MenuEntryList.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

QMenu* menu(QWidget* parent, const QString& name, const QString& title)
{
    auto* made = new QMenu(title, parent);
    made->setObjectName(name);
    return made;
}

// The parent menu both owns the new menu and shows it. addMenu appends at the end, so the order of
// calls is the order on the screen.
QMenu* submenu(QMenu* parent, const QString& name, const QString& title)
{
    QMenu* made = menu(parent, name, title);
    parent->addMenu(made);
    return made;
}

QAction* item(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* made = menu->addAction(caption);
    made->setObjectName(name);
    return made;
}

QAction* separator(QMenu* menu, const QString& name)
{
    QAction* made = menu->addSeparator();
    made->setObjectName(name);
    return made;
}

} // namespace

// useroamly is made by the caller and must not be null, since makeAddingMenu adds it to a menu and
// hides it. It is stored before the body runs because that method reads the member.
PopupMenus::PopupMenus(QWidget* window, QAction* useroamly)
    : QObject(window)
    , useroamly(useroamly)
{
    makeAddingMenu(window);
    makeHotDogsMenu(window);
    createfolder = menu(window, u"createfolder"_s, u"create folder"_s);
    ditem = new MenuEntryList(createfolder, u"ditem"_s);
}

void PopupMenus::makeAddingMenu(QWidget* window)
{
    mymenu = menu(window, u"mymenu"_s, u"menu"_s);
    addtofavorites = submenu(mymenu, u"addtofavorites"_s, u"Add To Hot Dogs"_s);
    item1 = new MenuEntryList(addtofavorites, u"item1"_s);
    l9 = separator(mymenu, u"l9"_s);
    sendtofriend = submenu(mymenu, u"sendtofriend"_s, u"Email Bookmark"_s);
    eaddress = new MenuEntryList(sendtofriend, u"eaddress"_s);
    hln = separator(mymenu, u"hln"_s);
    deletefavorite = item(mymenu, u"deletefavorite"_s, u"Delete History Item"_s);
    clearhistory = item(mymenu, u"clearhistory"_s, u"Clear All History"_s);
    lcollapse = separator(mymenu, u"lcollapse"_s);
    reportlink = item(mymenu, u"reportlink"_s, u"Report Broken Link"_s);
    lnr = separator(mymenu, u"lnr"_s);
    mymenu->addAction(useroamly);
    // These start out hidden and need setVisible(true) before they can show. The loop comes last
    // because the list copies the pointers, which must all be set by then. Hiding useroamly hides
    // it in every menu or toolbar that holds the action, not only in this one.
    for (QAction* hidden : {hln, deletefavorite, clearhistory, lcollapse, lnr, useroamly})
        hidden->setVisible(false);
}

void PopupMenus::makeHotDogsMenu(QWidget* window)
{
    menufavorite = menu(window, u"menufavorite"_s, u"menufavorite"_s);
    sendhotdog = submenu(menufavorite, u"sendhotdog"_s, u"Email Bookmark"_s);
    sendhot = new MenuEntryList(sendhotdog, u"sendhot"_s);
    favbar = separator(menufavorite, u"favbar"_s);
    addbookmark = item(menufavorite, u"addbookmark"_s, u"Create New Folder"_s);
    movebookmark = submenu(menufavorite, u"movebookmark"_s, u"Move"_s);
    // Each entry list has a submenu to itself. setEntries appends at the end of its menu, so a
    // list placed directly in menufavorite would land after the fixed items.
    mbook = new MenuEntryList(movebookmark, u"mbook"_s);
    renamebookmark = item(menufavorite, u"renamebookmark"_s, u"Rename"_s);
    addtocomments = item(menufavorite, u"addtocomments"_s, u"Add to comments field"_s);
    deletebookmark = item(menufavorite, u"deletebookmark"_s, u"Delete "_s);
    clearbookmarks = item(menufavorite, u"clearbookmarks"_s, u"Clear all bookmarks"_s);
}

} // namespace scentry
