/*
 * Switches the panes under the button bar by showing and hiding their widgets, and keeps the
 * active kind of view and the pane to return to. Which pane shows is read from the widgets
 * themselves, by the queries, by shownIntents and by the back methods. A changed view goes through
 * activate, which tells the panes and the description box. Showing the result list changes neither
 * kept value, and so leaveResultList can find its way back.
 */
#include "shell/ViewStateController.h"

#include "core/AppState.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/PictureButton.h"
#include "shell/BarButtons.h"
#include "shell/BottomPanel.h"
#include "shell/CategoryTreePane.h"
#include "shell/DescriptionBox.h"
#include "shell/MainPanes.h"
#include "shell/PersonalTreePane.h"
#include "shell/ResultListPane.h"
#include "shell/SiteTreesPane.h"
#include "shell/StatusBarView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace scentry {

ViewStateController::ViewStateController(MainPanes& panes, AppState& state,
                                         DescriptionBox& description, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_state(state)
    , m_description(description)
{
    // Directly connected slots run in the order of connection, so the panes follow a new view
    // before the description box does.
    connect(this, &ViewStateController::viewChanged, &m_panes, &MainPanes::followView);
    connect(this, &ViewStateController::viewChanged, &m_description, &DescriptionBox::followView);
}

// Keeps the pointer without owning it, so the intents must outlive their use here. The Hot Dogs
// and the Boneyard share one slot, where the later call wins; a call for the result list is
// ignored.
void ViewStateController::setIntents(View view, ViewIntents& intents)
{
    switch (view) {
    case View::SiteTrees:
        m_siteTreesIntents = &intents;
        break;
    case View::HotDogs:
    case View::Boneyard:
        m_personalTreeIntents = &intents;
        break;
    case View::CategoryTree:
        m_categoryTreeIntents = &intents;
        break;
    case View::ResultList:
        break;
    }
}

ViewIntents* ViewStateController::shownIntents() const
{
    // Goes by the visible pane, because currentView still names the view behind the result list
    // while that list shows.
    if (showsSiteTree() || showsEmployerGroup())
        return m_siteTreesIntents;
    if (showsPersonalTree())
        return m_personalTreeIntents;
    if (showsCategoryTree())
        return m_categoryTreeIntents;
    return nullptr;
}

void ViewStateController::activate(View view)
{
    // A repeated view is not announced. A new one is stored before the signal, so a slot that
    // reads currentView already gets it.
    if (view == m_currentView)
        return;
    m_currentView = view;
    Q_EMIT viewChanged(view);
}

void ViewStateController::setReturnPane(Pane pane)
{
    m_returnPane = pane;
}

bool ViewStateController::showsResultList() const
{
    return m_panes.isResultListVisible();
}

bool ViewStateController::showsCategoryTree() const
{
    // isVisibleTo tells whether the tree would show once m_panes does, so the answer holds even
    // before the window is on screen.
    return m_panes.categoryTree().tree()->isVisibleTo(&m_panes);
}

bool ViewStateController::showsPersonalTree() const
{
    return m_panes.personalTree().tree()->isVisibleTo(&m_panes);
}

bool ViewStateController::showsSiteTree() const
{
    return m_panes.siteTrees().siteTree()->isVisibleTo(&m_panes);
}

bool ViewStateController::showsEmployerGroup() const
{
    return m_panes.siteTrees().employerTree()->isVisibleTo(&m_panes);
}

void ViewStateController::showInitialPane()
{
    m_panes.personalTree().iconBarStrip()->hide();
    m_panes.resultList().list()->hide();
    m_panes.personalTree().tree()->hide();
    m_panes.siteTrees().siteTree()->hide();
    m_panes.categoryTree().tree()->show();
    m_returnPane = Pane::CategoryTree;
    // currentView starts as the category tree, so while it is unchanged this emits no viewChanged.
    activate(View::CategoryTree);
}

// Brings back what showResultList hid for the one pane returned to: for HotDogs the tree and its
// icon bar strip, for Boneyard the same tree without the strip. It hides no other pane, so callers
// must have done that.
void ViewStateController::scentryshow()
{
    m_panes.categoryTree().shortcuts()->show();
    if (m_returnPane == Pane::HotDogs)
        m_panes.personalTree().iconBarStrip()->show();
    KeyedTree* pane = paneOf(m_returnPane);
    pane->show();
    pane->setFocus();
    activate(viewOf(m_returnPane));
    m_panes.layoutWindow();
}

KeyedTree* ViewStateController::paneOf(Pane pane) const
{
    switch (pane) {
    case Pane::SiteTree:
        return m_panes.siteTrees().siteTree();
    case Pane::HotDogs:
    case Pane::Boneyard:
        return m_panes.personalTree().tree();
    case Pane::EmployerTree:
        return m_panes.siteTrees().employerTree();
    case Pane::CategoryTree:
        break;
    }
    return m_panes.categoryTree().tree();
}

View ViewStateController::viewOf(Pane pane)
{
    switch (pane) {
    case Pane::SiteTree:
    case Pane::EmployerTree:
        return View::SiteTrees;
    case Pane::HotDogs:
        return View::HotDogs;
    case Pane::Boneyard:
        return View::Boneyard;
    case Pane::CategoryTree:
        break;
    }
    return View::CategoryTree;
}

void ViewStateController::hideResultList()
{
    m_panes.buttonBar().button(BarButton::Open)->show();
    m_panes.buttonBar().button(BarButton::Find)->hide();
    m_panes.resultList().list()->hide();
    m_panes.resultList().findPanel()->hide();
}

void ViewStateController::leaveResultList()
{
    hideResultList();
    scentryshow();
}

// Hides only the strip and the site tree; goback and back deal with the personal tree and the
// employer group before they come here.
void ViewStateController::showCategoryTree()
{
    m_returnPane = Pane::CategoryTree;
    m_panes.personalTree().iconBarStrip()->hide();
    m_panes.categoryTree().tree()->show();
    m_panes.categoryTree().tree()->setFocus();
    m_panes.siteTrees().siteTree()->hide();
    activate(View::CategoryTree);
    m_panes.layoutWindow();
}

void ViewStateController::closePersonalTree()
{
    // A tree merely hidden behind the result list keeps its nodes, which the way back needs; only
    // a shown one is emptied.
    if (!showsPersonalTree())
        return;
    m_panes.personalTree().tree()->hide();
    m_panes.personalTree().tree()->clearNodes();
}

void ViewStateController::goback()
{
    m_panes.bottomPanel().description()->clear();
    // setStatus toggles, so the panels must be in front first. From there it shows Done; from an
    // earlier message it would only bring the panels back.
    m_panes.statusBar()->showPanels();
    m_panes.siteTrees().employerTree()->hide();
    if (showsResultList()) {
        m_panes.statusBar()->setStatus(u"Done"_s);
        leaveResultList();
        return;
    }
    closePersonalTree();
    m_state.siteViews.countShown = false;
    showCategoryTree();
    Q_EMIT returnedToCategoryTree();
    // Runs pending events at once. It stands last because a handler run here may change the view
    // again.
    QCoreApplication::processEvents();
}

void ViewStateController::goback2()
{
    m_description.closetext2();
    if (showsResultList()) {
        goback();
        return;
    }
    // Sets the same values as showCategoryTree, without its show, focus and layout.
    m_returnPane = Pane::CategoryTree;
    m_panes.personalTree().iconBarStrip()->hide();
    m_panes.siteTrees().siteTree()->hide();
    activate(View::CategoryTree);
}

void ViewStateController::gototop()
{
    m_description.closetext2();
    goback();
}

void ViewStateController::back()
{
    m_panes.statusBar()->showPanels();
    if (showsResultList()) {
        leaveResultList();
        return;
    }
    closePersonalTree();
    if (m_state.siteViews.countShown) {
        m_panes.statusBar()->setStatus(u"Done"_s);
        m_state.siteViews.countShown = false;
    }
    // Site tree and employer group are one kind of view, so currentView needs no change on this
    // path.
    if (showsEmployerGroup()) {
        // The list of groups is still in the site tree: shown again without reading.
        showEmployerList();
        Q_EMIT employerListRestored();
        return;
    }
    showCategoryTree();
    QCoreApplication::processEvents();
}

void ViewStateController::showHotDogs(const Fill& fill)
{
    m_panes.categoryTree().tree()->hide();
    m_panes.personalTree().iconBarStrip()->show();
    m_panes.siteTrees().siteTree()->hide();
    // Set before fill, so code run by viewChanged or by fill already finds the Hot Dogs current.
    // fill must hold a function: calling an empty std::function throws.
    m_returnPane = Pane::HotDogs;
    activate(View::HotDogs);
    KeyedTree* tree = m_panes.personalTree().tree();
    tree->hide();
    tree->clearNodes();
    fill();
    tree->show();
    m_panes.layoutWindow();
    tree->setFocus();
}

void ViewStateController::showBoneyard(const Fill& fill)
{
    m_panes.siteTrees().siteTree()->hide();
    m_panes.categoryTree().tree()->hide();
    KeyedTree* tree = m_panes.personalTree().tree();
    activate(View::Boneyard);
    // The tree gets its place in the layout first, is emptied while hidden, and is filled once it
    // shows again. returnPane changes last, so during fill it still has its earlier value.
    tree->show();
    m_panes.layoutWindow();
    tree->hide();
    tree->clearNodes();
    tree->show();
    fill();
    tree->setFocus();
    m_returnPane = Pane::Boneyard;
}

void ViewStateController::hidePersonalTree()
{
    m_panes.personalTree().tree()->hide();
}

void ViewStateController::hideHotDogsBar()
{
    m_panes.personalTree().iconBarStrip()->hide();
}

void ViewStateController::refillPersonalTree(const Fill& fill)
{
    KeyedTree* tree = m_panes.personalTree().tree();
    // The cover takes the tree's geometry and stays on top while the tree is hidden, emptied and
    // filled. coverCategoryTree uses the same cover, so this call also ends a covering begun
    // there.
    QWidget* cover = m_panes.categoryTree().cover();
    cover->setGeometry(tree->geometry());
    cover->show();
    cover->raise();
    tree->hide();
    tree->clearNodes();
    fill();
    cover->hide();
    tree->show();
}

void ViewStateController::showSiteTree(const Fill& fill)
{
    KeyedTree* tree = m_panes.siteTrees().siteTree();
    // Without a fill the nodes already in the tree are shown as they are. returnPane is not set
    // here; that is left to setReturnPane.
    if (fill) {
        tree->hide();
        fill();
    }
    m_panes.personalTree().tree()->hide();
    m_panes.siteTrees().employerTree()->hide();
    tree->show();
    m_panes.categoryTree().tree()->hide();
    m_panes.layoutWindow();
    activate(View::SiteTrees);
}

void ViewStateController::showEmployerGroup(const Fill& fill)
{
    m_returnPane = Pane::EmployerTree;
    // The list of groups stays in the site tree for the way back.
    m_panes.siteTrees().siteTree()->hide();
    KeyedTree* tree = m_panes.siteTrees().employerTree();
    tree->hide();
    fill();
    tree->show();
    m_panes.layoutWindow();
    tree->setFocus();
    activate(View::SiteTrees);
}

void ViewStateController::hideEmployerGroup()
{
    m_panes.siteTrees().employerTree()->hide();
}

void ViewStateController::showEmployerList()
{
    m_panes.siteTrees().siteTree()->show();
    m_panes.siteTrees().employerTree()->hide();
    m_panes.layoutWindow();
}

void ViewStateController::showResultList()
{
    m_panes.buttonBar().button(BarButton::Find)->show();
    m_panes.buttonBar().button(BarButton::Open)->hide();
    m_panes.personalTree().iconBarStrip()->hide();
    m_panes.categoryTree().shortcuts()->hide();
    m_panes.siteTrees().employerTree()->hide();
    m_panes.resultList().findPanel()->show();
    m_panes.resultList().findPanel()->raise();
    // The trees are hidden but not emptied, so the way back shows them again without a fill.
    m_panes.siteTrees().siteTree()->hide();
    m_panes.categoryTree().tree()->hide();
    m_panes.personalTree().tree()->hide();
    m_panes.resultList().list()->show();
    m_panes.layoutWindow();
}

void ViewStateController::refillResultList(const Fill& fill)
{
    m_panes.resultList().list()->hide();
    fill();
    m_panes.resultList().list()->show();
    m_panes.layoutWindow();
}

// Needs a later uncover, or the cover stays over the tree.
void ViewStateController::coverCategoryTree()
{
    m_panes.categoryTree().cover()->setGeometry(m_panes.categoryTree().tree()->geometry());
    m_panes.categoryTree().cover()->show();
    m_panes.categoryTree().cover()->raise();
}

void ViewStateController::uncover()
{
    m_panes.categoryTree().cover()->hide();
}

} // namespace scentry
