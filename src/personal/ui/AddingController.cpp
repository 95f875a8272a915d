/*
 * Turns a choice in one of the two folder menus into a bookmark and tells the user how it went.
 * Both handlers first offer the choice to a waiting grab; otherwise addSelection() takes the
 * result list's current item, the Boneyard's visit or a site tree's node. Whatever the source, the
 * selection becomes a HotDogRecord that goes through add() and then report(). An index has meaning
 * only together with the menu it was chosen in, so the two travel together.
 */
#include "personal/ui/AddingController.h"

#include "core/AppState.h"
#include "core/Failure.h"
#include "directory/SiteLookup.h"
#include "personal/ui/AdditionReport.h"
#include "personal/ui/BoneyardController.h"
#include "personal/ui/MenuEntryList.h"
#include "personal/ui/PopupMenus.h"
#include "platform/Prompts.h"
#include "platform/ui/KeyedTree.h"
#include "shell/BottomPanel.h"
#include "shell/Panes.h"
#include "shell/ResultListPane.h"
#include "shell/SiteTreesPane.h"
#include "shell/StatusBarView.h"
#include "shell/ViewStateController.h"

#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// This index sends add() to a new folder and keeps report() from treating the choice as a listed
// folder.
constexpr int CreateNewFolderEntry = 0;
// Bookmarks made from the result list all get this picture, while visits and sites keep the
// picture of their own node.
constexpr qint16 ResultIcon = 7;

} // namespace

AddingController::AddingController(Panes& panes, ViewStateController& views,
                                   const Services& services, PopupMenus& menus, SiteLookup& lookup,
                                   BoneyardController& boneyard, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_views(views)
    , m_services(services)
    , m_menus(menus)
    , m_lookup(lookup)
    , m_boneyard(boneyard)
{
    connect(m_menus.item1, &MenuEntryList::chosen, this, &AddingController::item1);
    connect(m_menus.ditem, &MenuEntryList::chosen, this, &AddingController::ditem);
}

void AddingController::item1(int index)
{
    // Set before the grab check, so the caption is recorded for a grabbed page as well as for a
    // bookmark.
    m_services.state.hotDogs.folderToExpand = m_menus.item1->caption(index);
    if (handOverToGrab(index, 1))
        return;
    addSelection(Menu::Adding, index);
}

void AddingController::ditem(int index)
{
    // Comes before every early return, so the button is released even when a grab takes the choice
    // or nothing is selected.
    Q_EMIT addMenuChosen();
    if (handOverToGrab(index, 2))
        return;
    addSelection(Menu::AddButton, index);
}

bool AddingController::handOverToGrab(int index, int menu)
{
    // A reference, so the reset below reaches the shared state and not a copy.
    bool& grabMenuFlag = m_services.state.grab.grabMenuFlag;
    if (!grabMenuFlag)
        return false;
    Q_EMIT grabFolderChosen(static_cast<qint16>(index), menu);
    // Cleared once the choice is handed over: one grab takes one choice, and the next one adds a
    // bookmark again.
    grabMenuFlag = false;
    return true;
}

void AddingController::addSelection(Menu menu, int index)
{
    if (showsList()) {
        // The Add button's menu names the folders its own way: its entry is the one meant.
        addListSelection(menu == Menu::Adding ? *m_menus.item1 : *m_menus.ditem, index);
        return;
    }
    // No message is needed on an empty result, because selectedEntry() has already shown one.
    const std::optional<HotDogRecord> entry = selectedEntry(menu);
    if (!entry)
        return;
    const MenuEntryList& list = menu == Menu::Adding ? *m_menus.item1 : *m_menus.ditem;
    // Adding and reporting run under one guard, so a false result from it ends in the "Not added"
    // line. The default text is empty here, while the result list offers the site's description.
    const bool added = runGuarded(m_services.log, menu == Menu::Adding ? u"item1" : u"ditem",
                                  [&] { report(add(*entry, list, index, {}), menu, index); });
    if (!added)
        reportNotAdded(entry->sitenam, menu);
}

std::optional<HotDogRecord> AddingController::selectedEntry(Menu menu) const
{
    std::optional<HotDogRecord> entry;
    if (m_views.currentView() == View::Boneyard) {
        // Only the Add button also shows the visit's record in the panels; the right-click menu
        // leaves them as they are.
        if (menu == Menu::AddButton)
            m_boneyard.getcomment();
        if (const std::optional<BoneyardVisit> visit = m_boneyard.selectedVisit())
            entry = HotDogRecord{static_cast<qint16>(visit->picture), visit->name, visit->url, {}};
    } else {
        entry = selectedSite();
    }
    // A nameless entry counts as no selection, so callers always get a record with a name.
    if (!entry || entry->sitenam.isEmpty()) {
        m_services.prompts.message(u"You must select something first"_s);
        return std::nullopt;
    }
    return entry;
}

std::optional<HotDogRecord> AddingController::selectedSite() const
{
    const KeyedTree* tree = m_views.showsEmployerGroup() ? m_panes.siteTrees().employerTree()
                                                         : m_panes.siteTrees().siteTree();
    const QTreeWidgetItem* node = tree->selectedNode();
    if (!node)
        return std::nullopt;
    // Both trees carry entry ids, whichever view was shown last.
    const std::optional<SiteRecord> record =
        m_lookup.siteRecord(KeyedTree::keyOf(node).mid(1), RecordSource::SiteTrees);
    // The node alone gives picture and name. Address and description stay empty when the lookup
    // finds no record.
    HotDogRecord site{static_cast<qint16>(KeyedTree::pictureOf(node)), node->text(0), {}, {}};
    if (record) {
        site.search = record->address;
        site.descript = record->description.trimmed();
    }
    return site;
}

// The index must be a position in item1's menu, since the folder's name is read from there.
void AddingController::addlistviewhot(qint16 index)
{
    addListSelection(*m_menus.item1, index);
}

void AddingController::addListSelection(const MenuEntryList& list, int index)
{
    const QTreeWidgetItem* item = m_panes.resultList().list()->currentItem();
    if (!item)
        return;
    AppState& state = m_services.state;
    m_views.activate(View::ResultList);
    // The key is stored without its first character: "A12" would leave "12", which the lookup
    // below then uses.
    state.siteViews.recordKey = KeyedTree::keyOf(item).mid(1);
    const std::optional<SiteRecord> entry =
        m_lookup.siteEntry(state.siteViews.recordKey, RecordSource::ResultList);
    // A bookmark without an address would open nothing.
    if (!entry) {
        reportNotAdded(item->text(0), Menu::Adding);
        return;
    }
    const HotDogRecord site{ResultIcon, item->text(0), entry->address, entry->description};
    try {
        // Reported as Menu::Adding whichever menu was used, so report() writes no "added to" line
        // for a search result. The description serves twice, in the record and as the default text
        // for a new folder.
        report(add(site, list, index, site.descript), Menu::Adding, index);
    } catch (const Failure&) {
        reportNotAdded(site.sitenam, Menu::Adding);
    }
}

Addition AddingController::add(const HotDogRecord& record, const MenuEntryList& list, int index,
                               const QString& defaultText) const
{
    // Built anew for each addition, so it works on the bookmark folder that the state names at
    // that moment.
    const HotDogAdder adder(
        HotDogStore(m_services.state.paths().bookmarkFolder(), m_services.files),
        m_services.prompts);
    if (index == CreateNewFolderEntry)
        return adder.addToNewFolder(record, defaultText);
    return adder.addToFolder(record, list.caption(index));
}

void AddingController::report(const Addition& addition, Menu menu, int index)
{
    const bool toListedFolder = index != CreateNewFolderEntry;
    StatusBarView& status = *m_panes.statusBar();
    // False means that the addition ended or was refused, so neither the status line nor
    // countShown may change.
    if (!reportAddition(addition, m_services.prompts,
                        {status, *m_panes.bottomPanel().description()}))
        return;
    // An overwritten or cancelled bookmark already has its own status line, so only a plain
    // addition gets one here.
    if (addition.outcome == Addition::Outcome::Added && menu == Menu::AddButton && toListedFolder)
        status.setStatus(addition.stem + u" added to "_s + addition.folder);
    // This also holds for a cancelled addition, for which reportAddition() returns true.
    if (toListedFolder)
        m_services.state.siteViews.countShown = true;
}

void AddingController::reportNotAdded(const QString& name, Menu menu)
{
    // The adding menu names the site as its 100-character field holds it.
    const QString shown =
        menu == Menu::Adding ? name.leftJustified(HotDogRecord::NameWidth, u' ', true) : name;
    m_panes.statusBar()->setStatus(shown + u" Not added to Hot Dogs"_s);
}

bool AddingController::showsList() const
{
    return m_views.showsResultList();
}

} // namespace scentry
