/*
 * Builds small binary record files in a test folder and reads them back, checking above all what
 * happens at the end of the data and past it. Three kinds of access are covered: fixed-size
 * records fetched by number, functions that read a stretch of such records up to an end mark, and
 * detail records of varying length fetched by byte position. Numbers and positions both count from
 * one. Intact files come from the matching writer, which is closed before a reader opens the path;
 * damaged ones are put together from raw bytes.
 */
#include "directory/DetailFile.h"
#include "directory/DirectoryReaders.h"
#include "directory/RecordFile.h"
#include "platform/Cp1252.h"
#include "support/TestFolder.h"

#include <QFileInfo>
#include <QtEndian>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::Field;

namespace scentry {
namespace {

// Stores records[0] as number 1, records[1] as number 2 and so on, whatever number a record
// carries in its own fields. Callers that pass a braced list have to name Record themselves, since
// it cannot be deduced from braces.
template <typename Record>
QString writeRecords(const test::TestFolder& folder, const QString& name,
                     const std::vector<Record>& records)
{
    const QString path = folder.file(name);
    FixedRecordWriter<Record> writer(path);
    for (std::size_t i = 0; i < records.size(); ++i)
        writer.write(static_cast<qint64>(i + 1), records[i]);
    writer.close();
    return path;
}

QByteArray int16Bytes(qint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    // The length goes along with the buffer because either byte may be zero: 10 becomes 0A 00, and
    // -4 becomes FC FF.
    return {raw, 2};
}

TEST(FixedRecordFiles, recordsAreNumberedFromOne_andReadBeyondTheEndAsZeros)
{
    const test::TestFolder folder;
    const QString path = writeRecords<IndexRecord>(folder, u"jobsite.idx"_s, {{1, 0}, {57, 0}});

    FixedRecordReader<IndexRecord> reader(path);
    EXPECT_EQ(reader.recordCount(), 2);
    EXPECT_EQ(reader.read(1).position, 1);
    EXPECT_EQ(reader.read(2).position, 57);
    // Number 3 is just past the end, while 0 and -5 lie before the first record; each gives a
    // zeroed position instead of an error.
    EXPECT_EQ(reader.read(3).position, 0);
    EXPECT_EQ(reader.read(0).position, 0);
    EXPECT_EQ(reader.read(-5).position, 0);
    // Two records of eight bytes each: the reads out of range have not lengthened the file.
    EXPECT_EQ(folder.read(u"jobsite.idx"_s).size(), 16);
}

TEST(FixedRecordFiles, recordsWrittenOutOfOrderLandAtTheirNumbers_gapsReadAsZeros)
{
    const test::TestFolder folder;
    const QString path = folder.file(u"jobsidx.dat"_s);
    FixedRecordWriter<EmployerRecord> writer(path);
    // Number 3 goes first into an empty file, so the writer has to place it by its number and
    // cannot simply append.
    ASSERT_TRUE(writer.write(3, {3, 30, u"Third"_s}));
    ASSERT_TRUE(writer.write(1, {1, 10, u"First"_s}));
    ASSERT_TRUE(writer.close());

    FixedRecordReader<EmployerRecord> reader(path);
    // The count follows the highest number written, not the number of writes: two writes, three
    // records.
    EXPECT_EQ(reader.recordCount(), 3);
    EXPECT_EQ(reader.read(1).name, u"First"_s);
    EXPECT_EQ(reader.read(2).entryId, 0);
    EXPECT_EQ(reader.read(3).name, u"Third"_s);
}

TEST(FixedRecordFiles, aPartialRecordAtTheEndCountsAsBeyondTheEnd)
{
    const test::TestFolder folder;
    const QString path =
        writeRecords<CategoryRecord>(folder, u"jobcat.dat"_s, {{1, 1, u"Big Dogs"_s, u"N/A"_s}});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Shorter than one category record. The bytes are not zero, so a reader that used them would
    // not report category number 0 below.
    file.write(QByteArray(100, '\x07'));
    file.close();

    FixedRecordReader<CategoryRecord> reader(path);
    EXPECT_EQ(reader.recordCount(), 1);
    EXPECT_EQ(reader.read(2).categoryNumber, 0);
}

TEST(FixedRecordFiles, aMissingFileReadsAsEmpty)
{
    const test::TestFolder folder;
    FixedRecordReader<EntryRecord> reader(folder.file(u"absent.dat"_s));
    EXPECT_FALSE(reader.isOpen());
    // read() may be called without checking isOpen() first: the record comes back with the kind
    // that marks the end.
    EXPECT_EQ(reader.read(1).kind, EntryKind::End);
}

TEST(SequentialReads, categoriesStopAtTheEndOrAtCategoryNumberZero)
{
    const test::TestFolder folder;
    const QString exact = writeRecords<CategoryRecord>(
        folder, u"exact.dat"_s, {{1, 1, u"Big Dogs"_s, {}}, {2, 5, u"Search Where"_s, {}}});
    const QString zeroed = writeRecords<CategoryRecord>(
        folder, u"zeroed.dat"_s, {{1, 1, u"Big Dogs"_s, {}}, {0, 0, {}, {}}, {3, 9, u"x"_s, {}}});

    EXPECT_THAT(*readCategories(exact), ElementsAre(Field(&CategoryRecord::entryId, 1),
                                                    Field(&CategoryRecord::entryId, 5)));
    // The third record carries a number and an entry id, yet it is not reached, because the zero
    // in front of it ends the list.
    EXPECT_THAT(*readCategories(zeroed), ElementsAre(Field(&CategoryRecord::entryId, 1)));
    // Missing and empty files are told apart: the first gives no list at all, the second a list
    // without elements.
    EXPECT_FALSE(readCategories(folder.file(u"missing.dat"_s)).has_value());
    EXPECT_TRUE(readCategories(folder.write(u"empty.dat"_s, {}))->empty());
}

TEST(SequentialReads, employersStopAtEntryIdZero)
{
    const test::TestFolder folder;
    const QString path = writeRecords<EmployerRecord>(
        folder, u"jobsidx.dat"_s, {{1, 40, u"Banks"_s}, {2, 0, u"Ghost"_s}, {3, 50, u"x"_s}});
    // Ghost has a number of its own, 2, but the entry id of zero decides, and the record behind it
    // is not read either.
    EXPECT_THAT(readEmployers(path), ElementsAre(Field(&EmployerRecord::name, u"Banks"_s)));
}

TEST(SequentialReads, searchRecordsStopAtTheCountTheEndOrANegativePosition)
{
    const test::TestFolder folder;
    const QString path = writeRecords<SearchRecord>(
        folder, u"jobsear.dat"_s,
        {{1, 10, u"a"_s}, {2, 20, u"b"_s}, {3, -1, u"c"_s}, {4, 40, u"d"_s}});

    // Two limits apply, and the one met first wins. With 1 and 2 the count stops the reading; with
    // 4 it is the position of -1 in the third record, which leaves two records.
    EXPECT_EQ(readSearchRecords(path, 1).size(), 1u);
    EXPECT_EQ(readSearchRecords(path, 2).size(), 2u);
    EXPECT_EQ(readSearchRecords(path, 4).size(), 2u);
    // A count far beyond the file's size gives the same two records, and a negative one gives
    // none.
    EXPECT_EQ(readSearchRecords(path, 1000000000).size(), 2u);
    EXPECT_TRUE(readSearchRecords(path, -3).empty());
}

TEST(SequentialReads, aCategoryRunEndsAtTheNextCategoryOrKindZero)
{
    const test::TestFolder folder;
    const QString path = writeRecords<EntryRecord>(folder, u"jobdata.dat"_s,
                                                   {{1, 9, u"A1"_s, {}, u"Big Dogs"_s},
                                                    {2, 5, u"F2"_s, u"A1"_s, u"Boards"_s},
                                                    {3, 7, u"S3"_s, u"F2"_s, u"Dice"_s},
                                                    {4, 9, u"A4"_s, {}, u"Empty"_s},
                                                    {5, 9, u"A5"_s, {}, u"Last"_s},
                                                    {6, 7, u"S6"_s, u"A5"_s, u"Site"_s},
                                                    {7, 0, {}, {}, {}},
                                                    {8, 7, u"S8"_s, u"A5"_s, u"Unreachable"_s}});

    // The run starts with the category itself and ends in front of A4, the next record of kind 9.
    EXPECT_THAT(readCategoryRun(path, 1),
                ElementsAre(Field(&EntryRecord::key, u"A1"_s), Field(&EntryRecord::key, u"F2"_s),
                            Field(&EntryRecord::key, u"S3"_s)));
    EXPECT_THAT(readCategoryRun(path, 4), ElementsAre(Field(&EntryRecord::key, u"A4"_s)));
    // Record 7 has kind zero and ends the run, so S8 stays out although it refers to A5.
    EXPECT_THAT(readCategoryRun(path, 5),
                ElementsAre(Field(&EntryRecord::key, u"A5"_s), Field(&EntryRecord::key, u"S6"_s)));
    EXPECT_TRUE(readCategoryRun(path, 99).empty());
}

TEST(SequentialReads, aLongRunIsReadWhole_fromWhereverItStarts)
{
    // Runs of hundreds of records, read from starts that fall anywhere among the file's blocks.
    const test::TestFolder folder;
    std::vector<EntryRecord> records;
    for (qint32 id = 1; id <= 3000; ++id) {
        // Ids 1, 1001 and 2001 become categories of kind 9; the others get kind 7 and refer back
        // to the category before them. For id 1500, (1500 - 1) % 1000 is 499, which leads to
        // K1001.
        const bool root = id % 1000 == 1;
        records.push_back({id, static_cast<qint16>(root ? 9 : 7), u"K%1"_s.arg(id),
                           root ? QString() : u"K%1"_s.arg(id - (id - 1) % 1000),
                           u"Site %1"_s.arg(id)});
    }
    const QString path = writeRecords<EntryRecord>(folder, u"jobdata.dat"_s, records);

    for (const qint32 first : {1, 1001, 2001}) {
        const std::vector<EntryRecord> run = readCategoryRun(path, first);
        ASSERT_EQ(run.size(), 1000u) << first;
        EXPECT_EQ(run.front(), records[static_cast<std::size_t>(first - 1)]);
        // Record n sits at index n - 1, so the run that starts at 1001 covers the indexes 1000 to
        // 1999.
        EXPECT_EQ(run.back(), records[static_cast<std::size_t>(first + 998)]);
    }
    // From inside a run, the rest of it; a run's records are whole wherever a block ends.
    const std::vector<EntryRecord> rest = readCategoryRun(path, 1500);
    // Records 1500 to 2000 are 501 in number, the first at index 1499. The size is checked as well
    // because std::equal would also hold for an empty or shortened run.
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), records.begin() + 1499));
    EXPECT_EQ(rest.size(), 501u);
}

TEST(SequentialReads, garbageFilesNeverCrash)
{
    const test::TestFolder folder;
    QByteArray garbage;
    // A fixed formula instead of random numbers, so that every run of the test sees the same
    // bytes: 13 first, then 7932 % 251 = 151.
    for (int i = 0; i < 5000; ++i)
        garbage.append(static_cast<char>((i * 7919 + 13) % 251));
    const QString path = folder.write(u"garbage.dat"_s, garbage);

    EXPECT_NO_THROW(readCategories(path));
    EXPECT_NO_THROW(readEmployers(path));
    EXPECT_LE(readSearchRecords(path, 1000).size(), 1000u);
    EXPECT_NO_THROW(readCategoryRun(path, 1));
    DetailFileReader details(path);
    // The steps of 97 end at 5142, past the 5000 bytes, so that reads within the data and beyond
    // it both occur.
    for (qint64 position = 1; position < 5200; position += 97)
        EXPECT_NO_THROW(details.readAt(position));
}

TEST(DetailFiles, recordsFollowOneAnotherFromPositionOne)
{
    const test::TestFolder folder;
    const QString path = folder.file(u"jobsite.dat"_s);
    DetailFileWriter writer(path);
    ASSERT_TRUE(writer.append({1, 0, u"Big Dogs"_s, u"N/A"_s, {}}));
    const qint64 second = writer.writePosition();
    ASSERT_TRUE(writer.append({2, 0, u"Dice "_s, u"Tech jobs"_s, u"http://dicf.com"_s}));
    writer.close();

    // A record takes 12 bytes besides its texts. "Big Dogs" adds 8 and "N/A" adds 3, so the record
    // after the one at position 1 starts at 24.
    EXPECT_EQ(second, 1 + 12 + 8 + 3);
    DetailFileReader reader(path);
    EXPECT_EQ(reader.readAt(1)->name, u"Big Dogs"_s);
    const auto site = reader.readAt(second);
    ASSERT_TRUE(site.has_value());
    EXPECT_EQ(site->entryId, 2);
    // The trailing blank belongs to the stored text and has to survive.
    EXPECT_EQ(site->name, u"Dice "_s);
    EXPECT_EQ(site->description, u"Tech jobs"_s);
    EXPECT_EQ(site->storedAddress, u"http://dicf.com"_s);
}

TEST(DetailFiles, everyRecordOfALongFileReadsWhole_inOrderBackwardsOrFarApart)
{
    // Records of every size up to the longest texts there can be, over a file much longer than
    // what a reader holds at a time.
    const test::TestFolder folder;
    const QString path = folder.file(u"jobsite.dat"_s);
    DetailFileWriter writer(path);
    std::vector<std::pair<qint64, DetailRecord>> written;
    for (qint32 id = 1; id <= 60; ++id) {
        // Lengths scattered below the limit; every fifth record, 12 of the 60, takes the full
        // limit instead.
        const auto length = static_cast<qsizetype>((id * 7919) % DetailRecord::MaxTextBytes);
        const DetailRecord record{
            id, 0, u"Site %1"_s.arg(id),
            QString(id % 5 == 0 ? DetailRecord::MaxTextBytes : length, QChar(u'a' + id % 26)),
            u"http://site%1.example/"_s.arg(id)};
        // The position has to be noted before append() moves it on to the next record.
        written.emplace_back(writer.writePosition(), record);
        ASSERT_TRUE(writer.append(record));
    }
    ASSERT_TRUE(writer.close());
    ASSERT_GT(QFileInfo(path).size(), 1'000'000);

    // Each call opens a reader of its own, so no order profits from what another one left in
    // memory. A failed ASSERT leaves only this lambda; the calls after it still run.
    const auto readsBack = [&path](const auto& order) {
        DetailFileReader reader(path);
        for (const auto& [position, record] : order) {
            const std::optional<DetailRecord> read = reader.readAt(position);
            ASSERT_TRUE(read.has_value()) << record.entryId;
            EXPECT_EQ(*read, record) << record.entryId;
            // The same record as the bytes where it lies.
            const std::optional<DetailFields> view = reader.viewAt(position);
            ASSERT_TRUE(view.has_value()) << record.entryId;
            EXPECT_EQ(view->entryId, record.entryId);
            // The view holds undecoded Windows-1252 bytes, so they are converted before the
            // comparison.
            EXPECT_EQ(fromCp1252(view->name), record.name);
            EXPECT_EQ(fromCp1252(view->description), record.description) << record.entryId;
            EXPECT_EQ(fromCp1252(view->storedAddress), record.storedAddress);
        }
    };
    readsBack(written);
    readsBack(std::vector(written.rbegin(), written.rend()));
    // Picks 30 records in wide jumps: i = 0, 2, 4 gives the indexes 0, 14 and 28. As 37 and 60
    // share no factor, none is picked twice.
    std::vector<std::pair<qint64, DetailRecord>> apart;
    for (std::size_t i = 0; i < written.size(); i += 2)
        apart.push_back(written[(i * 37) % written.size()]);
    readsBack(apart);
}

TEST(DetailFiles, damagedRecordsReadAsZerosOrNothing)
{
    const test::TestFolder folder;
    // A record cut in the middle of its name.
    QByteArray cut = QByteArray("\x01\x00\x00\x00\x00\x00", 6) + int16Bytes(10) + "Short";
    const QString truncated = folder.write(u"truncated.dat"_s, cut);
    const QString negative = folder.write(
        u"negative.dat"_s, QByteArray("\x01\x00\x00\x00\x00\x00", 6) + int16Bytes(-4) + "abcd");

    DetailFileReader truncatedReader(truncated);
    const auto partial = truncatedReader.readAt(1);
    ASSERT_TRUE(partial.has_value());
    // The length promises ten bytes of name and five are there. Just those five are compared; what
    // fills up the rest is left open.
    EXPECT_EQ(partial->name.left(5), u"Short"_s);
    EXPECT_TRUE(partial->description.isEmpty());

    // Past the end a record of zeros comes back, while position 0, below the first valid one,
    // gives nothing.
    const auto beyond = truncatedReader.readAt(500);
    ASSERT_TRUE(beyond.has_value());
    EXPECT_EQ(beyond->entryId, 0);

    EXPECT_FALSE(truncatedReader.readAt(0).has_value());
    // A negative length is neither padded nor taken as zero: the whole record is refused.
    EXPECT_FALSE(DetailFileReader(negative).readAt(1).has_value());
    // As bytes where they lie, a record is there only whole: the padded ones are readAt's.
    for (const qint64 position : {1, 500, 0})
        EXPECT_FALSE(truncatedReader.viewAt(position).has_value()) << position;
    EXPECT_FALSE(DetailFileReader(negative).viewAt(1).has_value());
}

} // namespace
} // namespace scentry
