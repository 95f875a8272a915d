#pragma once

#include "core/Services.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>

class QAbstractItemView;

namespace scentry {

class KeyedTree;
class Panes;
class ViewStateController;
class MenuEntryList;
class PopupMenus;

// Opens the pop-up menus: the right mouse button in the site trees, the result list and
// TreeView1, and the Add button. Each opening fills the menu's folder and address lists afresh
// from the disk and words its captions for the node under the mouse.
class ContextMenuController : public QObject
{
    Q_OBJECT

public:
    // The address book's lines as the menus list them: the mail subsystem, which keeps the
    // address book, reads them.
    using AddressLines = std::function<QStringList()>;

    ContextMenuController(Panes& panes, ViewStateController& views, const Services& services,
                          PopupMenus& menus, AddressLines addressLines, QObject* parent = nullptr);

    // The Add button: the folders of the Hot Dogs at the mouse.
    void openAddMenu();

private:
    void watchRightButton(QAbstractItemView* view, void (ContextMenuController::*open)());
    void openSiteTreeMenu(KeyedTree* tree, bool showsSeparator);
    void openTree3Menu();
    void openTvTreeviewMenu();
    void openListMenu();
    void openTreeView1Menu();
    void openBoneyardMenu();
    void openHotDogsMenu();
    // The folders of the Hot Dogs, in the order the disk lists them.
    QStringList folders() const;
    // "Create New Folder", a separator and the folders.
    void fillFolderList(MenuEntryList& list) const;
    // "New email address", a separator and the saved addresses.
    QStringList addressEntries() const;
    void setAddingCaption(const QString& caption);
    void setBoneyardItemsVisible(bool visible);

    Panes& m_panes;
    ViewStateController& m_views;
    Services m_services;
    PopupMenus& m_menus;
    AddressLines m_addressLines;
    // Where the right mouse button went down, on the screen.
    QPoint m_mouse;
};

} // namespace scentry
