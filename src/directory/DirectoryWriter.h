#pragma once

#include "directory/DetailFile.h"
#include "directory/RecordFile.h"
#include "directory/Records.h"

#include <QString>

#include <vector>

namespace scentry {

// What a build wrote.
struct DirectoryCounts
{
    qint32 categories = 0;
    qint32 entries = 0;
    qint32 searchable = 0;
    qint32 employerGroups = 0;
};

// Writes the data files of one directory into a folder, entry by entry in document order:
// every entry gets the next id, its detail record, its tree record and its index record;
// searchable sites and employer groups get theirs.
class DirectoryWriter
{
public:
    explicit DirectoryWriter(const QString& folder);

    // Whether every file could be created.
    bool isOpen() const;

    void addCategory(const QString& name, const QString& description);
    void addFolder(const QString& name, const QString& description, int depth);
    void addSite(const QString& title, const QString& description, const QString& address,
                 int depth);

    // Closes the files and writes the search count; false when anything failed on the way.
    bool finish(const QString& searchCountPath);

    const DirectoryCounts& counts() const { return m_counts; }
    qint32 currentCategoryNumber() const { return m_counts.categories; }

    static qint16 siteKind(const QString& address);

private:
    qint32 beginEntry();
    void writeEntry(qint32 id, qint64 position, const DetailRecord& detail,
                    const EntryRecord& entry);
    QString categoryKey() const;
    QString parentFolderKey(int depth) const;

    FixedRecordWriter<CategoryRecord> m_categories;
    FixedRecordWriter<EntryRecord> m_entries;
    DetailFileWriter m_details;
    FixedRecordWriter<IndexRecord> m_detailIndex;
    FixedRecordWriter<IndexRecord> m_searchIndex;
    FixedRecordWriter<SearchRecord> m_search;
    FixedRecordWriter<EmployerRecord> m_employers;

    DirectoryCounts m_counts;
    qint32 m_currentCategoryId = 0;
    std::vector<QString> m_folderKeysByDepth; // index = depth; depth 0 is never set
    bool m_failed = false;
};

} // namespace scentry
