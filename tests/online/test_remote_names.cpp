/*
 * Compares the remote file names of reports and the texts shown during a transfer with exact
 * expected strings. The functions are called directly, with no server, files or shared state.
 */
#include "online/RemoteNames.h"
#include "online/TransferTexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

TEST(RemoteNamesTest, errorReportsAreNamedAfterTheUsDateWhateverTheLocale)
{
    // The date and time follow "v2" with no separator between them, slashes and colons turned into
    // underscores: 3/15/2000 and 4:36:48 PM give 3_15_2000 and 4_36_48PM, hence "20004". Month,
    // day and hour have no leading zero. Midnight and noon both show hour 12, as AM and PM.
    const struct
    {
        QDateTime when;
        QString expected;
    } cases[] = {
        {QDateTime(QDate(2000, 3, 15), QTime(16, 36, 48)), u"v23_15_20004_36_48PM.txt"_s},
        {QDateTime(QDate(2026, 12, 1), QTime(0, 5, 9)), u"v212_1_202612_05_09AM.txt"_s},
        {QDateTime(QDate(2026, 7, 4), QTime(12, 0, 0)), u"v27_4_202612_00_00PM.txt"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorReportName(c.when), c.expected)
            << c.when.toString(Qt::ISODate).toStdString();
}

TEST(RemoteNamesTest, linkReportsStayOneFileInTheReportFolder)
{
    // Each unsuitable character becomes one underscore and runs are not shortened: the é, space,
    // ampersand and space after "Caf" give four. The key follows after a dot.
    const struct
    {
        QString name;
        QString key;
        QString expected;
    } cases[] = {
        {u"Big Job Board"_s, u"S123"_s, u"Big_Job_Board.S123"_s},
        {u"Jobs/Careers"_s, u"S7"_s, u"Jobs_Careers.S7"_s},
        {u"../../etc/passwd"_s, u"S1"_s, u".._.._etc_passwd.S1"_s},
        {u"Tab\there\nnewline"_s, u"L2"_s, u"Tab_here_newline.L2"_s},
        {u"Caf\u00e9 & Co: *jobs*?"_s, u"S9"_s, u"Caf____Co___jobs__.S9"_s},
        {u"back\\slash%2F#frag"_s, u"S3"_s, u"back_slash_2F_frag.S3"_s},
    };
    for (const auto& c : cases) {
        const QString name = linkReportName(c.name, c.key);
        EXPECT_EQ(name, c.expected) << c.name.toStdString();
        EXPECT_FALSE(name.contains(u'/')) << c.name.toStdString();
    }
}

TEST(RemoteNamesTest, namesThatWouldBeFoldersGetAPrefix)
{
    // An empty name is no file name, and one or two dots mean the folder itself or its parent.
    EXPECT_EQ(safeRemoteName(u""), u"_"_s);
    EXPECT_EQ(safeRemoteName(u"."), u"_."_s);
    EXPECT_EQ(safeRemoteName(u".."), u"_.."_s);
    EXPECT_EQ(safeRemoteName(u"a-b_c.9"), u"a-b_c.9"_s);
}

TEST(TransferTextsTest, countsAreGroupedAndNoneShowsNoDigits)
{
    // The tests run in the C locale, which the program shows in English.
    const struct
    {
        qint64 bytes;
        QString expected;
    } cases[] = {
        {0, u"Transfered: "_s},
        {7, u"Transfered: 7"_s},
        {999, u"Transfered: 999"_s},
        {1234, u"Transfered: 1,234"_s},
        {12345678, u"Transfered: 12,345,678"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transferredText(c.bytes), c.expected) << c.bytes;
    // Unlike the running count, the announced size has no thousands separator.
    EXPECT_EQ(announcedSizeText(52311), u"Downloading Data file: (52311)"_s);
}

} // namespace
} // namespace scentry
