#pragma once

#include "personal/HotDogFile.h"
#include "personal/HotDogStore.h"

#include <QString>

namespace scentry {

class Prompts;

// What adding a bookmark to a Hot Dogs folder came to.
struct Addition
{
    enum class Outcome
    {
        // The user gave no folder: nothing was asked of the store.
        Ended,
        Added,
        Overwritten,
        // A bookmark of that name was there and the user kept it.
        Cancelled,
        // The name cannot be stored; message says why.
        Refused
    };

    Outcome outcome = Outcome::Ended;
    // The cleaned name the bookmark is stored under, and its folder as the disk names it.
    QString stem;
    QString folder;
    QString message;
};

// Adds a site, a search result or a visit to a folder of the Hot Dogs: the folder is made when it
// is missing, and a bookmark of the same name and icon already there is replaced only once the
// user says so, or the new one is named anew. A bookmark that cannot be written throws Failure.
class HotDogAdder
{
public:
    HotDogAdder(HotDogStore store, Prompts& prompts);

    // "Create New Folder": asks for the folder's name, offering defaultText, and writes the
    // bookmark there whatever is there already.
    Addition addToNewFolder(const HotDogRecord& record, const QString& defaultText) const;
    // A folder the menu lists.
    Addition addToFolder(HotDogRecord record, const QString& folder) const;

private:
    // The folder, made when missing; a refusal when the typed name cannot name one.
    QString refusalToMake(const QString& folder) const;
    Addition write(const HotDogRecord& record, const QString& folder,
                   Addition::Outcome outcome) const;
    // The duplicate dialogue: the name the user answers with, empty to keep the stored bookmark.
    QString askForOtherName(const HotDogRecord& record, const QString& folder,
                            const QString& storedPath) const;

    HotDogStore m_store;
    Prompts& m_prompts;
};

} // namespace scentry
