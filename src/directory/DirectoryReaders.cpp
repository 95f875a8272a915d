#include "directory/DirectoryReaders.h"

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

std::vector<EntryRecord> readCategoryRun(const QString& path, qint32 categoryEntryId)
{
    FixedRecordReader<EntryRecord> file(path);
    std::vector<EntryRecord> run;
    for (qint64 id = categoryEntryId; id >= 1; ++id) {
        EntryRecord record = file.read(id);
        if (record.kind == EntryKind::End || (!run.empty() && record.parentKey.isEmpty()))
            break;
        run.push_back(std::move(record));
    }
    return run;
}

} // namespace scentry
