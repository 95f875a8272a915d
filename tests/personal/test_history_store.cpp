/*
 * Follows the visit history from calendar rules through the files on disk to the flat list of
 * nodes a tree is built from. The writer puts each visit into a folder named after the clock's day
 * as month, day and two-digit year, and the store reads, lists and deletes those files. The two
 * meet only in the folder on disk, so the tests can also plant damaged or foreign files there. The
 * outline then takes the store's days together with a date for today, which decides which days
 * stand under a week node and which stand at the top.
 */
#include "core/Failure.h"
#include "personal/HistoryCalendar.h"
#include "personal/HistoryOutline.h"
#include "personal/HistoryStore.h"
#include "personal/HistoryWriter.h"
#include "support/FixedClock.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <ostream>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace scentry {

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of the
// node and not in the unnamed one below. It makes a failed comparison of node lists readable.
void PrintTo(const HistoryNode& node, std::ostream* os)
{
    *os << '{' << node.key.toStdString() << ", parent " << node.parentKey.toStdString() << ", \""
        << node.text.toStdString() << "\", " << node.picture
        << (node.expanded ? ", expanded}" : "}");
}

namespace {

TEST(HistoryCalendar, weeksRunFromSundayAndWeekOneHoldsTheFirstOfJanuary)
{
    // The number is (day of the year - 1 + weekday of 1 January, Sunday being 0) / 7 + 1, rounded
    // down. For 12 December 2026 that is (345 + 4) / 7 + 1 = 50, and for the day after it 350 / 7
    // + 1 = 51. December days that share a week with 1 January take the new year instead. The
    // number is not padded, so keys do not sort as text in week order.
    const struct
    {
        QDate day;
        QString key;
    } cases[] = {
        {QDate(2026, 1, 1), u"W20261"_s},    // a Thursday: week 1 began on 28 December
        {QDate(2025, 12, 28), u"W20261"_s},  // that Sunday: the new year's first week
        {QDate(2025, 12, 27), u"W202552"_s}, // the Saturday before it
        {QDate(2026, 1, 4), u"W20262"_s},    // the next Sunday
        {QDate(2026, 12, 12), u"W202650"_s}, // a Saturday ends its week
        {QDate(2026, 12, 13), u"W202651"_s}, // a Sunday begins the next
        {QDate(2000, 3, 15), u"W200012"_s},  // 1 January 2000 was a Saturday: week 1 alone
        {QDate(2023, 1, 1), u"W20231"_s},    // a Sunday that is 1 January
        {QDate(2022, 12, 31), u"W202253"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyWeekOf(c.day).key(), c.key) << c.day.toString().toStdString();
}

TEST(HistoryCalendar, dayFolderNamesAreReadAsDates_othersAreNoDate)
{
    // Two-digit years from 80 to 99 belong to the 1900s and those from 00 to 79 to the 2000s.
    // Besides impossible dates and wrong lengths, the rows hold names that a lenient number parser
    // might let through: a leading blank, a minus sign and Arabic-Indic digits.
    const struct
    {
        QString name;
        QDate date;
    } cases[] = {
        {u"031500"_s, QDate(2000, 3, 15)},
        {u"123199"_s, QDate(1999, 12, 31)},
        {u"010180"_s, QDate(1980, 1, 1)},
        {u"123179"_s, QDate(2079, 12, 31)},
        {u"022900"_s, QDate(2000, 2, 29)},
        {u"022901"_s, QDate()},
        {u"133100"_s, QDate()},
        {u"000000"_s, QDate()},
        {u"043100"_s, QDate()},
        {u"abcdef"_s, QDate()},
        {u"03150"_s, QDate()},
        {u"0315000"_s, QDate()},
        {u"03-150"_s, QDate()},
        {u" 31500"_s, QDate()},
        {QString(), QDate()},
        {u"\u0663\u0661\u0665\u0660\u0660\u0660"_s, QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyFolderDate(c.name), c.date) << c.name.toStdString();
}

// Gives the tests a writer and a store over the same history folder. The folder and the clock are
// declared before the writer because it is built from both, and members are initialised in the
// order of their declaration.
class HistoryStoreTest : public testing::Test
{
protected:
    // A visit made on the day, through the writer the program records visits with.
    void visit(const QDate& day, const QString& name, const QString& url = u"http://x.example/"_s,
               const QString& text = {})
    {
        // The clock must be set first, since the writer takes the day's folder from it at the time
        // of the visit. It stays on that day afterwards.
        clock.set(QDateTime(day, QTime(10, 0)));
        writer.addVisit(name, url, text);
    }
    QString root() const { return folder.file(u"history"_s); }

    test::TestFolder folder;
    test::FixedClock clock;
    HistoryWriter writer{AppPaths(folder.path()), clock};
    HistoryStore store{folder.file(u"history"_s)};
};

TEST_F(HistoryStoreTest, aMissingRootIsMadeAndGivesNoDays)
{
    // Reading is what creates the folder, so this call has to come before the check below.
    EXPECT_THAT(store.readDays(), IsEmpty());
    EXPECT_TRUE(QFileInfo(root()).isDir());
}

TEST_F(HistoryStoreTest, aRootThatCannotBeMadeFails)
{
    // A plain file in the folder's place blocks its creation. That is reported as a failure, not
    // passed off as an empty history.
    folder.write(u"history"_s, "a file where the folder should be");
    EXPECT_THROW(store.readDays(), Failure);
}

TEST_F(HistoryStoreTest, daysComeInDateOrderAcrossYears_notInNameOrder)
{
    // Sorted by name, 010100 would come first and 123199 last, though the latter is the oldest
    // day. The visits are made out of order so that the order of creation cannot pass for the
    // right one.
    visit(QDate(2027, 1, 6), u"Dice"_s);
    visit(QDate(1999, 12, 31), u"Dice"_s);
    visit(QDate(2026, 4, 1), u"Dice"_s);
    visit(QDate(2026, 3, 31), u"Dice"_s);
    visit(QDate(2000, 1, 1), u"Dice"_s);
    QStringList folders;
    for (const HistoryDay& day : store.readDays())
        folders.append(day.folderName);
    EXPECT_THAT(folders,
                ElementsAre(u"123199"_s, u"010100"_s, u"033126"_s, u"040126"_s, u"010627"_s));
}

TEST_F(HistoryStoreTest, foldersThatAreNoDateAndFilesThatAreNoRecordsArePassedOver)
{
    visit(QDate(2027, 1, 6), u"Zulu"_s);
    visit(QDate(2027, 1, 6), u"Alpha"_s);
    visit(QDate(2027, 1, 6), u"./?"_s); // cleans to an empty name: ".jbh"
    // Each of these folders holds a proper record, so only its name can rule it out.
    for (const QString& bad : {u"notadate"_s, u"133126"_s, u"0106"_s, u"0106270"_s})
        folder.write(u"history/"_s + bad + u"/Dice.jbh"_s, encodeHistoryRecord({}));
    folder.write(u"history/010227"_s, "a file named like a day");
    // A day without a single record is not listed, and neither is the one below that holds only
    // foreign files.
    QDir().mkpath(folder.file(u"history/010527"_s));
    folder.write(u"history/010427/readme.txt"_s, "not a record");
    folder.write(u"history/010427/.Dice.jbh.Ab12Cd"_s, "a writer's leftover");
    // A folder is no visit even when its name ends like a record's.
    QDir().mkpath(folder.file(u"history/010627/Inner.jbh"_s));
    // A link to a real day must not be followed, or the same visits would appear under a second
    // date.
    QFile::link(folder.file(u"history/010627"_s), folder.file(u"history/010327"_s));

    const std::vector<HistoryDay> days = store.readDays();
    ASSERT_EQ(days.size(), 1U);
    EXPECT_EQ(days[0].folderName, u"010627"_s);
    EXPECT_EQ(days[0].date, QDate(2027, 1, 6));
    // Visits come sorted by name, the empty one first, although Zulu was written before Alpha.
    EXPECT_THAT(days[0].visits, ElementsAre(QString(), u"Alpha"_s, u"Zulu"_s));
}

TEST_F(HistoryStoreTest, aVisitReadsItsRecordAndItsTime)
{
    visit(QDate(2027, 1, 6), u"Dice"_s, u"http://www.dice.com/"_s, u"Technology jobs"_s);
    const HistoryVisitDetails details = store.readVisit(u"010627"_s, u"Dice"_s);
    EXPECT_EQ(details.record,
              (HistoryRecord{u"Dice"_s, u"http://www.dice.com/"_s, u"Technology jobs"_s}));
    // The time is the file's modification time, not the fixed clock's, so it is compared with what
    // the file system says.
    EXPECT_EQ(details.lastVisited,
              QFileInfo(folder.file(u"history/010627/Dice.jbh"_s)).lastModified());
    EXPECT_TRUE(details.lastVisited.isValid());
}

TEST_F(HistoryStoreTest, damagedTruncatedOrMissingVisitsReadAsEmptyFields)
{
    QByteArray record = encodeHistoryRecord({u"Dice"_s, u"http://www.dice.com/"_s, u"text"_s});
    // The fixed part of a record takes 456 bytes. With only 200 of them nothing is decoded, not
    // even the name, which lies complete within the first 104.
    folder.write(u"history/010627/Short.jbh"_s, record.left(200));
    folder.write(u"history/010627/Empty.jbh"_s, {});
    folder.write(u"history/010627/Cut.jbh"_s, record.left(record.size() - 2));
    const HistoryRecord empty;
    EXPECT_EQ(store.readVisit(u"010627"_s, u"Short"_s).record, empty);
    EXPECT_EQ(store.readVisit(u"010627"_s, u"Empty"_s).record, empty);
    // The stored length still says 4, but two bytes of the text are gone, so the reader gives the
    // two that are left.
    EXPECT_EQ(store.readVisit(u"010627"_s, u"Cut"_s).record.text, u"te"_s);
    const HistoryVisitDetails missing = store.readVisit(u"010627"_s, u"Gone"_s);
    EXPECT_EQ(missing.record, empty);
    // A missing file raises no failure; the invalid time is what marks it.
    EXPECT_FALSE(missing.lastVisited.isValid());
}

TEST_F(HistoryStoreTest, deletingVisitsAndDaysRemovesTheirFiles_andNothingOutsideTheHistory)
{
    visit(QDate(2027, 1, 6), u"Dice"_s);
    visit(QDate(2027, 1, 6), u"Monster"_s);
    visit(QDate(2027, 1, 5), u"Dice"_s);
    folder.write(u"history/010527/notes.txt"_s, "anything in a day's folder goes with it");
    folder.write(u"keep.jbh"_s, "outside the history");

    EXPECT_TRUE(store.deleteVisit(u"010627"_s, u"Dice"_s));
    EXPECT_FALSE(QFile::exists(folder.file(u"history/010627/Dice.jbh"_s)));
    EXPECT_TRUE(QFile::exists(folder.file(u"history/010627/Monster.jbh"_s)));
    // The whole folder goes, with the visit and the foreign file in it.
    EXPECT_TRUE(store.deleteDay(u"010527"_s));
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"history/010527"_s)));

    // Joined without a check, both visit paths would lead to keep.jbh beside the history: one goes
    // up from the root, the other climbs two levels out of the day's folder. The call after them
    // would take the whole test folder.
    EXPECT_FALSE(store.deleteVisit(u".."_s, u"keep"_s));
    EXPECT_FALSE(store.deleteVisit(u"010627"_s, u"../../keep"_s));
    EXPECT_FALSE(store.deleteDay(u".."_s));
    EXPECT_TRUE(QFile::exists(folder.file(u"keep.jbh"_s)));
    EXPECT_TRUE(QFile::exists(folder.file(u"history/010627/Monster.jbh"_s)));
}

TEST_F(HistoryStoreTest, clearingRemovesTheRootWithEverythingBelowIt)
{
    visit(QDate(2027, 1, 6), u"Dice"_s);
    visit(QDate(1999, 1, 6), u"Dice"_s);
    // Clearing takes the root itself and not just its contents, but must stop below the folder
    // that holds it.
    EXPECT_TRUE(store.clear());
    EXPECT_FALSE(QFileInfo::exists(root()));
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
}

// Builds the expected nodes. Keys are the week's own key, Z with the folder name for a day and T
// with a number for a visit; an empty parent key puts a node at the top level.
class HistoryOutlineTest : public HistoryStoreTest
{
protected:
    static HistoryNode week(const QString& key, const QString& text)
    {
        return {key, {}, u"Week Starting "_s + text, HistoryPicture::Week, false};
    }
    // Only today's node is expected to be expanded, hence the default.
    static HistoryNode day(const QString& folder, const QString& parent, const QString& weekday,
                           bool expanded = false)
    {
        return {u"Z"_s + folder, parent, weekday, HistoryPicture::Day, expanded};
    }
    // The number runs on through the whole outline and does not start again with each day, which
    // keeps the visit keys distinct.
    static HistoryNode visitNode(int number, const QString& folder, const QString& name)
    {
        return {u"T"_s + QString::number(number), u"Z"_s + folder, name, HistoryPicture::Visit,
                false};
    }
};

TEST_F(HistoryOutlineTest, weeksAcrossANewYearGroupByDateAndYear)
{
    const QDate today(2027, 1, 6); // a Wednesday; its week began on Sunday 3 January
    visit(QDate(2027, 1, 6), u"Dice"_s);
    visit(QDate(2027, 1, 3), u"Dice"_s);
    visit(QDate(2027, 1, 1), u"Zulu"_s);
    visit(QDate(2027, 1, 1), u"Alpha"_s);
    visit(QDate(2026, 12, 28), u"Dice"_s);
    visit(QDate(2026, 12, 26), u"Monster"_s);
    // The same week number as today's, a year earlier: an earlier week, not this one.
    visit(QDate(2026, 1, 6), u"Dice"_s);
    visit(QDate(1999, 3, 5), u"Old Board"_s);

    // Parents come before their children and days in date order. The days of 3 and 6 January 2027
    // fall in today's week, W20272, and so stand at the top with no week node. 6 January 2026 is
    // W20262: the same number in another year, which is why the year must be part of the
    // comparison.
    EXPECT_THAT(
        historyOutline(store.readDays(), today),
        ElementsAre(
            week(u"W199910"_s, u"05-March-99"_s), day(u"030599"_s, u"W199910"_s, u"Friday"_s),
            visitNode(1, u"030599"_s, u"Old Board"_s), week(u"W20262"_s, u"06-January-26"_s),
            day(u"010626"_s, u"W20262"_s, u"Tuesday"_s), visitNode(2, u"010626"_s, u"Dice"_s),
            week(u"W202652"_s, u"26-December-26"_s), day(u"122626"_s, u"W202652"_s, u"Saturday"_s),
            visitNode(3, u"122626"_s, u"Monster"_s),
            // The week of 1 January began in December: one week, one node.
            week(u"W20271"_s, u"28-December-26"_s), day(u"122826"_s, u"W20271"_s, u"Monday"_s),
            visitNode(4, u"122826"_s, u"Dice"_s), day(u"010127"_s, u"W20271"_s, u"Friday"_s),
            visitNode(5, u"010127"_s, u"Alpha"_s), visitNode(6, u"010127"_s, u"Zulu"_s),
            day(u"010327"_s, {}, u"Sunday"_s), visitNode(7, u"010327"_s, u"Dice"_s),
            day(u"010627"_s, {}, u"Wednesday"_s, true), visitNode(8, u"010627"_s, u"Dice"_s)));
}

TEST_F(HistoryOutlineTest, theWeekOfTheNewYearIsTheCurrentWeekOnItsDecemberDays)
{
    // Today is Thursday 31 December; Friday will be 1 January.
    visit(QDate(2026, 12, 27), u"Dice"_s);
    visit(QDate(2026, 12, 31), u"Dice"_s);
    visit(QDate(2026, 12, 26), u"Dice"_s);
    // The week from 27 December to 2 January is W20271, so Sunday the 27th belongs to the current
    // week although both days still lie in 2026. The 26th, a day earlier, falls into W202652 and
    // gets a week node.
    const std::vector<HistoryNode> nodes = historyOutline(store.readDays(), QDate(2026, 12, 31));
    EXPECT_THAT(nodes,
                ElementsAre(week(u"W202652"_s, u"26-December-26"_s),
                            day(u"122626"_s, u"W202652"_s, u"Saturday"_s),
                            visitNode(1, u"122626"_s, u"Dice"_s), day(u"122726"_s, {}, u"Sunday"_s),
                            visitNode(2, u"122726"_s, u"Dice"_s),
                            day(u"123126"_s, {}, u"Thursday"_s, true),
                            visitNode(3, u"123126"_s, u"Dice"_s)));
}

TEST_F(HistoryOutlineTest, anEarlierWeekIsNamedByItsFirstListedDay_andDaysOfAnEmptyHistoryNone)
{
    EXPECT_THAT(historyOutline({}, QDate(2027, 1, 6)), IsEmpty());
    visit(QDate(2026, 12, 24), u"Dice"_s); // a Thursday; its Sunday was 20 December
    visit(QDate(2026, 12, 25), u"Dice"_s);
    const std::vector<HistoryNode> nodes = historyOutline(store.readDays(), QDate(2027, 1, 6));
    // One week, two days and a visit in each.
    ASSERT_EQ(nodes.size(), 5U);
    EXPECT_EQ(nodes[0], week(u"W202652"_s, u"24-December-26"_s));
    // Today has no visits and therefore no node, so nothing is left to expand.
    EXPECT_THAT(nodes, testing::Contains(Field(&HistoryNode::expanded, true)).Times(0));
}

} // namespace
} // namespace scentry
