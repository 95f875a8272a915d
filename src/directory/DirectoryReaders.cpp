/*
 * Reads the directory's fixed-length record files, either whole into vectors or as a run of
 * neighbouring tree entries. The category and employer lists end at a record whose number is zero.
 * Tree runs share walkEntriesFrom, which goes through the file block by block; the small factories
 * below supply its two parts, a test for where the run ends and an action for each entry. The
 * caller gets either collected records or a visit per entry.
 */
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
        // The loop has no other way out, so it counts on a zero number after the last category.
        // That record is not part of the result.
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
    // The count comes from elsewhere and may exceed what the file holds: 500 asked for with 320
    // present reads 320.
    const qint64 available = std::min<qint64>(count, file.recordCount());
    // A negative count must not reach the cast, where it would turn into a huge size.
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

// Visits consecutive tree records from an entry id on until the caller's test says stop, each
// with its bytes and its fields; returns how many it visited. Only the fixed 126-byte records
// are read.
template <typename Stop, typename Visit>
qsizetype walkEntriesFrom(const QString& path, qint32 firstId, Stop stop, Visit visit)
{
    // Entry ids start at 1, and the id gives the place in the file: id 1 starts at byte 0, id 11
    // at byte 1260.
    if (firstId < 1)
        return 0;
    RecordBlocks file(path, EntryRecord::Length, qint64(firstId - 1) * EntryRecord::Length);
    qint64 id = firstId;
    qsizetype visited = 0;
    for (QByteArrayView block = file.next(); !block.isEmpty(); block = file.next()) {
        for (qsizetype at = 0; at < block.size(); at += EntryRecord::Length, ++id) {
            const QByteArrayView bytes = block.sliced(at, EntryRecord::Length);
            const EntryFields entry = RecordLayout<EntryRecord>::view(bytes);
            // The test sees how many entries were visited before this one, and the entry that ends
            // the run is neither visited nor counted.
            if (entry.kind == EntryKind::End || stop(id, entry, visited))
                return visited;
            visit(bytes, entry);
            ++visited;
        }
    }
    return visited;
}

// The run goes on to the next entry without a parent: the next category.
auto categoryRunEnd()
{
    // The category's own record has no parent either, so the first entry must not end the run;
    // hence the check on visited.
    return [](qint64, const EntryFields& entry, qsizetype visited) {
        return visited > 0 && entry.parentKey.isEmpty();
    };
}

// The group goes on to the next group's first record or the next category.
auto employerGroupEnd(qint32 nextGroupEntryId)
{
    // Unlike a category run, this one may end at its very first entry, giving 0, if that entry has
    // no parent or its id equals the next group's.
    return [nextGroupEntryId](qint64 id, const EntryFields& entry, qsizetype) {
        return id == nextGroupEntryId || entry.parentKey.isEmpty();
    };
}

// The returned action refers to the caller's vector, which has to outlive the walk.
auto collectInto(std::vector<EntryRecord>& records)
{
    return [&records](QByteArrayView bytes, const EntryFields&) {
        records.push_back(RecordLayout<EntryRecord>::decode(bytes));
    };
}

auto handTo(const EntryVisitor& visit)
{
    return [&visit](QByteArrayView, const EntryFields& entry) { visit(entry); };
}

} // namespace

std::vector<EntryRecord> readCategoryRun(const QString& path, qint32 categoryEntryId)
{
    std::vector<EntryRecord> run;
    walkEntriesFrom(path, categoryEntryId, categoryRunEnd(), collectInto(run));
    return run;
}

qsizetype visitCategoryRun(const QString& path, qint32 categoryEntryId, const EntryVisitor& visit)
{
    return walkEntriesFrom(path, categoryEntryId, categoryRunEnd(), handTo(visit));
}

qsizetype visitEmployerGroup(const QString& path, qint32 groupEntryId, qint32 nextGroupEntryId,
                             const EntryVisitor& visit)
{
    return walkEntriesFrom(path, groupEntryId, employerGroupEnd(nextGroupEntryId), handTo(visit));
}

} // namespace scentry
