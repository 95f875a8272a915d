#include "app/MailBookmarkFinder.h"

#include "core/AppState.h"
#include "directory/SiteLookup.h"
#include "personal/ui/BoneyardController.h"
#include "personal/ui/HotDogsController.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/WaitCursor.h"
#include "shell/MainPanes.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace scentry {

MailBookmarkFinder::MailBookmarkFinder(MainPanes& panes, AppState& state, SiteLookup& lookup,
                                       BoneyardController& boneyard, HotDogsController& hotDogs)
    : m_panes(panes)
    , m_state(state)
    , m_lookup(lookup)
    , m_boneyard(boneyard)
    , m_hotDogs(hotDogs)
{}

MailedBookmark MailBookmarkFinder::selectedBookmark(bool byOption, bool hotDogsToo)
{
    const bool listShown = m_panes.lvListView->isVisible();
    MailedBookmark found;
    if (listShown)
        found = listSelection();
    if (!byOption)
        return found;
    const qint16 view = m_state.views.currentView;
    if (view == View::Boneyard)
        return personalSelection([this] { m_boneyard.gethistory(); });
    if (hotDogsToo && view == View::HotDogs)
        return personalSelection([this] { m_hotDogs.getkennel(); });
    if (!listShown)
        return siteTreeSelection();
    return found;
}

MailedBookmark MailBookmarkFinder::selectedHotDog()
{
    return personalSelection([this] { m_hotDogs.getkennel(); });
}

QString MailBookmarkFinder::addressFrom(const std::function<void()>& lookup)
{
    m_state.mail.mailLookupUrl.clear();
    m_state.mail.mailLookup = u"1"_s;
    lookup();
    // A lookup that found nothing must not leave the request for the next opening of a site.
    m_state.mail.mailLookup = u"0"_s;
    return m_state.mail.mailLookupUrl;
}

MailedBookmark MailBookmarkFinder::listSelection()
{
    const QTreeWidgetItem* item = m_panes.lvListView->currentItem();
    if (!item)
        return {};
    return {item->text(0),
            m_lookup.mailAddress(KeyedTree::keyOf(item).mid(1), RecordSource::ResultList)};
}

MailedBookmark MailBookmarkFinder::siteTreeSelection()
{
    const QTreeWidgetItem* node = m_panes.tvTreeview->selectedNode();
    if (!node)
        return {};
    const WaitCursor hourglass;
    return {node->text(0),
            m_lookup.mailAddress(KeyedTree::keyOf(node).mid(1), RecordSource::SiteTrees)};
}

MailedBookmark MailBookmarkFinder::personalSelection(const std::function<void()>& lookup)
{
    const QTreeWidgetItem* node = m_panes.TreeView1->selectedNode();
    if (!node)
        return {};
    return {node->text(0), addressFrom(lookup)};
}

} // namespace scentry
