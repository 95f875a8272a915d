/*
 * Turns a right click in one of four views, or the Add button, into a pop-up menu prepared for
 * what is selected there. A click first stores its screen position in m_mouse, then calls the
 * opener bound to that view; the opener checks the selection, sets captions and visibility, fills
 * the lists and pops the menu up at m_mouse. The site trees, the result list and the Boneyard
 * share one menu, mymenu, so what one opener sets on it remains until another changes it.
 */
#include "personal/ui/ContextMenuController.h"

#include "core/AppState.h"
#include "core/Failure.h"
#include "directory/Records.h"
#include "personal/HistoryOutline.h"
#include "personal/HotDogStore.h"
#include "personal/ui/MenuEntryList.h"
#include "personal/ui/PopupMenus.h"
#include "platform/Prompts.h"
#include "platform/ui/KeyedTree.h"
#include "shell/Panes.h"
#include "shell/PersonalTreePane.h"
#include "shell/ResultListPane.h"
#include "shell/SiteTreesPane.h"
#include "shell/ViewStateController.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTreeWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

const QString CreateNewFolder = u"Create New Folder"_s;

// A caption shows an "&" of a site's name rather than underlining the letter after it.
QString literalCaption(QString text)
{
    return text.replace(u'&', u"&&"_s);
}

} // namespace

ContextMenuController::ContextMenuController(Panes& panes, ViewStateController& views,
                                             const Services& services, PopupMenus& menus,
                                             AddressLines addressLines, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_views(views)
    , m_services(services)
    , m_menus(menus)
    , m_addressLines(std::move(addressLines))
{
    watchRightButton(m_panes.siteTrees().employerTree(), &ContextMenuController::openTree3Menu);
    watchRightButton(m_panes.siteTrees().siteTree(), &ContextMenuController::openTvTreeviewMenu);
    watchRightButton(m_panes.resultList().list(), &ContextMenuController::openListMenu);
    watchRightButton(m_panes.personalTree().tree(), &ContextMenuController::openTreeView1Menu);
}

void ContextMenuController::watchRightButton(QAbstractItemView* view,
                                             void (ContextMenuController::*open)())
{
    // Without this policy the view would not send customContextMenuRequested. An item view gives
    // the position in the coordinates of its viewport, not of its outer frame, hence the mapping
    // through viewport(). m_mouse must be set before the opener runs, since the opener places its
    // menu there.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view, open](QPoint at) {
        m_mouse = view->viewport()->mapToGlobal(at);
        (this->*open)();
    });
}

void ContextMenuController::openAddMenu()
{
    // No right click leads here, so m_mouse may be stale and the menu goes to the cursor instead.
    // Clearing grabMenuFlag marks that a choice made now does not come from the menu of a grabbed
    // page.
    setBoneyardItemsVisible(false);
    fillFolderList(*m_menus.ditem);
    m_services.state.grab.grabMenuFlag = false;
    m_menus.createfolder->popup(QCursor::pos());
}

void ContextMenuController::openTree3Menu()
{
    runGuarded(m_services.log, u"tree3mdown",
               [this] { openSiteTreeMenu(m_panes.siteTrees().employerTree(), false); });
}

void ContextMenuController::openTvTreeviewMenu()
{
    runGuarded(m_services.log, u"tvtreemdown",
               [this] { openSiteTreeMenu(m_panes.siteTrees().siteTree(), true); });
}

void ContextMenuController::openSiteTreeMenu(KeyedTree* tree, bool showsSeparator)
{
    const QTreeWidgetItem* node = tree->selectedNode();
    // The key is tested before the node's text is read: a node that is not a site gets the
    // message, and the shared menu stays as it was.
    if (!KeyedTree::keyOf(node).startsWith(EntryKey::Site)) {
        m_services.prompts.message(u"You must Select a bookmark"_s);
        return;
    }
    setBoneyardItemsVisible(false);
    // hln is among the items setBoneyardItemsVisible has just hidden, so this line has to follow
    // that call; the other way round the separator would be missing for the site tree as well.
    m_menus.hln->setVisible(showsSeparator);
    for (QAction* shown : {m_menus.reportlink, m_menus.lnr, m_menus.l9})
        shown->setVisible(true);
    m_menus.sendtofriend->menuAction()->setVisible(true);
    setAddingCaption(u"Add "_s + node->text(0) + u" to Hot Dogs "_s);
    fillFolderList(*m_menus.item1);
    m_menus.eaddress->setEntries(addressEntries(), 1);
    m_menus.mymenu->popup(m_mouse);
}

void ContextMenuController::openListMenu()
{
    runGuarded(m_services.log, u"lvmousedown", [this] {
        const QTreeWidget* list = m_panes.resultList().list();
        if (list->topLevelItemCount() == 0)
            return;
        const QTreeWidgetItem* item = list->currentItem();
        // The record key is the node's key without its first character: "X42" would leave "42".
        m_services.state.siteViews.recordKey = KeyedTree::keyOf(item).mid(1);
        setBoneyardItemsVisible(false);
        setAddingCaption(u"Add "_s + (item ? item->text(0) : QString()) + u" to Hot Dogs"_s);
        // The list keeps the folders of its first opening, unless there were none.
        if (m_menus.item1->count() < 3) {
            // fillFolderList puts two fixed entries ahead of the folders, so a count below 3 means
            // no folder is listed yet. The address list is refilled under the same condition.
            // item1 is filled by the other openers too, so the folders kept here are those of
            // whichever filled it last.
            fillFolderList(*m_menus.item1);
            m_menus.eaddress->setEntries(addressEntries(), 1);
        }
        m_menus.mymenu->popup(m_mouse);
    });
}

void ContextMenuController::openTreeView1Menu()
{
    runGuarded(m_services.log, u"tree1mdown", [this] {
        if (m_views.currentView() == View::HotDogs)
            openHotDogsMenu();
        else
            openBoneyardMenu();
    });
}

void ContextMenuController::openBoneyardMenu()
{
    if (m_views.returnPane() == Pane::Boneyard)
        setBoneyardItemsVisible(true);
    const QTreeWidgetItem* node = m_panes.personalTree().tree()->selectedNode();
    const QString key = KeyedTree::keyOf(node);
    // A visit puts its own name in the caption. A week or a day opens the menu too but leaves the
    // caption alone, and a node of another kind gets the message and no menu.
    if (HistoryKey::isVisit(key)) {
        setAddingCaption(u"Add "_s + node->text(0) + u" to Hot Dogs"_s);
    } else if (!HistoryKey::isWeek(key) && !HistoryKey::isDay(key)) {
        m_services.prompts.message(u"You must Select a bookmark"_s);
        return;
    }
    fillFolderList(*m_menus.item1);
    m_menus.eaddress->setEntries(addressEntries(), 1);
    m_menus.mymenu->popup(m_mouse);
}

void ContextMenuController::openHotDogsMenu()
{
    const QTreeWidgetItem* node = m_panes.personalTree().tree()->selectedNode();
    // The menu opens even when nothing is selected; the name in the caption is then empty.
    m_menus.movebookmark->setTitle(
        literalCaption(u"Move "_s + (node ? node->text(0) : QString()) + u" to folder:"_s));
    // mbook takes the bare folder names, without the "Create New Folder" entry and separator that
    // fillFolderList adds, as a move goes to a folder that exists.
    m_menus.mbook->setEntries(folders());
    m_menus.sendhot->setEntries(addressEntries(), 1);
    m_menus.menufavorite->popup(m_mouse);
}

QStringList ContextMenuController::folders() const
{
    return HotDogStore(m_services.state.paths().bookmarkFolder(), m_services.files).folderNames();
}

void ContextMenuController::fillFolderList(MenuEntryList& list) const
{
    // The order matters to whoever handles the choice: entry 0 is the new folder, entry 1 the
    // separator, and the first existing folder is entry 2. GrabController takes index 0 for a new
    // folder in the same way.
    list.setEntries(QStringList{CreateNewFolder, QString()} + folders(), 1);
}

QStringList ContextMenuController::addressEntries() const
{
    return QStringList{u"New email address"_s, QString()} + m_addressLines();
}

void ContextMenuController::setAddingCaption(const QString& caption)
{
    m_menus.addtofavorites->setTitle(literalCaption(caption));
}

void ContextMenuController::setBoneyardItemsVisible(bool visible)
{
    for (QAction* item : {m_menus.hln, m_menus.deletefavorite, m_menus.clearhistory})
        item->setVisible(visible);
}

} // namespace scentry
