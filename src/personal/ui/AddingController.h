#pragma once

#include "core/Services.h"
#include "personal/HotDogAdder.h"

#include <QObject>

#include <optional>

namespace scentry {

class BoneyardController;
class Panes;
class ViewStateController;
class MenuEntryList;
class PopupMenus;
class SiteLookup;

// Adds the site, search result or visit selected to the Hot Dogs folder chosen in the adding
// menus: item1 of the right-click menu, ditem of the Add button's menu.
class AddingController : public QObject
{
    Q_OBJECT

public:
    AddingController(Panes& panes, ViewStateController& views, const Services& services,
                     PopupMenus& menus, SiteLookup& lookup, BoneyardController& boneyard,
                     QObject* parent = nullptr);

    // The entries of the menus: 0 "Create New Folder", 2 and up the folders.
    void item1(int index);
    void ditem(int index);
    // Adds the result list's selected site.
    void addlistviewhot(qint16 index);

Q_SIGNALS:
    // An entry of the Add button's menu was chosen: the button is no longer pressed.
    void addMenuChosen();
    // A folder entry was chosen in the menu a grab opened: the grabbed page goes there. menu is
    // 1 for item1, 2 for ditem.
    void grabFolderChosen(qint16 index, int menu);

private:
    // Which of the two menus an addition came from.
    enum class Menu
    {
        Adding,
        AddButton
    };

    // Hands the entry to the grab when the menu open is the grab's; true then.
    bool handOverToGrab(int index, int menu);
    void addSelection(Menu menu, int index);
    // The selected visit of the Boneyard or site of the site trees, as a bookmark; nothing when
    // nothing is selected.
    std::optional<HotDogRecord> selectedEntry(Menu menu) const;
    std::optional<HotDogRecord> selectedSite() const;
    Addition add(const HotDogRecord& record, const MenuEntryList& list, int index,
                 const QString& defaultText) const;
    void addListSelection(const MenuEntryList& list, int index);
    void report(const Addition& addition, Menu menu, int index);
    void reportNotAdded(const QString& name, Menu menu);
    bool showsList() const;

    Panes& m_panes;
    ViewStateController& m_views;
    Services m_services;
    PopupMenus& m_menus;
    SiteLookup& m_lookup;
    BoneyardController& m_boneyard;
};

} // namespace scentry
