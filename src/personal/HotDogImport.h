#pragma once

#include "personal/HotDogStore.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace scentry {

// What an import did: the counts of its one message, and why it failed or stopped.
struct HotDogImportResult
{
    int imported = 0;
    int folders = 0; // the folders that took bookmarks
    int leftOut = 0;
    // Bookmarks their folder held already, by name and address: not written again.
    int alreadyThere = 0;
    QString error;     // empty when the whole export was read
    QStringList notes; // what reading the export changed, one line each

    bool succeeded() const { return error.isEmpty(); }
    // "Imported 12 bookmarks into 3 Hot Dogs folders, 2 left out ..."
    QString summary() const;
    // The summary, then the first notes and how many more there are.
    QString summaryWithNotes() const;
};

// Brings the bookmarks of a browser's export (the Netscape bookmark file format) into the Hot
// Dogs store. Each export folder that holds bookmarks becomes the store folder named by its path,
// loose bookmarks go to "Imported"; each bookmark is written with icon 7, its name, address and
// description, under a name its folder does not hold yet. Bookmarks whose address the store
// cannot carry are left out and counted. Bookmarks written before a failure stay.
class HotDogImport
{
public:
    static constexpr qint16 Icon = 7;

    // Told how many of the export's bookmarks are done, of how many; (0, 0) while it is read.
    // Called on the thread the import runs on.
    using Progress = std::function<void(int done, int total)>;

    explicit HotDogImport(HotDogStore store);

    HotDogImportResult run(const QString& exportPath, const Progress& progress = {}) const;

private:
    HotDogStore m_store;
};

} // namespace scentry
