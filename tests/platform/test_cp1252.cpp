/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, down to what
 * becomes of characters the code page lacks.
 */
#include "platform/Cp1252.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

TEST(Cp1252, everyByteRoundTrips)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Cp1252, mapsTheWindowsCharacters)
{
    EXPECT_EQ(fromCp1252("\x80\x93\x94\xE9\x99"), u"\u20AC\u201C\u201D\u00E9\u2122"_s);
    EXPECT_EQ(toCp1252(u"R\u00E9sum\u00E9 \u2013 \u20AC5"), QByteArray("R\xE9sum\xE9 \x96 \x80"
                                                                       "5"));
}

TEST(Cp1252, charactersOutsideTheCodePageBecomeQuestionMarks)
{
    // Each UTF-16 unit becomes a question mark of its own: the emoji is a surrogate pair and gives
    // two, the two kanji one each.
    EXPECT_EQ(toCp1252(u"\u65E5\u672C jobs \U0001F600"_s), QByteArray("?? jobs ??"));
    EXPECT_FALSE(isCp1252Encodable(u"\u65E5"));
    EXPECT_TRUE(isCp1252Encodable(u"Caf\u00E9 \u20AC"));
}

} // namespace
} // namespace scentry
