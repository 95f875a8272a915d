#pragma once

#include <QString>

namespace scentry {

// A bookmark as mailing it needs: the text of its entry and its address.
struct MailedBookmark
{
    QString name;
    QString address;
};

// Where the mail commands find the bookmark selected in the view in front. The views answer
// through their own lookups (the site lookup, the Boneyard's and the Hot Dogs'), asked for an
// address only; an entry that gives none leaves the address empty.
class BookmarkFinder
{
public:
    virtual ~BookmarkFinder() = default;

    // The result list's selected site when the list is shown; then, when mailing by an option,
    // the Boneyard's selected visit (or the selected Hot Dog, when hotDogsToo) or the site
    // tree's selected site.
    virtual MailedBookmark selectedBookmark(bool byOption, bool hotDogsToo) = 0;
    // The selected entry of the Hot Dogs.
    virtual MailedBookmark selectedHotDog() = 0;
};

} // namespace scentry
