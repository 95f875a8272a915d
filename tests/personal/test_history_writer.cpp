/*
 * Pins down the file a visit is written to: its place, its name and its bytes. A record is a
 * four-byte number, a name of 100 bytes, an address of 350, a two-byte text length and the text,
 * with numbers stored low byte first and the two fields padded with blanks. The fixed clock
 * chooses the day's folder and the cleaned name chooses the file, so a second visit with the same
 * name on one day meets the first one's file and leaves it alone. Most tests write through the
 * writer and then look at the raw file or decode it again.
 */
#include "personal/HistoryWriter.h"
#include "personal/NameCleaning.h"
#include "support/FixedClock.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QtEndian>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// The writer is built from the folder and the clock, so it is declared after them. The clock
// stands at 15 March 2000, which gives the folder 031500.
class HistoryTest : public testing::Test
{
protected:
    test::TestFolder folder;
    test::FixedClock clock{QDateTime(QDate(2000, 3, 15), QTime(16, 36, 48))};
    HistoryWriter history{AppPaths(folder.path()), clock};
};

TEST_F(HistoryTest, aVisitIsOneFileInTheDaysFolder_byteForByte)
{
    // The text has 15 characters and the length given is 14, so the last letter must be missing
    // from the file.
    history.addhistory(u"Dice"_s, u"http://www.dice.com/"_s, 14, u"Technology jobs"_s);

    const QByteArray bytes = folder.read(u"history/031500/Dice.jbh"_s);
    // The sizes are spelled out here and for the text length because these literals hold zero
    // bytes, at which a plain conversion would stop.
    QByteArray expected("\x01\x00\x00\x00", 4);
    expected += QByteArray("Dice").leftJustified(100, ' ');
    expected += QByteArray("http://www.dice.com/").leftJustified(350, ' ');
    expected += QByteArray("\x0E\x00", 2);
    expected += "Technology job";
    // 4 + 100 + 350 + 2 bytes stand before the text.
    EXPECT_EQ(bytes.size(), 456 + 14);
    EXPECT_EQ(bytes, expected);
}

TEST_F(HistoryTest, theFirstVisitOfTheDayIsKept)
{
    history.addhistory(u"Dice"_s, u"http://first.example/"_s, 5, u"first"_s);
    history.addhistory(u"Dice"_s, u"http://second.example/"_s, 6, u"second"_s);
    // Names that clean to the same text share one file too.
    history.addhistory(u"Dice."_s, u"http://third.example/"_s, 5, u"third"_s);
    EXPECT_EQ(decodeHistoryRecord(folder.read(u"history/031500/Dice.jbh"_s)).url,
              u"http://first.example/"_s);
    EXPECT_EQ(QDir(folder.file(u"history/031500"_s)).entryList(QDir::Files).size(), 1);

    // The next day has a folder of its own, so the same name is free again.
    clock.set(clock.now().addDays(1));
    history.addhistory(u"Dice"_s, u"http://next.example/"_s, 4, u"next"_s);
    EXPECT_EQ(decodeHistoryRecord(folder.read(u"history/031600/Dice.jbh"_s)).text, u"next"_s);
}

TEST_F(HistoryTest, namesAreCleanedForTheFileSystem)
{
    // A refused character turns into one blank and is not dropped, so "A/B" becomes "A B" and " *"
    // becomes two blanks. Blanks at the ends are trimmed, which leaves nothing of "..", and the
    // result is held to 100 characters.
    const struct
    {
        QString name;
        QString cleaned;
    } cases[] = {
        {u"Jobs: A/B *Board*?"_s, u"Jobs  A B  Board"_s},
        {u"<C++> #1 | \"best\"."_s, u"C     1    best"_s},
        {u"  padded  "_s, u"padded"_s},
        {u".."_s, QString()},
        {u"../../etc/passwd"_s, u"etc passwd"_s},
        {QString(130, u'x'), QString(100, u'x')},
        {u"Tab\there\r\nand"_s + QChar(0) + u"nul\x7F"_s, u"Tab here  and nul"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanedName(c.name), c.cleaned) << c.name.toStdString();
}

TEST_F(HistoryTest, aLongNameIsCutToAFileNameTheFileSystemTakes_andFoundAgain)
{
    // 100 euro signs are 300 bytes of file name.
    const QString name(100, u'\u20AC');
    history.addhistory(name, u"http://first.example/"_s, 0, QString());
    // The shortened name must come out the same each time, or the second visit would get a file of
    // its own instead of finding the first.
    history.addhistory(name, u"http://second.example/"_s, 0, QString());
    const QStringList files = QDir(folder.file(u"history/031500"_s)).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_LE(files.front().toUtf8().size(), 255);
    EXPECT_TRUE(files.front().endsWith(u".jbh"_s));
    EXPECT_EQ(decodeHistoryRecord(folder.read(u"history/031500/"_s + files.front())).url,
              u"http://first.example/"_s);
    // A character beyond U+FFFF is never cut in half.
    const QString wide = QString(70, u'\u20AC') + QString::fromUcs4(U"\U0001F600").repeated(15);
    // The euro signs take 210 bytes and the ending 4, so no more than ten of the four-byte
    // characters fit: 210 + 40 + 4 = 254. A cut between the two halves of a surrogate pair would
    // show as invalid UTF-16.
    const QString fitted = recordFileName(wide, u".jbh");
    EXPECT_LE(fitted.toUtf8().size(), 255);
    EXPECT_TRUE(fitted.isValidUtf16());
}

TEST_F(HistoryTest, aNameMadeOnlyOfRefusedCharactersGivesAnEmptyFileName)
{
    history.addhistory(u"./?"_s, u"http://x.example/"_s, 0, QString());
    // The cleaned name is empty, which leaves the bare ending as the file name inside the day's
    // folder.
    EXPECT_TRUE(QFileInfo::exists(folder.file(u"history/031500/.jbh"_s)));
    EXPECT_TRUE(QDir(folder.path()).entryList({u"*.jbh"_s}).isEmpty());
}

TEST_F(HistoryTest, longFieldsAreCutAndTextIsWindows1252)
{
    history.addhistory(u"Caf\u00E9"_s, QString(400, u'u'), 3, u"\u20AC\u00E9x"_s);
    const QByteArray bytes = folder.read(u"history/031500/Caf\u00E9.jbh"_s);
    EXPECT_EQ(bytes.size(), 456 + 3);
    // The padding follows the name directly. The file on disk keeps its Unicode name; only the
    // record is in Windows-1252.
    EXPECT_EQ(bytes.mid(4, 5), QByteArray("Caf\xE9 "));
    EXPECT_EQ(bytes.right(3), QByteArray("\x80\xE9x"));
    // An address that fills its field has no padding to strip and comes back as 350 characters.
    EXPECT_EQ(decodeHistoryRecord(bytes).url, QString(350, u'u'));
}

TEST_F(HistoryTest, textBeyondWindows1252_isKeptInAUtf8Record)
{
    history.addVisit(u"Работа"_s, u"http://hh.example/"_s, u"Вакансии 🚀"_s);
    const QByteArray bytes = folder.read(u"history/031500/Работа.jbh"_s);
    // The leading number tells the reader the encoding: 2 for UTF-8, where a Windows-1252 record
    // has 1.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData()), 2);
    // Field widths count bytes: six Cyrillic letters take twelve, and the thirteenth is padding.
    EXPECT_EQ(bytes.mid(4, 13), u"Работа "_s.toUtf8());
    // The length at offset 454 (4 + 100 + 350) counts bytes too: 8 * 2 + 1 + 4 = 21, while the
    // string has 11 UTF-16 units.
    EXPECT_EQ(qFromLittleEndian<qint16>(bytes.constData() + 454), u"Вакансии 🚀"_s.toUtf8().size());
    EXPECT_EQ(decodeHistoryRecord(bytes),
              (HistoryRecord{u"Работа"_s, u"http://hh.example/"_s, u"Вакансии 🚀"_s}));
}

TEST_F(HistoryTest, aFolderThatCannotBeMadeLosesTheRecordSilently)
{
    folder.write(u"history"_s, "a file where the folder should be");
    // Recording a visit must not disturb the caller, so this failure is swallowed, unlike the
    // store's when it cannot make the root.
    EXPECT_NO_THROW(history.addhistory(u"Dice"_s, u"http://x/"_s, 0, QString()));
    EXPECT_EQ(folder.read(u"history"_s), QByteArray("a file where the folder should be"));
}

TEST(HistoryRecord, damagedFilesReadAsEmptyOrShortFields)
{
    EXPECT_EQ(decodeHistoryRecord(QByteArray(100, 'x')), HistoryRecord{});
    QByteArray lying = encodeHistoryRecord({u"n"_s, u"u"_s, u"text"_s});
    // The stored length is not relied on: a value too large is held to the four bytes present, and
    // a negative one reads as no text.
    qToLittleEndian<qint16>(30000, lying.data() + 454);
    EXPECT_EQ(decodeHistoryRecord(lying).text, u"text"_s);
    qToLittleEndian<qint16>(-5, lying.data() + 454);
    EXPECT_TRUE(decodeHistoryRecord(lying).text.isEmpty());
}

} // namespace
} // namespace scentry
