/*
 * Turns mouse and key signals of the site tree, the employer tree and the result list into
 * descriptions, opened sites or a change of level. In the trees, clicks and key releases end in
 * showDescription; double-clicks, Enter and the Open button go to openSelected, which first lets
 * changeLevel decide whether the node leads to another level. The shared siteViews state links the
 * steps: recordKey must be set before the loader reads it, and employerState tells whether a node
 * stands for an employer group or for something to open.
 */
#include "directory/ui/SiteViewsController.h"

#include "core/AppState.h"
#include "directory/CategoryTreeNodes.h"
#include "directory/Records.h"
#include "directory/SiteLookup.h"
#include "directory/ui/DirectoryLoader.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/WaitCursor.h"
#include "shell/BottomPanel.h"
#include "shell/DescriptionBox.h"
#include "shell/Panes.h"
#include "shell/ResultListPane.h"
#include "shell/SiteTreesPane.h"
#include "shell/StatusBarView.h"
#include "shell/TreePictures.h"
#include "shell/ViewStateController.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Enter in the result list acts as a double-click, but only when the list holds a row.
class ListEnterFilter : public QObject
{
public:
    ListEnterFilter(QTreeWidget* list, std::function<void()> open)
        : QObject(list)
        , m_list(list)
        , m_open(std::move(open))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // An empty list lets Enter pass on to the base class; otherwise the key is used up
            // here and goes no further.
            if (enter && m_list->topLevelItemCount() > 0) {
                m_open();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTreeWidget* m_list;
    std::function<void()> m_open;
};

} // namespace

SiteViewsController::SiteViewsController(Panes& panes, AppState& state, DirectoryLoader& loader,
                                         ViewStateController& views, DescriptionBox& description,
                                         SiteLookup& lookup, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_state(state)
    , m_loader(loader)
    , m_views(views)
    , m_description(description)
    , m_lookup(lookup)
{
    connectTree(m_panes.siteTrees().siteTree(), Pane::SiteTree);
    connectTree(m_panes.siteTrees().employerTree(), Pane::EmployerTree);
    connectList();
    m_views.setIntents(View::SiteTrees, *this);
    // The view controller can bring the employer list back without backToEmployerList, so the
    // state follows here; left at EmployerGroup, changeLevel would no longer read a site tree node
    // as a group.
    connect(&m_views, &ViewStateController::employerListRestored, this,
            [this] { m_state.siteViews.employerState = EmployerState::EmployerList; });
}

void SiteViewsController::connectTree(KeyedTree* tree, Pane ownPane)
{
    tree->setClaimsBackGestures(true);
    connect(tree, &QTreeWidget::itemClicked, this, [this, tree] { showDescription(tree, false); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, tree] { openSelected(tree); });
    connect(tree, &KeyedTree::enterPressed, this, [this, tree, ownPane] {
        m_views.setReturnPane(ownPane);
        openSelected(tree);
    });
    connect(tree, &KeyedTree::characterTyped, this,
            [this, ownPane] { m_views.setReturnPane(ownPane); });
    connect(tree, &KeyedTree::keyDown, this, [this, tree](int key) { keyDown(tree, key); });
    connect(tree, &KeyedTree::keyUp, this, [this, tree](int key) { keyUp(tree, key); });
    connect(tree, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* node) {
        if (KeyedTree::pictureOf(node) == EntryKind::Folder)
            KeyedTree::setPicture(node, EntryKind::OpenFolder,
                                  TreePictures::numbered(EntryKind::OpenFolder));
    });
}

void SiteViewsController::connectList()
{
    QTreeWidget* list = m_panes.resultList().list();
    connect(list, &QTreeWidget::itemClicked, this, &SiteViewsController::listClicked);
    connect(list, &QTreeWidget::itemDoubleClicked, this, &SiteViewsController::openListSelection);
    list->installEventFilter(new ListEnterFilter(list, [this] { openListSelection(); }));
    list->header()->setSectionsClickable(true);
    connect(list->header(), &QHeaderView::sectionClicked, this, &SiteViewsController::sortList);
}

void SiteViewsController::showDescription(KeyedTree* tree, bool fromKeyUp)
{
    // selectedKey holds the node's key only until the record is read, then the description text
    // takes its place. lastNodeKey keeps the key itself, and openSelection depends on that.
    m_state.siteViews.selectedKey = tree->selectedKey();
    m_state.siteViews.lastNodeKey = m_state.siteViews.selectedKey;
    m_panes.statusBar()->showPanels();
    m_panes.bottomPanel().description()->clear();
    // The site tree becomes the return pane on a click or a key, the employer tree only on a key;
    // a click there leaves the former pane in force.
    if (tree == m_panes.siteTrees().siteTree())
        m_views.setReturnPane(Pane::SiteTree);
    else if (fromKeyUp)
        m_views.setReturnPane(Pane::EmployerTree);
    m_views.activate(View::SiteTrees);
    if (m_state.siteViews.selectedKey.isEmpty())
        return;
    // A key is one leading mark and the record's id, so a mark followed by 120 gives "120".
    m_state.siteViews.recordKey = m_state.siteViews.selectedKey.mid(1);
    const std::optional<SiteRecord> record =
        m_lookup.siteRecord(m_state.siteViews.recordKey, RecordSource::SiteTrees);
    m_state.siteViews.selectedKey = record ? record->description.trimmed() : QString();
    // Folders and roots carry descriptions of their own; "N/A" means none was given.
    if (m_state.siteViews.selectedKey != u"N/A")
        m_description.showText(m_state.siteViews.selectedKey);
}

void SiteViewsController::backToCategoryTree()
{
    m_state.siteViews.employerState = EmployerState::Browsing;
    m_panes.bottomPanel().description()->clear();
    m_panes.statusBar()->showPanels();
    m_views.showCategoryTree();
}

void SiteViewsController::backToEmployerList()
{
    m_panes.siteTrees().siteTree()->clearNodes();
    m_state.siteViews.employerState = EmployerState::EmployerList;
    m_loader.loadjobsdata();
    m_views.showEmployerList();
}

// Returns true when the node was a step between levels and openSelected must stop. In the employer
// list the root leads to the categories and another node loads its group; in an employer group
// only the first node leads back. recordKey must already hold the node's id, because
// loadjobsfolders takes the group from there.
bool SiteViewsController::changeLevel(KeyedTree* tree, const QString& key)
{
    if (tree == m_panes.siteTrees().siteTree() &&
        m_state.siteViews.employerState == EmployerState::EmployerList) {
        if (key == CategoryTreeKey::EmployerListRoot)
            backToCategoryTree();
        else
            m_loader.loadjobsfolders();
        return true;
    }
    if (tree == m_panes.siteTrees().employerTree() &&
        m_state.siteViews.employerState == EmployerState::EmployerGroup &&
        tree->isFirstNodeSelected()) {
        backToEmployerList();
        return true;
    }
    return false;
}

// The tests run from navigation to sites: a level change, then a category node that returns to the
// category tree, then a folder that opens nothing. What is left goes to openSite.
void SiteViewsController::openSelected(KeyedTree* tree)
{
    QTreeWidgetItem* node = tree->selectedNode();
    const QString key = KeyedTree::keyOf(node);
    m_state.siteViews.selectedKey = key;
    m_state.siteViews.recordKey = key.mid(1);
    if (changeLevel(tree, key))
        return;
    if (key.startsWith(EntryKey::Category)) {
        backToCategoryTree();
        return;
    }
    if (key.startsWith(EntryKey::Folder))
        return;
    // In the site tree a key must begin with '/' (47) or a higher character; one that begins with
    // '.' (46), or an empty one, opens nothing.
    if (tree == m_panes.siteTrees().siteTree() && (key.isEmpty() || key.front() < u'/'))
        return;
    openSite(tree, key);
}

void SiteViewsController::openSite(KeyedTree* tree, const QString& key)
{
    m_views.activate(View::SiteTrees);
    m_panes.layoutWindow();
    const WaitCursor hourglass;
    // Keys typed ahead run here and may reload the tree or pick another node: the site is
    // looked up by its key again, and a node the reload took away is not touched.
    QCoreApplication::processEvents();
    // The events just run may have gone through showDescription and changed recordKey, so it is
    // taken from the key again.
    m_state.siteViews.recordKey = key.mid(1);
    if (tree == m_panes.siteTrees().employerTree())
        KeyedTree::markOpened(tree->node(key));
    m_lookup.openSite(m_state.siteViews.recordKey, RecordSource::SiteTrees);
    if (tree == m_panes.siteTrees().siteTree())
        KeyedTree::markOpened(tree->node(key));
}

// Judges by lastNodeKey, because selectedKey may hold a description by now. False means a category
// or folder was last described; true means the selection was passed to openSelected, not that a
// site opened.
bool SiteViewsController::openSelection()
{
    if (EntryKey::isCategoryOrFolder(m_state.siteViews.lastNodeKey))
        return false;
    openSelected(m_views.showsEmployerGroup() ? m_panes.siteTrees().employerTree()
                                              : m_panes.siteTrees().siteTree());
    return true;
}

// Follows Alt across separate key events. With Alt still down, Left or T on the first node goes
// back at once. Alt pressed and released there gives 18, then 10, and a Left press leaves the 10
// for keyUp to act on; a key other than Alt or Left in between sets it to 0.
void SiteViewsController::keyDown(KeyedTree* tree, int key)
{
    if (altState == KeyedTree::AltKey && (key == KeyedTree::LeftKey || key == KeyedTree::TKey) &&
        tree->isFirstNodeSelected()) {
        if (tree == m_panes.siteTrees().siteTree())
            m_views.goback();
        else
            backToEmployerList();
        altState = 0;
    }
    if (key == KeyedTree::AltKey)
        altState = KeyedTree::AltKey;
    else if (altState == KeyedTree::AltKey || key != KeyedTree::LeftKey)
        // Alt is no longer the previous key down; Alt released on the first node waits only
        // for Left.
        altState = 0;
}

void SiteViewsController::keyUp(KeyedTree* tree, int key)
{
    // No selected node counts as being on the first one, so the gesture also works in a tree where
    // nothing is selected.
    if (key == KeyedTree::AltKey && (tree->isFirstNodeSelected() || !tree->selectedNode()))
        altState = AltReleasedOnFirstNode;
    if (key == KeyedTree::LeftKey && altState == AltReleasedOnFirstNode) {
        goBackOneLevel(tree);
        altState = 0;
    }
    showDescription(tree, true);
}

void SiteViewsController::goBackOneLevel(KeyedTree* tree)
{
    if (tree == m_panes.siteTrees().employerTree()) {
        backToEmployerList();
        return;
    }
    // Leaving the EmployerList state first keeps changeLevel from taking the node. The first node
    // is then selected, since the gesture may start with no selection, and a category key there
    // leads openSelected to the category tree.
    m_state.siteViews.employerState = EmployerState::Browsing;
    m_panes.bottomPanel().description()->clear();
    m_panes.statusBar()->showPanels();
    tree->selectNode(tree->firstNode());
    openSelected(tree);
}

void SiteViewsController::listClicked()
{
    const QTreeWidget* list = m_panes.resultList().list();
    if (list->topLevelItemCount() == 0)
        return;
    m_views.activate(View::ResultList);
    m_state.siteViews.recordKey = KeyedTree::keyOf(list->currentItem()).mid(1);
    const std::optional<SiteRecord> site =
        m_lookup.siteEntry(m_state.siteViews.recordKey, RecordSource::ResultList);
    m_description.showText(site ? site->description : QString());
}

void SiteViewsController::openListSelection()
{
    const QTreeWidget* list = m_panes.resultList().list();
    if (list->topLevelItemCount() == 0)
        return;
    m_views.activate(View::ResultList);
    m_state.siteViews.recordKey = KeyedTree::keyOf(list->currentItem()).mid(1);
    if (m_state.siteViews.recordKey.isEmpty())
        return;
    const WaitCursor hourglass;
    QCoreApplication::processEvents();
    m_lookup.openSite(m_state.siteViews.recordKey, RecordSource::ResultList);
}

void SiteViewsController::sortList(int column)
{
    QTreeWidget* list = m_panes.resultList().list();
    if (list->headerItem()->text(column) != u"Site Name")
        return;
    // The header shows the order a click would give next: "za" while the list reads A to Z.
    const bool ascending = m_listOrder != SortOrder::Ascending;
    // The first click finds None and sorts A to Z under the "za" picture, the second sorts Z to A
    // under "az", the third starts over. The order is remembered here and not read from the list.
    m_listOrder = ascending ? SortOrder::Ascending : SortOrder::Descending;
    list->sortItems(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    list->headerItem()->setIcon(column,
                                QIcon(ascending ? u":/artwork/za.png"_s : u":/artwork/az.png"_s));
}

} // namespace scentry
