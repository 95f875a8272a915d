#include "directory/DirectoryReaders.h"

#include "core/RecordBlocks.h"
#include "directory/RecordFile.h"

namespace scentry {

std::optional<std::vector<CategoryRecord>> readCategories(const QString& path)
{
    FixedRecordReader<CategoryRecord> file(path);
    if (!file.isOpen())
        return std::nullopt;
    std::vector<CategoryRecord> categories;
    for (qint64 number = 1;; ++number) {
        CategoryRecord record = file.read(number);
        if (record.categoryNumber == 0)
            break;
        categories.push_back(std::move(record));
    }
    return categories;
}

std::vector<EmployerRecord> readEmployers(const QString& path)
{
    FixedRecordReader<EmployerRecord> file(path);
    std::vector<EmployerRecord> employers;
    for (qint64 number = 1;; ++number) {
        EmployerRecord record = file.read(number);
        if (record.entryId == 0)
            break;
        employers.push_back(std::move(record));
    }
    return employers;
}

std::vector<SearchRecord> readSearchRecords(const QString& path, qint32 count)
{
    FixedRecordReader<SearchRecord> file(path);
    std::vector<SearchRecord> records;
    const qint64 available = std::min<qint64>(count, file.recordCount());
    records.reserve(static_cast<std::size_t>(std::max<qint64>(available, 0)));
    for (qint64 number = 1; number <= available; ++number) {
        SearchRecord record = file.read(number);
        if (record.position < 0)
            break;
        records.push_back(std::move(record));
    }
    return records;
}

namespace {

// Reads consecutive tree records from an entry id on until the caller's test says stop. Only
// the fixed 126-byte records are read.
template <typename Stop>
std::vector<EntryRecord> readEntriesFrom(const QString& path, qint32 firstId, Stop stop)
{
    std::vector<EntryRecord> run;
    if (firstId < 1)
        return run;
    RecordBlocks file(path, EntryRecord::Length, qint64(firstId - 1) * EntryRecord::Length);
    qint64 id = firstId;
    for (QByteArrayView block = file.next(); !block.isEmpty(); block = file.next()) {
        for (qsizetype at = 0; at < block.size(); at += EntryRecord::Length, ++id) {
            EntryRecord record =
                RecordLayout<EntryRecord>::decode(block.sliced(at, EntryRecord::Length));
            if (record.kind == EntryKind::End || stop(id, record, run))
                return run;
            run.push_back(std::move(record));
        }
    }
    return run;
}

} // namespace

std::vector<EntryRecord> readCategoryRun(const QString& path, qint32 categoryEntryId)
{
    return readEntriesFrom(path, categoryEntryId,
                           [](qint64, const EntryRecord& record, const auto& run) {
                               return !run.empty() && record.parentKey.isEmpty();
                           });
}

std::vector<EntryRecord> readEmployerGroup(const QString& path, qint32 groupEntryId,
                                           qint32 nextGroupEntryId)
{
    return readEntriesFrom(path, groupEntryId,
                           [nextGroupEntryId](qint64 id, const EntryRecord& record, const auto&) {
                               return id == nextGroupEntryId || record.parentKey.isEmpty();
                           });
}

} // namespace scentry
