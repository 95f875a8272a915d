/*
 * Drives SmtpDialogue with no socket: a test puts the dialogue at a step, hands it one reply and
 * compares the returned SmtpReaction and the new step. The reply code and the current step
 * together choose the reaction, and the reaction only names what is to be written, shown or
 * closed. A delivery passes through steps 6 (HELO sent), 1 (RSET), 2 (MAIL FROM), 3 (RCPT TO), 4
 * (DATA), 5 (message) and 7 (QUIT), and 0 is the step after the farewell. An error reply leads to
 * 999 instead, where the dialogue has sent QUIT and waits for the farewell.
 */
#include "mail/SmtpDialogue.h"
#include "mail/SmtpMessage.h"
#include "mail/SmtpReplyCode.h"
#include "support/FixedClock.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

struct ReplyCodeCase
{
    const char* name;
    QByteArray reply;
    int code;
};

class ReplyCodeTest : public testing::TestWithParam<ReplyCodeCase>
{};

// The code counts only if a blank follows somewhere in the reply, and 0 stands for no code. So
// "250\r\n" gives 0 although it starts with digits, while "354abc go" gives 354 because reading
// stops at the first letter.
TEST_P(ReplyCodeTest, readsTheLeadingDigitsBeforeTheFirstBlank)
{
    EXPECT_EQ(smtpReplyCode(GetParam().reply), GetParam().code);
}

// The row with fourteen digits expects 250000, its first six digits, which no branch of the
// dialogue answers to. It must not come out as 250, or an absurd reply would count as an
// acceptance. With two replies in one chunk the first one decides, here 220.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyCodeTest,
    testing::Values(ReplyCodeCase{"plain", "250 OK\r\n", 250},
                    ReplyCodeCase{"hyphenatedFirstLine", "250-mail.example.org\r\n250 HELP\r\n",
                                  250},
                    ReplyCodeCase{"noBlankAtAll", "250\r\n", 0}, ReplyCodeCase{"empty", "", 0},
                    ReplyCodeCase{"lettersBeforeTheBlank", "OK then\r\n", 0},
                    ReplyCodeCase{"digitsThenLetters", "354abc go\r\n", 354},
                    ReplyCodeCase{"blankFirst", " 250 OK\r\n", 0},
                    ReplyCodeCase{"tooManyDigitsStayUnlisted", "25000000000000 x", 250000},
                    ReplyCodeCase{"twoLinesInOneChunk", "220 ready\r\n250 OK\r\n", 220}),
    [](const testing::TestParamInfo<ReplyCodeCase>& info) { return info.param.name; });

SmtpMailing mailing()
{
    SmtpMailing m;
    m.server = u"mail.example.org"_s;
    m.mailName = u"pat"_s;
    m.recipient = u"sam@example.org"_s;
    m.subject = u"Jobs"_s;
    m.text = u"Hello"_s;
    m.webAddress = u"http://www.scentry.example/"_s;
    return m;
}

// One row of the dialogue: the state before, the reply, and all that the window is asked to do.
struct RowCase
{
    const char* name;
    SmtpWindow window;
    qint16 before;
    QByteArray reply;
    QList<QByteArray> writes;
    QStringList texts;
    qint16 after;
    // The flags from here on have defaults, so a row lists them only up to the last one that
    // differs. They are filled by position: a lone "true" after the step means normalCursor, and
    // closing the socket needs a value for normalCursor before it.
    bool normalCursor = false;
    bool closeSocket = false;
    bool closeWindow = false;
    QString messageBox{};
};

class DialogueRowTest : public testing::TestWithParam<RowCase>
{};

// The progress texts that the Send Email window gets for the middle steps of a delivery. The rows
// compare with the whole list, so a missing or reordered text fails them.
const QStringList Dots = SmtpDialogue::sendingMessageTexts();
constexpr SmtpWindow Send = SmtpWindow::SendEmail;
constexpr SmtpWindow Quick = SmtpWindow::QuickSend;

TEST_P(DialogueRowTest, answersTheReplyAsTheTableSays)
{
    const RowCase& row = GetParam();
    const test::FixedClock clock;
    SmtpDialogue dialogue(row.window, clock);
    dialogue.setMailing(mailing());
    // Setting the step directly places the dialogue in the middle of a conversation, so a row
    // needs no earlier replies and does not depend on the rows before it.
    dialogue.setSmtpStep(row.before);

    const SmtpReaction reaction = dialogue.read(row.reply);

    EXPECT_EQ(reaction.writes, row.writes);
    EXPECT_EQ(reaction.texts, row.texts);
    // The step is checked beside the reaction because it decides what the next 250 means. A right
    // answer with a wrong step would only show one reply later.
    EXPECT_EQ(dialogue.smtpStep(), row.after);
    EXPECT_EQ(reaction.normalCursor, row.normalCursor);
    EXPECT_EQ(reaction.closeSocket, row.closeSocket);
    EXPECT_EQ(reaction.closeWindow, row.closeWindow);
    EXPECT_EQ(reaction.messageBox, row.messageBox);
    // Only a 354 makes the message due, and no row has one. That reply has a test of its own,
    // since its writes hold an identifier that changes with every mail and cannot stand in a
    // table.
    EXPECT_FALSE(reaction.messageDue);
}

// A 220 is answered with HELO whatever the step, here from 3. A 250 depends on the step: at 6 it
// brings RSET, at 1 MAIL FROM, at 2 RCPT TO, at 3 DATA and at 5 QUIT, while at 0 and 7 it does
// nothing. Codes 500 to 599 are errors, so 599 quits, but 451 and 600 leave everything as it was.
// A 221 at 999 reports the error and at 7 the delivery. Quick Send hides the progress texts and
// asks for its window to close as soon as the message is accepted or refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, DialogueRowTest,
    testing::Values(
        RowCase{"greetingInAnyState",
                Send,
                3,
                "220 mail.example.org ESMTP\r\n",
                {"HELO mail.example.org\r\n"},
                {u"Connecting to mail server..."_s},
                6},
        RowCase{"heloAccepted",
                Send,
                6,
                "250 Hello\r\n",
                {"RSET\r\n"},
                {u"Connected to mail server..."_s},
                1},
        RowCase{"rsetAccepted",
                Send,
                1,
                "250 OK\r\n",
                {"MAIL FROM:<pat@mail.example.org>\r\n"},
                Dots,
                2},
        RowCase{
            "senderAccepted", Send, 2, "250 OK\r\n", {"RCPT TO:<sam@example.org>\r\n"}, Dots, 3},
        RowCase{"recipientAcceptedOnAHyphenatedLine",
                Send,
                3,
                "250-Fine\r\n250 OK\r\n",
                {"DATA\r\n"},
                Dots,
                4},
        RowCase{"messageAccepted",
                Send,
                5,
                "250 Queued\r\n",
                {"QUIT\r\n"},
                {u"Sending Quit command to disconnecting from mail server..."_s},
                7,
                true},
        RowCase{"farewellAfterDelivery",
                Send,
                7,
                "221 Bye\r\n",
                {},
                {u"Message Sent to sam@example.org"_s},
                0,
                false,
                true},
        RowCase{"farewellAfterError",
                Send,
                999,
                "221 Bye\r\n",
                {},
                {u"Disconnected from mail server after error..."_s},
                0,
                false,
                true},
        RowCase{"errorReply_showsTheServersWords",
                Send,
                2,
                "550 No such user\r\n",
                {"QUIT\r\n"},
                {u"Error sending mail... 550 No such user"_s},
                999,
                true},
        RowCase{"lastErrorCode",
                Send,
                6,
                "599 x\r\n",
                {"QUIT\r\n"},
                {u"Error sending mail... 599 x"_s},
                999,
                true},
        RowCase{"multiLineErrorReply",
                Send,
                5,
                "500-Line too long\r\n500 see RFC 5321\r\n",
                {"QUIT\r\n"},
                {u"Error sending mail... 500 Line too long see RFC 5321"_s},
                999,
                true},
        RowCase{"transientErrorIgnored", Send, 3, "451 Try later\r\n", {}, {}, 3},
        RowCase{"replyWithoutBlankIgnored", Send, 1, "250\r\n", {}, {}, 1},
        RowCase{"acceptanceWhileIdleIgnored", Send, 0, "250 OK\r\n", {}, {}, 0},
        RowCase{"acceptanceAfterQuitIgnored", Send, 7, "250 OK\r\n", {}, {}, 7},
        RowCase{"unlistedCodeIgnored", Send, 6, "600 x\r\n", {}, {}, 6},
        RowCase{"quickGreetingShowsNothing",
                Quick,
                0,
                "220 ready\r\n",
                {"HELO mail.example.org\r\n"},
                {},
                6},
        RowCase{"quickRsetAcceptedShowsNothing",
                Quick,
                1,
                "250 OK\r\n",
                {"MAIL FROM:<pat@mail.example.org>\r\n"},
                {},
                2},
        RowCase{"quickMessageAcceptedClosesAtOnce",
                Quick,
                5,
                "250 OK\r\n",
                {"QUIT\r\n"},
                {u"Message sent to sam@example.org"_s},
                7,
                true,
                true,
                true},
        RowCase{"quickErrorReply",
                Quick,
                3,
                "554 Rejected\r\n",
                {"QUIT\r\n"},
                {u"Error sending mail... 554 Rejected"_s},
                999,
                false,
                false,
                true,
                u"Error sending mail... 554 Rejected"_s},
        RowCase{"quickFarewellAfterError",
                Quick,
                999,
                "221 Bye\r\n",
                {},
                {u"Disconnected from mail server after error..."_s},
                0,
                false,
                true,
                true},
        RowCase{"quickFarewellOtherwise",
                Quick,
                6,
                "221 Bye\r\n",
                {},
                {u"Message sent to sam@example.org"_s},
                0,
                false,
                true,
                true}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST(SmtpDialogueTest, sendingMessageIsWrittenTenTimesWithOneToTenStops)
{
    const QStringList texts = SmtpDialogue::sendingMessageTexts();
    // This has to be an ASSERT, because first() and last() below may not be called on an empty
    // list.
    ASSERT_EQ(texts.size(), 10);
    EXPECT_EQ(texts.first(), u"Sending message.."_s);
    EXPECT_EQ(texts.last(), u"Sending message..........."_s);
}

// Runs for both windows, since the message itself differs between them while the reaction to 354
// is otherwise the same: no text, and step 5, where the next 250 means that the message was
// accepted.
TEST(SmtpDialogueTest, goAheadInAnyState_sendsTheMessageAndItsTerminatorAsState5)
{
    const test::FixedClock clock;
    for (const SmtpWindow window : {Send, Quick}) {
        SmtpDialogue dialogue(window, clock);
        dialogue.setMailing(mailing());
        // Step 1 is deliberately not step 4, where a 354 is due after DATA. The message must go
        // out all the same, because the go-ahead is recognised by its code alone.
        dialogue.setSmtpStep(1);
        const SmtpReaction reaction = dialogue.read("354 Go ahead\r\n");
        EXPECT_TRUE(reaction.messageDue);
        // The same message but for its identifier, which is new for every mail.
        const QString id = QString::fromLatin1(reaction.writes.constFirst())
                               .section(u"Message-ID: "_s, 1)
                               .section(u"\r\n"_s, 0, 0);
        // The identifier was cut out of the first write: everything after "Message-ID: ", up to
        // the next line end. It is 32 lower-case hexadecimal digits, an "@" and the sender's
        // domain, in angle brackets.
        EXPECT_THAT(id.toStdString(), testing::MatchesRegex("<[0-9a-f]{32}@mail\\.example\\.org>"));
        // Passing the identifier back in makes the whole list comparable. The date needs no such
        // care, because the fixed clock gives the test and the dialogue the same time.
        EXPECT_EQ(reaction.writes, smtpMessageWrites(window, mailing(), clock.now(), id));
        EXPECT_EQ(reaction.writes.constLast(), ".\r\n");
        EXPECT_THAT(reaction.texts, IsEmpty());
        EXPECT_EQ(dialogue.smtpStep(), 5);
    }
}

TEST(SmtpDialogueTest, windowSettings_closeTheSendWindowAndConfirmTheQuickSend)
{
    const test::FixedClock clock;
    SmtpMailing settings = mailing();
    settings.closeWhenSent = true;
    settings.confirm = true;

    SmtpDialogue send(Send, clock);
    send.setMailing(settings);
    send.setSmtpStep(7);
    // At step 7 the farewell ends a delivery, so closeWhenSent takes effect. In the rows above the
    // same farewell leaves the window open, because the setting is off there.
    EXPECT_TRUE(send.read("221 Bye\r\n").closeWindow);
    send.setSmtpStep(999);
    // After an error the window stays open even with closeWhenSent set. The step is set again
    // first, as the farewell before has already ended that conversation.
    EXPECT_FALSE(send.read("221 Bye\r\n").closeWindow);

    SmtpDialogue quick(Quick, clock);
    quick.setMailing(settings);
    quick.setSmtpStep(5);
    // The confirmation comes with the 250 for the message, not with the 221, because Quick Send
    // closes its socket at that point and does not wait for a farewell. The setting governs only
    // this box: the box for an error reply appears without it.
    EXPECT_EQ(quick.read("250 OK\r\n").messageBox, u"Message sent to sam@example.org"_s);
}

TEST(SmtpDialogueTest, multiLineGreeting_sendsHeloOnce)
{
    const test::FixedClock clock;
    SmtpDialogue dialogue(Send, clock);
    dialogue.setMailing(mailing());
    // Both greeting lines arrive in one read and must give one HELO. A second one would put the
    // server one reply ahead, and each later 250 would then be taken for the answer to the wrong
    // command.
    EXPECT_THAT(dialogue.read("220-mail.example.org welcomes you\r\n220 ESMTP ready\r\n").writes,
                ElementsAre("HELO mail.example.org\r\n"));
    EXPECT_THAT(dialogue.read("250 Hello\r\n").writes, ElementsAre("RSET\r\n"));
    EXPECT_THAT(dialogue.read("250 OK\r\n").writes,
                ElementsAre("MAIL FROM:<pat@mail.example.org>\r\n"));
}

// A bare address is not a host name, so HELO carries it in brackets. An IPv6 address also gets the
// tag "IPv6:", which is why "::1" becomes "[IPv6:::1]" with three colons in a row. A named server
// goes in unchanged.
TEST(SmtpDialogueTest, aServerGivenByItsAddress_isGreetedWithTheAddressLiteral)
{
    const test::FixedClock clock;
    for (const auto& [server, helo] :
         {std::pair{"127.0.0.1", "HELO [127.0.0.1]\r\n"}, std::pair{"::1", "HELO [IPv6:::1]\r\n"},
          std::pair{"mail.example.org", "HELO mail.example.org\r\n"}}) {
        SmtpMailing byAddress = mailing();
        byAddress.server = QString::fromLatin1(server);
        SmtpDialogue dialogue(Send, clock);
        dialogue.setMailing(byAddress);
        EXPECT_THAT(dialogue.read("220 ready\r\n").writes, ElementsAre(helo));
    }
}

TEST(SmtpDialogueTest, theServerClosingAfterQuit_isItsFarewell_atOtherTimesNothing)
{
    const test::FixedClock clock;
    SmtpDialogue dialogue(Send, clock);
    dialogue.setMailing(mailing());
    dialogue.setSmtpStep(3);
    // In the middle of a delivery a closed connection is no farewell. The dialogue gives an empty
    // reaction and keeps its step, which leaves it to the caller to report the failure.
    EXPECT_FALSE(dialogue.closedByServer().closeSocket);
    EXPECT_EQ(dialogue.smtpStep(), 3);

    dialogue.setSmtpStep(7);
    const SmtpReaction delivered = dialogue.closedByServer();
    EXPECT_TRUE(delivered.closeSocket);
    EXPECT_EQ(delivered.texts, QStringList{u"Message Sent to sam@example.org"_s});

    // This reply takes the dialogue to 999 by the normal way, so it also remembers the server's
    // words. They are then added to the closing text, unlike in the rows that set 999 directly and
    // so have no error reply to quote.
    dialogue.read("554 Rejected\r\n");
    const SmtpReaction afterError = dialogue.closedByServer();
    EXPECT_EQ(afterError.texts,
              QStringList{u"Disconnected from mail server after error... 554 Rejected"_s});
    EXPECT_EQ(dialogue.smtpStep(), 0);
}

TEST(SmtpDialogueTest, mailNameWithAt_isTheEnvelopeSenderAsItStands)
{
    const test::FixedClock clock;
    SmtpMailing account = mailing();
    account.mailName = u"pat@provider.example"_s;
    SmtpDialogue dialogue(Send, clock);
    dialogue.setMailing(account);
    // Step 1 is where the next 250 brings out the envelope sender. The server's name must not be
    // added to it, which would give an address with two "@" signs.
    dialogue.setSmtpStep(1);
    EXPECT_THAT(dialogue.read("250 OK\r\n").writes,
                ElementsAre("MAIL FROM:<pat@provider.example>\r\n"));
}

TEST(SmtpDialogueTest, signedIn_goesOnWithTheEnvelopeSender)
{
    const test::FixedClock clock;
    SmtpDialogue dialogue(Send, clock);
    dialogue.setMailing(mailing());
    // Enters the dialogue past the greeting, HELO and RSET, without reading a reply. The outcome
    // equals that of a 250 at step 1, so the server's next 250 has to answer MAIL FROM.
    const SmtpReaction reaction = dialogue.signedIn();
    EXPECT_THAT(reaction.writes, ElementsAre("MAIL FROM:<pat@mail.example.org>\r\n"));
    EXPECT_EQ(reaction.texts, Dots);
    EXPECT_EQ(dialogue.smtpStep(), 2);
}

} // namespace
} // namespace scentry
