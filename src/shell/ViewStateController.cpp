#include "shell/ViewStateController.h"

#include "core/AppState.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/PictureButton.h"
#include "shell/DescriptionBox.h"
#include "shell/MainPanes.h"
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
    connect(this, &ViewStateController::viewChanged, &m_panes, &MainPanes::followView);
    connect(this, &ViewStateController::viewChanged, &m_description, &DescriptionBox::followView);
}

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
    return m_panes.TreeView2->isVisibleTo(&m_panes);
}

bool ViewStateController::showsPersonalTree() const
{
    return m_panes.TreeView1->isVisibleTo(&m_panes);
}

bool ViewStateController::showsSiteTree() const
{
    return m_panes.tvTreeview->isVisibleTo(&m_panes);
}

bool ViewStateController::showsEmployerGroup() const
{
    return m_panes.TreeView3->isVisibleTo(&m_panes);
}

void ViewStateController::showInitialPane()
{
    m_panes.Frame1->hide();
    m_panes.lvListView->hide();
    m_panes.TreeView1->hide();
    m_panes.tvTreeview->hide();
    m_panes.TreeView2->show();
    m_returnPane = Pane::CategoryTree;
    activate(View::CategoryTree);
}

void ViewStateController::scentryshow()
{
    m_panes.Frame5->show();
    if (m_returnPane == Pane::HotDogs)
        m_panes.Frame1->show();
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
        return m_panes.tvTreeview;
    case Pane::HotDogs:
    case Pane::Boneyard:
        return m_panes.TreeView1;
    case Pane::EmployerTree:
        return m_panes.TreeView3;
    case Pane::CategoryTree:
        break;
    }
    return m_panes.TreeView2;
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
    m_panes.WebsterPro2[BarButton::Open]->show();
    m_panes.WebsterPro2[BarButton::Find]->hide();
    m_panes.lvListView->hide();
    m_panes.Frame2->hide();
}

void ViewStateController::leaveResultList()
{
    hideResultList();
    scentryshow();
}

void ViewStateController::showCategoryTree()
{
    m_returnPane = Pane::CategoryTree;
    m_panes.Frame1->hide();
    m_panes.TreeView2->show();
    m_panes.TreeView2->setFocus();
    m_panes.tvTreeview->hide();
    activate(View::CategoryTree);
    m_panes.layoutWindow();
}

void ViewStateController::closePersonalTree()
{
    if (!showsPersonalTree())
        return;
    m_panes.TreeView1->hide();
    m_panes.TreeView1->clearNodes();
}

void ViewStateController::goback()
{
    m_panes.Text2->clear();
    m_panes.sbStatusBar->showPanels();
    m_panes.TreeView3->hide();
    if (showsResultList()) {
        m_panes.sbStatusBar->setStatus(u"Done"_s);
        leaveResultList();
        return;
    }
    closePersonalTree();
    m_state.siteViews.countShown = false;
    showCategoryTree();
    Q_EMIT returnedToCategoryTree();
    QCoreApplication::processEvents();
}

void ViewStateController::goback2()
{
    m_description.closetext2();
    if (showsResultList()) {
        goback();
        return;
    }
    m_returnPane = Pane::CategoryTree;
    m_panes.Frame1->hide();
    m_panes.tvTreeview->hide();
    activate(View::CategoryTree);
}

void ViewStateController::gototop()
{
    m_description.closetext2();
    goback();
}

void ViewStateController::back()
{
    m_panes.sbStatusBar->showPanels();
    if (showsResultList()) {
        leaveResultList();
        return;
    }
    closePersonalTree();
    if (m_state.siteViews.countShown) {
        m_panes.sbStatusBar->setStatus(u"Done"_s);
        m_state.siteViews.countShown = false;
    }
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
    m_panes.TreeView2->hide();
    m_panes.Frame1->show();
    m_panes.tvTreeview->hide();
    m_returnPane = Pane::HotDogs;
    activate(View::HotDogs);
    KeyedTree* tree = m_panes.TreeView1;
    tree->hide();
    tree->clearNodes();
    fill();
    tree->show();
    m_panes.layoutWindow();
    tree->setFocus();
}

void ViewStateController::showBoneyard(const Fill& fill)
{
    m_panes.tvTreeview->hide();
    m_panes.TreeView2->hide();
    KeyedTree* tree = m_panes.TreeView1;
    activate(View::Boneyard);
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
    m_panes.TreeView1->hide();
}

void ViewStateController::hideHotDogsBar()
{
    m_panes.Frame1->hide();
}

void ViewStateController::refillPersonalTree(const Fill& fill)
{
    KeyedTree* tree = m_panes.TreeView1;
    QWidget* cover = m_panes.Picture17;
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
    KeyedTree* tree = m_panes.tvTreeview;
    if (fill) {
        tree->hide();
        fill();
    }
    m_panes.TreeView1->hide();
    m_panes.TreeView3->hide();
    tree->show();
    m_panes.TreeView2->hide();
    m_panes.layoutWindow();
    activate(View::SiteTrees);
}

void ViewStateController::showEmployerGroup(const Fill& fill)
{
    m_returnPane = Pane::EmployerTree;
    // The list of groups stays in the site tree for the way back.
    m_panes.tvTreeview->hide();
    KeyedTree* tree = m_panes.TreeView3;
    tree->hide();
    fill();
    tree->show();
    m_panes.layoutWindow();
    tree->setFocus();
    activate(View::SiteTrees);
}

void ViewStateController::hideEmployerGroup()
{
    m_panes.TreeView3->hide();
}

void ViewStateController::showEmployerList()
{
    m_panes.tvTreeview->show();
    m_panes.TreeView3->hide();
    m_panes.layoutWindow();
}

void ViewStateController::showResultList()
{
    m_panes.WebsterPro2[BarButton::Find]->show();
    m_panes.WebsterPro2[BarButton::Open]->hide();
    m_panes.Frame1->hide();
    m_panes.Frame5->hide();
    m_panes.TreeView3->hide();
    m_panes.Frame2->show();
    m_panes.Frame2->raise();
    m_panes.tvTreeview->hide();
    m_panes.TreeView2->hide();
    m_panes.TreeView1->hide();
    m_panes.lvListView->show();
    m_panes.layoutWindow();
}

void ViewStateController::refillResultList(const Fill& fill)
{
    m_panes.lvListView->hide();
    fill();
    m_panes.lvListView->show();
    m_panes.layoutWindow();
}

void ViewStateController::coverCategoryTree()
{
    m_panes.Picture17->setGeometry(m_panes.TreeView2->geometry());
    m_panes.Picture17->show();
    m_panes.Picture17->raise();
}

void ViewStateController::uncover()
{
    m_panes.Picture17->hide();
}

} // namespace scentry
