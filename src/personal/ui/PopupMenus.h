#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace scentry {

class MenuEntryList;

// The main window's three pop-up menus, never shown in its menu bar: mymenu for the directory's
// views and the Boneyard, menufavorite for the Hot Dogs, createfolder for the Add button. Each
// item is named as the program's handlers know it.
class PopupMenus : public QObject
{
    Q_OBJECT

public:
    // useroamly is the menu bar's action of that name, which this menu shows (always hidden).
    PopupMenus(QWidget* window, QAction* useroamly);

    QMenu* mymenu;
    QMenu* addtofavorites;
    MenuEntryList* item1;
    QAction* l9;
    QMenu* sendtofriend;
    MenuEntryList* eaddress;
    QAction* hln;
    QAction* deletefavorite;
    QAction* clearhistory;
    QAction* lcollapse;
    QAction* reportlink;
    QAction* lnr;
    QAction* useroamly;

    QMenu* menufavorite;
    QMenu* sendhotdog;
    MenuEntryList* sendhot;
    QAction* favbar;
    QAction* addbookmark;
    QMenu* movebookmark;
    MenuEntryList* mbook;
    QAction* renamebookmark;
    QAction* addtocomments;
    QAction* deletebookmark;
    QAction* clearbookmarks;

    QMenu* createfolder;
    MenuEntryList* ditem;

private:
    void makeAddingMenu(QWidget* window);
    void makeHotDogsMenu(QWidget* window);
};

} // namespace scentry
