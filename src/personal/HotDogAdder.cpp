/*
 * Puts one bookmark record into a store folder, asking the user where a choice is needed. Both add
 * methods have refusalToMake check and create the folder, then end in write, which names and
 * stores the file; only addToFolder first looks for a bookmark already there. Unusable names and
 * user choices come back as an Addition, while a folder or file that cannot be written is thrown
 * as Failure.
 */
#include "personal/HotDogAdder.h"

#include "core/Failure.h"
#include "core/FileHelpers.h"
#include "core/FileSystem.h"
#include "core/TextHelpers.h"
#include "personal/HotDogNames.h"
#include "platform/Prompts.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

const QString AddTitle = u"Add to Hot Dogs"_s;

Addition refused(const QString& message)
{
    return {Addition::Outcome::Refused, {}, {}, message};
}

} // namespace

HotDogAdder::HotDogAdder(HotDogStore store, Prompts& prompts)
    : m_store(std::move(store))
    , m_prompts(prompts)
{}

Addition HotDogAdder::addToNewFolder(const HotDogRecord& record, const QString& defaultText) const
{
    const QString typed = m_prompts.input(
        u"Please input Directory Name to \rAdd "_s + record.sitenam, AddTitle, defaultText);
    // Tested before trimming: an answer of blanks alone does not end here but goes on to the
    // folder name check as an empty name.
    if (typed.isEmpty())
        return {};
    const QString folder = trimBlanks(typed);
    const QString refusal = refusalToMake(folder);
    if (!refusal.isEmpty())
        return refused(refusal);
    return write(record, folder, Addition::Outcome::Added);
}

Addition HotDogAdder::addToFolder(HotDogRecord record, const QString& folder) const
{
    if (folder.isEmpty())
        return {};
    const QString refusal = refusalToMake(folder);
    if (!refusal.isEmpty())
        return refused(refusal);
    // Each turn works out the stem afresh from record.sitenam, which the last answer may have
    // changed, until the bookmark is written, refused or cancelled.
    for (;;) {
        const QString stem = bookmarkStem(record.sitenam, record.image);
        if (stem.isEmpty())
            return refused(BookmarkNameRefusal);
        // The icon is part of the path, so the same name with another icon is no duplicate.
        const QString storedPath = m_store.bookmarkPath(folder, stem, record.image);
        if (!pathExists(storedPath))
            return write(record, folder, Addition::Outcome::Added);
        const QString answer = askForOtherName(record, folder, storedPath);
        Addition cancelled{Addition::Outcome::Cancelled, stem, folder, {}};
        if (answer.isEmpty())
            return cancelled;
        // The same name, however typed, is the bookmark stored: only then is overwriting offered.
        if (bookmarkStem(answer, record.image) == stem) {
            if (!m_prompts.question(u"Over Write"_s))
                return cancelled;
            // record.sitenam is still the name it came with, so an answer spelt differently but
            // giving the same stem does not change the stored name.
            return write(record, folder, Addition::Outcome::Overwritten);
        }
        // A new name may be taken too: it is tested as the first one was.
        record.sitenam = trimBlanks(answer);
    }
}

// An empty result means the folder is ready, not just well named, so this has to run before
// anything is written into it.
QString HotDogAdder::refusalToMake(const QString& folder) const
{
    QString refusal = folderNameRefusal(folder);
    if (!refusal.isEmpty())
        return refusal;
    const QString path = m_store.folderPath(folder);
    if (!m_store.files().makeFolder(path))
        throw Failure::pathAccess(path);
    return {};
}

Addition HotDogAdder::write(const HotDogRecord& record, const QString& folder,
                            Addition::Outcome outcome) const
{
    // The stem is taken from the record as it now stands, since addToFolder may have renamed it.
    // For addToNewFolder this is the only test of the bookmark's name.
    const QString stem = bookmarkStem(record.sitenam, record.image);
    if (stem.isEmpty())
        return refused(BookmarkNameRefusal);
    if (!writehotspot(m_store.files(), m_store.root(), folder + u'/' + stem, record))
        throw Failure::pathAccess(m_store.bookmarkPath(folder, stem, record.image));
    return {outcome, stem, folder, {}};
}

QString HotDogAdder::askForOtherName(const HotDogRecord& record, const QString& folder,
                                     const QString& storedPath) const
{
    // The stored address is shown beside the new one so the user can compare them; it is blank
    // when the stored file cannot be read.
    const QString prompt = record.sitenam + u" Exist in "_s + folder + u'\r' +
                           readHotDog(storedPath).search + u"\rThe New URL: \r"_s + record.search +
                           u"\rOverWrite or Change Name"_s;
    return m_prompts.input(prompt, u"Duplicate Name"_s, record.sitenam);
}

} // namespace scentry
