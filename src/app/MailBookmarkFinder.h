#pragma once

#include "mail/ui/BookmarkFinder.h"

namespace scentry {

class BoneyardController;
class HotDogsController;
class Panes;
class SiteLookup;
class ViewStateController;

// Finds the bookmark to mail: the selection of the view that shows, and its address as that
// view's lookup returns it.
class MailBookmarkFinder final : public BookmarkFinder
{
public:
    MailBookmarkFinder(Panes& panes, const ViewStateController& views, SiteLookup& lookup,
                       BoneyardController& boneyard, HotDogsController& hotDogs);

    MailedBookmark selectedBookmark(bool byOption, bool hotDogsToo) override;
    MailedBookmark selectedHotDog() override;

private:
    MailedBookmark listSelection() const;
    MailedBookmark siteTreeSelection() const;
    MailedBookmark personalSelection(const QString& address) const;

    Panes& m_panes;
    const ViewStateController& m_views;
    SiteLookup& m_lookup;
    BoneyardController& m_boneyard;
    HotDogsController& m_hotDogs;
};

} // namespace scentry
