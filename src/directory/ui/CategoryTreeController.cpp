/*
 * Answers the user's choice of an entry in the category tree by bringing up the matching view.
 * Double-click, Enter, shortcut pictures and menu items all end in openSelectedEntry; the last two
 * pass through openEntryAt, which selects the node first because the key is taken from the tree's
 * selection. A category's contents come from the DirectoryLoader, which finds the record number in
 * the shared state, so that is set before the loader is called. The tree's tag remembers the
 * category last loaded and spares a second read.
 */
#include "directory/ui/CategoryTreeController.h"

#include "core/AppState.h"
#include "directory/CategoryTreeNodes.h"
#include "directory/ui/DirectoryLoader.h"
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/PictureButton.h"
#include "shell/CategoryTreePane.h"
#include "shell/MainMenus.h"
#include "shell/Panes.h"
#include "shell/PersonalTreePane.h"
#include "shell/SiteTreesPane.h"
#include "shell/StatusBarView.h"
#include "shell/ViewStateController.h"

#include <QAction>
#include <QFrame>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace scentry {

CategoryTreeController::CategoryTreeController(Panes& panes, AppState& state,
                                               DirectoryLoader& loader, ViewStateController& views,
                                               QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_state(state)
    , m_loader(loader)
    , m_views(views)
{
    KeyedTree* tree = m_panes.categoryTree().tree();
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            &CategoryTreeController::openSelectedEntry);
    connect(tree, &KeyedTree::enterPressed, this, &CategoryTreeController::openSelectedEntry);
    connect(tree, &QTreeWidget::itemClicked, m_panes.statusBar(), &StatusBarView::showPanels);
    connect(m_panes.categoryTree().hotDogsShortcut(), &ClickableLabel::clicked, this,
            [this] { openEntryAt(HotDogsNode); });
    connect(m_panes.categoryTree().boneyardShortcut(), &ClickableLabel::clicked, this,
            [this] { openEntryAt(BoneyardNode); });
    m_views.setIntents(View::CategoryTree, *this);
}

void CategoryTreeController::connectMenus(const MainMenus& menus)
{
    // The numbers are node indexes in the category tree, so they depend on the order in which
    // loadcats adds the nodes. Index 8 is connected separately below, as its action calls goback2
    // before it opens the entry.
    const std::pair<QAction*, int> entries[] = {{menus.jobsearch, 1},      {menus.JobHunt, 2},
                                                {menus.Job_Newsgroups, 3}, {menus.ServicesTools, 4},
                                                {menus.CareerEsources, 5}, {menus.treats2, 6},
                                                {menus.recruters, 9}};
    // The capture copies the index out of the array, which is gone by the time an action is
    // triggered.
    for (const auto& [action, index] : entries)
        connect(action, &QAction::triggered, this, [this, index = index] { openEntryAt(index); });
    connect(menus.jobsat, &QAction::triggered, this, [this] {
        m_views.goback2();
        openEntryAt(8);
    });
}

void CategoryTreeController::openEntryAt(int index)
{
    QTreeWidgetItem* node = m_panes.categoryTree().tree()->nodeAt(index);
    // Without a node at this index the selection and the views stay as they are, for instance when
    // no categories could be loaded.
    if (!node)
        return;
    m_panes.categoryTree().tree()->selectNode(node);
    openSelectedEntry();
}

void CategoryTreeController::leaveResultListForTree()
{
    m_panes.statusBar()->setStatus(u"Done"_s);
    m_views.hideResultList();
    // The category tree is rebuilt behind a cover, so the switch is not seen.
    m_views.coverCategoryTree();
}

void CategoryTreeController::openSelectedEntry()
{
    // The steps up to the branch run for each opened entry, even one that shows nothing new.
    // Browsing is the starting state; openCategory replaces it when the key belongs to an employer
    // category.
    m_views.hideEmployerGroup();
    m_state.siteViews.employerState = EmployerState::Browsing;
    const QString key = m_panes.categoryTree().tree()->selectedKey();
    m_state.siteViews.selectedKey = key;
    if (m_views.showsResultList())
        leaveResultListForTree();
    m_panes.statusBar()->showPanels();
    m_views.hideHotDogsBar();

    // The Personal and Employers keys and an empty key match no branch, so they open no view of
    // their own.
    if (key == CategoryTreeKey::HotDogs)
        showHotDogs();
    else if (key == CategoryTreeKey::History)
        showBoneyard();
    else if (key != CategoryTreeKey::Personal && key != CategoryTreeKey::Employers &&
             !key.isEmpty())
        openCategory(key);
    // Lifts the cover that leaveResultListForTree may have put up. It stands after the branches so
    // that keys that open nothing reach it too.
    m_views.uncover();
}

void CategoryTreeController::showHotDogs()
{
    // Hot Dogs and Boneyard share one tree, so each sets the sorting for itself. Here it is on
    // before the signal goes out, and the folders are then added to a sorted tree.
    m_views.showHotDogs([this] {
        m_panes.personalTree().tree()->setSortingEnabled(true);
        Q_EMIT hotDogsOpened();
    });
}

void CategoryTreeController::showBoneyard()
{
    // Sorting goes off before the tree is filled, so the visits keep the order in which they are
    // added.
    m_panes.personalTree().tree()->setSortingEnabled(false);
    m_views.showBoneyard([this] { Q_EMIT boneyardOpened(); });
}

void CategoryTreeController::openCategory(const QString& key)
{
    const bool employers = key.startsWith(CategoryTreeKey::EmployerCategory);
    // The menu opens categories from any pane, the Hot Dogs and the Boneyard among them.
    m_views.hidePersonalTree();
    // The first character of the key tells the kind of entry and is dropped; the loader turns the
    // rest into a number. The employer test above needs the full key.
    m_state.siteViews.recordKey = key.mid(1);
    KeyedTree* siteTree = m_panes.siteTrees().siteTree();
    if (m_state.siteViews.recordKey != m_panes.categoryTree().tree()->tag()) {
        m_panes.categoryTree().tree()->setTag(m_state.siteViews.recordKey);
        // The loader's two methods called below do not clear this tree themselves, so the nodes of
        // the category shown before must go first.
        siteTree->clearNodes();
        if (employers) {
            m_state.siteViews.employerState = EmployerState::EmployerList;
            m_loader.loadjobsdata();
        } else {
            m_loader.loadsitedata();
        }
        siteTree->setFocus();
        m_panes.layoutWindow();
    } else {
        // The site tree still holds this category: no file is read again.
        if (employers)
            m_state.siteViews.employerState = EmployerState::EmployerList;
        m_views.showSiteTree();
        if (QTreeWidgetItem* first = siteTree->firstNode())
            first->setExpanded(true);
        siteTree->setFocus();
        // The loader selects the second node after a fresh load as well, so both branches leave
        // the user at the same place.
        siteTree->selectNode(siteTree->nodeAt(2));
        m_panes.layoutWindow();
    }
    m_views.setReturnPane(Pane::SiteTree);
}

} // namespace scentry
