/*
 * Checks that bookmark export files in HTML turn into the right tree of sites and folders, and
 * that the writer's output reads back as the same tree. Input comes either from fixture files or
 * from byte strings built in place, where the character set matters down to the byte.
 * readBookmarkExport hands back the tree directly; tests that care about what was altered or
 * refused use a BookmarkExportReader, whose read result can be empty and whose messages or error
 * are looked at afterwards. Expected trees are built with site and folder, so that whole trees can
 * be compared.
 */
#include "personal/bookmarkfile/BookmarkExportReader.h"
#include "personal/bookmarkfile/BookmarkExportWriter.h"
#include "personal/bookmarkfile/BookmarkTree.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace scentry {
namespace {

// Looks below the source directory compiled in as SCENTRY_SOURCE_DIR, so the working directory
// does not matter. A file that cannot be opened gives an empty array, not an error.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(SCENTRY_SOURCE_DIR) + u"/tests/tools/fixtures/bookmarks/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

BookmarkNode site(const QString& name, const QString& address, const QString& description = {})
{
    return {BookmarkNode::Kind::Site, name, address, description, {}};
}

// The node's address stays empty, and children arrive by value and are moved in, so a nested call
// can be passed straight as an argument.
BookmarkNode folder(const QString& name, std::vector<BookmarkNode> children,
                    const QString& description = {})
{
    return {BookmarkNode::Kind::Folder, name, {}, description, std::move(children)};
}

// Folders add what they hold but do not count themselves. It calls itself once per folder, so its
// stack grows with the nesting; here it is used on the fixtures only.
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
    // Asserted, not just expected: the lines below index up to items[4] and would read past the
    // end of a shorter list.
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
    // The number of sites covers all levels together, while the heading is taken over as the file
    // has it, whether in another language or as a whole sentence with a date.
    const struct
    {
        QString file;
        QString heading;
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
    // The table above gives this file three sites. The last of its four items holds one, so the
    // first three share two and at least one of them is a folder with no site at all.
    ASSERT_EQ(safari.items.size(), 4u);
    EXPECT_EQ(safari.items[3],
              folder(u"Autre Divers"_s,
                     {folder(u"doc"_s, {site(u"Wikipedia, the free encyclopedia"_s,
                                             u"https://en.wikipedia.org/wiki/Main_Page"_s)})}));

    const BookmarkFile multiline = readBookmarkExport(fixture(u"netscape_multiline.htm"_s));
    ASSERT_EQ(multiline.items.size(), 3u);
    // Line breaks inside a description survive as "\n".
    EXPECT_TRUE(multiline.items[0].description.startsWith(u"List:\n- item1"_s));
    EXPECT_TRUE(multiline.items[2].description.endsWith(u"Paragraph\nnumber\ntwo."_s));
}

TEST(BookmarkExport, entitiesAttributesAndIconsAreHandled)
{
    const BookmarkFile firefox = readBookmarkExport(fixture(u"firefox_nested.htm"_s));
    ASSERT_GE(firefox.items.size(), 4u);
    // Looked up by name because the position in the fixture is not what is tested; the assertion
    // against end() must come before the iterator is used.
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
    const QByteArray body =
        "<H1>Jobs</H1><DL><p><DT><A HREF=\"http://x.example/\">Caf\xC3\xA9 jobs</A></DL>";
    const BookmarkFile withBom = readBookmarkExport("\xEF\xBB\xBF" + body);
    EXPECT_EQ(withBom.heading, u"Jobs"_s);
    // at(0) throws when nothing was read, so an empty result fails the test instead of reading
    // past the end.
    EXPECT_EQ(withBom.items.at(0).name, u"Café jobs"_s);

    const QByteArray latin =
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
        "charset=windows-1252\">"
        "<H1>Jobs</H1><DL><p><DT><A HREF=\"http://x.example/\">Caf\xE9 \x80</A></DL>";
    // 0x80 is the euro sign in windows-1252 but a control character in Latin-1, so it shows which
    // of the two was used.
    EXPECT_EQ(readBookmarkExport(latin).items.at(0).name, u"Café €"_s);

    const QString utf16 =
        u"<H1>Jobs</H1><DL><p><DT><A HREF=\"http://x.example/\">Z\u00FCrich</A></DL>"_s;
    // FF FE marks little-endian UTF-16. utf16() yields units in the machine's own order, so the
    // bytes fit the mark on a little-endian machine; each unit takes two bytes, hence the doubled
    // size.
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    EXPECT_EQ(readBookmarkExport(bytes).items.at(0).name, u"Zürich"_s);
}

TEST(BookmarkExport, emptyAndGarbageFilesGiveEmptyCategories)
{
    EXPECT_EQ(readBookmarkExport(fixture(u"empty.htm"_s)), BookmarkFile{});
    // 37 is odd, so the sequence runs through all 256 byte values, zero included, before it
    // repeats.
    QByteArray garbage;
    for (int i = 0; i < 20000; ++i)
        garbage.append(static_cast<char>((i * 37 + 11) % 256));
    EXPECT_NO_THROW(readBookmarkExport(garbage));
    // Five thousand opening brackets ahead of any closing one; only the absence of an exception is
    // required, not a particular tree.
    EXPECT_NO_THROW(readBookmarkExport(QByteArray(5000, '<') + QByteArray(5000, '>')));
}

TEST(BookmarkExport, whatTheWriterWritesTheReaderReadsBack)
{
    // Holds what a careless writer would lose: angle brackets, quotes and ampersands that need
    // escaping, a letter outside ASCII, an empty folder, and descriptions on the file, a folder
    // and a site.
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

// An export of one site, with what stands before its list and the site's name as bytes.
QByteArray oneSiteExport(const QByteArray& head, const QByteArray& name,
                         const QByteArray& address = "http://x.example/~jobs/")
{
    // The same bytes serve as heading and as site name, so one call tests both. The title is a
    // different text, T, which shows that the heading is read from H1.
    return head + "<TITLE>T</TITLE><H1>" + name + "</H1>\n<DL><p>\n<DT><A HREF=\"" + address +
           "\">" + name + "</A>\n</DL><p>\n";
}

QByteArray metaCharset(const QByteArray& charset)
{
    return "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=" + charset + "\">\n";
}

TEST(BookmarkExport, declaredCharacterSets_areReadAsDeclared)
{
    // The byte 0x8A alone tells two sets apart: it is "ä" in the Mac set and "Š" in cp1250. The
    // cp1250 name is split into two literals because the "a" after \x9F would otherwise be read as
    // another hex digit.
    const struct
    {
        QByteArray head;
        QByteArray name;
        QString expected;
    } cases[] = {
        {metaCharset("x-mac-roman"), "J\x8Ager", u"Jäger"_s},
        // iCab writes the old Mac label.
        {metaCharset("X-MAC-SYSTEM"), "J\x8Ager", u"Jäger"_s},
        {metaCharset("koi8-r"), "\xF2\xC1\xC2\xCF\xD4\xC1", u"Работа"_s},
        {metaCharset("l9"), "\xA4uro", u"€uro"_s},
        {metaCharset("cp1250"),
         "\x8A\x9Ako\x9F"
         "a",
         u"Šškoźa"_s},
        {metaCharset("euc-kr"), "\xC3\xEB\xBE\xF7", u"취업"_s},
        {metaCharset("macintosh"), "J\x8Ager", u"Jäger"_s},
        {metaCharset("windows-1251"), "\xD0\xE0\xE1\xEE\xF2\xE0", u"Работа"_s},
        {"<meta charset=\"GBK\">", "\xB9\xA4\xD7\xF7", u"工作"_s},
        {"<meta charset=gb2312>", "\xB9\xA4\xD7\xF7", u"工作"_s},
        {"<META CHARSET='Shift_JIS'>", "\x8B\x81\x90\x6C", u"求人"_s},
        {metaCharset("ISO-8859-2"), "\xA3\xF3\x64\xBC", u"Łódź"_s},
        // Browsers read Latin-1 and ASCII labels as Windows-1252.
        {metaCharset("iso-8859-1"), "Caf\xE9 \x80", u"Café €"_s},
        {metaCharset("UTF-8"), "Caf\xC3\xA9", u"Café"_s},
        // A byte-order mark wins over the declaration.
        {"\xEF\xBB\xBF" + metaCharset("windows-1251"), "Caf\xC3\xA9", u"Café"_s},
    };
    for (const auto& c : cases) {
        BookmarkExportReader reader(u"f.html"_s);
        const auto file = reader.read(oneSiteExport(c.head, c.name));
        ASSERT_TRUE(file) << c.head.toStdString();
        EXPECT_EQ(file->heading, c.expected) << c.head.toStdString();
        ASSERT_EQ(file->items.size(), 1u) << c.head.toStdString();
        EXPECT_EQ(file->items[0].name, c.expected) << c.head.toStdString();
        // ASCII stays ASCII: no yen sign for "~" in Shift_JIS.
        EXPECT_EQ(file->items[0].address, u"http://x.example/~jobs/"_s) << c.head.toStdString();
        // Following a known declaration changes nothing worth telling, so no entry is reported.
        EXPECT_TRUE(reader.messages().isEmpty()) << reader.messages().join(u'\n').toStdString();
    }
}

TEST(BookmarkExport, unknownDeclaredCharacterSet_isAnErrorNamingIt)
{
    // Built without a fallback, the reader refuses the whole file. A real encoding such as utf-32
    // is refused like an invented one, and so is a known name with an iconv-style suffix.
    for (const QByteArray& charset : {QByteArray("x-klingon"), QByteArray("utf-32"),
                                      QByteArray("utf-8//TRANSLIT"), QByteArray("EBCDIC-US")}) {
        BookmarkExportReader reader(u"f.html"_s);
        EXPECT_FALSE(reader.read(oneSiteExport(metaCharset(charset), "Jobs")))
            << charset.toStdString();
        EXPECT_THAT(reader.error().toStdString(), HasSubstr("\"" + charset.toStdString() + "\""));
    }
}

TEST(BookmarkExport, anUnknownDeclaration_fallsBackAsBrowsersDo_andTheEntriesReadSoAreTold)
{
    // In the second name 0xE9 would open a three-byte UTF-8 sequence, but a space follows, so the
    // bytes are not UTF-8 and windows-1252 is used instead.
    const struct
    {
        QByteArray name;
        QString expected;
        const char* readAs;
    } cases[] = {
        {"Caf\xC3\xA9", u"Café"_s, "read as UTF-8"},
        {"Caf\xE9 \x80", u"Café €"_s, "read as windows-1252"},
    };
    for (const auto& c : cases) {
        BookmarkExportReader reader(u"f.html"_s, UnknownCharset::FallBack);
        const QByteArray contents = oneSiteExport(metaCharset("x-klingon"), c.name) +
                                    "<DL><p><DT><A HREF=\"http://p.example/\">Plain</A></DL>\n";
        const auto file = reader.read(contents);
        ASSERT_TRUE(file) << c.readAs;
        EXPECT_EQ(file->items.at(0).name, c.expected);
        const std::string messages = reader.messages().join(u'\n').toStdString();
        EXPECT_THAT(messages, HasSubstr("\"x-klingon\" the file declares is not known"));
        EXPECT_THAT(messages,
                    HasSubstr("converted site \"" + c.expected.toStdString() + "\": " + c.readAs));
        // An entry of plain ASCII reads the same whatever the character set.
        EXPECT_THAT(messages, Not(HasSubstr("Plain")));
    }
}

TEST(BookmarkExport, bytesThatAreNotInTheCharacterSet_areReplacedInTheirEntriesAlone)
{
    // Without a declaration the file is UTF-8: one stray byte changes its own entry only.
    const QByteArray utf8 = "<H1>Jobs</H1>\n<DL><p>\n"
                            "<DT><A HREF=\"http://a.example/\">Caf\xC3\xA9 one</A>\n"
                            "<DT><A HREF=\"http://b.example/\">Caf\xE9 two</A>\n"
                            "<DT><H3>Z\xC3\xBCrich</H3>\n<DD>Desc \xFF\n<DL><p>\n"
                            "<DT><A HREF=\"http://c.example/\">M\xC3\xBCnchen</A>\n"
                            "</DL><p>\n</DL><p>\n";
    BookmarkExportReader reader(u"f.html"_s);
    const auto file = reader.read(utf8);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->items.size(), 3u);
    EXPECT_EQ(file->items[0].name, u"Café one"_s);
    EXPECT_EQ(file->items[1].name, u"Caf\uFFFD two"_s);
    EXPECT_EQ(file->items[2].name, u"Zürich"_s);
    EXPECT_EQ(file->items[2].description, u"Desc \uFFFD"_s);
    EXPECT_EQ(file->items[2].children.at(0).name, u"München"_s);
    // ElementsAre allows exactly these two messages in this order. The folder is reported for its
    // description although its name is intact, and its child is not reported with it.
    EXPECT_THAT(reader.messages(),
                ElementsAre(u"f.html: converted site \"Caf\uFFFD two\": bytes that are not valid "
                            u"UTF-8 replaced"_s,
                            u"f.html: converted folder \"Zürich\": bytes that are not valid UTF-8 "
                            u"replaced"_s));

    // 0x98 is no character in Windows-1251.
    BookmarkExportReader cyrillic(u"r.html"_s);
    // 0xD0 is the Cyrillic "Р" in this set, so one good and one bad byte stand side by side and
    // only the second becomes U+FFFD.
    const auto russian = cyrillic.read(oneSiteExport(metaCharset("windows-1251"), "\xD0\x98"));
    ASSERT_TRUE(russian);
    EXPECT_EQ(russian->items.at(0).name, u"Р\uFFFD"_s);
    EXPECT_THAT(cyrillic.messages().join(u'\n').toStdString(),
                HasSubstr("not valid windows-1251 replaced"));
}

TEST(BookmarkExport, linksOutsideTheLists_areKeptAsSitesAndCounted)
{
    // Kept links take their place in document order. In the last case D is the entry's own link,
    // so the two counted are E, which becomes a site after D, and G, which stays inside folder F.
    // An anchor without HREF is neither kept nor counted.
    const struct
    {
        QByteArray contents;
        std::vector<BookmarkNode> items;
        const char* message;
    } cases[] = {
        // A read-later service's export.
        {"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Export</title></head><body>"
         "<h1>Unread</h1><ul><li><a href=\"https://a.example/\" time_added=\"1\">A</a></li>"
         "<li><a href=\"https://b.example/\">B &amp; b</a></li></ul></body></html>",
         {site(u"A"_s, u"https://a.example/"_s), site(u"B & b"_s, u"https://b.example/"_s)},
         "f.html: 2 links stand outside the bookmark lists; they are kept as sites"},
        // A page of links with an anchor that leads nowhere.
        {"<h1>Links</h1><p><a name=\"top\"></a>See <a href=\"http://c.example/\">C</a>.</p>",
         {site(u"C"_s, u"http://c.example/"_s)},
         "f.html: 1 link stands outside the bookmark lists; it is kept as a site"},
        // A second link in an entry, and one in a folder's list outside any entry.
        {"<H1>X</H1><DL><p><DT><A HREF=\"http://d.example/\">D</A> <A "
         "HREF=\"http://e.example/\">E</A>"
         "<DT><H3>F</H3><DL><p><A HREF=\"http://g.example/\">G</A></DL></DL>",
         {site(u"D"_s, u"http://d.example/"_s), site(u"E"_s, u"http://e.example/"_s),
          folder(u"F"_s, {site(u"G"_s, u"http://g.example/"_s)})},
         "f.html: 2 links stand outside the bookmark lists; they are kept as sites"},
    };
    for (const auto& c : cases) {
        BookmarkExportReader reader(u"f.html"_s);
        const auto file = reader.read(c.contents);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->items, c.items) << c.message;
        EXPECT_THAT(reader.messages(), ElementsAre(QString::fromUtf8(c.message)));
    }

    // A link in a description is part of its text.
    BookmarkExportReader reader(u"f.html"_s);
    // The link's words join the description, its address is dropped, and it is not counted as a
    // stray link.
    const auto described =
        reader.read("<H1>X</H1><DL><p><DT><A HREF=\"http://d.example/\">D</A>\n"
                    "<DD>See <a href=\"http://more.example/\">more</a> here</DL>");
    ASSERT_TRUE(described);
    EXPECT_EQ(described->items,
              (std::vector{site(u"D"_s, u"http://d.example/"_s, u"See more here"_s)}));
    EXPECT_TRUE(reader.messages().isEmpty());
}

TEST(BookmarkExport, anEntryLeftOpen_endsAtTheNextEntry)
{
    // Names left unclosed are ended by whatever comes next: First by the following DT, Third by
    // its DD, Folder by its DL, Fourth and Fifth by the end of their list. The line break before
    // that tag does not become part of the name.
    const BookmarkFile file = readBookmarkExport(
        "<H1>Jobs</H1>\n<DL><p>\n"
        "<DT><A HREF=\"http://a.example/\">First\n"
        "<DT><A HREF=\"http://b.example/\">Second</A>\n"
        "<DT><A HREF=\"http://c.example/\">Third\n<DD>About the third\n"
        "<DT><H3>Folder\n<DL><p>\n<DT><A HREF=\"http://d.example/\">Fourth\n</DL><p>\n"
        "<DT><A HREF=\"http://e.example/\">Fifth\n"
        "</DL><p>\n");
    EXPECT_EQ(file.items,
              (std::vector{site(u"First"_s, u"http://a.example/"_s),
                           site(u"Second"_s, u"http://b.example/"_s),
                           site(u"Third"_s, u"http://c.example/"_s, u"About the third"_s),
                           folder(u"Folder"_s, {site(u"Fourth"_s, u"http://d.example/"_s)}),
                           site(u"Fifth"_s, u"http://e.example/"_s)}));
}

TEST(BookmarkExport, sitesWithoutAName_takeTheirAddresssHost)
{
    BookmarkExportReader reader(u"f.html"_s);
    // A picture or mere spaces count as no name. The first site has a host to be named after; a
    // mailto address has none, so the whole address is used. The site that has a name brings no
    // message.
    const auto file =
        reader.read("<H1>Jobs</H1><DL><p>"
                    "<DT><A HREF=\"https://www.jobs.example/find?q=1\"><IMG SRC=\"icon.png\"></A>"
                    "<DT><A HREF=\"mailto:hr@jobs.example\">  </A>"
                    "<DT><A HREF=\"http://named.example/\">Named</A></DL>");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->items,
              (std::vector{site(u"www.jobs.example"_s, u"https://www.jobs.example/find?q=1"_s),
                           site(u"mailto:hr@jobs.example"_s, u"mailto:hr@jobs.example"_s),
                           site(u"Named"_s, u"http://named.example/"_s)}));
    EXPECT_THAT(reader.messages(),
                ElementsAre(u"f.html: converted site \"www.jobs.example\": it had no name; "
                            u"named after its address"_s,
                            u"f.html: converted site \"mailto:hr@jobs.example\": it had no name; "
                            u"named after its address"_s));
}

TEST(BookmarkExport, characterReferences_areReadAsBrowsersReadThem)
{
    // A numeric reference to 128 goes by windows-1252 and gives the euro sign, and one to 0
    // becomes U+FFFD. In the last address "&copy" is followed by "=" and stays as it is, while
    // "&reg" and the final "&amp" are not, and turn into "®" and "&".
    const struct
    {
        QByteArray name;
        QByteArray address;
        QString expectedName;
        QString expectedAddress;
    } cases[] = {
        {"&lt;b&gt; &amp; &quot;q&quot; &#39;s&#39;", "http://x.example/?a=1&amp;b=2",
         u"<b> & \"q\" 's'"_s, u"http://x.example/?a=1&b=2"_s},
        {"Z&uuml;rich &eacute;t&eacute; &euro;5 &hellip;", "http://x.example/",
         u"Zürich été €5 …"_s, u"http://x.example/"_s},
        {"&#233;&#xE9;&#XE9; &#x1F600; &#128; &#0;", "http://x.example/",
         u"ééé \U0001F600 € \uFFFD"_s, u"http://x.example/"_s},
        // Latin-1 names without ";" count in text, but not inside an address parameter.
        {"&copy 2020 &nosuch; & more", "http://x.example/?a=1&copy=2&reg&amp",
         u"© 2020 &nosuch; & more"_s, u"http://x.example/?a=1&copy=2®&"_s},
    };
    for (const auto& c : cases) {
        const BookmarkFile file = readBookmarkExport(oneSiteExport({}, c.name, c.address));
        ASSERT_EQ(file.items.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(file.items[0].name, c.expectedName);
        EXPECT_EQ(file.items[0].address, c.expectedAddress);
    }
}

// A tree of folders nested depth deep, a site in the innermost.
BookmarkFile nestedFolders(int depth)
{
    BookmarkFile file;
    file.heading = u"Deep"_s;
    // Points at the list of the innermost folder so far. The pointer stays valid because a list
    // gets no second element once the loop has moved down into its first.
    std::vector<BookmarkNode>* list = &file.items;
    for (int level = 1; level <= depth; ++level) {
        list->push_back(folder(u"Level %1"_s.arg(level), {}));
        list = &list->back().children;
    }
    list->push_back(site(u"Bottom"_s, u"http://deep.example/"_s));
    return file;
}

TEST(BookmarkExport, foldersNestedFiftyThousandDeep_areReadWritten_andReadBack)
{
    // At this depth a step that called itself once per level could run out of stack, and that goes
    // for comparing and destroying the trees as well as for reading and writing.
    const BookmarkFile deep = nestedFolders(50000);
    const BookmarkFile read = readBookmarkExport(writeBookmarkExport(deep));
    EXPECT_EQ(read, deep);
    int deepest = 0;
    forEachBookmark(read.items, [&deepest](const BookmarkNode& node, int depth) {
        if (node.kind == BookmarkNode::Kind::Site)
            deepest = depth;
    });
    // Top-level entries have depth 1: the folders fill depths 1 to 50,000 and the site lies one
    // below.
    EXPECT_EQ(deepest, 50001);

    // Lists left open at the end of the file close there.
    QByteArray unclosed = "<H1>Deep</H1><DL><p>";
    // Opens 50,000 folders with the names nestedFolders gives and closes none, so the result can
    // be compared with the same tree.
    for (int level = 1; level <= 50000; ++level)
        unclosed += "<DT><H3>Level " + QByteArray::number(level) + "</H3><DL><p>";
    unclosed += "<DT><A HREF=\"http://deep.example/\">Bottom</A>";
    EXPECT_EQ(readBookmarkExport(unclosed), deep);
}

} // namespace
} // namespace scentry
