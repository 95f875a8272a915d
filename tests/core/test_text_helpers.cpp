/*
 * Checks the helpers that strip blanks, turn numbers into text and back, and write dates.
 * leadingNumber takes what it can from the start of a text and gives 0 if there is nothing, while
 * toInt16 throws a Failure unless the whole text is a number in range. For the stripping helpers a
 * blank is the space character alone, so tabs stay.
 */
#include "core/Failure.h"
#include "core/TextHelpers.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

TEST(TextHelpers, removeSpacesDropsEveryBlank)
{
    EXPECT_EQ(removeSpaces(u" 12"), u"12"_s);
    EXPECT_EQ(removeSpaces(u" mailto: a b@c.org "), u"mailto:ab@c.org"_s);
    EXPECT_EQ(removeSpaces(u"\ttab"), u"\ttab"_s);
    EXPECT_EQ(removeSpaces(u""), QString());
}

TEST(TextHelpers, numbersAreWrittenWithTheirSignPlace)
{
    // A number that is not negative gets a blank where the minus would stand.
    EXPECT_EQ(signedNumberText(0), u" 0"_s);
    EXPECT_EQ(signedNumberText(1234), u" 1234"_s);
    EXPECT_EQ(signedNumberText(-7), u"-7"_s);
    EXPECT_EQ(printedNumber(9), u" 9 "_s);
    EXPECT_EQ(printedNumber(-9), u"-9 "_s);
}

TEST(TextHelpers, leadingNumberReadsTheNumberAtTheStart)
{
    const struct
    {
        QString text;
        qint32 expected;
    } cases[] = {
        {u" 42"_s, 42},
        {u"42abc"_s, 42},
        {u"\t+8"_s, 8},
        {u"-15 "_s, -15},
        {u"x1"_s, 0},
        {u""_s, 0},
        {u"- 3"_s, 0},
        {u"3.9"_s, 3},
        {u"99999999999999"_s, 2147483647},
        {u"-99999999999999"_s, -2147483647 - 1},
        {u"\u0663"_s, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.expected) << c.text.toStdString();
}

TEST(TextHelpers, toInt16AcceptsWholeNumbersOnly)
{
    EXPECT_EQ(toInt16(u"1"), 1);
    EXPECT_EQ(toInt16(u" 0 "), 0);
    EXPECT_EQ(toInt16(u"-32768"), -32768);
    EXPECT_THROW(toInt16(u""), Failure);
    EXPECT_THROW(toInt16(u"yes"), Failure);
    // This is a whole number but above 32767, the largest 16-bit value, so it throws instead of
    // wrapping round.
    EXPECT_THROW(toInt16(u"40000"), Failure);
    try {
        toInt16(u"abc");
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), 13);
        EXPECT_EQ(failure.description(), u"Type mismatch"_s);
    }
}

TEST(TextHelpers, trimBlanksRemovesOnlyBlanks)
{
    EXPECT_EQ(trimBlanks(u"  a b  "), u"a b"_s);
    EXPECT_EQ(trimBlanks(u"\ta\t"), u"\ta\t"_s);
    EXPECT_EQ(trimBlanks(u"   "), QString());
}

TEST(TextHelpers, generalDateIsOneLineWithDateAndSeconds)
{
    // Day and month are both 12, so the check holds whichever is written first, and the seconds,
    // 05, differ from the minutes, 04.
    const QString text = generalDateText(QDateTime(QDate(2026, 12, 12), QTime(21, 4, 5)));
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_TRUE(text.contains(u"05"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"12"_s)) << text.toStdString();
}

} // namespace
} // namespace scentry
