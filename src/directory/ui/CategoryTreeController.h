#pragma once

#include "shell/ViewIntents.h"

#include <QObject>

namespace scentry {

struct AppState;
class DirectoryLoader;
class MainMenus;
class Panes;
class ViewStateController;

// The category tree: opening its entries (double-click, Enter, the "Databases" menu items and
// the two shortcut pictures) shows a category, the employers, the Hot Dogs or the Boneyard.
class CategoryTreeController : public QObject, public ViewIntents
{
    Q_OBJECT

public:
    // The fixed node indexes the menu items and pictures open.
    static constexpr int HotDogsNode = 11;
    static constexpr int BoneyardNode = 12;

    CategoryTreeController(Panes& panes, AppState& state, DirectoryLoader& loader,
                           ViewStateController& views, QObject* parent = nullptr);

    void connectMenus(const MainMenus& menus);

    // Opens the selected entry of the category tree.
    void openSelectedEntry();
    // Selects the node at the index (in the order the nodes were made) and opens it.
    void openEntryAt(int index);
    // The Open button: the category tree holds no bookmarks; its entries open by double-click.
    bool openSelection() override { return false; }

Q_SIGNALS:
    // The Hot Dogs were opened: TreeView1 is empty and sorted, ready for the user's folders.
    void hotDogsOpened();
    // The Boneyard was opened: TreeView1 is empty and unsorted, ready for the visits.
    void boneyardOpened();

private:
    void showHotDogs();
    void showBoneyard();
    void openCategory(const QString& key);
    void leaveResultListForTree();

    Panes& m_panes;
    AppState& m_state;
    DirectoryLoader& m_loader;
    ViewStateController& m_views;
};

} // namespace scentry
