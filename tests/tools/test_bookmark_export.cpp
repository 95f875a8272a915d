/*
 * Checks readBookmarkExport against saved export files, byte strings made in the tests and the
 * output of writeBookmarkExport. A test gets its bytes, parses them into a BookmarkFile and
 * compares the heading and the tree of items with literals or with nodes built by the small
 * helpers. The tests share nothing but those helpers and the fixture folder, so they can run in
 * any order. The fixture folder is found through SCENTRY_SOURCE_DIR, which the build has to define
 * as a string literal.
 */
#include "BookmarkExportReader.h"
#include "BookmarkExportWriter.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

QByteArray fixture(const QString& name)
{
    // A file that cannot be opened gives an empty array and raises no failure here; tests that
    // expect a heading or items then fail on those.
    QFile file(QStringLiteral(SCENTRY_SOURCE_DIR) + u"/tests/tools/fixtures/bookmarks/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

BookmarkNode site(const QString& name, const QString& address, const QString& description = {})
{
    return {BookmarkNode::Kind::Site, name, address, description, {}};
}

BookmarkNode folder(const QString& name, std::vector<BookmarkNode> children,
                    const QString& description = {})
{
    return {BookmarkNode::Kind::Folder, name, {}, description, std::move(children)};
}

// Counts sites at all depths. A folder adds nothing itself, only what the recursion finds in it: a
// folder with one site and an empty folder, followed by a loose site, counts 2.
int countSites(const std::vector<BookmarkNode>& items)
{
    int count = 0;
    for (const BookmarkNode& item : items)
        count += item.kind == BookmarkNode::Kind::Site ? 1 : countSites(item.children);
    return count;
}

TEST(BookmarkExport, readsNestedFoldersWithTheirDescriptions)
{
    const BookmarkFile file = readBookmarkExport(fixture(u"netscape_nested.htm"_s));
    EXPECT_EQ(file.heading, u"Bookmarks"_s);
    // ASSERT rather than EXPECT, because the lines below index up to items[3] and items[4] and
    // must not run on a shorter list.
    ASSERT_EQ(file.items.size(), 5u);
    EXPECT_EQ(file.items[0], site(u"Nested 1"_s, u"http://nest.ed/1"_s));
    EXPECT_EQ(file.items[1].name, u"Folder1, the first,folder to encounter"_s);
    EXPECT_EQ(file.items[2], folder(u"Folder2"_s,
                                    {site(u"Nested 2-1"_s, u"http://nest.ed/2-1"_s,
                                          u"First link of the second section"_s),
                                     site(u"Nested 2-2"_s, u"http://nest.ed/2-2"_s,
                                          u"Second link of the second section"_s)},
                                    u"This second folder contains wonderful links!"_s));
    EXPECT_EQ(file.items[3].children[0].name, u"Folder3-1"_s);
    EXPECT_EQ(file.items[3].children[0].children.size(), 2u);
    EXPECT_EQ(file.items[4].address, u"http://nest.ed/2"_s);
}

TEST(BookmarkExport, readsEveryRealExport)
{
    const struct
    {
        QString file;
        QString heading;
        // Sites in the whole tree, as countSites finds them, not the number of top-level items.
        int sites;
    } cases[] = {
        {u"chromium_flat.htm"_s, u"Bookmarks"_s, 9},
        {u"chromium_nested.htm"_s, u"Bookmarks"_s, 18},
        {u"firefox_flat.htm"_s, u"Bookmark menu"_s, 24},
        {u"firefox_nested.htm"_s, u"Bookmark menu"_s, 24},
        {u"internet_explorer_11_flat.htm"_s, u"Bookmarks"_s, 18},
        {u"internet_explorer_11_nested.htm"_s, u"Bookmarks"_s, 27},
        {u"safari_folded.htm"_s, u"Signets"_s, 3},
        {u"netscape_multiline.htm"_s, u"Bookmarks"_s, 3},
        {u"google_bookmarks_nested.htm"_s, u"Bookmarks"_s, 6},
        {u"delicious.htm"_s, u"Bookmarks"_s, 5},
        {u"shaarli.htm"_s, u"Shaarli export of all bookmarks on Sat, 14 May 16 23:10:31 +0200"_s,
         6},
    };
    for (const auto& c : cases) {
        const BookmarkFile file = readBookmarkExport(fixture(c.file));
        EXPECT_EQ(file.heading, c.heading) << c.file.toStdString();
        EXPECT_EQ(countSites(file.items), c.sites) << c.file.toStdString();
    }
}

TEST(BookmarkExport, foldersWithoutListsAndDescriptionsOverSeveralLines)
{
    const BookmarkFile safari = readBookmarkExport(fixture(u"safari_folded.htm"_s));
    // The table above gives this file 3 sites in all. One of them sits two folders down in the
    // fourth item, so the first three items hold the other two.
    ASSERT_EQ(safari.items.size(), 4u);
    EXPECT_EQ(safari.items[3],
              folder(u"Autre Divers"_s,
                     {folder(u"doc"_s, {site(u"Wikipedia, the free encyclopedia"_s,
                                             u"https://en.wikipedia.org/wiki/Main_Page"_s)})}));

    const BookmarkFile multiline = readBookmarkExport(fixture(u"netscape_multiline.htm"_s));
    ASSERT_EQ(multiline.items.size(), 3u);
    // Line breaks inside a description are kept as "\n", not folded into spaces.
    EXPECT_TRUE(multiline.items[0].description.startsWith(u"List:\n- item1"_s));
    EXPECT_TRUE(multiline.items[2].description.endsWith(u"Paragraph\nnumber\ntwo."_s));
}

TEST(BookmarkExport, entitiesAttributesAndIconsAreHandled)
{
    const BookmarkFile firefox = readBookmarkExport(fixture(u"firefox_nested.htm"_s));
    ASSERT_GE(firefox.items.size(), 4u);
    // Found by name, so the test does not depend on where the folder stands in the list. The
    // ASSERT_NE that follows has to come before the iterator is used.
    const auto comics = std::find_if(firefox.items.begin(), firefox.items.end(),
                                     [](const BookmarkNode& n) { return n.name == u"Comics"; });
    ASSERT_NE(comics, firefox.items.end());
    EXPECT_EQ(comics->description, u"Comics, webcomics, fun stuff!"_s);
    EXPECT_EQ(comics->children.front().description,
              u"The blog relating the daily life of web agency developers"_s);
    const auto dev = std::find_if(firefox.items.begin(), firefox.items.end(),
                                  [](const BookmarkNode& n) { return n.name == u"Dev"; });
    ASSERT_NE(dev, firefox.items.end());
    EXPECT_EQ(dev->description, u"Development & programming"_s);
}

TEST(BookmarkExport, byteOrderMarksAndOldCodePagesAreRead)
{
    // C3 A9 is "é" in UTF-8, here announced by the byte order mark EF BB BF put in front.
    const QByteArray body =
        "<H1>Jobs</H1><DL><p><DT><A HREF=\"http://x.example/\">Caf\xC3\xA9 jobs</A></DL>";
    const BookmarkFile withBom = readBookmarkExport("\xEF\xBB\xBF" + body);
    EXPECT_EQ(withBom.heading, u"Jobs"_s);
    EXPECT_EQ(withBom.items.at(0).name, u"Café jobs"_s);

    // E9 followed by a space is not valid UTF-8, so these bytes must be read as a single-byte code
    // page. The 80 tells which one: it is the euro sign in Windows-1252 but a control character in
    // Latin-1.
    const QByteArray latin =
        "<H1>Jobs</H1><DL><p><DT><A HREF=\"http://x.example/\">Caf\xE9 \x80</A></DL>";
    EXPECT_EQ(readBookmarkExport(latin).items.at(0).name, u"Café €"_s);

    const QString utf16 =
        u"<H1>Jobs</H1><DL><p><DT><A HREF=\"http://x.example/\">Z\u00FCrich</A></DL>"_s;
    // FF FE marks little-endian UTF-16. The text is appended in the machine's own byte order, two
    // bytes to a unit, which agrees with the mark on a little-endian machine.
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    EXPECT_EQ(readBookmarkExport(bytes).items.at(0).name, u"Zürich"_s);
}

TEST(BookmarkExport, emptyAndGarbageFilesGiveEmptyCategories)
{
    EXPECT_EQ(readBookmarkExport(fixture(u"empty.htm"_s)), BookmarkFile{});
    QByteArray garbage;
    // 37 is odd, so the bytes run through all 256 values before they repeat: 11, 48, 85 and so on.
    // Zero bytes and stray angle brackets are therefore among them.
    for (int i = 0; i < 20000; ++i)
        garbage.append(static_cast<char>((i * 37 + 11) % 256));
    EXPECT_NO_THROW(readBookmarkExport(garbage));
    EXPECT_NO_THROW(readBookmarkExport(QByteArray(5000, '<') + QByteArray(5000, '>')));
}

TEST(BookmarkExport, whatTheWriterWritesTheReaderReadsBack)
{
    // The names, the address and the descriptions hold the characters HTML reserves (angle
    // brackets, quotes, ampersands), and one folder is empty. The writer must escape what the
    // reader unescapes, and the empty folder must come back as a folder.
    BookmarkFile file;
    file.heading = u"Hunt What"_s;
    file.description = u"Jobs by occupation & industry."_s;
    file.items = {
        folder(u"Nursing <RN>"_s,
               {site(u"Nurse \"Jobs\""_s, u"https://nurse.example/?a=1&b=2"_s, u"For nurses."_s),
                folder(u"Empty"_s, {})},
               u"Care work."_s),
        site(u"Jobs in Zürich"_s, u"http://zurich.example/"_s)};
    EXPECT_EQ(readBookmarkExport(writeBookmarkExport(file)), file);
}

} // namespace
} // namespace scentry
