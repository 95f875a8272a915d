#pragma once

#include <QObject>

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace scentry {

// The main window's menu bar. Each item is an action with the item's name as its object name;
// the controllers of the subsystems connect to the ones they handle.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(QMenuBar* menuBar, QObject* parent = nullptr);

    QMenu* mnuFile;
    QAction* open_url_default;
    QAction* importBookmarks;
    QAction* exportHotDogs;
    QAction* mnuFileOptions;
    QAction* mnuFileClose;

    QMenu* mnuDatabases;
    QAction* gototop;
    QAction* jobsearch;
    QAction* JobHunt;
    QAction* Job_Newsgroups;
    QAction* ServicesTools;
    QAction* CareerEsources;
    QAction* treats2;
    QMenu* helpwanted;
    QAction* jobsat;
    QAction* recruters;

    QMenu* mnuTools;
    QAction* mnuToolsFetch;
    QMenu* mystuff;
    QAction* hotdogs;
    QAction* history;
    QAction* emailsend;
    QAction* mnuFileSendTo;
    // The companion browser's items exist but stay hidden and disabled.
    QMenu* roamly;
    QAction* roamlylaunch;
    QAction* roamlyuse;
    QAction* roamlyfonts;
    // Shown in a pop-up menu, never in the menu bar; always hidden.
    QAction* useroamly;

    QMenu* mnuHelp;
    QAction* mnuHelpSearch;
    QMenu* onlinesupport;
    QAction* mnuHelpContents;
    QAction* onlineusersupport;
    QAction* techsupport;
    QAction* emailforhelp;
    QMenu* updatescentry;
    QAction* checkbookmark;
    QAction* justupgrade;
    QAction* checkscupgrades;
    QAction* mnuHelpAbout;

    // The File (0), Tools (1) and Help (2) menus take their item bitmaps the first time they
    // open.
    void attachBitmaps(int menu);

private:
    std::array<bool, 3> m_bitmapsAttached{};
};

} // namespace scentry
