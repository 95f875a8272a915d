/*
 * Works the send window through real key presses and button clicks, and compares the address book
 * file byte for byte after each change. The To box offers the book's items; a typed address is
 * added when the box is left, and the remove button rewrites the file. The sending tests store
 * server, port and user with settings.save() before the window opens, then press the button and
 * wait for the status line or the server's deliveries. The window is held by a QPointer, which
 * turns null when the window is destroyed.
 */
#include "core/MailPassword.h"
#include "mail/AddressBook.h"
#include "mail/ui/SendEmailWindow.h"
#include "support/Eventually.h"
#include "support/MemorySecretStore.h"
#include "support/ServicesFixture.h"
#include "support/SmtpTestServer.h"
#include "support/UserKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace scentry {
namespace {

constexpr std::chrono::milliseconds DeliveryTimeout{20'000};

class SendEmailWindowTest : public test::ServicesFixture
{
protected:
    // The folder alone is made, without a book, so a test that writes no file sees how the window
    // starts a new one.
    SendEmailWindowTest() { QDir().mkpath(folder.file(u"data"_s)); }

    // Waits until the window is active, because without that the key presses and focus checks of
    // the tests would fail. Tests that open a second window close the first before, since the
    // pointer then moves on to the new one.
    SendEmailWindow& open()
    {
        window = new SendEmailWindow(services, password);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }
    // Raw bytes, so line ends and stray blanks count in the comparisons.
    QByteArray book() const { return folder.read(u"data/jobmail.dat"_s); }
    QStringList toBoxEntries() const
    {
        QStringList entries;
        for (int i = 0; i < window->Combo1->count(); ++i)
            entries.append(window->Combo1->itemText(i));
        return entries;
    }
    // Types into the To box, which has the focus, replacing what it held.
    void typeAddress(const QString& address) const
    {
        ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_Delete));
        ASSERT_TRUE(test::UserKeys::type(window->Combo1, address));
    }
    // Back into the To box, as a click in it does.
    void focusToBox() const { window->Combo1->setFocus(Qt::MouseFocusReason); }
    QString status() const { return window->txStatus->text(); }

    // The order matters: password refers to secrets, so secrets must be built before it and
    // destroyed after it.
    test::MemorySecretStore secrets;
    MailPassword password{settings, secrets};
    QPointer<SendEmailWindow> window;
};

// A missing book is created with one default line. In an existing one a comma separates items, so
// two lines give three entries, and the box itself starts empty.
TEST_F(SendEmailWindowTest, aNewBookStartsWithTheDefault_andTheToBoxReadsItsItems)
{
    open();
    EXPECT_EQ(book(), "friends@scentry-maker.example\r\n");
    window->close();

    folder.write(u"data/jobmail.dat"_s, "pat@example.org\r\nsam@example.org, lee@example.org\r\n");
    open();
    EXPECT_THAT(toBoxEntries(),
                ElementsAre(u"pat@example.org"_s, u"sam@example.org"_s, u"lee@example.org"_s));
    EXPECT_TRUE(window->Combo1->currentText().isEmpty());
}

TEST_F(SendEmailWindowTest, aTypedAddressIsSavedOnceOnEnter_andBadOnesAreTold)
{
    folder.write(u"data/jobmail.dat"_s, "Pat@Example.org\r\n");
    open();
    // The To box has the focus when the window opens.
    typeAddress(u"sam@example.org"_s);
    ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_Return));
    // The new address goes on a line of its own at the end, and the line already there keeps its
    // capitals.
    EXPECT_EQ(book(), "Pat@Example.org\r\nsam@example.org\r\n");
    // This state marks the text as already stored, so Tab from the unchanged box below adds no
    // second line.
    EXPECT_EQ(window->addressEdited, SendEmailWindow::AddressEdit::Saved);
    EXPECT_TRUE(test::UserKeys::hasFocus(window->tSubject));
    // Leaving the box again saves nothing more.
    focusToBox();
    ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_Tab));
    EXPECT_EQ(book(), "Pat@Example.org\r\nsam@example.org\r\n");

    // Known whatever its case and blanks.
    focusToBox();
    typeAddress(u" pat@example.ORG "_s);
    ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_Return));
    focusToBox();
    typeAddress(u"no-at-sign"_s);
    ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_Return));
    EXPECT_EQ(status(), u"Invaild address  '@' "_s);
    EXPECT_EQ(book(), "Pat@Example.org\r\nsam@example.org\r\n");
}

TEST_F(SendEmailWindowTest, tabFromTheToBox_savesATypedAddress_orTellsWhatIsWrong)
{
    folder.write(u"data/jobmail.dat"_s, "pat@example.org\r\n");
    open();
    typeAddress(u"lee@example.org"_s);
    ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_Tab));
    EXPECT_EQ(book(), "pat@example.org\r\nlee@example.org\r\n");
    EXPECT_TRUE(test::UserKeys::hasFocus(window->tSubject));

    focusToBox();
    typeAddress(u"abc"_s);
    ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_Tab));
    EXPECT_EQ(status(), u"Invaild address  '@' "_s);
    // A refused address doesn't hold the user in the box: the focus moves on to the subject as it
    // does after a good one.
    EXPECT_TRUE(test::UserKeys::hasFocus(window->tSubject));

    // Letters the book's 8-bit text cannot hold are refused, never changed.
    focusToBox();
    typeAddress(u"\u0437\u043e\u044f@example.org"_s);
    ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_Return));
    EXPECT_EQ(status(), AddressLettersRefusal.toString());
    EXPECT_EQ(book(), "pat@example.org\r\nlee@example.org\r\n");
}

// Tab from an empty box opens the list once. Coming back from the list, the next Tab goes to the
// subject, or a keyboard user could never get past the box.
TEST_F(SendEmailWindowTest, tabFromTheEmptyToBox_opensItsList_andTheNextTabMovesOn)
{
    folder.write(u"data/jobmail.dat"_s, "pat@example.org\r\nsam@example.org\r\n");
    open();
    // Both ways of leaving the list run through the same steps, each starting from a fresh entry
    // into the box.
    for (const Qt::Key back : {Qt::Key_Tab, Qt::Key_Escape}) {
        focusToBox();
        ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_Tab));
        ASSERT_EVENTUALLY(window->Combo1->view()->isVisible());
        EXPECT_TRUE(test::UserKeys::hasFocus(window->Combo1->view()));
        // Tab or Escape from the open list returns to the box.
        ASSERT_TRUE(test::UserKeys::press(window->Combo1->view(), back));
        ASSERT_EVENTUALLY(!window->Combo1->view()->isVisible());
        EXPECT_TRUE(test::UserKeys::hasFocus(window->Combo1));
        ASSERT_TRUE(test::UserKeys::press(window->Combo1, Qt::Key_Tab));
        EXPECT_TRUE(test::UserKeys::hasFocus(window->tSubject));
    }
    EXPECT_EQ(book(), "pat@example.org\r\nsam@example.org\r\n");
}

TEST_F(SendEmailWindowTest, removeAddress_needsAnEntryOfTheList_andRewritesTheBook)
{
    folder.write(u"data/jobmail.dat"_s, "pat@example.org\r\nsam@example.org\r\n");
    open();
    // Typed text that matches no entry selects nothing, so the remove button refuses and the file
    // is left as it was.
    typeAddress(u"nobody@example.org"_s);
    window->Command2->click();
    EXPECT_EQ(status(), u"You must select someone"_s);
    EXPECT_EQ(book(), "pat@example.org\r\nsam@example.org\r\n");

    window->Combo1->setCurrentIndex(0);
    window->Command2->click();
    EXPECT_THAT(toBoxEntries(), ElementsAre(u"sam@example.org"_s));
    EXPECT_EQ(book(), "sam@example.org\r\n");
}

// Removal works on the file as it stands at that moment, not on the list read at opening;
// otherwise kim's line would be lost. The comma inside the quotes belongs to the name and
// separates nothing.
TEST_F(SendEmailWindowTest, removeAddress_dropsOnlyTheChosenEntry_ofTheBookAsItIsNow)
{
    folder.write(u"data/jobmail.dat"_s,
                 "pat@example.org\r\nsam@example.org, \"Lee, L.\" <lee@example.org>\r\n");
    open();
    // Added elsewhere while the window is open.
    ASSERT_TRUE(AddressBook(folder.file(u"data/jobmail.dat"_s)).append(u"kim@example.org"_s));

    window->Combo1->setCurrentIndex(window->Combo1->findText(u"pat@example.org"_s));
    window->Command2->click();
    // pat stood alone on a line, so the whole line goes, line end included.
    EXPECT_EQ(book(), "sam@example.org, \"Lee, L.\" <lee@example.org>\r\nkim@example.org\r\n");
    // One item of a line goes alone.
    window->Combo1->setCurrentIndex(window->Combo1->findText(u"sam@example.org"_s));
    window->Command2->click();
    // Removing sam takes the comma after it too, and the blank that followed now begins the line.
    // The rest of the line keeps its quotes, though the list shows the name without them.
    EXPECT_EQ(book(), " \"Lee, L.\" <lee@example.org>\r\nkim@example.org\r\n");
    // kim is in the file but not in the list, which holds what was read at opening less the
    // removed entries.
    EXPECT_THAT(toBoxEntries(), ElementsAre(u"Lee, L. <lee@example.org>"_s));
}

TEST_F(SendEmailWindowTest, removeAddress_inABookOverAMegabyte_keepsEveryOtherLine)
{
    QByteArray large;
    // A line takes 38 bytes plus its digits, at least 39, so 45,000 lines exceed 1,755,000 bytes,
    // well over the 1,048,576 asserted below.
    for (int n = 0; n < 45'000; ++n)
        large += "friend" + QByteArray::number(n) + "@jobs-for-everyone.example.org\r\n";
    ASSERT_GT(large.size(), 1024 * 1024);
    folder.write(u"data/jobmail.dat"_s, large);
    open();
    ASSERT_EQ(window->Combo1->count(), 45'000);

    // Entries count from 0, so index 2 is friend2. Its text occurs once in the book: the '@' right
    // after the 2 rules out friend20 and the like.
    window->Combo1->setCurrentIndex(2);
    window->Command2->click();
    QByteArray expected = large;
    const QByteArray chosen = "friend2@jobs-for-everyone.example.org\r\n";
    expected.remove(expected.indexOf(chosen), chosen.size());
    EXPECT_EQ(book(), expected);
}

// Two separate refusals: first a good address with no server set, then a server with an address
// lacking '@'. The closed session shows that the second one ended before any connection was begun.
TEST_F(SendEmailWindowTest, sendRefusesWithoutAServerOrAnAtSign_andConnectsNowhere)
{
    open();
    typeAddress(u"sam@example.org"_s);
    window->bSendMessage->click();
    EXPECT_EQ(status(), u"Please supply a valid Mail Server under options."_s);
    // The server is saved between two windows, so the second one opens with it already set.
    window->close();

    settings.save(SettingKeys::outmailserver, u"127.0.0.1"_s);
    open();
    typeAddress(u"sam.example.org"_s);
    window->bSendMessage->click();
    EXPECT_EQ(status(), u"Invalid address '@'"_s);
    EXPECT_TRUE(window->session().isClosed());
}

TEST_F(SendEmailWindowTest, aFailedSend_showsTheStartOfItsText_andIsLogged)
{
    // The port was free a moment ago and has no listener now, so the connection is refused quickly
    // and the test need not wait for a timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    settings.save(SettingKeys::outmailserver, u"127.0.0.1"_s);
    settings.save(SettingKeys::smtpport, QString::number(port));
    open();
    typeAddress(u"sam@example.org"_s);
    window->bSendMessage->click();

    const QString refused = u"Error sending mail... the mail server refused the connection"_s;
    ASSERT_EVENTUALLY_EQ(status(), refused, DeliveryTimeout);
    // A line edit scrolls to its cursor. At position 0 a text longer than the field shows its
    // beginning, and the tool tip carries it in full.
    EXPECT_EQ(window->txStatus->cursorPosition(), 0);
    EXPECT_EQ(window->txStatus->toolTip(), refused);
    EXPECT_THAT(folder.read(u"scerror.txt"_s).toStdString(),
                HasSubstr("the mail server refused the connection 0 sendmail"));
}

// The sender is built from the saved user name and server, pat and localhost, and appears alike in
// the envelope and the From header. Since closemail is 1, the window goes away by itself after the
// send.
TEST_F(SendEmailWindowTest, aMessageReachesARealServer_andTheWindowClosesWhenAsked)
{
    test::SmtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    settings.save(SettingKeys::outmailserver, u"localhost"_s);
    settings.save(SettingKeys::mailusername, u"pat"_s);
    settings.save(SettingKeys::closemail, u"1"_s);
    settings.save(SettingKeys::smtpport, QString::number(server.port()));
    open();
    typeAddress(u"sam@example.org"_s);
    window->tSubject->setText(u"A board for you"_s);
    // The second line begins with a dot, which SMTP would otherwise take for the end of the
    // message if it stood alone; the sender doubles a leading dot on the way out.
    window->tMessage->setPlainText(u"Look at this\n.hidden line"_s);
    window->bSendMessage->click();

    ASSERT_EVENTUALLY_EQ(server.deliveries().size(), 1, DeliveryTimeout);
    const test::SmtpTestServer::Delivery delivery = server.deliveries().front();
    EXPECT_EQ(delivery.envelopeSender, u"pat@localhost"_s);
    EXPECT_THAT(delivery.recipients, ElementsAre(u"sam@example.org"_s));
    EXPECT_THAT(
        delivery.content.toStdString(),
        HasSubstr("To: sam@example.org\r\nFrom: pat@localhost\r\nSubject: A board for you\r\n"
                  "Cc: \r\n\r\n \r\n"));
    // Every line is followed by one holding a blank; the receiver undid the leading dot's double.
    EXPECT_THAT(delivery.content.toStdString(),
                HasSubstr("Look at this\r\n \r\n.hidden line \r\n \r\n"));
    // Closing follows the delivery at some later point, so this waits for the pointer to turn null
    // instead of testing it once.
    EXPECT_EVENTUALLY(!window, DeliveryTimeout);
}

} // namespace
} // namespace scentry
