#pragma once

#include "core/ViewKinds.h"
#include "shell/ViewIntents.h"

#include <QObject>

class QTreeWidget;
class QTreeWidgetItem;

namespace scentry {

struct AppState;
class DescriptionBox;
class DirectoryLoader;
class KeyedTree;
class Panes;
class ViewStateController;
class SiteLookup;

// What the site tree, the employer group tree and the result list do with clicks, double-clicks
// and keys: descriptions on a click, sites opened on a double-click or Enter, and the gestures
// that go back up a level.
class SiteViewsController : public QObject, public ViewIntents
{
    Q_OBJECT

public:
    SiteViewsController(Panes& panes, AppState& state, DirectoryLoader& loader,
                        ViewStateController& views, DescriptionBox& description, SiteLookup& lookup,
                        QObject* parent = nullptr);

    // 18 after Alt went down in a tree, 10 after Alt was released on the first node, else 0.
    qint16 altState = 0;
    static constexpr qint16 AltReleasedOnFirstNode = 10;

    // The double-click of a tree: opens the selected site or changes level.
    void openSelected(KeyedTree* tree);
    // The result list's double-click and Enter: opens the selected site.
    void openListSelection();
    // Back from an employer group to the list of groups.
    void backToEmployerList();
    // The Open button: the site selected in the tree shown.
    bool openSelection() override;

private:
    void connectTree(KeyedTree* tree, Pane ownPane);
    void connectList();

    void showDescription(KeyedTree* tree, bool fromKeyUp);
    void backToCategoryTree();
    bool changeLevel(KeyedTree* tree, const QString& key);
    void openSite(KeyedTree* tree, const QString& key);
    void keyDown(KeyedTree* tree, int key);
    void keyUp(KeyedTree* tree, int key);
    void goBackOneLevel(KeyedTree* tree);
    void listClicked();
    void sortList(int column);

    Panes& m_panes;
    AppState& m_state;
    DirectoryLoader& m_loader;
    ViewStateController& m_views;
    DescriptionBox& m_description;
    SiteLookup& m_lookup;
    enum class SortOrder
    {
        None,
        Ascending,
        Descending
    } m_listOrder = SortOrder::None;
};

} // namespace scentry
