/*
 * Feeds SmtpReplyReader with pieces of server data and checks that it returns whole replies,
 * keeping an unfinished one until later pieces complete it. A reply runs until a line without a
 * hyphen after its code, so the reader has to look at lines and not at the pieces they come in.
 * The limit on unfinished data and the text made from a reply are checked as well.
 */
#include "mail/SmtpReplyReader.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

const QByteArray Greeting = "220-mail.example.org ESMTP\r\n220 ready\r\n";
const QByteArray Accepted = "250 OK\r\n";

struct CutCase
{
    const char* name;
    QList<QByteArray> pieces;
};

class ReplyCutTest : public testing::TestWithParam<CutCase>
{};

// However the network cuts the server's data, the same whole replies come out.
TEST_P(ReplyCutTest, givesTheWholeRepliesInOrder)
{
    SmtpReplyReader reader;
    QList<QByteArray> replies;
    for (const QByteArray& piece : GetParam().pieces)
        replies += reader.add(piece);
    // One call to add may return no reply, one or two, so the results are collected over all
    // pieces and only the total is compared.
    EXPECT_THAT(replies, ElementsAre(Greeting, Accepted));
    EXPECT_FALSE(reader.overflowed());
}

QList<QByteArray> byteByByte(const QByteArray& data)
{
    QList<QByteArray> bytes;
    for (const char c : data)
        bytes.append(QByteArray(1, c));
    return bytes;
}

// The cuts fall inside a code, between CR and LF, and after every byte. With both replies in one
// piece, a single call has to return the two separately.
INSTANTIATE_TEST_SUITE_P(
    Cuts, ReplyCutTest,
    testing::Values(CutCase{"eachWhole", {Greeting, Accepted}},
                    CutCase{"bothInOnePiece", {Greeting + Accepted}},
                    CutCase{"cutAfterTheFirstLine",
                            {Greeting.first(29), Greeting.sliced(29), Accepted}},
                    CutCase{"cutInsideTheCode", {"22", Greeting.sliced(2) + "25", "0 OK\r\n"}},
                    CutCase{"cutBetweenReturnAndLineFeed", {Greeting.chopped(1), "\n" + Accepted}},
                    CutCase{"byteByByte", byteByByte(Greeting + Accepted)}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST(SmtpReplyReader, aLineWithoutAHyphenEndsTheReply_evenWithoutACode)
{
    SmtpReplyReader reader;
    EXPECT_THAT(reader.add("250\r\n"), ElementsAre("250\r\n"));
    // A line feed alone ends a line too, and the reply keeps its line end as it came.
    EXPECT_THAT(reader.add("OK then\n"), ElementsAre("OK then\n"));
    // Held back for two reasons: the hyphen announces more lines, and this line has not ended yet.
    EXPECT_THAT(reader.add("250-more"), IsEmpty());
}

TEST(SmtpReplyReader, aReplyThatNeverEnds_isDroppedOnceItPassesTheLimit)
{
    SmtpReplyReader reader;
    const QByteArray line = "250-" + QByteArray(1000, 'x') + "\r\n";
    bool overflowed = false;
    // Each line is 1006 bytes and its hyphen keeps the reply open. The loop stops at the first
    // overflow, and its bound of 100 lines makes the test fail, not hang, if no limit applies.
    for (int i = 0; i < 100 && !overflowed; ++i) {
        EXPECT_THAT(reader.add(line), IsEmpty());
        overflowed = reader.overflowed();
    }
    EXPECT_TRUE(overflowed);
    // Clearing makes the reader usable again: the next reply comes out alone, with nothing of the
    // dropped one in front.
    reader.clear();
    EXPECT_THAT(reader.add(Accepted), ElementsAre(Accepted));
}

TEST(SmtpReplyText, theServersWordsOnOneLine_underTheFirstCode)
{
    EXPECT_EQ(smtpReplyText("550 5.1.1 No such user\r\n"), u"550 5.1.1 No such user"_s);
    // The code is kept once, from the first line, and the later line adds only its words.
    EXPECT_EQ(smtpReplyText("500-Line too long\r\n500 see RFC 5321\r\n"),
              u"500 Line too long see RFC 5321"_s);
    EXPECT_EQ(smtpReplyText("no code at all\r\n"), u"no code at all"_s);
    EXPECT_EQ(smtpReplyText(""), QString());
}

} // namespace
} // namespace scentry
