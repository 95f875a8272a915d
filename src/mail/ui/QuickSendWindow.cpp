/*
 * Sends one bookmark mail, reports to the description box and deletes itself at the end. start()
 * builds the mailing from the shared mail state and the settings and hands it to the session,
 * whose signals drive the rest. Closing waits for a pending message box and goes through the event
 * loop, so the session is not destroyed inside one of its own signals.
 */
#include "mail/ui/QuickSendWindow.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/MailPassword.h"
#include "core/SettingsStore.h"
#include "mail/SmtpAccount.h"
#include "platform/Prompts.h"
#include "shell/DescriptionBox.h"

#include <QCloseEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace scentry {

QuickSendWindow::QuickSendWindow(const Services& services, const MailPassword& password,
                                 DescriptionBox& description, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_password(password)
    , m_description(description)
    , m_session(SmtpWindow::QuickSend, services.clock)
{
    setObjectName(u"winsock"_s);
    setWindowTitle(u"Sending Message "_s);
    // Every way a send ends must therefore lead to close(): MailCommands refuses another quick
    // send while this window exists.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(&m_session, &SmtpSession::textShown, &m_description, &DescriptionBox::showText);
    connect(&m_session, &SmtpSession::messageBoxDue, this, &QuickSendWindow::queueMessageBox);
    connect(&m_session, &SmtpSession::windowCloseDue, this, &QuickSendWindow::closeWhenFree);
    // A failed send gets here twice, through failed and then windowCloseDue; the second call
    // merely queues another close.
    connect(&m_session, &SmtpSession::failed, this, &QuickSendWindow::closeWhenFree);
    connect(&m_session, &SmtpSession::problemOccurred, this,
            [this](const QString& description, int number) {
                m_services.log.logError(u"winsock", description, number);
            });
}

void QuickSendWindow::start()
{
    const MailState& mail = m_services.state.mail;
    if (!mail.quickTo.contains(u'@')) {
        m_services.prompts.message(u"Invalid address '@'"_s);
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    const SettingsCopies& settings = m_services.state.settings;
    SmtpMailing mailing;
    mailing.server = settings.outmailserver;
    mailing.mailName = settings.mailusername;
    mailing.recipient = mail.quickTo;
    mailing.subject = mail.quickSubject;
    mailing.text = mail.quickMessage;
    mailing.webAddress = productWebAddress(m_services.settings.read(SettingKeys::webHost));
    mailing.confirm = settings.confirm == 1;
    const SmtpAccount account = smtpAccountFromSettings(m_services.settings, m_password.read());
    // A refused mailing raises no windowCloseDue, so the window has to close itself.
    if (!m_session.send(mailing, account))
        QTimer::singleShot(0, this, &QWidget::close);
}

void QuickSendWindow::queueMessageBox(const QString& text)
{
    // Set now, not when the box opens: the session can emit windowCloseDue right after
    // messageBoxDue, and closeWhenFree must already see the box as pending.
    m_boxDue = true;
    QMetaObject::invokeMethod(
        this, [this, text] { showMessageBox(text); }, Qt::QueuedConnection);
}

void QuickSendWindow::showMessageBox(const QString& text)
{
    m_services.prompts.message(text);
    m_boxDue = false;
    // A close asked for while the box was pending was only noted; it is carried out now.
    if (m_closeDue)
        closeWhenFree();
}

void QuickSendWindow::closeWhenFree()
{
    m_closeDue = true;
    if (!m_boxDue)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void QuickSendWindow::closeEvent(QCloseEvent* event)
{
    // Stops the silence timer and drops the connection first, so a running send ends with its
    // window.
    m_session.cancel();
    QWidget::closeEvent(event);
}

} // namespace scentry
