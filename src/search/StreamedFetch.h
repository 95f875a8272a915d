#pragma once

#include "directory/Records.h"
#include "search/NameScan.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace scentry {

// A site the search found: its detail position, its name's Windows-1252 bytes and the
// description the result list shows for it.
struct StreamedSite
{
    qint32 position = 0;
    QByteArrayView name;
    QString description;
};

// The Fetch search made once, in one pass over "jobsear.dat" a block at a time: the names are
// folded and scanned block by block, and the details of the sites found are read as they are
// found. Nothing is kept, so a search without a window holds no table; it finds what the table's
// search finds, in the same order.
class StreamedFetch
{
public:
    using Found = std::function<void(const StreamedSite&)>;

    StreamedFetch(QString searchFile, qint32 searchLimit, QString detailFile);

    // Calls found with every site whose name holds the words. False when a detail could not be
    // read: the search ends there, with the sites before it found.
    bool run(const QStringList& words, SearchMode mode, const Found& found) const;

private:
    QString m_searchFile;
    qint32 m_searchLimit;
    QString m_detailFile;
};

} // namespace scentry
