/*
 * Checks how CnvWriter turns a BookmarkFile into category lines and what it reports on the way.
 * Most tests build a small tree, write it, and read the bytes back through linesOf, which undoes
 * the disguise and the Windows-1252 encoding so that plain text can be compared. Others call the
 * static clean functions directly, which return the converted text together with a list of
 * changes. The messages are read after write, since writing is what fills them, and they carry the
 * file name given to the constructor.
 */
#include "CnvWriter.h"
#include "directory/SourceDisguise.h"
#include "platform/Cp1252.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace scentry {
namespace {

// The written lines, restored and decoded.
QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines;
    // Lines end in "\r\n", so splitting at "\n" leaves a "\r" that chopped(1) takes off before the
    // line is restored. The piece after the last line end is empty and is skipped.
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.isEmpty())
            lines.append(fromCp1252(SourceDisguise::restore(line.chopped(1))));
    }
    return lines;
}

TEST(CnvWriter, writesOneElementPerLineWithTabsForDepth)
{
    // The heading, its description and the outer list stand at depth 0. Each list adds one tab to
    // what is inside it, so the folder line has one tab and the site in that folder has two.
    BookmarkFile file;
    file.heading = u"Big Dogs"_s;
    file.description = u"The biggest boards."_s;
    file.items = {{BookmarkNode::Kind::Folder,
                   u"Boards"_s,
                   {},
                   u"General boards."_s,
                   {{BookmarkNode::Kind::Site, u"Dice"_s, u"http://www.dice.com/"_s, {}, {}}}},
                  {BookmarkNode::Kind::Site,
                   u"USAJOBS"_s,
                   u"https://www.usajobs.gov/"_s,
                   u"Federal jobs."_s,
                   {}}};
    CnvWriter writer(u"big.html"_s);
    const QByteArray bytes = writer.write(file);

    EXPECT_TRUE(bytes.endsWith("</DL><p>\r\n"));
    // Equal counts mean that no "\n" stands without its "\r"; linesOf would otherwise cut off a
    // character of the text.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_THAT(linesOf(bytes),
                ElementsAre(u"<H1>Big Dogs</H1>"_s, u"<DD>The biggest boards."_s, u"<DL><p>"_s,
                            u"\t<DT><H3>Boards</H3>"_s, u"\t<DD>General boards."_s, u"\t<DL><p>"_s,
                            u"\t\t<DT><A HREF=\"http://www.dice.com/\">Dice</A>"_s, u"\t</DL><p>"_s,
                            u"\t<DT><A HREF=\"https://www.usajobs.gov/\">USAJOBS</A>"_s,
                            u"\t<DD>Federal jobs."_s, u"</DL><p>"_s));
    EXPECT_TRUE(writer.messages().isEmpty());
    // The address of the site line is disguised on disk.
    EXPECT_FALSE(bytes.contains("www.dice.com"));
}

TEST(CnvWriter, whatTheLineFormCannotCarryIsConverted)
{
    // Names and descriptions differ in the first case only: a name's "<" becomes the look-alike
    // U+2039, which Windows-1252 has, while a description keeps it. In the second, "\r\n" gives
    // one space, not two. In the fifth, U+0141 has no decomposition into a plain L and an accent
    // and so becomes "?", while U+017A loses its accent and becomes "z".
    const struct
    {
        QString text;
        QString name;
        QString description;
    } cases[] = {
        {u"a < b"_s, u"a \u2039 b"_s, u"a < b"_s},
        {u"two\nlines\r\nhere"_s, u"two lines here"_s, u"two lines here"_s},
        {u"tab\there"_s, u"tab here"_s, u"tab here"_s},
        {u"\u65E5\u672C jobs"_s, u"?? jobs"_s, u"?? jobs"_s},
        {u"\u0141\u00F3d\u017A"_s, u"?\u00F3dz"_s, u"?\u00F3dz"_s},
        {u"  padded  "_s, u"padded"_s, u"padded"_s},
        {u"Caf\u00E9 \u20AC \u2013 fine"_s, u"Caf\u00E9 \u20AC \u2013 fine"_s,
         u"Caf\u00E9 \u20AC \u2013 fine"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CnvWriter::cleanName(c.text).text, c.name) << c.text.toStdString();
        EXPECT_EQ(CnvWriter::cleanDescription(c.text).text, c.description) << c.text.toStdString();
        EXPECT_TRUE(isCp1252Encodable(CnvWriter::cleanName(c.text).text));
    }
}

TEST(CnvWriter, addressesKeepLeadingToTheSamePlace)
{
    EXPECT_EQ(CnvWriter::cleanAddress(u"http://x.example/a\"b>c<d"_s).text,
              u"http://x.example/a%22b%3Ec%3Cd"_s);
    // Windows-1252 characters travel as they are; others take the address's ASCII form.
    EXPECT_EQ(CnvWriter::cleanAddress(u"http://z\u00FCrich.example/"_s).text,
              u"http://z\u00FCrich.example/"_s);
    // The two parts of the address are converted differently: the host becomes Punycode, the path
    // the percent-encoded bytes of its UTF-8 form, here three bytes to a character.
    EXPECT_EQ(CnvWriter::cleanAddress(u"http://\u65E5\u672C.example/\u4ED5\u4E8B"_s).text,
              u"http://xn--wgv71a.example/%E4%BB%95%E4%BA%8B"_s);
    EXPECT_EQ(CnvWriter::cleanAddress(u"https://x.example/a b"_s).text,
              u"https://x.example/a%20b"_s);
    EXPECT_TRUE(CnvWriter::cleanAddress(u"news:misc.jobs.offered"_s).changes.isEmpty());
}

TEST(CnvWriter, sitesTheDirectoryCannotOpenAreLeftOutWithAMessage)
{
    // Of the ten addresses, javascript, place, file and the empty one are left out, with one
    // message each. The other six are written, among them the one whose scheme is in capitals.
    BookmarkFile file;
    file.heading = u"Mixed"_s;
    for (const QString& address :
         {u"javascript:alert(1)"_s, u"place:sort=8"_s, u"file:///etc/passwd"_s, QString(),
          u"mailto:jobs@example.org"_s, u"gopher://g.example"_s, u"telnet://t.example"_s,
          u"ftp://f.example"_s, u"news:misc.jobs"_s, u"HTTPS://X.EXAMPLE/"_s})
        file.items.push_back({BookmarkNode::Kind::Site, u"Entry "_s + address, address, {}, {}});
    CnvWriter writer(u"mixed.html"_s);
    const QStringList lines = linesOf(writer.write(file));

    EXPECT_EQ(lines.filter(u"<DT><A"_s).size(), 6);
    ASSERT_EQ(writer.messages().size(), 4);
    EXPECT_THAT(writer.messages()[0].toStdString(),
                HasSubstr("mixed.html: left out site \"Entry javascript:alert(1)\""));
}

TEST(CnvWriter, everyConversionIsReportedWithItsEntry)
{
    // Three messages are expected for one heading and one site: one for the category, one for the
    // site and one for its description. The quotes in the address add no fourth. Messages quote
    // the name as it was before conversion, so that the user can find the entry in the source.
    BookmarkFile file;
    file.heading = u"Heading <1>"_s;
    file.items = {{BookmarkNode::Kind::Site,
                   u"Bad <name>"_s,
                   u"http://x.example/\"q\""_s,
                   u"line\nbreak"_s,
                   {}}};
    CnvWriter writer(u"f.html"_s);
    writer.write(file);
    ASSERT_EQ(writer.messages().size(), 3);
    EXPECT_THAT(writer.messages()[0].toStdString(),
                HasSubstr("converted category \"Heading <1>\""));
    EXPECT_THAT(writer.messages()[1].toStdString(), HasSubstr("converted site \"Bad <name>\""));
    EXPECT_THAT(writer.messages()[2].toStdString(),
                HasSubstr("converted description of \"Bad <name>\""));
}

TEST(CnvWriter, charactersOutsideTheCodePage_takeTheirNearestFormAndAreReported)
{
    // Only what the code page lacks is given up: U+1EBF is an e with circumflex and acute, and
    // since Windows-1252 has the circumflex form, just the acute goes. A character above U+FFFF
    // takes two UTF-16 units but must give one "?", and the variation selector after U+2764 must
    // not add a second.
    const struct
    {
        QString text;
        QString written;
        const char* change; // nullptr: nothing to report
    } cases[] = {
        {u"\U0001D401\U0001D428\U0001D425\U0001D41D jobs"_s, u"Bold jobs"_s, "written plainly"},
        {u"\uFF26\uFF55\uFF4C\uFF4C\u3000width"_s, u"Full width"_s, "written plainly"},
        {u"\uFB01nance"_s, u"finance"_s, "written plainly"},
        {u"Ti\u1EBFng Vi\u1EC7t"_s, u"Ti\u00EAng Vi\u00EAt"_s, "accents dropped"},
        {u"Pozna\u0144 \u0150r\u0219"_s, u"Poznan Ors"_s, "accents dropped"},
        {u"Job\u200Bs\u2060 \u200D\uFEFFnow"_s, u"Jobs now"_s, "invisible formatting"},
        {u"\u2764\uFE0F jobs"_s, u"? jobs"_s, "replaced by \"?\""},
        {u"\U0001F600 jobs \U00020000"_s, u"? jobs ?"_s, "replaced by \"?\""},
        {u"\u0416\u0443\u043A"_s, u"???"_s, "replaced by \"?\""},
        // Decomposed letters that compose to the code page are the same text.
        {u"Zu\u0308rich"_s, u"Z\u00FCrich"_s, nullptr},
        // What the code page has stays as it is, compatibility forms included.
        {u"\u00BD \u00B2 \u00B5 \u2122 \u2026"_s, u"\u00BD \u00B2 \u00B5 \u2122 \u2026"_s, nullptr},
    };
    for (const auto& c : cases) {
        for (const auto& cleaned :
             {CnvWriter::cleanName(c.text), CnvWriter::cleanDescription(c.text)}) {
            EXPECT_EQ(cleaned.text, c.written) << c.text.toStdString();
            // The expected words need only appear somewhere among the joined changes, so further
            // changes may be listed beside them. A nullptr is stricter and asks for no change at
            // all.
            if (c.change)
                EXPECT_THAT(cleaned.changes.join(u"; "_s).toStdString(), HasSubstr(c.change))
                    << c.text.toStdString();
            else
                EXPECT_TRUE(cleaned.changes.isEmpty()) << c.text.toStdString();
        }
    }
}

TEST(CnvWriter, foldersNestedDeeperThanTheLimit_areLeftOutAndTheirEntriesKept)
{
    // Far past the limit, so that a writer or reader of the tree that uses stack for each level
    // would be put under strain here.
    constexpr int Depth = 50000;
    BookmarkFile file;
    file.heading = u"Deep"_s;
    // Points at the list of the newest folder. Each list gets a single entry before the pointer
    // moves down into it, so no list grows afterwards and moves the folders below.
    std::vector<BookmarkNode>* list = &file.items;
    for (int level = 1; level <= Depth; ++level) {
        list->push_back({BookmarkNode::Kind::Folder, u"Level %1"_s.arg(level), {}, {}, {}});
        list = &list->back().children;
    }
    list->push_back({BookmarkNode::Kind::Site, u"Bottom"_s, u"news:deep"_s, {}, {}});
    CnvWriter writer(u"deep.html"_s);
    const QStringList lines = linesOf(writer.write(file));

    // The last message puts the limit at 99 folders, so MaxDepth is 100. A folder at level n has n
    // tabs: "Level 99" has 99, and the site from the bottom, moved up into it, has 100.
    const QString deepest(CnvWriter::MaxDepth, u'\t');
    const QString lastFolder = u"Level %1"_s.arg(CnvWriter::MaxDepth - 1);
    EXPECT_TRUE(lines.contains(deepest.chopped(1) + u"<DT><H3>"_s + lastFolder + u"</H3>"_s));
    EXPECT_TRUE(lines.contains(deepest + u"<DT><A HREF=\"news:deep\">Bottom</A>"_s));
    EXPECT_EQ(lines.filter(u"<DT><H3>"_s).size(), CnvWriter::MaxDepth - 1);
    // One more than the folders: 99 folder lists and the outer list, each closed.
    EXPECT_EQ(lines.filter(u"</DL><p>"_s).size(), CnvWriter::MaxDepth);
    for (const QString& line : lines)
        ASSERT_FALSE(line.startsWith(deepest + u'\t')) << line.toStdString();
    // One message for each folder from level 100 to level 50000, which makes 50000 - 100 + 1 =
    // 49901. The site at the bottom is kept and adds none.
    ASSERT_EQ(writer.messages().size(), Depth - CnvWriter::MaxDepth + 1);
    EXPECT_EQ(writer.messages().back(),
              u"deep.html: left out folder \"Level 50000\": folders nest at most 99 deep; its "
              u"entries are kept in \"Level 99\""_s);
}

} // namespace
} // namespace scentry
