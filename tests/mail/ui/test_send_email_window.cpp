#include "core/MailPassword.h"
#include "mail/ui/SendEmailWindow.h"
#include "support/Eventually.h"
#include "support/MemorySecretStore.h"
#include "support/ServicesFixture.h"
#include "support/SmtpTestServer.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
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
    SendEmailWindowTest() { QDir().mkpath(folder.file(u"data"_s)); }

    SendEmailWindow& open()
    {
        window = new SendEmailWindow(services, password);
        window->show();
        return *window;
    }
    QByteArray book() const { return folder.read(u"data/jobmail.dat"_s); }
    QStringList toBoxEntries() const
    {
        QStringList entries;
        for (int i = 0; i < window->Combo1->count(); ++i)
            entries.append(window->Combo1->itemText(i));
        return entries;
    }
    void typeAddress(const QString& address) const
    {
        window->Combo1->setFocus();
        window->Combo1->clearEditText();
        QTest::keyClicks(window->Combo1->lineEdit(), address);
    }
    QString status() const { return window->txStatus->text(); }

    test::MemorySecretStore secrets;
    MailPassword password{settings, secrets};
    QPointer<SendEmailWindow> window;
};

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
    typeAddress(u"sam@example.org"_s);
    QTest::keyClick(window->Combo1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(book(), "Pat@Example.org\r\nsam@example.org\r\n");
    EXPECT_EQ(window->addressEdited, u"0"_s);
    window->Combo1->setFocus();
    window->tSubject->setFocus();
    EXPECT_EQ(book(), "Pat@Example.org\r\nsam@example.org\r\n");

    // Known whatever its case and blanks.
    typeAddress(u" pat@example.ORG "_s);
    QTest::keyClick(window->Combo1->lineEdit(), Qt::Key_Return);
    typeAddress(u"no-at-sign"_s);
    QTest::keyClick(window->Combo1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(status(), u"Invaild address  '@' "_s);
    EXPECT_EQ(book(), "Pat@Example.org\r\nsam@example.org\r\n");
}

TEST_F(SendEmailWindowTest, removeAddress_needsAnEntryOfTheList_andRewritesTheBook)
{
    folder.write(u"data/jobmail.dat"_s, "pat@example.org\r\nsam@example.org\r\n");
    open();
    typeAddress(u"nobody@example.org"_s);
    window->Command2->click();
    EXPECT_EQ(status(), u"You must select someone"_s);
    EXPECT_EQ(book(), "pat@example.org\r\nsam@example.org\r\n");

    window->Combo1->setCurrentIndex(0);
    window->Command2->click();
    EXPECT_THAT(toBoxEntries(), ElementsAre(u"sam@example.org"_s));
    EXPECT_EQ(book(), "sam@example.org\r\n");
}

TEST_F(SendEmailWindowTest, sendRefusesWithoutAServerOrAnAtSign_andConnectsNowhere)
{
    open();
    typeAddress(u"sam@example.org"_s);
    window->bSendMessage->click();
    EXPECT_EQ(status(), u"Please supply a valid Mail Server under options."_s);
    window->close();

    settings.save(SettingKeys::outmailserver, u"127.0.0.1"_s);
    open();
    typeAddress(u"sam.example.org"_s);
    window->bSendMessage->click();
    EXPECT_EQ(status(), u"Invalid address '@'"_s);
    EXPECT_TRUE(window->session().isClosed());
}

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
    window->tMessage->setPlainText(u"Look at this\n.hidden line"_s);
    window->bSendMessage->click();

    ASSERT_EVENTUALLY_EQ(server.deliveries().size(), 1, DeliveryTimeout);
    const test::SmtpTestServer::Delivery delivery = server.deliveries().front();
    EXPECT_EQ(delivery.envelopeSender, u"pat@localhost"_s);
    EXPECT_THAT(delivery.recipients, ElementsAre(u"sam@example.org"_s));
    EXPECT_THAT(delivery.content.toStdString(),
                HasSubstr("To: sam@example.org\r\nFrom: pat\r\nSubject: A board for you\r\nCc: "
                          "\r\n\r\n \r\n"));
    // Every line is followed by one holding a blank; the receiver undid the leading dot's double.
    EXPECT_THAT(delivery.content.toStdString(),
                HasSubstr("Look at this\r\n \r\n.hidden line \r\n \r\n"));
    EXPECT_EVENTUALLY(!window, DeliveryTimeout);
}

} // namespace
} // namespace scentry
