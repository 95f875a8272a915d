#include "directory/SourceDisguise.h"
#include "directory/SourceLines.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

TEST(SourceDisguise, tenCharactersAfterTheFirstHttpAreRaisedByThree_thenAFiller)
{
    const struct
    {
        QByteArray plain;
        QByteArray stored;
    } cases[] = {
        {"<DT><A HREF=\"http://www.dice.com/\">Dice</A>",
         "<DT><A HREF=\"http://zzz1glfh1f~om/\">Dice</A>"},
        // exactly ten characters follow: all raised, then the filler
        {"x http://0123456789", "x http://3456789:;<~"},
        // fewer than ten: all raised, no filler
        {"http://abc", "http://def"},
        {"http://", "http://"},
        // the marker in any letter case; only the first one counts
        {"HTTP://abcdefghijkl http://x", "HTTP://defghijklm~kl http://x"},
        // the shift wraps within the byte
        {"http://\xFE\xFF", "http://\x01\x02"},
        {"ftp://no.marker.here/", "ftp://no.marker.here/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SourceDisguise::disguise(c.plain), c.stored) << c.plain.toStdString();
        EXPECT_EQ(SourceDisguise::restore(c.stored), c.plain) << c.plain.toStdString();
    }
}

TEST(SourceDisguise, everyByteSurvivesTheRoundTrip)
{
    for (int code = 0; code < 256; ++code) {
        QByteArray line = "<DT><A HREF=\"http://ab";
        line.append(static_cast<char>(code));
        line.append("defghijk.org/\">T</A>");
        EXPECT_EQ(SourceDisguise::restore(SourceDisguise::disguise(line)), line) << code;
    }
}

TEST(SourceLines, elementsAreReadByTheirFixedPositions)
{
    EXPECT_EQ(SourceLines::headingName("<H1>Big Dogs</H1>"), u"Big Dogs"_s);
    // a heading without its closing tag loses its last five characters
    EXPECT_EQ(SourceLines::headingName("<H1>Search Where"), u"Search "_s);
    EXPECT_EQ(SourceLines::headingName("<H1></H1>"), QString());

    EXPECT_EQ(SourceLines::depth("\t\t<DT><H3>Boards</H3>"), 2);
    EXPECT_EQ(SourceLines::folderName("\t\t<DT><H3>Boards</H3>"), u"Boards"_s);
    EXPECT_EQ(SourceLines::folderName("\t<DT><H3>No closing tag"), u"No closing tag"_s);

    const auto site = SourceLines::site("\t<DT><A HREF=\"http://www.dice.com/\">Dice </A>");
    EXPECT_EQ(site.address, u"http://www.dice.com/"_s);
    EXPECT_EQ(site.title, u"Dice "_s);
    const auto broken = SourceLines::site("\t<DT><A HREF=\"http://x.org");
    EXPECT_EQ(broken.address, u"http://x.org"_s);
    EXPECT_TRUE(broken.title.isEmpty());
    EXPECT_TRUE(SourceLines::site("\t<DT><A NAME=x>").address.isEmpty());
    EXPECT_TRUE(SourceLines::site("\t<DT><A HREF=").address.isEmpty());

    EXPECT_EQ(SourceLines::description("\t<DD>Tech jobs <DD> and more"),
              u"Tech jobs <DD> and more"_s);
    EXPECT_EQ(SourceLines::cleaned("text   "), "text");
    EXPECT_EQ(SourceLines::cleaned(QByteArrayView("cut\0here", 8)), "cut");
}

TEST(SourceLines, cleaningRemovesTrailingBlanksFirst_thenCutsAtTheFirstNul)
{
    const struct
    {
        QByteArrayView line;
        QByteArrayView cleaned;
    } cases[] = {
        {QByteArrayView("name\0   ", 8), "name"},
        // the blanks before the NUL are not trailing ones when the line goes on after it
        {QByteArrayView("name   \0x", 9), "name   "},
        {QByteArrayView("name \0 \0  ", 11), "name "},
        {QByteArrayView("\0name", 5), ""},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SourceLines::cleaned(c.line), c.cleaned) << c.line.toByteArray().toHex().data();
}

} // namespace
} // namespace scentry
