#pragma once

#include "core/Services.h"
#include "mail/SmtpSession.h"

#include <QWidget>

namespace scentry {

class DescriptionBox;
class MailPassword;

// The hidden window `winsock` that mails a prepared bookmark at once: recipient, subject and
// text come from quickTo, quickSubject and quickMessage, the outcome shows in the main window's
// description box, and the window closes itself when the server has taken the message, refused
// it, or could not be reached.
class QuickSendWindow : public QWidget
{
    Q_OBJECT

public:
    QuickSendWindow(const Services& services, const MailPassword& password,
                    DescriptionBox& description, QWidget* parent = nullptr);

    // Checks the recipient and connects; the window closes itself when there is nothing to send.
    void start();
    SmtpSession& session() { return m_session; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The box waits for the event loop: opened from inside the socket's signal, its own event
    // loop would let the window and its socket go while that signal is still being delivered.
    void queueMessageBox(const QString& text);
    void showMessageBox(const QString& text);
    // Closes the window from the event loop, once no message box of it is waiting or open.
    void closeWhenFree();

    Services m_services;
    const MailPassword& m_password;
    DescriptionBox& m_description;
    SmtpSession m_session;
    bool m_boxDue = false;
    bool m_closeDue = false;
};

} // namespace scentry
