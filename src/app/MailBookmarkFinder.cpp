/*
 * Turns the selection on screen into the title and address to mail. selectedBookmark picks the
 * source from the view and its two flags, and one of three helpers then reads the selected row.
 * The list and site tree helpers look the address up by the row's key, while the personal one is
 * handed an address by its caller. Where nothing is selected the result is an empty
 * MailedBookmark.
 */
#include "app/MailBookmarkFinder.h"

#include "directory/SiteLookup.h"
#include "personal/ui/BoneyardController.h"
#include "personal/ui/HotDogsController.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/WaitCursor.h"
#include "shell/Panes.h"
#include "shell/PersonalTreePane.h"
#include "shell/ResultListPane.h"
#include "shell/SiteTreesPane.h"
#include "shell/ViewStateController.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace scentry {

MailBookmarkFinder::MailBookmarkFinder(Panes& panes, const ViewStateController& views,
                                       SiteLookup& lookup, BoneyardController& boneyard,
                                       HotDogsController& hotDogs)
    : m_panes(panes)
    , m_views(views)
    , m_lookup(lookup)
    , m_boneyard(boneyard)
    , m_hotDogs(hotDogs)
{}

// Without byOption only the result list counts, and a hidden list gives an empty result. With it,
// the Boneyard comes first, then the Hot Dogs if hotDogsToo is set; other views use the list when
// it shows and the site tree when it does not.
MailedBookmark MailBookmarkFinder::selectedBookmark(bool byOption, bool hotDogsToo)
{
    const bool listShown = m_views.showsResultList();
    MailedBookmark found;
    if (listShown)
        found = listSelection();
    if (!byOption)
        return found;
    const View view = m_views.currentView();
    if (view == View::Boneyard)
        return personalSelection(m_boneyard.selectedAddress());
    if (hotDogsToo && view == View::HotDogs)
        return personalSelection(m_hotDogs.selectedAddress());
    if (!listShown)
        return siteTreeSelection();
    return found;
}

MailedBookmark MailBookmarkFinder::selectedHotDog()
{
    return personalSelection(m_hotDogs.selectedAddress());
}

MailedBookmark MailBookmarkFinder::listSelection() const
{
    const QTreeWidgetItem* item = m_panes.resultList().list()->currentItem();
    if (!item)
        return {};
    // The key's first character is cut off before the lookup: "x12" is looked up as "12".
    return {item->text(0),
            m_lookup.mailAddress(KeyedTree::keyOf(item).mid(1), RecordSource::ResultList)};
}

MailedBookmark MailBookmarkFinder::siteTreeSelection() const
{
    const QTreeWidgetItem* node = m_panes.siteTrees().siteTree()->selectedNode();
    if (!node)
        return {};
    const WaitCursor hourglass;
    return {node->text(0),
            m_lookup.mailAddress(KeyedTree::keyOf(node).mid(1), RecordSource::SiteTrees)};
}

// The title comes from the tree; with no node selected the given address is dropped too.
MailedBookmark MailBookmarkFinder::personalSelection(const QString& address) const
{
    const QTreeWidgetItem* node = m_panes.personalTree().tree()->selectedNode();
    if (!node)
        return {};
    return {node->text(0), address};
}

} // namespace scentry
