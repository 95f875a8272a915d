#pragma once

#include "mail/ui/BookmarkFinder.h"

#include <functional>

namespace scentry {

struct AppState;
class BoneyardController;
class HotDogsController;
class MainPanes;
class SiteLookup;

// Finds the bookmark to mail through the lookups of the views: each is asked for the address
// only (mailLookup), and the request is withdrawn afterwards, so no later opening of a site is
// taken for a mail's lookup.
class MailBookmarkFinder final : public BookmarkFinder
{
public:
    MailBookmarkFinder(MainPanes& panes, AppState& state, SiteLookup& lookup,
                       BoneyardController& boneyard, HotDogsController& hotDogs);

    MailedBookmark selectedBookmark(bool byOption, bool hotDogsToo) override;
    MailedBookmark selectedHotDog() override;

private:
    QString addressFrom(const std::function<void()>& lookup);
    MailedBookmark listSelection();
    MailedBookmark siteTreeSelection();
    MailedBookmark personalSelection(const std::function<void()>& lookup);

    MainPanes& m_panes;
    AppState& m_state;
    SiteLookup& m_lookup;
    BoneyardController& m_boneyard;
    HotDogsController& m_hotDogs;
};

} // namespace scentry
