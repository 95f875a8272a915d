/*
 * Turns a stream of categories, folders and sites into numbered records across seven files. Each
 * add method takes the next id and the detail file's current position, works out the keys and
 * passes both records to writeEntry. The calls must come in document order, since the current
 * category, the folder keys by depth and the counts decide an entry's parent and which extra files
 * it goes into. A failed write only sets m_failed, which finish() turns into the result.
 */
#include "directory/DirectoryWriter.h"

#include "core/TextHelpers.h"
#include "directory/DirectoryTextFiles.h"
#include "directory/StoredAddress.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

QString inFolder(const QString& folder, QStringView fileName)
{
    return folder + u'/' + fileName.toString();
}

} // namespace

DirectoryWriter::DirectoryWriter(const QString& folder)
    : m_categories(inFolder(folder, DataFileName::Categories))
    , m_entries(inFolder(folder, DataFileName::Entries))
    , m_details(inFolder(folder, DataFileName::Details))
    , m_detailIndex(inFolder(folder, DataFileName::DetailIndex))
    , m_searchIndex(inFolder(folder, DataFileName::SearchIndex))
    , m_search(inFolder(folder, DataFileName::Search))
    , m_employers(inFolder(folder, DataFileName::Employers))
{}

bool DirectoryWriter::isOpen() const
{
    return m_categories.isOpen() && m_entries.isOpen() && m_details.isOpen() &&
           m_detailIndex.isOpen() && m_searchIndex.isOpen() && m_search.isOpen() &&
           m_employers.isOpen();
}

qint16 DirectoryWriter::siteKind(const QString& address)
{
    // Every marker ends in a colon. Of the markers found, the one tested last decides: the tests
    // run http://, mailto:, telnet:, gopher:, news:, ftp:, each overriding the ones before.
    struct Marker
    {
        QStringView scheme;
        qint16 kind;
    };
    static constexpr Marker Markers[] = {
        {u"http", EntryKind::Url},      {u"mailto", EntryKind::Mail}, {u"telnet", EntryKind::Net},
        {u"gopher", EntryKind::Gopher}, {u"news", EntryKind::News},   {u"ftp", EntryKind::Net}};
    const QStringView text(address);
    int decided = -1;
    for (qsizetype colon = text.indexOf(u':'); colon >= 0; colon = text.indexOf(u':', colon + 1)) {
        for (int i = decided + 1; i < static_cast<int>(std::size(Markers)); ++i) {
            const QStringView scheme = Markers[i].scheme;
            if (colon < scheme.size() || text.sliced(colon - scheme.size(), scheme.size())
                                                 .compare(scheme, Qt::CaseInsensitive) != 0)
                continue;
            if (i == 0 && !text.sliced(colon).startsWith(u"://"))
                continue;
            decided = i;
        }
    }
    return decided < 0 ? EntryKind::Url : Markers[decided].kind;
}

// Ids start at 1, the lowest record number the fixed-length files accept.
qint32 DirectoryWriter::beginEntry()
{
    return ++m_counts.entries;
}

// The position has to be taken before this call, because it must name the start of the record
// appended here. The tests stop at the first failure, so a detail record that fails leaves its id
// without tree and index records.
void DirectoryWriter::writeEntry(qint32 id, qint64 position, const DetailRecord& detail,
                                 const EntryRecord& entry)
{
    // A record that cannot be written is skipped; the build goes on and reports it at the end.
    if (!m_details.append(detail) || !m_entries.write(id, entry) ||
        !m_detailIndex.write(id, {static_cast<qint32>(position), 0}))
        m_failed = true;
}

QString DirectoryWriter::categoryKey() const
{
    return EntryKey::make(EntryKey::Category, m_currentCategoryId);
}

QString DirectoryWriter::parentFolderKey(int depth) const
{
    // Depth 3 looks in slot 2, while depth 1 hangs straight from the category. An empty slot
    // counts as no folder, so a skipped level falls back to the category too.
    const auto parentDepth = static_cast<std::size_t>(depth - 1);
    if (depth > 1 && parentDepth < m_folderKeysByDepth.size() &&
        !m_folderKeysByDepth[parentDepth].isEmpty())
        return m_folderKeysByDepth[parentDepth];
    return categoryKey();
}

void DirectoryWriter::addCategory(const QString& name, const QString& description)
{
    const qint32 id = beginEntry();
    const qint64 position = m_details.writePosition();
    const qint32 number = ++m_counts.categories;
    m_currentCategoryId = id;
    if (!m_categories.write(number, {number, id, trimBlanks(name), trimBlanks(description)}))
        m_failed = true;
    // The blank parent key marks the start of a category: a reader of the previous category's run
    // stops at this record.
    writeEntry(id, position, {id, 0, name, description, {}},
               {id, EntryKind::Category, EntryKey::make(EntryKey::Category, id), {}, name});
}

void DirectoryWriter::addFolder(const QString& name, const QString& description, int depth)
{
    const qint32 id = beginEntry();
    const qint64 position = m_details.writePosition();
    const QString key = EntryKey::make(EntryKey::Folder, id);
    // A folder deeper than any folder seen so far has no parent folder: it hangs from its
    // category, as a site would, so the category's run of entries stays unbroken.
    const QString parent = parentFolderKey(depth);
    // Growing leaves the slots in between empty: a first folder at depth 3 makes four slots and
    // fills only the last.
    if (static_cast<std::size_t>(depth) >= m_folderKeysByDepth.size())
        m_folderKeysByDepth.resize(static_cast<std::size_t>(depth) + 1);
    m_folderKeysByDepth[static_cast<std::size_t>(depth)] = key;
    // The group's record keeps the folder's entry id, which is also its record number in the
    // entries file, so a reader can start there.
    if (depth == 1 && m_counts.categories == EmployerCategory) {
        const qint32 sequence = ++m_counts.employerGroups;
        if (!m_employers.write(sequence, {sequence, id, name}))
            m_failed = true;
    }
    writeEntry(id, position, {id, 0, name, description, {}},
               {id, EntryKind::Folder, key, parent, name});
}

void DirectoryWriter::addSite(const QString& title, const QString& description,
                              const QString& address, int depth)
{
    const qint32 id = beginEntry();
    const qint64 position = m_details.writePosition();
    const QString trimmedTitle = trimBlanks(title);
    writeEntry(id, position, {id, 0, title, description, StoredAddress::encode(address)},
               {id, siteKind(address), EntryKey::make(EntryKey::Site, id), parentFolderKey(depth),
                trimmedTitle});
    // The search record carries the detail position itself, so a search result can be opened
    // without going through the index by entry id.
    if (m_counts.categories <= LastSearchableCategory) {
        const qint32 number = ++m_counts.searchable;
        const auto detailPosition = static_cast<qint32>(position);
        if (!m_search.write(number, {number, detailPosition, trimmedTitle}) ||
            !m_searchIndex.write(number, {detailPosition, 0}))
            m_failed = true;
    }
}

bool DirectoryWriter::finish(const QString& searchCountPath)
{
    // In the lines below close() stands left of &&, so that an earlier failure cannot skip it and
    // each file still gets closed.
    bool closed = m_categories.close();
    closed = m_entries.close() && closed;
    closed = m_details.close() && closed;
    closed = m_detailIndex.close() && closed;
    closed = m_searchIndex.close() && closed;
    closed = m_search.close() && closed;
    closed = m_employers.close() && closed;
    const bool counted = writeSearchCount(searchCountPath, m_counts.searchable);
    return closed && counted && !m_failed;
}

} // namespace scentry
