/*
 * Moves the window between the result list and the trees, and keeps the view state in the shared
 * AppState in step with what is shown. returnPane names the pane to come back to; scentryshow()
 * shows and focuses it and sets currentView to match. Going back leaves the result list first, and
 * otherwise ends at the category tree.
 */
#include "shell/PaneSwitcher.h"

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

PaneSwitcher::PaneSwitcher(MainPanes& panes, AppState& state, DescriptionBox& description,
                           QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_state(state)
    , m_description(description)
{}

// Shows the return pane but hides no other, so callers hide what was there before. Hot Dogs and
// Boneyard share one tree, and only Hot Dogs shows Frame1 with it.
void PaneSwitcher::scentryshow()
{
    m_panes.Frame5->show();
    switch (m_state.views.returnPane) {
    case Pane::SiteTree:
        m_panes.tvTreeview->show();
        m_panes.tvTreeview->setFocus();
        m_state.views.currentView = View::SiteTrees;
        break;
    case Pane::HotDogs:
        m_panes.Frame1->show();
        m_panes.TreeView1->show();
        m_panes.TreeView1->setFocus();
        m_state.views.currentView = View::HotDogs;
        break;
    case Pane::Boneyard:
        m_panes.TreeView1->show();
        m_panes.TreeView1->setFocus();
        m_state.views.currentView = View::Boneyard;
        break;
    case Pane::CategoryTree:
        m_panes.TreeView2->show();
        m_panes.TreeView2->setFocus();
        m_state.views.currentView = View::CategoryTree;
        break;
    case Pane::EmployerTree:
        m_panes.TreeView3->show();
        m_panes.TreeView3->setFocus();
        m_state.views.currentView = View::SiteTrees;
        break;
    default:
        break;
    }
    // Follows the switch because the layout depends on which panes are visible.
    m_panes.layoutWindow();
}

void PaneSwitcher::hideResultList()
{
    m_panes.WebsterPro2[BarButton::Open]->show();
    m_panes.WebsterPro2[BarButton::Find]->hide();
    m_panes.lvListView->hide();
    m_panes.Frame2->hide();
}

void PaneSwitcher::leaveResultList()
{
    hideResultList();
    scentryshow();
}

void PaneSwitcher::showCategoryTree()
{
    m_state.views.returnPane = Pane::CategoryTree;
    m_panes.Frame1->hide();
    m_panes.TreeView2->show();
    m_panes.TreeView2->setFocus();
    m_panes.tvTreeview->hide();
    m_state.views.currentView = View::CategoryTree;
    m_panes.layoutWindow();
}

// With the result list open, one call leads only to the return pane and a second is needed to
// reach the category tree. TreeView3 is hidden up front, but scentryshow() shows it again if it is
// the return pane.
void PaneSwitcher::goback()
{
    m_panes.Text2->clear();
    m_panes.sbStatusBar->showPanels();
    m_panes.TreeView3->hide();
    if (m_panes.isResultListVisible()) {
        m_panes.sbStatusBar->setStatus(u"Done"_s);
        leaveResultList();
        return;
    }
    if (m_panes.TreeView1->isVisibleTo(&m_panes)) {
        m_panes.TreeView1->hide();
        m_panes.TreeView1->clearNodes();
    }
    if (m_state.siteViews.countShown == u"1")
        m_state.siteViews.countShown = u"0"_s;
    showCategoryTree();
    Q_EMIT returnedToCategoryTree();
    // Handlers may run inside this call; as the last step, it lets them find the switch complete.
    QCoreApplication::processEvents();
}

void PaneSwitcher::goback2()
{
    m_description.closetext2();
    if (m_panes.isResultListVisible()) {
        goback();
        return;
    }
    // Unlike goback(), this path shows no tree, runs no layout and emits no signal.
    m_state.views.returnPane = Pane::CategoryTree;
    m_panes.Frame1->hide();
    m_panes.tvTreeview->hide();
    m_state.views.currentView = View::CategoryTree;
}

void PaneSwitcher::gototop()
{
    m_description.closetext2();
    goback();
}

} // namespace scentry
