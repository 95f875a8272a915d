/*
 * Runs the mail commands of the main window against a local SMTP server, scripted prompts and a
 * recorded shell. A test sets the mail options, selects a site, calls a command and then waits for
 * the delivery, the description pane or the prompts to show the outcome. The options sit in
 * state.settings, changed directly in memory, while the server's port goes through
 * settings.save(). Sending runs on the event loop, so results are awaited with the EVENTUALLY
 * macros instead of being read straight after the call.
 */
#include "mail/ui/MailCommands.h"
#include "mail/ui/SendEmailWindow.h"
#include "personal/HotDogFile.h"
#include "personal/ui/MenuEntryList.h"
#include "personal/ui/PopupMenus.h"
#include "support/Eventually.h"
#include "support/MainWindowFixture.h"
#include "support/SmtpTestServer.h"
#include "support/UserKeys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTextEdit>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace scentry {
namespace {

constexpr std::chrono::milliseconds DeliveryTimeout{20'000};
const QString DiceKey = u"S3"_s;
const QString DiceAddress = u"http://www.dice.com/"_s;

class MailCommandsTest : public test::MainWindowFixture
{
protected:
    // The address file is written before the window opens. The options are set after open(),
    // directly in the running state, so a test can still change them before it calls a command.
    void SetUp() override
    {
        folder.write(u"data/jobmail.dat"_s, "sam@example.org\r\n");
        open();
        // The options as the start-up read them.
        state.settings.outmailserver = u"localhost"_s;
        state.settings.mailusername = u"pat"_s;
        state.settings.qicksub = u"A board for you"_s;
        state.settings.qickmess = u"Have a look"_s;
    }

    MailCommands& mail() const { return window->parts().mail(); }
    PopupMenus& menus() const { return window->parts().popupMenus(); }
    QString description() const { return panes().bottomPanel().description()->toPlainText(); }
    // The commands take the site from the tree's selection, so this comes before them. The
    // category is opened first because the click needs the node in the tree.
    void selectDice()
    {
        openCategory(1);
        click(panes().siteTrees().siteTree(), panes().siteTrees().siteTree()->node(DiceKey));
    }
    // Call this before the command that sends. A failed ASSERT in here leaves just this helper,
    // and the test body goes on.
    void useServer(const test::SmtpTestServer& server)
    {
        ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
        settings.save(SettingKeys::smtpport, QString::number(server.port()));
    }
    // The mail options: prompt, quick with the subject, quick with the message.
    void mailBy(qint16 promptsub, qint16 qsub, qint16 qmess)
    {
        state.settings.promptsub = promptsub;
        state.settings.qsub = qsub;
        state.settings.qmess = qmess;
    }
};

// A menu entry that is itself an address is mailed without asking. With promptsub at 0 and qsub at
// 1 the message takes its subject from qicksub, and the stored qickmess stays out of the body.
TEST_F(MailCommandsTest, anAddressOfTheSiteTreesMenu_mailsTheSiteAtOnce)
{
    test::SmtpTestServer server;
    useServer(server);
    mailBy(0, 1, 0);
    selectDice();
    mail().eaddress(2, u"sam@example.org"_s);

    // An assertion rather than an expectation, since front() on an empty list is undefined.
    ASSERT_EVENTUALLY_EQ(server.deliveries().size(), 1, DeliveryTimeout);
    const QByteArray content = server.deliveries().front().content;
    EXPECT_THAT(content.toStdString(), HasSubstr("Subject: A board for you\r\n"));
    // The quick send's body begins with an empty line and a blank.
    EXPECT_THAT(content.toStdString(), HasSubstr("\r\n \r\n http://www.dice.com/ \r\n"));
    EXPECT_EVENTUALLY_EQ(description(), u"Message sent to sam@example.org"_s, DeliveryTimeout);
    // The message went over SMTP; no outside program was started for it.
    EXPECT_THAT(shell.opened, testing::IsEmpty());
}

// With promptsub at 1 the same call opens the window with recipient and message filled in, and
// sends nothing by itself.
TEST_F(MailCommandsTest, withPromptTheSendEmailWindowOpensFilledIn)
{
    mailBy(1, 0, 0);
    selectDice();
    mail().eaddress(2, u"sam@example.org"_s);

    SendEmailWindow* sendmail = mail().sendEmailWindow();
    ASSERT_TRUE(sendmail);
    EXPECT_EQ(sendmail->Combo1->currentText(), u"sam@example.org"_s);
    EXPECT_EQ(sendmail->tMessage->toPlainText(), u"Dice\n"_s + DiceAddress);
}

TEST_F(MailCommandsTest, aNewAddressIsAskedFor_checked_andKeptOnce)
{
    mailBy(1, 0, 0);
    selectDice();
    prompts.inputAnswers = {u"no-at-sign"_s, u" SAM@example.org "_s, u"lee@example.org"_s};
    mail().eaddress(0, u"New email address"_s);
    // Checked after the first call, before the later calls add texts of their own.
    EXPECT_THAT(prompts.texts(), ElementsAre(u"Please email address "_s, u"Invalid address '@'"_s));
    mail().eaddress(0, u"New email address"_s);
    mail().eaddress(0, u"New email address"_s);
    EXPECT_EQ(folder.read(u"data/jobmail.dat"_s), "sam@example.org\r\nlee@example.org\r\n");
}

// The three entry points share the check for a server: each asks for the options once, which makes
// three signals, and none opens the window.
TEST_F(MailCommandsTest, withoutAMailServerTheOptionsOpenInstead)
{
    state.settings.outmailserver.clear();
    QSignalSpy asked(&mail(), &MailCommands::optionsRequested);
    mail().sendEmail();
    mail().emailSelectedBookmark();
    mail().eaddress(2, u"sam@example.org"_s);
    EXPECT_EQ(asked.size(), 3);
    EXPECT_FALSE(mail().sendEmailWindow());
}

// The window opens here even though promptsub is 0, because this command has no recipient to send
// to. The quick message goes between the two names.
TEST_F(MailCommandsTest, emailSelectedBookmark_putsTheNameAndAddressInTheWindow)
{
    mailBy(0, 1, 1);
    selectDice();
    mail().emailSelectedBookmark();
    ASSERT_TRUE(mail().sendEmailWindow());
    // The name stands twice: first, and again before the address.
    EXPECT_EQ(mail().sendEmailWindow()->tMessage->toPlainText(),
              u"Dice\nHave a look\n \nDice\n"_s + DiceAddress);
    EXPECT_TRUE(mail().sendEmailWindow()->Combo1->currentText().isEmpty());
}

TEST_F(MailCommandsTest, aHotDogIsMailedWithoutItsName_andANewAddressIsKept)
{
    test::SmtpTestServer server;
    useServer(server);
    mailBy(0, 0, 1);
    QDir().mkpath(folder.file(u"bookmark/Jobs"_s));
    // The file lies in the Jobs folder below the bookmark root, which is why that folder is
    // created first and why the tree item found later has a parent to expand.
    writehotspot(FileSystem{}, folder.file(u"bookmark"_s), u"Jobs/Dice"_s,
                 {7, u"Dice"_s, DiceAddress, {}});
    openCategory(11);
    KeyedTree* tree = panes().personalTree().tree();
    QTreeWidgetItem* dice = nullptr;
    // Nodes count from 1 to nodeCount() inclusive, and the search stops at the first item called
    // Dice.
    for (int i = 1; i <= tree->nodeCount() && !dice; ++i) {
        if (tree->nodeAt(i)->text(0) == u"Dice")
            dice = tree->nodeAt(i);
    }
    ASSERT_TRUE(dice);
    dice->parent()->setExpanded(true);
    tree->setCurrentItem(dice);
    prompts.inputAnswers = {u"lee@example.org"_s};
    mail().sendhot(0, u"New email address"_s);

    ASSERT_EVENTUALLY_EQ(server.deliveries().size(), 1, DeliveryTimeout);
    const std::string content = server.deliveries().front().content.toStdString();
    // qsub is 0, so the subject stays empty although qicksub holds a text; qmess is 1, so the
    // quick message is in the body.
    EXPECT_THAT(content, HasSubstr("Subject: \r\n"));
    EXPECT_THAT(content, HasSubstr(" Have a look\r\n \r\n \r\n \r\nhttp://www.dice.com/ \r\n"));
    EXPECT_THAT(content, testing::Not(HasSubstr("Dice\r\n")));
    EXPECT_EQ(folder.read(u"data/jobmail.dat"_s), "sam@example.org\r\nlee@example.org\r\n");
}

// Both outcomes are tried with the confirming box on. The server closes its connection while the
// box is still open, and the result shown first must not be lost or reported a second time.
TEST_F(MailCommandsTest, aConfirmedQuickSend_outlivesTheServersFarewellWhileItsBoxIsOpen)
{
    const struct
    {
        const char* name;
        QString refusedRecipient;
        QString box;
        QString description;
    } cases[] = {
        {"delivered",
         {},
         u"Message sent to sam@example.org"_s,
         u"Message sent to sam@example.org"_s},
        {"refused", u"sam@example.org"_s, u"Error sending mail... 550 5.1.1 No such user"_s,
         u"Disconnected from mail server after error... 550 5.1.1 No such user"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::SmtpTestServer::Options options;
        options.refusedRecipient = c.refusedRecipient;
        const test::SmtpTestServer server(options);
        useServer(server);
        mailBy(0, 1, 0);
        state.settings.confirm = 1;
        // The prompts outlive a round, so the texts of the round before are dropped; otherwise the
        // second comparison would see two boxes.
        prompts.asked.clear();
        // The box stays open until the server has said goodbye and closed the connection.
        prompts.whileMessageShown = [&server](const QString&) {
            EXPECT_TRUE(
                QTest::qWaitFor([&server] { return server.closedConnections() > 0; }, 20'000));
        };
        selectDice();
        mail().eaddress(2, u"sam@example.org"_s);

        // The quick send window is gone once the send is over, box included, so the checks below
        // see the final state.
        ASSERT_EVENTUALLY(!mail().quickSendWindow(), DeliveryTimeout);
        EXPECT_EQ(server.closedConnections(), 1);
        EXPECT_THAT(prompts.texts(), ElementsAre(c.box));
        EXPECT_EQ(description(), c.description);
        EXPECT_EQ(server.deliveries().size(), c.refusedRecipient.isEmpty() ? 1 : 0);
        // The callback holds a reference to this round's server, which is destroyed at the end of
        // the loop body.
        prompts.whileMessageShown = nullptr;
    }
    EXPECT_THAT(errorLog().toStdString(), HasSubstr("550 5.1.1 No such user 550 winsock"));
}

TEST_F(MailCommandsTest, aFailedQuickSendToATypedAddress_staysShownWhenItsEnterKeyComesUp)
{
    mailBy(0, 1, 0);
    // Listening and closing again yields a port number that was free a moment ago, so the
    // connection is refused at once instead of timing out.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    settings.save(SettingKeys::smtpport, QString::number(closed.serverPort()));
    closed.close();
    // Key events follow the focus, which needs an active window; the release below has to reach
    // the tree.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    selectDice();
    ASSERT_TRUE(test::UserKeys::hasFocus(panes().siteTrees().siteTree()));
    prompts.inputAnswers = {u"lee@example.org"_s};
    mail().eaddress(0, u"New email address"_s);

    const QString refused = u"Error sending mail... the mail server refused the connection"_s;
    ASSERT_EVENTUALLY_EQ(description(), refused, DeliveryTimeout);
    // Enter, pressed in the address box that it closed, comes up in the tree.
    QTest::keyRelease(window->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(description(), refused);
}

// One quick send runs at a time. The second call starts nothing and shows a single box instead,
// while the first keeps its window.
TEST_F(MailCommandsTest, aSecondQuickSendWhileOneRunsIsRefused)
{
    mailBy(0, 1, 0);
    // A server that never answers keeps the first send running.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    settings.save(SettingKeys::smtpport, QString::number(silent.serverPort()));
    selectDice();
    mail().eaddress(2, u"sam@example.org"_s);
    ASSERT_TRUE(mail().quickSendWindow());
    mail().eaddress(2, u"sam@example.org"_s);
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_THAT(prompts.asked[0].text.toStdString(), HasSubstr("still being mailed"));
}

// The first call shows no box. Setting the recorded shell's result to 2 makes the second one end
// in the single Not Found text.
TEST_F(MailCommandsTest, prioritySupportOpensTheMailProgram_orSaysNotFound)
{
    mail().emailforhelp();
    EXPECT_THAT(shell.opened, ElementsAre(u"mailto:support@scentry-maker.example"_s));
    shell.result = 2;
    mail().emailforhelp();
    EXPECT_THAT(prompts.texts(), ElementsAre(u"Not Found"_s));
}

} // namespace
} // namespace scentry
