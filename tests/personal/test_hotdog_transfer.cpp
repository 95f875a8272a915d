/*
 * Drives the import of browser bookmark exports into a folder-and-file store, and the export of
 * that store back to HTML, against real files in a temporary folder. Most expectations are made in
 * one of two ways: literal tables of names and records, or flat lists of Carried values read from
 * the store, from an export or from a fixture and then sorted for comparison. The import flattens
 * nested folders into one level, joining their names with " - ", and the export writes that level
 * as it stands. The parameterised round trip at the end puts these parts together: import a
 * fixture, export the store, import the result into a second store and compare the two.
 */
#include "core/FileSystem.h"
#include "personal/HotDogExport.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogImport.h"
#include "personal/HotDogImportNames.h"
#include "personal/bookmarkfile/BookmarkExportReader.h"
#include "support/FilesBelow.h"
#include "support/TestFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace scentry {
namespace {

using test::filesBelow;
using test::readAll;

// The path starts from the source directory compiled into the program, so the fixtures are found
// whatever directory the tests are started in.
QString fixture(const QString& name)
{
    return QStringLiteral(SCENTRY_SOURCE_DIR) + u"/tests/tools/fixtures/bookmarks/"_s + name;
}

// What a bookmark carries through an import and an export.
struct Carried
{
    // The flat folder name as the store uses it, such as "Folder3 - Folder3-1", not the nested
    // path of the browser. The icon number and the file's date are not part of the value, so a
    // comparison of Carried lists says nothing about them.
    QString folder;
    QString name;
    QString address;
    QString comment;

    bool operator==(const Carried&) const = default;
    // The order uses the same four fields as the equality. Two lists with the same contents
    // therefore sort into the same sequence and can be compared element by element.
    bool operator<(const Carried& other) const
    {
        return std::tie(folder, name, address, comment) <
               std::tie(other.folder, other.name, other.address, other.comment);
    }
};

// Folders and files are listed by name while an export is read in document order, so lists are
// sorted before they meet. Duplicates stay in, which makes the comparison count them as well.
std::vector<Carried> sorted(std::vector<Carried> items)
{
    std::sort(items.begin(), items.end());
    return items;
}

// The bookmarks of a store as its files hold them.
std::vector<Carried> storeContents(const QString& root)
{
    std::vector<Carried> items;
    // Only one level of folders is walked, which is the whole depth of the store. A file lying
    // directly in the root or a folder inside a folder does not appear in the result.
    for (const QString& folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir dir(root + u'/' + folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const HotDogRecord record = readHotDog(dir.filePath(file));
            items.push_back({folder, record.sitenam, record.search, record.descript});
        }
    }
    return sorted(std::move(items));
}

// The bookmarks of an export whose folders all stand at the top, as the store exports them.
std::vector<Carried> exportContents(const QByteArray& bytes)
{
    std::vector<Carried> items;
    // Only the direct children of top-level nodes are collected. An export with deeper nesting, as
    // browsers write it, has to go through collectExpected instead.
    for (const BookmarkNode& folder : readBookmarkExport(bytes).items) {
        for (const BookmarkNode& site : folder.children)
            items.push_back({folder.name, site.name, site.address, site.description});
    }
    return sorted(std::move(items));
}

// Prefixes are compared case-sensitively and the length is counted in UTF-16 units. This is a
// plain restatement of the rule for the fixtures; upper-case schemes and converted addresses have
// tests of their own below.
bool isCarried(const QString& address)
{
    return !address.startsWith(u"place:"_s) && !address.startsWith(u"javascript:"_s) &&
           address.size() <= HotDogRecord::UrlWidth;
}

// What an import must keep of a browser's export: every bookmark with a carried address, in the
// folder named by its path, with its name as the 100 characters of the name field hold it.
void collectExpected(const std::vector<BookmarkNode>& items, const QString& path,
                     std::vector<Carried>& out)
{
    for (const BookmarkNode& node : items) {
        // A folder with a blank name adds nothing to the path, so its bookmarks count as those of
        // its parent. Otherwise the name is joined on: "Folder3-1" inside "Folder3" gives "Folder3
        // - Folder3-1", and a top-level folder gives just its own name.
        if (node.kind == BookmarkNode::Kind::Folder) {
            const QString name = node.name.trimmed();
            collectExpected(node.children,
                            name.isEmpty()   ? path
                            : path.isEmpty() ? name
                                             : path + u" - "_s + name,
                            out);
        } else if (isCarried(node.address)) {
            // A bookmark outside any named folder is expected in "Imported". The name is cut to
            // 100 characters first and trimmed second, so that a space left at the end by the cut
            // is dropped too.
            out.push_back({path.isEmpty() ? u"Imported"_s : path, node.name.left(100).trimmed(),
                           node.address, node.description});
        }
    }
}

// The expected list is computed from the fixture by readBookmarkExport, not written out by hand.
// It checks what happens after the reading; the literal expectations in other tests check the
// reading itself.
std::vector<Carried> expectedFrom(const QString& exportPath)
{
    std::vector<Carried> items;
    collectExpected(readBookmarkExport(readAll(exportPath)).items, {}, items);
    return sorted(std::move(items));
}

// Gives each test a temporary folder with the store's path inside it. The store's folder itself is
// not created here: tests that need one make it, and others check that it is still missing at the
// end.
class HotDogTransfer : public testing::Test
{
protected:
    QString store() const { return folder.file(u"bookmark"_s); }
    QString bookmark(const QString& relative) const { return store() + u'/' + relative; }
    // Each call builds a new store object and a new importer, so a second import in a test meets
    // the first one only through the files it left.
    HotDogImportResult import(const QString& exportPath) const
    {
        return HotDogImport(HotDogStore(store(), disk)).run(exportPath);
    }
    // The text is written to export.html beside the store, not in it. Tests that list the test
    // folder or the store rely on that place.
    HotDogImportResult importText(const QByteArray& html) const
    {
        return import(folder.write(u"export.html"_s, html));
    }

    test::TestFolder folder;
    FileSystem disk;
};

TEST_F(HotDogTransfer, import_makesOneFolderPerPath_withEachBookmarkWrittenWhole)
{
    const HotDogImportResult result = import(fixture(u"netscape_nested.htm"_s));

    EXPECT_TRUE(result.succeeded()) << result.error.toStdString();
    // The fixture's 8 bookmarks end up in 4 folders. Folder3 holds none directly, so only its
    // subfolder is counted, under the joined name.
    EXPECT_EQ(result.imported, 8);
    EXPECT_EQ(result.folders, 4);
    EXPECT_EQ(result.leftOut, 0);
    EXPECT_EQ(result.summary(), u"Imported 8 bookmarks into 4 Hot Dogs folders, 0 left out."_s);
    // A folder that holds only folders gives none of its own.
    EXPECT_THAT(QDir(store()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
                ElementsAre(u"Folder1, the first,folder to encounter"_s, u"Folder2"_s,
                            u"Folder3 - Folder3-1"_s, u"Imported"_s));
    // Five of the eight bookmarks, with at least one from each of the four folders. The suffix .07
    // of a file is its record's icon number 7 in two digits.
    const struct
    {
        QString file;
        HotDogRecord record;
    } cases[] = {
        {u"Imported/Nested 1.07"_s, {7, u"Nested 1"_s, u"http://nest.ed/1"_s, {}}},
        {u"Imported/Nested 2.07"_s, {7, u"Nested 2"_s, u"http://nest.ed/2"_s, {}}},
        {u"Folder1, the first,folder to encounter/Nested 1-2.07"_s,
         {7, u"Nested 1-2"_s, u"http://nest.ed/1-2"_s, {}}},
        {u"Folder2/Nested 2-1.07"_s,
         {7, u"Nested 2-1"_s, u"http://nest.ed/2-1"_s, u"First link of the second section"_s}},
        {u"Folder3 - Folder3-1/Nested 3-2.07"_s, {7, u"Nested 3-2"_s, u"http://nest.ed/3-2"_s, {}}},
    };
    // The raw bytes are compared, not the records read back, so a difference that the reader
    // passes over would also show.
    for (const auto& c : cases)
        EXPECT_EQ(readAll(bookmark(c.file)), encodeHotDogRecord(c.record)) << c.file.toStdString();
}

TEST_F(HotDogTransfer, import_readsTheExportInItsOwnCharacterSet)
{
    // The letters after \xE1 and \xBF are written as escapes because a hex escape in C++ swallows
    // each hex digit that follows: "\xE1ce" would be one number, not "á" and "ce". In ISO-8859-2
    // the byte F1 is "ń" and BF is "ż", while Windows-1252 reads them as "ñ" and "¿", so a wrong
    // character set shows in the names.
    const HotDogImportResult result =
        importText("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-2\">\n"
                   "<DL><p><DT><H3>Pr\xE1\x63\x65</H3><DL><p>\n"
                   "<DT><A HREF=\"http://gdansk.example/\">Praca Gda\xF1sk</A>\n"
                   "<DD>Zam\xF3w \xBF\x79\x63ie\n"
                   "</DL><p></DL><p>\n");

    EXPECT_EQ(result.imported, 1);
    // Windows-1252 lacks "ń" and "ż": the record keeps them in UTF-8.
    const QString file = bookmark(u"Práce/Praca Gdańsk.07"_s);
    EXPECT_EQ(readHotDog(file),
              (HotDogRecord{7, u"Praca Gdańsk"_s, u"http://gdansk.example/"_s, u"Zamów życie"_s}));
    // The length 4 must be given, since QByteArray would otherwise stop at the first zero byte and
    // hold a single byte.
    EXPECT_EQ(readAll(file).first(4), QByteArray("\x02\x00\x00\x00", 4));
    EXPECT_THAT(result.notes, IsEmpty());
}

TEST_F(HotDogTransfer, anOldMacLabelIsRead_anUnknownOneFallsBackAndTheGuessIsTold)
{
    // The host is made from the character set's name, so the two imports of this test bring in
    // different addresses and the second is not taken for a bookmark already in the store.
    const auto exportIn = [](const QByteArray& charset, const QByteArray& name) {
        return "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=" + charset +
               "\">\n<DL><p>\n<DT><A HREF=\"http://" + charset.toLower() + ".example/\">" + name +
               "</A>\n</DL><p>\n";
    };
    // Byte 8A is "ä" in the old Mac character set but "Š" in Windows-1252, so the right name
    // proves that the label was followed. A known label gives no note.
    HotDogImportResult result = importText(exportIn("X-MAC-SYSTEM", "J\x8Ager"));
    EXPECT_EQ(result.imported, 1);
    EXPECT_THAT(result.notes, IsEmpty());
    EXPECT_EQ(readHotDog(bookmark(u"Imported/Jäger.07"_s)).sitenam, u"Jäger"_s);

    // A lone E9 is not valid UTF-8 and is "é" in Windows-1252. The import still succeeds with that
    // reading, but the notes have to name both the unknown label and the bookmark whose text was
    // guessed.
    result = importText(exportIn("x-klingon", "Caf\xE9"));
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(readHotDog(bookmark(u"Imported/Café.07"_s)).sitenam, u"Café"_s);
    const std::string told = result.summaryWithNotes().toStdString();
    EXPECT_THAT(told, HasSubstr("\"x-klingon\" the file declares is not known"));
    EXPECT_THAT(told, HasSubstr("\"Café\": read as windows-1252"));
}

TEST_F(HotDogTransfer, namesAndCommentsInAnyScript_comeBackWhole_orAreSaidToBeCut)
{
    // The rows go from plain ASCII through Windows-1252 letters to scripts that need UTF-8,
    // including characters outside the 16-bit range. The last two rows are too long on purpose: 60
    // times "ж" is 120 bytes in UTF-8, more than the 100 of the name field, and the comment is
    // 40,000 bytes. They must stay last, because the final loop skips exactly two.
    const struct
    {
        QString name;
        QString comment;
    } cases[] = {
        {u"Dice"_s, u"Technology jobs"_s},
        {u"Café emploi"_s, u"Offres – été"_s},
        {u"Работа"_s, u"Вакансии в Москве"_s},
        {u"招聘网站"_s, u"中文职位"_s},
        {u"Jobs 🚀"_s, u"🎉 hired"_s},
        {QString(60, u'ж'), u"over-long name"_s},
        {u"Long comment"_s, QString(20000, u'ж')},
    };
    QByteArray html = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
                      "<DL><p><DT><H3>Jobs</H3><DL><p>\n";
    // Numbering the hosts from site0 gives each row its own address, by which the last loop can
    // match a row with its exported bookmark.
    for (qsizetype i = 0; i < std::ssize(cases); ++i) {
        html += "<DT><A HREF=\"http://site" + QByteArray::number(i) + ".example/\">" +
                cases[i].name.toUtf8() + "</A>\n<DD>" + cases[i].comment.toUtf8() + "\n";
    }
    html += "</DL><p></DL><p>\n";

    const HotDogImportResult result = importText(html);
    ASSERT_EQ(result.imported, std::ssize(cases));
    // One note for the cut name and one for the cut comment. The five rows that fit must not be
    // reported.
    EXPECT_EQ(result.notes.filter(u"was cut"_s).size(), 2)
        << result.notes.join(u'\n').toStdString();
    EXPECT_THAT(result.summaryWithNotes().toStdString(), HasSubstr("was cut"));

    ASSERT_TRUE(HotDogExport(store()).run(folder.file(u"out.html"_s)).succeeded());
    const std::vector<Carried> exported = exportContents(readAll(folder.file(u"out.html"_s)));
    // The export has to agree with the store for the cut rows too, whatever length they were cut
    // to.
    EXPECT_EQ(exported, storeContents(store()));
    // Stops before the two over-long rows, whose text cannot come back whole.
    for (qsizetype i = 0; i < std::ssize(cases) - 2; ++i) {
        const Carried whole{u"Jobs"_s, cases[i].name, u"http://site%1.example/"_s.arg(i),
                            cases[i].comment};
        EXPECT_THAT(exported, testing::Contains(whole)) << cases[i].name.toStdString();
    }
}

TEST_F(HotDogTransfer, entriesTheStoreCannotCarry_areLeftOutAndCounted)
{
    const QString longest = u"http://x.example/"_s + QString(350 - 17, u'a');
    const QByteArray html = "<DL><p>\n"
                            "<DT><A HREF=\"javascript:alert(1)\">Script</A>\n"
                            "<DT><A HREF=\"JavaScript:void(0)\">Script too</A>\n"
                            "<DT><A HREF=\"place:sort=8\">Most Visited</A>\n"
                            "<DT><A>No address</A>\n"
                            "<DT><A HREF=\"" +
                            longest.toUtf8() + "b\">Too long</A>\n<DT><A HREF=\"" +
                            longest.toUtf8() + "\">Longest kept</A>\n</DL><p>\n";

    const HotDogImportResult result = importText(html);

    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(result.folders, 1);
    // Left out are the two script addresses, whatever their case, the place: query, the link
    // without an address and the one of 351 characters.
    EXPECT_EQ(result.leftOut, 5);
    // The text is matched only up to the opening bracket, so the wording of the reasons is not
    // fixed here. With a count of one, "bookmark" and "folder" stand in the singular.
    EXPECT_THAT(result.summary().toStdString(),
                HasSubstr("Imported 1 bookmark into 1 Hot Dogs folder, 5 left out ("));
    EXPECT_EQ(readHotDog(bookmark(u"Imported/Longest kept.07"_s)).search, longest);
    EXPECT_THAT(QDir(bookmark(u"Imported"_s)).entryList(QDir::Files),
                ElementsAre(u"Longest kept.07"_s));
}

TEST_F(HotDogTransfer, addressesOutsideWindows1252_areKeptEncoded)
{
    // One character outside Windows-1252 is enough to have the whole address encoded: the host in
    // Punycode, path and query as percent-encoded UTF-8. That is why "ü" becomes %C3%BC here
    // although Windows-1252 has it, while the next address, with nothing outside that set, stays
    // as written. Surrounding blanks and the line break are dropped.
    EXPECT_EQ(carriedAddress(u"  http://работа.example/путь?q=ü \n"_s),
              u"http://xn--80aac6chp.example/%D0%BF%D1%83%D1%82%D1%8C?q=%C3%BC"_s);
    EXPECT_EQ(carriedAddress(u"http://bücher.example/straße"_s), u"http://bücher.example/straße"_s);
    // A tab within the word does not hide the scheme. An empty result stands for an address that
    // is not carried.
    EXPECT_EQ(carriedAddress(u"java\tscript:alert(1)"_s), QString());
}

TEST_F(HotDogTransfer, namesAlreadyInTheFolder_getTheNextNumber)
{
    // The folder starts with a bookmark "Jobs" of icon 13, so the file Jobs.13 exists before the
    // first import.
    ASSERT_TRUE(QDir().mkpath(bookmark(u"Imported"_s)));
    ASSERT_TRUE(writehotspot(FileSystem{}, bookmark(u"Imported"_s), u"Jobs"_s,
                             {13, u"Jobs"_s, u"u"_s, {}}));
    const QByteArray html = "<DL><p>\n"
                            "<DT><A HREF=\"http://a.example/\">Jobs</A>\n"
                            "<DT><A HREF=\"http://b.example/\">Jobs?</A>\n"
                            "<DT><A HREF=\"http://c.example/\">jobs</A>\n"
                            "</DL><p>\n";

    ASSERT_EQ(importText(html).imported, 3);
    // Another name or another address is another bookmark.
    const QByteArray other = "<DL><p>\n"
                             "<DT><A HREF=\"http://d.example/\">Jobs</A>\n"
                             "<DT><A HREF=\"http://b.example/\">jobs</A>\n"
                             "</DL><p>\n";
    ASSERT_EQ(importText(other).imported, 2);

    // A name counts as taken even when the icon differs, so next to Jobs.13 the first import
    // writes "Jobs 2.07". "Jobs?" cannot keep its question mark in the file name and becomes "Jobs
    // 3.07", while "jobs" is a name of its own. The second import adds "Jobs 4.07" and "jobs
    // 2.07". This expects a file system that tells upper from lower case.
    EXPECT_THAT(QDir(bookmark(u"Imported"_s)).entryList(QDir::Files, QDir::Name),
                ElementsAre(u"Jobs 2.07"_s, u"Jobs 3.07"_s, u"Jobs 4.07"_s, u"Jobs.13"_s,
                            u"jobs 2.07"_s, u"jobs.07"_s));
    // The stored name stays the bookmark's own.
    EXPECT_EQ(readHotDog(bookmark(u"Imported/Jobs 3.07"_s)),
              (HotDogRecord{7, u"Jobs?"_s, u"http://b.example/"_s, {}}));
    // The bookmark that was there first keeps its file and its address.
    EXPECT_EQ(readHotDog(bookmark(u"Imported/Jobs.13"_s)).search, u"u"_s);
}

TEST_F(HotDogTransfer, importingAgain_addsOnlyWhatIsNotThereYet_andSaysSo)
{
    const HotDogImportResult first = import(fixture(u"netscape_nested.htm"_s));
    ASSERT_EQ(first.imported, 8);
    // Kept for its file names, which the repeated import must restore exactly.
    const auto afterFirst = filesBelow(store());
    // As if an import had been cut short: some bookmarks gone, to be brought in again.
    ASSERT_TRUE(QFile::remove(bookmark(u"Imported/Nested 1.07"_s)));
    ASSERT_TRUE(QFile::remove(bookmark(u"Folder2/Nested 2-1.07"_s)));

    const HotDogImportResult again = import(fixture(u"netscape_nested.htm"_s));
    // Only the two removed files are written again, and only the folders that received one are
    // counted, hence 2 folders and not 4. The other 6 are recognised and reported on their own,
    // not as left out.
    EXPECT_EQ(again.imported, 2);
    EXPECT_EQ(again.alreadyThere, 6);
    EXPECT_EQ(again.summary(), u"Imported 2 bookmarks into 2 Hot Dogs folders, 0 left out, 6 "
                               u"already in Hot Dogs."_s);
    // Equal names also show that the restored bookmarks got their old file names back and no
    // numbered copies appeared.
    EXPECT_EQ(filesBelow(store()).keys(), afterFirst.keys());
}

TEST_F(HotDogTransfer, longNames_areCutSoThatNumberedFileNamesFitTheFileSystem)
{
    // "€" takes three bytes in a file name: 100 of them would not fit into 255.
    const QString name(100, u'€');
    // Both bookmarks share the long name and differ in address, so the second one needs a number
    // in its file name.
    const auto site = [&name](const QByteArray& address) {
        return "<DT><A HREF=\"" + address + "\">" + name.toUtf8() + "</A>\n";
    };

    ASSERT_EQ(importText("<DL><p>\n" + site("http://x.example/") + site("http://y.example/") +
                         "</DL><p>\n")
                  .imported,
              2);

    const QStringList files = QDir(bookmark(u"Imported"_s)).entryList(QDir::Files, QDir::Name);
    // 84 times three bytes plus ".07" is exactly 255. For the second file " 2.07" takes five
    // bytes, which leaves room for 83 signs: 249 + 5 = 254. The cut has to allow for the number,
    // or the second file could not be created.
    ASSERT_THAT(files,
                UnorderedElementsAre(QString(84, u'€') + u".07"_s, QString(83, u'€') + u" 2.07"_s));
    for (const QString& file : files) {
        EXPECT_LE(file.toUtf8().size(), 255);
        // Only the file name is shortened. The record keeps 100 signs, since "€" is a single byte
        // in Windows-1252.
        EXPECT_EQ(readHotDog(bookmark(u"Imported/"_s + file)).sitenam, name);
    }
}

TEST_F(HotDogTransfer, folderNamesMadeFromPaths_staySafeNamesInsideTheStore)
{
    // Slashes, backslashes and control characters turn into spaces, and dots and spaces at the
    // start are dropped. When nothing is left, the name is "Imported". The last three rows are
    // about the limit of 255 bytes: 127 times "é" is 254, and the emoji of four bytes is either
    // kept whole (251 + 4 = 255) or dropped whole (253 + 4 = 257), not split.
    const struct
    {
        QString path;
        QString folder;
    } cases[] = {
        {u"Bookmarks Toolbar - Jobs"_s, u"Bookmarks Toolbar - Jobs"_s},
        {u"Jobs/Nursing\\RN"_s, u"Jobs Nursing RN"_s},
        {u"Tab\there\u0085and\u007fthere"_s, u"Tab here and there"_s},
        {u"."_s, u"Imported"_s},
        {u".."_s, u"Imported"_s},
        {u"   "_s, u"Imported"_s},
        {u"../../etc"_s, u"etc"_s},
        {u". .hidden"_s, u"hidden"_s},
        {u"Jobs: 2024 * <new>?"_s, u"Jobs: 2024 * <new>?"_s},
        {QString(200, u'é'), QString(127, u'é')},
        {QString(253, u'a') + u"😀"_s, QString(253, u'a')},
        {QString(251, u'a') + u"😀b"_s, QString(251, u'a') + u"😀"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(importFolderName(c.path), c.folder) << c.path.toStdString();
        EXPECT_LE(importFolderName(c.path).toUtf8().size(), 255);
    }
    // Names are trimmed before they are joined, and a blank name leaves the path as it was, the
    // same rule that collectExpected follows.
    EXPECT_EQ(exportFolderPath(exportFolderPath({}, u" Toolbar "_s), u"Jobs"_s),
              u"Toolbar - Jobs"_s);
    EXPECT_EQ(exportFolderPath(u"Toolbar"_s, u"  "_s), u"Toolbar"_s);
}

TEST_F(HotDogTransfer, foldersNamedToLeaveTheStore_landInsideIt)
{
    // The first and third folder names have nothing usable in them, so their bookmarks go to
    // "Imported". The second keeps "outside", but as a folder of the store. That makes 2 folders
    // for 3 bookmarks.
    const QByteArray html =
        "<DL><p>\n"
        "<DT><H3>..</H3><DL><p><DT><A HREF=\"http://1.example/\">One</A></DL><p>\n"
        "<DT><H3>../../outside</H3><DL><p>\n"
        "<DT><A HREF=\"http://2.example/\">Two</A></DL><p>\n"
        "<DT><H3>/</H3><DL><p><DT><A HREF=\"http://3.example/\">Three</A>"
        "</DL><p>\n</DL><p>\n";

    const HotDogImportResult result = importText(html);

    EXPECT_EQ(result.imported, 3);
    EXPECT_EQ(result.folders, 2);
    // The test folder may hold nothing but the store and the export that was read; an extra entry
    // would be something written beside the store.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                ElementsAre(u"bookmark"_s, u"export.html"_s));
    EXPECT_THAT(filesBelow(store()).keys(),
                ElementsAre(u"Imported/One.07"_s, u"Imported/Three.07"_s, u"outside/Two.07"_s));
}

TEST_F(HotDogTransfer, unreadableExports_failAndLeaveTheStoreUntouched)
{
    // Covers a missing file, a folder in place of a file, an empty export and readable text
    // without bookmarks. Each has to end in an error with its own wording.
    const struct
    {
        QString path;
        const char* error;
    } cases[] = {
        {folder.file(u"missing.html"_s), "Cannot read"},
        {folder.path(), "it is a folder"},
        {fixture(u"empty.htm"_s), "No bookmarks found"},
        {folder.write(u"garbage.html"_s, "<p>nothing to see</p>"), "No bookmarks found"},
    };
    for (const auto& c : cases) {
        const HotDogImportResult result = import(c.path);
        EXPECT_FALSE(result.succeeded()) << c.error;
        EXPECT_THAT(result.error.toStdString(), HasSubstr(c.error));
        EXPECT_EQ(result.imported, 0);
    }
    // The store's folder must not even be created when there is nothing to import.
    EXPECT_FALSE(QFileInfo::exists(store()));
}

TEST_F(HotDogTransfer, aFolderThatCannotBeMade_stopsTheImport_andWhatWasWrittenStays)
{
    // A plain file named "Imported" keeps a folder of that name from being made. The bookmarks are
    // taken in the order of the export: Jobs succeeds, the loose bookmark then needs "Imported"
    // and fails, and Later is not reached.
    folder.write(u"bookmark/Imported"_s, "a file where the folder would go");
    const QByteArray html = "<DL><p>\n"
                            "<DT><H3>Jobs</H3><DL><p><DT><A HREF=\"http://1.example/\">One</A>"
                            "<DT><A HREF=\"http://2.example/\">Two</A></DL><p>\n"
                            "<DT><A HREF=\"http://3.example/\">Loose</A>\n"
                            "<DT><H3>Later</H3><DL><p><DT><A HREF=\"http://4.example/\">Four</A>"
                            "</DL><p>\n</DL><p>\n";

    const HotDogImportResult result = importText(html);

    EXPECT_FALSE(result.succeeded());
    EXPECT_THAT(result.error.toStdString(), HasSubstr("\"Imported\""));
    // The result still counts the two bookmarks written before the failure; they are not taken
    // back.
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(result.folders, 1);
    EXPECT_THAT(filesBelow(store()).keys(),
                ElementsAre(u"Imported"_s, u"Jobs/One.07"_s, u"Jobs/Two.07"_s));
}

TEST_F(HotDogTransfer, progress_countsEachBookmarkUpToTheTotal)
{
    std::vector<std::pair<int, int>> calls;
    HotDogImport(HotDogStore(store(), disk))
        .run(fixture(u"firefox_nested.htm"_s),
             [&calls](int done, int total) { calls.emplace_back(done, total); });

    // One opening call of (0, 0) comes before the total is known, then one call for each of the 24
    // bookmarks: 1 + 24 = 25. The size is asserted first because the lines below index into the
    // list.
    ASSERT_EQ(calls.size(), 25u);
    EXPECT_EQ(calls.front(), std::make_pair(0, 0));
    for (int i = 1; i < 25; ++i)
        EXPECT_EQ(calls[static_cast<std::size_t>(i)], std::make_pair(i, 24));

    calls.clear();
    HotDogExport(store()).run(folder.file(u"out.html"_s),
                              [&calls](int done, int total) { calls.emplace_back(done, total); });
    // The export has no opening call, so 21 calls end at (21, 21). The import counted 24, as its
    // progress also includes entries that do not become files of the store.
    ASSERT_EQ(calls.size(), 21u);
    EXPECT_EQ(calls.back(), std::make_pair(21, 21));
}

TEST_F(HotDogTransfer, export_writesEveryFolderAlphabetically_withStoredNamesAndComments)
{
    QDir().mkpath(bookmark(u"jobs"_s));
    QDir().mkpath(bookmark(u"Agencies"_s));
    QDir().mkpath(bookmark(u"Empty"_s));
    // The file is called Nurse while the record holds a longer name with characters that HTML must
    // escape and a comment of two lines. The export has to use the record's name and bring back
    // the line break unchanged.
    writehotspot(
        FileSystem{}, bookmark(u"jobs"_s), u"Nurse"_s,
        {13, u"Nurse: <RN> & more"_s, u"http://n.example/?a=1&b=2"_s, u"Line 1\r\nLine 2"_s});
    writehotspot(FileSystem{}, bookmark(u"jobs"_s), u"Board"_s,
                 {7, u"Board"_s, u"http://b.example/"_s, {}});
    writehotspot(FileSystem{}, bookmark(u"Agencies"_s), u"Temp"_s,
                 {2, u"Temp"_s, u"http://t.example/"_s, {}});
    // Too short to be a record, yet it is exported, under its file name and without an address.
    // The text file next to it has no icon suffix and is passed over.
    folder.write(u"bookmark/Agencies/Short.05"_s, "damaged");
    folder.write(u"bookmark/Agencies/readme.txt"_s, "not a bookmark");
    // What the tree shows is exported, and only that: a dot-named folder is shown; a linked
    // folder and a file without a two-digit icon are not.
    folder.write(u"bookmark/.NET Jobs/Dev.07"_s, encodeHotDogRecord({7, u"Dev"_s, u"d"_s, {}}));
    folder.write(u"bookmark/jobs/Jobs.7"_s, encodeHotDogRecord({7, u"J"_s, u"j"_s, {}}));
    folder.write(u"outside/Thesis.07"_s, encodeHotDogRecord({7, u"T"_s, u"t"_s, {}}));
    ASSERT_TRUE(QFile::link(folder.file(u"outside"_s), bookmark(u"Linked"_s)));

    const HotDogExportResult result = HotDogExport(store()).run(folder.file(u"out.html"_s));

    ASSERT_TRUE(result.succeeded());
    // The five are Dev, Short, Temp, Board and Nurse. The folder count includes Empty, which has
    // no bookmarks.
    EXPECT_EQ(result.exported, 5);
    EXPECT_EQ(result.folders, 4);
    EXPECT_EQ(result.summary(), u"Exported 5 bookmarks from 4 Hot Dogs folders."_s);
    BookmarkFile expected;
    expected.heading = u"Hot Dogs"_s;
    const auto site = [](const QString& name, const QString& address, const QString& comment) {
        return BookmarkNode{BookmarkNode::Kind::Site, name, address, comment, {}};
    };
    const auto folderOf = [](const QString& name, std::vector<BookmarkNode> children) {
        return BookmarkNode{BookmarkNode::Kind::Folder, name, {}, {}, std::move(children)};
    };
    // Children are compared in sequence, so this list also fixes the alphabetical order of folders
    // and of the bookmarks in them, although they were created in another order.
    expected.items = {
        folderOf(u".NET Jobs"_s, {site(u"Dev"_s, u"d"_s, {})}),
        folderOf(u"Agencies"_s,
                 {site(u"Short"_s, {}, {}), site(u"Temp"_s, u"http://t.example/"_s, {})}),
        folderOf(u"Empty"_s, {}),
        folderOf(u"jobs"_s, {site(u"Board"_s, u"http://b.example/"_s, {}),
                             site(u"Nurse: <RN> & more"_s, u"http://n.example/?a=1&b=2"_s,
                                  u"Line 1\r\nLine 2"_s)})};
    const QByteArray written = readAll(folder.file(u"out.html"_s));
    EXPECT_EQ(readBookmarkExport(written), expected);
    EXPECT_THAT(written.toStdString(), HasSubstr("charset=UTF-8"));
    // The store is only read.
    EXPECT_TRUE(QFileInfo::exists(bookmark(u"Agencies/readme.txt"_s)));
}

TEST_F(HotDogTransfer, export_replacesTheFileWhole_orLeavesItWhenItCannotWrite)
{
    QDir().mkpath(bookmark(u"Jobs"_s));
    writehotspot(FileSystem{}, bookmark(u"Jobs"_s), u"Board"_s,
                 {7, u"Board"_s, u"http://b.example/"_s, {}});
    // The old file is far longer than the new export, so writing over its beginning alone would
    // leave a tail of old bytes.
    const QString target = folder.write(u"out/hotdogs.html"_s, QByteArray(100'000, 'x'));

    ASSERT_TRUE(HotDogExport(store()).run(target).succeeded());
    EXPECT_EQ(exportContents(readAll(target)),
              (std::vector<Carried>{{u"Jobs"_s, u"Board"_s, u"http://b.example/"_s, {}}}));
    // Hidden files are listed as well, so a temporary file left over from the replacement would be
    // found.
    EXPECT_THAT(QDir(folder.file(u"out"_s)).entryList(QDir::Files | QDir::Hidden),
                ElementsAre(u"hotdogs.html"_s));

    const HotDogExportResult failed =
        HotDogExport(store()).run(folder.file(u"missing/hotdogs.html"_s));
    EXPECT_FALSE(failed.succeeded());
    EXPECT_THAT(failed.error.toStdString(), HasSubstr("missing/hotdogs.html"));
}

TEST_F(HotDogTransfer, export_datesEachBookmarkByItsFile)
{
    QDir().mkpath(bookmark(u"Jobs"_s));
    writehotspot(FileSystem{}, bookmark(u"Jobs"_s), u"Board"_s,
                 {7, u"Board"_s, u"http://b.example/"_s, {}});
    // A fixed time in UTC keeps the expected seconds the same in whatever time zone the test runs.
    const QDateTime visited(QDate(2025, 6, 7), QTime(8, 9, 10), QTimeZone::utc());
    QFile file(bookmark(u"Jobs/Board.07"_s));
    // Qt can set a file's time only while the file is open. It is closed again before the export
    // looks at it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(visited, QFileDevice::FileModificationTime));
    file.close();

    ASSERT_TRUE(HotDogExport(store()).run(folder.file(u"out.html"_s)).succeeded());
    EXPECT_THAT(readAll(folder.file(u"out.html"_s)).toStdString(),
                HasSubstr("HREF=\"http://b.example/\" ADD_DATE=\"" +
                          std::to_string(visited.toSecsSinceEpoch()) + "\""));
}

TEST_F(HotDogTransfer, exportOfAnEmptyOrMissingStore_writesAFileWithoutFolders)
{
    const HotDogExportResult result = HotDogExport(store()).run(folder.file(u"out.html"_s));

    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(result.exported, 0);
    EXPECT_THAT(readBookmarkExport(readAll(folder.file(u"out.html"_s))).items, IsEmpty());
    // Exporting a missing store succeeds with an empty file and must not create the store along
    // the way.
    EXPECT_FALSE(QFileInfo::exists(store()));
}

// The parameter is a pointer to a UTF-16 literal with a fixture's file name. Literals live as long
// as the program, so the pointer stays valid for the delayed test runs.
class BrowserExportRoundTrip : public HotDogTransfer,
                               public testing::WithParamInterface<const char16_t*>
{};

TEST_P(BrowserExportRoundTrip, importThenExport_keepsEveryCarriedBookmark)
{
    const QString source = fixture(QString::fromUtf16(GetParam()));
    const std::vector<Carried> expected = expectedFrom(source);
    // Without this check, a fixture that yields no bookmarks would let the comparisons below pass
    // on empty lists.
    ASSERT_FALSE(expected.empty());

    const HotDogImportResult imported = import(source);
    ASSERT_TRUE(imported.succeeded()) << imported.error.toStdString();
    EXPECT_EQ(imported.imported, static_cast<int>(expected.size()));
    EXPECT_EQ(storeContents(store()), expected);

    const QString exported = folder.file(u"hotdogs.html"_s);
    const HotDogExportResult result = HotDogExport(store()).run(exported);
    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(result.exported, imported.imported);
    // The export counts empty folders too, so equal numbers mean that the import made no folder it
    // did not fill.
    EXPECT_EQ(result.folders, imported.folders);
    EXPECT_EQ(exportContents(readAll(exported)), expected);

    // The export brings back the same store, file for file and byte for byte.
    const QString again = folder.file(u"again"_s);
    // The flat folder names, such as "A - B", are now top-level names, so importing them again
    // must neither join nor change them.
    const HotDogImportResult reimported = HotDogImport(HotDogStore(again, disk)).run(exported);
    EXPECT_EQ(reimported.leftOut, 0);
    EXPECT_EQ(filesBelow(again), filesBelow(store()));
}

// collectExpected does not clean folder names or cut names by their bytes. A fixture added here
// therefore needs folder names the store can use as they stand and bookmark names that fit the
// record.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrowserExportRoundTrip,
                         testing::Values(u"firefox_nested.htm", u"chromium_nested.htm",
                                         u"internet_explorer_11_nested.htm", u"netscape_nested.htm",
                                         u"netscape_multiline.htm", u"safari_folded.htm",
                                         u"shaarli.htm"));

} // namespace
} // namespace scentry
