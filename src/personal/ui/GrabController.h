#pragma once

#include "core/Services.h"

#include <QObject>

namespace scentry {

class HotDogsController;
class Panes;
class ViewStateController;
class PopupMenus;
struct Addition;

// Grabs the page open in the user's browser (the Grab button) or a link dropped on the Add
// button, and offers it to a Hot Dogs folder in the adding menu. The menu is modal: when it
// returns, a chosen folder has its bookmark.
class GrabController : public QObject
{
    Q_OBJECT

public:
    // The menus a folder can be chosen in, by their numbers.
    static constexpr int AddingMenu = 1;
    static constexpr int AddButtonMenu = 2;
    // The icon number a grabbed page is filed under.
    static constexpr qint16 GrabbedIcon = 7;

    GrabController(Panes& panes, ViewStateController& views, const Services& services,
                   PopupMenus& menus, HotDogsController& hotDogs, QObject* parent = nullptr);

    // The Grab button: the page of the topmost browser window, offered to the Hot Dogs. The
    // Hot Dogs view, when shown, lists the new bookmark afterwards.
    void grab();
    // A dropped link the user has named, offered to the Hot Dogs.
    void grabDroppedLink(const QString& address, const QString& title);
    // The adding menu for the grabbed page, or the message that no browser is open.
    void showgrabmenu();
    // Files the grabbed page in the folder entry chosen in the menu showgrabmenu opened: entry 0
    // asks for a new folder.
    void addgrabbedhot(qint16 index, int menu);

private:
    void report(const Addition& addition, bool toListedFolder);
    void refreshHotDogs();
    void endGrab();

    Panes& m_panes;
    ViewStateController& m_views;
    Services m_services;
    PopupMenus& m_menus;
    HotDogsController& m_hotDogs;
};

} // namespace scentry
