#pragma once

#include "core/Services.h"
#include "mail/SmtpSession.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace scentry {

class MailPassword;

// The Send Email window: the user picks or types a recipient, writes a subject and a message,
// and sends it through the mail server of the options. It stays on top while open, keeps the
// address book in its To box, and forgets everything when it closes.
class SendEmailWindow : public QDialog
{
    Q_OBJECT

public:
    SendEmailWindow(const Services& services, const MailPassword& password,
                    QWidget* parent = nullptr);
    ~SendEmailWindow() override;

    void setRecipient(const QString& recipient);
    void setMessageText(const QString& text);
    SmtpSession& session() { return m_session; }

    QPushButton* bSendMessage;
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* Command1;
    QComboBox* Combo1;
    QLineEdit* tSubject;
    QPlainTextEdit* tMessage;
    QLineEdit* txStatus;

    // What the hidden boxes held: the options' server and mail name, the recipient of the send
    // under way, and the Cc value, which stays empty.
    QString tMailServer;
    QString tFrom;
    QString tTo;
    QString cc;
    // How the To box's text came there since the last saving of a typed address.
    enum class AddressEdit : char
    {
        Saved = '0',
        Typed = '1',
        Picked = '2',
    };
    AddressEdit addressEdited = AddressEdit::Saved;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void makeControls();
    void placeControls();
    void connectControls();
    void loadAddressBook();
    void placeWindow();

    void send();
    void cancel();
    void removeAddress();
    void updateaddress();
    // The To box's keys: true when one was taken.
    bool toBoxKey(const QKeyEvent& key);
    bool listKey(const QKeyEvent& key);
    void toBoxLeft(Qt::FocusReason reason);
    void showStatus(const QString& text);
    void showNormalCursor();

    Services m_services;
    const MailPassword& m_password;
    SmtpSession m_session;
    bool m_closeWhenSent = false;
    // Tab from the empty To box opened its list: the next Tab moves on.
    bool m_listShownByTab = false;
    // The user is picking an entry from the open list.
    bool m_pickingFromList = false;
};

} // namespace scentry
