/*
 * Writes and reads back two small text files, one holding a search count and one an update stamp.
 * Writer output is checked byte for byte or by its line ending, and hand-made contents go through
 * the readers to pin down how loosely they parse. The stamp reader returns text, which a separate
 * parser turns into a date and time.
 */
#include "core/TextHelpers.h"
#include "directory/DirectoryTextFiles.h"
#include "support/TestFolder.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

TEST(SearchCountFile, isTheCountWithALeadingBlankAndCrLf)
{
    const test::TestFolder folder;
    ASSERT_TRUE(writeSearchCount(folder.file(u"srchcnt.dat"_s), 4096));
    EXPECT_EQ(folder.read(u"srchcnt.dat"_s), QByteArray(" 4096\r\n"));
    EXPECT_EQ(readSearchCount(folder.file(u"srchcnt.dat"_s)), 4096);
}

TEST(SearchCountFile, readsTheNumericValueOfTheFirstLine)
{
    const test::TestFolder folder;
    const struct
    {
        // Parsing skips leading blanks and stops at the first character that is no digit, so "  7
        // apples" gives 7. An empty first line gives 0 even with 5 below it, and 99999999999 is
        // held at the largest qint32.
        QByteArray contents;
        qint32 expected;
    } cases[] = {
        {" 12\r\n", 12},
        {"12", 12},
        {"  7 apples\r\n", 7},
        {"abc\r\n", 0},
        {"", 0},
        {"\r\n 5\r\n", 0},
        {"-3\r\n", -3},
        {"99999999999\r\n", 2147483647},
        {"\xFF\xFE 9", 0},
    };
    for (const auto& c : cases) {
        const QString path = folder.write(u"srchcnt.dat"_s, c.contents);
        EXPECT_EQ(readSearchCount(path), c.expected) << c.contents.toStdString();
    }
    // An absent file gives no value, unlike an empty one, which counts as 0.
    EXPECT_FALSE(readSearchCount(folder.file(u"absent.dat"_s)).has_value());
}

TEST(UpdateStamp, isTheBuildTimeOnOneLine)
{
    const test::TestFolder folder;
    const QDateTime builtAt(QDate(2026, 3, 4), QTime(17, 5, 9));
    ASSERT_TRUE(writeUpdateStamp(folder.file(u"update.txt"_s), builtAt));

    const QByteArray contents = folder.read(u"update.txt"_s);
    EXPECT_TRUE(contents.endsWith("\r\n"));
    EXPECT_EQ(contents.count('\n'), 1);
    EXPECT_EQ(readUpdateStamp(folder.file(u"update.txt"_s)), u"2026-03-04 17:05:09"_s);
}

TEST(UpdateStamp, parsesTheFormsOldAndNewBuildsAndServersWrite)
{
    const QDateTime expected(QDate(2026, 3, 4), QTime(17, 5, 9));
    // The 12-hour form must convert: 5:05:09 PM is 17:05:09.
    const QString cases[] = {
        u"2026-03-04 17:05:09"_s,
        u"  2026-03-04   17:05:09 "_s,
        u"3/4/2026 5:05:09 PM"_s,
        generalDateText(expected),
    };
    for (const QString& stamp : cases)
        EXPECT_EQ(parseUpdateStamp(stamp), expected) << stamp.toStdString();
    for (const QString& unreadable : {u""_s, u"next Tuesday"_s, u"2026-13-45 99:00:00"_s})
        EXPECT_FALSE(parseUpdateStamp(unreadable).isValid()) << unreadable.toStdString();
}

TEST(UpdateStamp, readerTakesTheFirstLineTrimmed)
{
    const test::TestFolder folder;
    folder.write(u"update.txt"_s, "  3/4/2026 5:05:09 PM  \r\nsecond line\r\n");
    // The stamp comes back as written, not rewritten into the year-first form.
    EXPECT_EQ(readUpdateStamp(folder.file(u"update.txt"_s)), u"3/4/2026 5:05:09 PM"_s);
    EXPECT_TRUE(readUpdateStamp(folder.file(u"absent.txt"_s)).isEmpty());
}

} // namespace
} // namespace scentry
