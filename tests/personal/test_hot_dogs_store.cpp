/*
 * Pins down the layout of a bookmark file and how a tree of such files is listed, sorted and
 * named. A record is encoded to a head of 458 bytes and a description, written under its name and
 * icon number, and read back through the decoder. The store lists folders from the disk, and that
 * list becomes the outline with its keys. Listing is not a mere read: load makes a missing root
 * and deletes some files whose names do not fit, so a test that checks the disk looks at it after
 * load has run.
 */
#include "core/FileSystem.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogNames.h"
#include "personal/HotDogOperations.h"
#include "personal/HotDogOutline.h"
#include "personal/HotDogStore.h"
#include "support/FolderSnapshot.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace scentry {
namespace {

QByteArray padded(const QByteArray& text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

qint16 int16At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

// The expected fields are written out as raw bytes, so cuts and encodings are compared with fixed
// values and not with the encoder's own work.
struct FileCase
{
    const char* label;
    HotDogRecord record;
    QByteArray name;        // the 100 bytes of sitenam, before padding
    QByteArray url;         // the 350 bytes of search, before padding
    QByteArray description; // the bytes after desclen
    qint32 marker;          // 1 for Windows-1252, 2 for UTF-8
};

class HotDogFileBytes : public testing::TestWithParam<FileCase>
{};

TEST_P(HotDogFileBytes, fieldsSitAtTheirOffsets_andTheFileEndsWithTheDescription)
{
    const FileCase& c = GetParam();
    const QByteArray bytes = encodeHotDogRecord(c.record);
    // The head is 4 bytes of marker, 2 of image, 100 of name, 350 of address and 2 of description
    // length: 458. With the 16 bytes of "Technology jobs." the plain file has 474. A wrong size
    // must end the test here, as the reads below would run past a short array.
    ASSERT_EQ(bytes.size(), 458 + c.description.size());
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData()), c.marker);
    EXPECT_EQ(int16At(bytes, 4), c.record.image);
    EXPECT_EQ(bytes.sliced(6, 100), padded(c.name, 100));
    EXPECT_EQ(bytes.sliced(106, 350), padded(c.url, 350));
    EXPECT_EQ(int16At(bytes, 456), c.description.size());
    EXPECT_EQ(bytes.sliced(458), c.description);
}

const QString LongName = QString(120, u'n');
const QString LongUrl = u"http://"_s + QString(400, u'u');

// The cuts in UTF-8 do not split a character. One a and 49 letters ж take 1 + 49 x 2 = 99 bytes; a
// 50th would need bytes 100 and 101, so a blank fills the last place. One x and 24 emoji take 1 +
// 24 x 4 = 97, and a 25th would end at 101. The description stops at 16383 letters ж, 32766 bytes,
// as its length must fit a signed 16-bit number, at most 32767.
INSTANTIATE_TEST_SUITE_P(
    Table, HotDogFileBytes,
    testing::Values(FileCase{"plain",
                             {7, u"Dice"_s, u"http://www.dice.com/"_s, u"Technology jobs."_s},
                             "Dice",
                             "http://www.dice.com/",
                             "Technology jobs.",
                             1},
                    FileCase{"emptyDescription",
                             {13, u"Monster"_s, u"http://m/"_s, {}},
                             "Monster",
                             "http://m/",
                             "",
                             1},
                    FileCase{"longFieldsAreCut",
                             {20, LongName, LongUrl, u"line one\r\nline two"_s},
                             QByteArray(100, 'n'),
                             (u"http://"_s + QString(343, u'u')).toLatin1(),
                             "line one\r\nline two",
                             1},
                    FileCase{"windows1252",
                             {1, u"Café €"_s, u"http://x/"_s, u"naïve"_s},
                             "Caf\xe9 \x80",
                             "http://x/",
                             "na\xefve",
                             1},
                    FileCase{"cyrillic",
                             {7, u"Работа"_s, u"http://hh.example/"_s, u"Вакансии"_s},
                             u"Работа"_s.toUtf8(),
                             "http://hh.example/",
                             u"Вакансии"_s.toUtf8(),
                             2},
                    // One character beyond the code page makes the whole record UTF-8.
                    FileCase{"oneCharacterBeyondWindows1252",
                             {7, u"Café"_s, u"http://x/"_s, u"naïve 中文"_s},
                             u"Café"_s.toUtf8(),
                             "http://x/",
                             u"naïve 中文"_s.toUtf8(),
                             2},
                    FileCase{"utf8FieldsAreCutBetweenCharacters",
                             {7, u"a"_s + QString(60, u'ж'), u"http://x/"_s, QString(20000, u'ж')},
                             (u"a"_s + QString(49, u'ж')).toUtf8(),
                             "http://x/",
                             QString(16383, u'ж').toUtf8(),
                             2},
                    FileCase{"emojiGoWholeOrNotAtAll",
                             {7, u"x"_s + u"😀"_s.repeated(30), u"http://x/"_s, u"😀"_s},
                             (u"x"_s + u"😀"_s.repeated(24)).toUtf8(),
                             "http://x/",
                             u"😀"_s.toUtf8(),
                             2}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.label); });

TEST(HotDogFile, whatFitsItsFieldsComesBackUnchanged_whatDoesNotIsToldBeforeItIsCut)
{
    // The cases stand on either side of the limits: 100 letters n fit and 101 do not, 50 letters ж
    // are 100 bytes and 51 are 102, and 16384 letters ж are 32768 bytes, one above the largest
    // length. In the last case 60 letters é would fit as 60 bytes, but 中 in the description forces
    // UTF-8 and makes them 120.
    const struct
    {
        QString name;
        QString description;
        bool kept;
    } cases[] = {
        {u"Dice"_s, u"Technology jobs"_s, true},
        {u"Café Jobs"_s, u"Übersicht – naïve"_s, true},
        {u"Работа в Москве"_s, u"Вакансии для всех"_s, true},
        {u"招聘网站"_s, u"中文职位"_s, true},
        {u"Jobs 🚀"_s, u"🎉 hired"_s, true},
        {QString(100, u'n'), QString(32767, u'd'), true},
        {QString(50, u'ж'), QString(16383, u'ж'), true},
        {QString(101, u'n'), QString(), false},
        {QString(51, u'ж'), QString(), false},
        {u"Dice"_s, QString(32768, u'd'), false},
        {u"Dice"_s, QString(16384, u'ж'), false},
        // Accents count two bytes once the record is UTF-8.
        {QString(60, u'é'), u"中"_s, false},
    };
    for (const auto& c : cases) {
        const HotDogRecord record{7, c.name, u"http://x.example/"_s, c.description};
        EXPECT_EQ(keepsWhole(record), c.kept) << c.name.toStdString();
        if (c.kept) {
            EXPECT_EQ(decodeHotDogRecord(encodeHotDogRecord(record)), record)
                << c.name.toStdString();
        }
    }
}

TEST(HotDogFile, anEmptyDescriptionGivesA458ByteFile_andReadingStopsAfterTheLength)
{
    const test::TestFolder folder;
    const HotDogRecord record{7, u"Jobs"_s, u"http://jobs.example/"_s, {}};
    ASSERT_TRUE(writehotspot(FileSystem{}, folder.path(), u"Jobs"_s, record));
    EXPECT_EQ(folder.read(u"Jobs.07"_s).size(), 458);
    EXPECT_EQ(readHotDog(folder.file(u"Jobs.07"_s)), record);
}

TEST(HotDogFile, aRewriteWithAShorterDescriptionLeavesAFileAsLongAsItsContent)
{
    const test::TestFolder folder;
    QDir().mkpath(folder.file(u"Jobs"_s));
    HotDogRecord record{13, u"Dice"_s, u"http://www.dice.com/"_s, u"A long first comment"_s};
    ASSERT_TRUE(writehotspot(FileSystem{}, folder.path(), u"Jobs/Dice"_s, record));
    // The first file has 458 + 20 bytes. Writing the shorter text over it in place would leave 15
    // old bytes at the end.
    record.descript = u"Short"_s;
    ASSERT_TRUE(writehotspot(FileSystem{}, folder.path(), u"Jobs/Dice"_s, record));

    EXPECT_EQ(folder.read(u"Jobs/Dice.13"_s), encodeHotDogRecord(record));
    EXPECT_EQ(folder.read(u"Jobs/Dice.13"_s).size(), 458 + 5);
    EXPECT_EQ(readHotDog(folder.file(u"Jobs/Dice.13"_s)).descript, u"Short"_s);
    // No temporary file is left beside it, hidden or not.
    EXPECT_THAT(test::folderSnapshot(folder.file(u"Jobs"_s)).keys(), ElementsAre(u"Dice.13"_s));
}

TEST(HotDogFile, damagedFilesReadAsEmptyOrShortFields)
{
    const HotDogRecord record{7, u"Dice"_s, u"http://d/"_s, u"Comment"_s};
    const QByteArray bytes = encodeHotDogRecord(record);
    EXPECT_EQ(decodeHotDogRecord(bytes + "stale tail"), record);
    // One byte short of the head gives a wholly empty record, even though the name would be there
    // to read.
    EXPECT_EQ(decodeHotDogRecord(bytes.first(457)), HotDogRecord{});
    // A length beyond the end reads what is there.
    EXPECT_EQ(decodeHotDogRecord(bytes.first(461)).descript, u"Com"_s);
    EXPECT_EQ(readHotDog(u"/nonexistent/Dice.07"_s), HotDogRecord{});
}

TEST(HotDogFile, aNameWithSlashColonAndFullStopIsStoredWithABlankForEach)
{
    // Each unwanted sign becomes one blank and inner blanks stay as they are: the colon and the
    // blank after it give two. Blanks at the ends are cut off.
    EXPECT_EQ(hotDogFileName(u"Jobs/Boards: U.S. list"_s, 7), u"Jobs Boards  U S  list.07"_s);
    EXPECT_EQ(hotDogFileName(u"  Dice  "_s, 13), u"Dice.13"_s);
}

class HotDogStoreTest : public testing::Test
{
protected:
    QString root() const { return folder.file(u"bookmark"_s); }
    HotDogStore store() const { return HotDogStore(root(), disk); }
    void touch(const QString& relative) const { folder.write(u"bookmark/"_s + relative, "x"); }

    test::TestFolder folder;
    FileSystem disk;
};

TEST_F(HotDogStoreTest, aMissingRootIsMadeAndHoldsNoFolder)
{
    EXPECT_THAT(store().load(), IsEmpty());
    EXPECT_TRUE(QDir(root()).exists());
}

TEST_F(HotDogStoreTest, onlyFilesNamingAnIconAreBookmarks_theOthersAreDeletedOrLeft)
{
    for (const QString& name :
         {u"Jobs.07"_s, u"Monster.07"_s, u"Monster.13"_s, u"readme.txt"_s, u"a.b.05"_s, u"notes"_s,
          u"2024"_s, u".hidden.07"_s, u"Sub/Inner.07"_s, u"Short.7"_s, u"Long.100"_s})
        touch(u"Boards/"_s + name);
    touch(u"Loose.07"_s);

    // This call deletes readme.txt, notes and a.b.05 from the disk, so the listing below must be
    // taken after it.
    const std::vector<HotDogFolder> folders = store().load();
    ASSERT_EQ(folders.size(), 1U);
    EXPECT_EQ(folders[0].name, u"Boards"_s);
    std::vector<std::pair<QString, qint16>> shown;
    for (const HotDogEntry& entry : folders[0].bookmarks)
        shown.emplace_back(entry.name, entry.image);
    EXPECT_THAT(shown, UnorderedElementsAre(std::pair{u"Jobs"_s, qint16{7}},
                                            std::pair{u"Monster"_s, qint16{7}},
                                            std::pair{u"Monster"_s, qint16{13}}));
    // Every plain file met counts, the deleted ones and the one of digits only among them.
    EXPECT_EQ(folders[0].filesListed, 9);

    // An icon number not in two digits names no file a command could find: neither listed nor
    // deleted.
    EXPECT_THAT(QDir(root() + u"/Boards"_s)
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                ElementsAre(u".hidden.07"_s, u"2024"_s, u"Jobs.07"_s, u"Long.100"_s,
                            u"Monster.07"_s, u"Monster.13"_s, u"Short.7"_s, u"Sub"_s));
    EXPECT_TRUE(QFile::exists(root() + u"/Boards/Sub/Inner.07"_s));
    EXPECT_TRUE(QFile::exists(root() + u"/Loose.07"_s));
}

TEST_F(HotDogStoreTest, foldersForTheMenus_andBookmarksInTheTree_comeByNameWhateverTheCase)
{
    for (const QString& name : {u"zeta/b.07"_s, u"Alpha/c.07"_s, u"beta/x.07"_s})
        touch(name);
    for (const QString& name : {u"delta.07"_s, u"Charlie.07"_s, u"alpha.13"_s, u"alpha.07"_s,
                                u"Bravo.07"_s, u"echo.07"_s})
        touch(u"zeta/"_s + name);

    EXPECT_THAT(store().folderNames(), ElementsAre(u"Alpha"_s, u"beta"_s, u"zeta"_s));
    const std::vector<HotDogNode> nodes = hotDogOutline(store().load(), {});
    const auto zeta = std::find_if(nodes.begin(), nodes.end(),
                                   [](const HotDogNode& node) { return node.text == u"zeta"; });
    ASSERT_NE(zeta, nodes.end());
    QStringList shown;
    // A folder's bookmarks follow it directly, so the walk ends at the first node with another
    // parent. It starts at zeta + 1, which is why zeta had to be found first.
    for (auto node = zeta + 1; node != nodes.end() && node->parentKey == zeta->key; ++node)
        shown.append(node->text + u'.' + QString::number(node->picture));
    EXPECT_THAT(shown, ElementsAre(u"alpha.7"_s, u"alpha.13"_s, u"b.7"_s, u"Bravo.7"_s,
                                   u"Charlie.7"_s, u"delta.7"_s, u"echo.7"_s));
}

TEST_F(HotDogStoreTest, aLinkedFolderIsNeitherShownNorTouched_aDotNamedOneIsShown)
{
    const test::TestFolder outside;
    outside.write(u"thesis.txt"_s, "x");
    outside.write(u"Kept.07"_s, "bookmark elsewhere");
    touch(u"Jobs/Dice.07"_s);
    touch(u".NET Jobs/Azure.07"_s);
    // The link leads to a folder with thesis.txt, the kind of file load deletes, so following the
    // link would destroy a file outside the store.
    ASSERT_TRUE(QFile::link(outside.path(), root() + u"/Linked"_s));
    const auto before = test::folderSnapshot(outside.path());

    std::vector<QString> names;
    for (const HotDogFolder& shown : store().load())
        names.push_back(shown.name);
    EXPECT_THAT(names, UnorderedElementsAre(u"Jobs"_s, u".NET Jobs"_s));
    EXPECT_THAT(store().folderNames(), UnorderedElementsAre(u"Jobs"_s, u".NET Jobs"_s));
    EXPECT_EQ(test::folderSnapshot(outside.path()), before);

    HotDogOperations(store()).clearAll();
    EXPECT_FALSE(QFileInfo::exists(root()));
    EXPECT_EQ(test::folderSnapshot(outside.path()), before);
}

// Builds a folder as load would list it. Each bookmark takes its position among the listed files
// from places, so places must hold at least as many numbers as there are bookmarks, or the
// iterator runs past its end.
HotDogFolder listed(const QString& name, qsizetype files,
                    std::initializer_list<std::pair<const char*, qint16>> bookmarks,
                    std::initializer_list<qsizetype> places)
{
    HotDogFolder folder{name, {}, files};
    auto place = places.begin();
    for (const auto& [bookmark, image] : bookmarks)
        folder.bookmarks.push_back({QString::fromLatin1(bookmark), image, {}, *place++});
    return folder;
}

TEST(HotDogOutline, foldersAreSorted_keysCountEveryFolderAndFileInListingOrder)
{
    // One counter runs through the folders in listing order, before sorting, and counts each
    // folder and each file. Here jobs is 1 and its files 2 to 4; Alpha is 5, beta 6 and its file
    // 7. Dice at place 2 gets 1 + 2 = 3, and with icon 7 the key b307; Monster at place 3 gets
    // b413. Place 1 held no bookmark, so number 2 is left out. A change in how files are counted
    // therefore shifts the keys of the folders that follow.
    const std::vector<HotDogFolder> folders = {
        listed(u"jobs"_s, 3, {{"Dice", 7}, {"Monster", 13}}, {2, 3}),
        listed(u"Alpha"_s, 0, {}, {}),
        listed(u"beta"_s, 1, {{"Board", 5}}, {1}),
    };
    EXPECT_THAT(hotDogOutline(folders, {}),
                ElementsAre(HotDogNode{u"Z5"_s, {}, u"Alpha"_s, 11, false},
                            HotDogNode{u"Z6"_s, {}, u"beta"_s, 11, false},
                            HotDogNode{u"b705"_s, u"Z6"_s, u"Board"_s, 5, false},
                            HotDogNode{u"Z1"_s, {}, u"jobs"_s, 11, false},
                            HotDogNode{u"b307"_s, u"Z1"_s, u"Dice"_s, 7, false},
                            HotDogNode{u"b413"_s, u"Z1"_s, u"Monster"_s, 13, false}));
}

TEST(HotDogOutline, theFolderToExpandIsExpanded_byItsExactName)
{
    const std::vector<HotDogFolder> folders = {listed(u"Jobs"_s, 0, {}, {}),
                                               listed(u"jobs"_s, 0, {}, {})};
    const std::vector<HotDogNode> nodes = hotDogOutline(folders, u"jobs"_s);
    ASSERT_EQ(nodes.size(), 2U);
    EXPECT_FALSE(nodes[0].expanded);
    EXPECT_TRUE(nodes[1].expanded);
    EXPECT_EQ(nodes[1].text, u"jobs"_s);
}

TEST(HotDogOutline, aBookmarkKeyCarriesItsIconInItsLastTwoCharacters)
{
    // The counter 12 is followed by the icon as two digits, 07. Without the leading zero the last
    // two characters of b127 would read as 27.
    EXPECT_EQ(HotDogKey::bookmark(12, 7), u"b1207"_s);
    EXPECT_EQ(HotDogKey::imageOf(u"b1207"), 7);
    EXPECT_EQ(HotDogKey::imageOf(u"b320"), 20);
    EXPECT_EQ(HotDogKey::imageOf(u"Z3"), 0);
    EXPECT_EQ(HotDogKey::folder(4), u"Z4"_s);
}

struct FolderNameCase
{
    QString typed;
    bool refused;
};

TEST(HotDogNames, folderNamesThatLeadOutsideTheStoreOrAreBlankAreRefused)
{
    // The name is trimmed before it is judged, so .. is caught with blanks around it. A full stop
    // is refused at the start but not inside. The limit is 255 bytes, not characters: 127 letters
    // é take 254 bytes and pass, 128 take 256 and fail.
    const FolderNameCase cases[] = {
        {u"Jobs"_s, false},
        {u" Jobs in Ohio "_s, false},
        {u"a.b"_s, false},
        {u"C#: notes"_s, false},
        {u""_s, true},
        {u"   "_s, true},
        {u"."_s, true},
        {u".."_s, true},
        {u" .. "_s, true},
        {u"../Jobs"_s, true},
        {u"a/b"_s, true},
        {u"a\\b"_s, true},
        {u"a\tb"_s, true},
        {u"line\nbreak"_s, true},
        {u"del\x7f"_s, true},
        {u".NET Jobs"_s, true},
        {u" .hidden"_s, true},
        {u"Jobs.NET"_s, false},
        {QString(255, u'a'), false},
        {QString(256, u'a'), true},
        {QString(127, u'é'), false},
        {QString(128, u'é'), true},
    };
    for (const FolderNameCase& c : cases)
        EXPECT_EQ(!folderNameRefusal(c.typed).isEmpty(), c.refused) << c.typed.toStdString();
}

TEST(HotDogNames, aBookmarkNameIsCleaned_andNothingLeftMeansRefused)
{
    EXPECT_EQ(bookmarkStem(u"  Dice  ", 7), u"Dice"_s);
    EXPECT_EQ(bookmarkStem(u"Jobs.com: Ohio/US", 7), u"Jobs com  Ohio US"_s);
    EXPECT_EQ(bookmarkStem(u"tab\there", 7), u"tab here"_s);
    // Signs turned to blanks and then trimmed leave nothing; the empty stem is how the caller
    // learns that no file name came out of it.
    EXPECT_EQ(bookmarkStem(u"...", 7), QString());
    EXPECT_EQ(bookmarkStem(u" *?* ", 7), QString());
    // Here an overlong name is cut to 100 characters in silence, whereas renaming a bookmark
    // refuses it.
    EXPECT_EQ(bookmarkStem(QString(300, u'x'), 7), QString(100, u'x'));
}

} // namespace
} // namespace scentry
