/*
 * Turns a double click, the Enter key, a picture label or a menu item into a selected key of the
 * category tree and opens what belongs to it. These routes meet in openSelectedEntry, which first
 * resets the panes and then picks a view by the key: the favorite spots, the history or a
 * category's site tree. The choice is left in the shared AppState as the selected key, the record
 * key, the current view and the pane to return to. The site tree survives between visits, and the
 * tag on TreeView2 tells which category it was last filled for.
 */
#include "directory/CategoryTreeController.h"

#include "app/AppState.h"
#include "app/MainMenus.h"
#include "app/MainPanes.h"
#include "app/PaneSwitcher.h"
#include "app/StatusBarView.h"
#include "directory/CategoryTreeNodes.h"
#include "directory/DirectoryLoader.h"
#include "platform/ClickableLabel.h"
#include "platform/KeyedTree.h"
#include "platform/PictureButton.h"

#include <QAction>
#include <QFrame>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace scentry {

CategoryTreeController::CategoryTreeController(MainPanes& panes, AppState& state,
                                               DirectoryLoader& loader, PaneSwitcher& paneSwitcher,
                                               QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_state(state)
    , m_loader(loader)
    , m_paneSwitcher(paneSwitcher)
{
    KeyedTree* tree = m_panes.TreeView2;
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            &CategoryTreeController::openSelectedEntry);
    connect(tree, &KeyedTree::enterPressed, this, &CategoryTreeController::openSelectedEntry);
    connect(tree, &QTreeWidget::itemClicked, m_panes.sbStatusBar, &StatusBarView::showPanels);
    connect(m_panes.Picture23, &ClickableLabel::clicked, this,
            [this] { openEntryAt(HotDogsNode); });
    connect(m_panes.Picture24, &ClickableLabel::clicked, this,
            [this] { openEntryAt(BoneyardNode); });
}

void CategoryTreeController::connectMenus(const MainMenus& menus)
{
    const std::pair<QAction*, int> entries[] = {{menus.jobsearch, 1},      {menus.JobHunt, 2},
                                                {menus.Job_Newsgroups, 3}, {menus.ServicesTools, 4},
                                                {menus.CareerEsources, 5}, {menus.treats2, 6},
                                                {menus.recruters, 9}};
    // The index is copied into each handler, because the array is gone by the time a menu item is
    // triggered.
    for (const auto& [action, index] : entries)
        connect(action, &QAction::triggered, this, [this, index = index] { openEntryAt(index); });
    // Entry 8 has a handler of its own because goback2 must run before the entry is opened.
    connect(menus.jobsat, &QAction::triggered, this, [this] {
        m_paneSwitcher.goback2();
        openEntryAt(8);
    });
}

void CategoryTreeController::openEntryAt(int index)
{
    // An index without a node leaves the selection and the panes as they are.
    QTreeWidgetItem* node = m_panes.TreeView2->nodeAt(index);
    if (!node)
        return;
    m_panes.TreeView2->selectNode(node);
    openSelectedEntry();
}

// Leaves Picture17 lying over the tree, so the caller has to hide it again; openSelectedEntry does
// that last, whichever branch it took.
void CategoryTreeController::leaveResultListForTree()
{
    m_paneSwitcher.hideResultList();
    // The category tree is rebuilt behind a cover, so the switch is not seen.
    m_panes.Picture17->setGeometry(m_panes.TreeView2->geometry());
    m_panes.Picture17->show();
    m_panes.Picture17->raise();
}

void CategoryTreeController::openSelectedEntry()
{
    m_panes.TreeView3->hide();
    // Back to "0" on each opening; openCategory sets "1" again for the employer category alone.
    m_state.employerState = u"0"_s;
    const QString key = m_panes.TreeView2->selectedKey();
    m_state.selectedKey = key;
    if (m_panes.isResultListVisible())
        leaveResultListForTree();
    m_panes.sbStatusBar->showPanels();
    m_panes.Frame1->hide();

    // The two branch headings "ac" and "cc" and an empty selection open nothing, though the panes
    // above have been reset by then.
    if (key == CategoryTreeKey::HotDogs)
        showHotDogs();
    else if (key == CategoryTreeKey::History)
        showBoneyard();
    else if (key != CategoryTreeKey::Personal && key != CategoryTreeKey::Employers &&
             !key.isEmpty())
        openCategory(key);
    m_panes.Picture17->hide();
}

void CategoryTreeController::showHotDogs()
{
    m_panes.TreeView2->hide();
    m_panes.Frame1->show();
    m_panes.tvTreeview->hide();
    m_state.returnPane = Pane::HotDogs;
    m_state.currentView = View::HotDogs;
    KeyedTree* tree = m_panes.TreeView1;
    tree->hide();
    tree->clearNodes();
    // TreeView1 also serves showBoneyard, so each of the two views clears it and sets sorting for
    // itself.
    tree->setSortingEnabled(true);
    if (treedir)
        treedir();
    tree->show();
    m_panes.layoutWindow();
    tree->setFocus();
}

void CategoryTreeController::showBoneyard()
{
    m_panes.tvTreeview->hide();
    m_panes.TreeView2->hide();
    KeyedTree* tree = m_panes.TreeView1;
    // Without sorting the nodes stay in the order in which they are added.
    tree->setSortingEnabled(false);
    m_state.currentView = View::Boneyard;
    tree->show();
    m_panes.layoutWindow();
    tree->hide();
    tree->clearNodes();
    tree->show();
    if (historyload)
        historyload();
    tree->setFocus();
    m_state.returnPane = Pane::Boneyard;
}

void CategoryTreeController::openCategory(const QString& key)
{
    const bool employers = key.startsWith(CategoryTreeKey::EmployerCategory);
    // Drops the first letter only: "A15" gives "15", while the employer category's "JB120" keeps a
    // letter and gives "B120".
    m_state.recordKey = key.mid(1);
    KeyedTree* siteTree = m_panes.tvTreeview;
    // The same category opened twice in a row takes the other branch, which shows the tree as it
    // was filled before.
    if (m_state.recordKey != m_panes.TreeView2->tag()) {
        m_panes.TreeView2->setTag(m_state.recordKey);
        siteTree->clearNodes();
        if (employers) {
            m_state.employerState = u"1"_s;
            m_loader.loadjobsdata();
        } else {
            m_loader.loadsitedata();
        }
        siteTree->setFocus();
        m_panes.layoutWindow();
    } else {
        // The site tree still holds this category: no file is read again.
        if (employers)
            m_state.employerState = u"1"_s;
        siteTree->show();
        m_panes.TreeView2->hide();
        if (QTreeWidgetItem* first = siteTree->firstNode())
            first->setExpanded(true);
        siteTree->setFocus();
        siteTree->selectNode(siteTree->nodeAt(2));
        m_panes.layoutWindow();
    }
    m_state.returnPane = Pane::SiteTree;
}

} // namespace scentry
