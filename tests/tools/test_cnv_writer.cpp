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
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.isEmpty())
            lines.append(fromCp1252(SourceDisguise::restore(line.chopped(1))));
    }
    return lines;
}

TEST(CnvWriter, writesOneElementPerLineWithTabsForDepth)
{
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
    EXPECT_EQ(CnvWriter::cleanAddress(u"http://\u65E5\u672C.example/\u4ED5\u4E8B"_s).text,
              u"http://xn--wgv71a.example/%E4%BB%95%E4%BA%8B"_s);
    EXPECT_EQ(CnvWriter::cleanAddress(u"https://x.example/a b"_s).text,
              u"https://x.example/a%20b"_s);
    EXPECT_TRUE(CnvWriter::cleanAddress(u"news:misc.jobs.offered"_s).changes.isEmpty());
}

TEST(CnvWriter, sitesTheDirectoryCannotOpenAreLeftOutWithAMessage)
{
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

} // namespace
} // namespace scentry
