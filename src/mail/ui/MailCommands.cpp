/*
 * Starts mails from the menu commands. The bookmark commands take the selected entry, and a
 * recipient where the menu gives one, have a mail built from the settings and pass it to one
 * delivery routine, which fills the Send Email window, starts a quick send or does nothing. Both
 * windows are held by pointers that turn null when a window is deleted, so an open one is found
 * again and a closed one is made anew.
 */
#include "mail/ui/MailCommands.h"

#include "core/AppState.h"
#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "mail/AddressBook.h"
#include "mail/BookmarkMail.h"
#include "mail/ui/BookmarkFinder.h"
#include "mail/ui/QuickSendWindow.h"
#include "mail/ui/SendEmailWindow.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/ui/WindowHelpers.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr int NewAddressEntry = 0;

} // namespace

// The services are kept as a copy, but the password, the description box and the finder are
// references and must outlive this object.
MailCommands::MailCommands(const Services& services, const MailPassword& password,
                           DescriptionBox& description, BookmarkFinder& finder, QWidget* window,
                           QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_password(password)
    , m_description(description)
    , m_finder(finder)
    , m_window(window)
{}

SendEmailWindow* MailCommands::sendEmailWindow() const
{
    return m_sendEmail;
}

QuickSendWindow* MailCommands::quickSendWindow() const
{
    return m_quickSend;
}

void MailCommands::closeWindows()
{
    // Closing one may delete the other: each is looked at afresh.
    if (m_sendEmail)
        m_sendEmail->close();
    if (m_quickSend)
        m_quickSend->close();
}

// More than a test: without an outgoing server it also asks for the options to be opened, so
// callers just return on false.
bool MailCommands::mailIsSetUp()
{
    if (!m_services.state.settings.outmailserver.isEmpty())
        return true;
    Q_EMIT optionsRequested();
    return false;
}

void MailCommands::sendEmail()
{
    if (mailIsSetUp())
        openSendEmailWindow();
}

void MailCommands::emailSelectedBookmark()
{
    runGuarded(m_services.log, u"eaddress", [this] {
        if (!mailIsSetUp())
            return;
        // The mail mode only steers where the finder looks; unlike in eaddress, mode None does not
        // end the command here.
        const bool byOption = mailModeOf(m_services.state.settings) != MailMode::None;
        const MailedBookmark bookmark = m_finder.selectedBookmark(byOption, true);
        deliver(selectedBookmarkMail(m_services.state.settings, bookmark.name, bookmark.address));
    });
}

void MailCommands::eaddress(int index, const QString& caption)
{
    runGuarded(m_services.log, u"eaddress", [this, index, caption] {
        if (!mailIsSetUp())
            return;
        // Entry 0 prompts for an address; for the other entries the caption itself is the address.
        const QString recipient = index == NewAddressEntry ? newDirectoryRecipient() : caption;
        if (recipient.isEmpty())
            return;
        const SettingsCopies& settings = m_services.state.settings;
        // A newly entered address has been stored by now, so it stays in the book even when mode
        // None ends the command.
        if (mailModeOf(settings) == MailMode::None)
            return;
        // The mode is known to be set here, hence true; the Hot Dogs are left out because they
        // have a command of their own, sendhot.
        const MailedBookmark bookmark = m_finder.selectedBookmark(true, false);
        deliver(directoryBookmarkMail(settings, recipient, bookmark.name, bookmark.address));
    });
}

QString MailCommands::newDirectoryRecipient()
{
    QString answer = m_services.prompts.input(u"Please email address "_s);
    if (answer.isEmpty())
        return {};
    if (!answer.contains(u'@')) {
        m_services.prompts.message(u"Invalid address '@'"_s);
        return {};
    }
    // Both checks come before the book is opened, so a refused address never reaches the file.
    if (!fitsAddressBook(answer)) {
        m_services.prompts.message(AddressLettersRefusal.toString());
        return {};
    }
    const AddressBook book(m_services.state.paths().addressBookFile());
    // An address already in the book is not appended again. If appending fails, the exception
    // leaves before a recipient is returned, so no mail goes out.
    if (!book.contains(answer) && !book.append(answer))
        throw Failure::pathAccess(m_services.state.paths().addressBookFile());
    return answer;
}

void MailCommands::sendhot(int index, const QString& caption)
{
    QString recipient = caption;
    if (index == NewAddressEntry) {
        recipient = m_services.prompts.input(u"Please email address "_s);
        if (recipient.isEmpty())
            return;
        if (!fitsAddressBook(recipient)) {
            m_services.prompts.message(AddressLettersRefusal.toString());
            return;
        }
        AddressBook(m_services.state.paths().addressBookFile()).append(recipient);
    }
    const SettingsCopies& settings = m_services.state.settings;
    if (mailModeOf(settings) == MailMode::None)
        return;
    // Only the address of the selected Hot Dog goes into the mail; its name is not used.
    deliver(hotDogMail(settings, recipient, m_finder.selectedHotDog().address));
}

void MailCommands::emailforhelp()
{
    // Goes through the system's handler for mailto addresses, not this program's own sending, so
    // no mail server has to be set up for it.
    const QString address =
        u"mailto:"_s + makerMailbox(m_services.settings.read(SettingKeys::makerHost), u"support");
    if (!Shell::succeeded(m_services.shell.open(address)))
        m_services.prompts.message(u"Not Found"_s);
}

SendEmailWindow& MailCommands::openSendEmailWindow()
{
    if (!m_sendEmail)
        m_sendEmail = new SendEmailWindow(m_services, m_password, m_window);
    showActivated(m_sendEmail);
    return *m_sendEmail;
}

void MailCommands::deliver(const BookmarkMail& mail)
{
    switch (mail.route) {
    case BookmarkMail::Route::SendEmailWindow: {
        SendEmailWindow& window = openSendEmailWindow();
        // An empty recipient leaves the one in an already open window alone, while the message
        // text is replaced either way.
        if (!mail.to.isEmpty())
            window.setRecipient(mail.to);
        window.setMessageText(mail.message);
        break;
    }
    case BookmarkMail::Route::QuickSend:
        // One quick send at a time: a second one would take over the first one's window.
        if (m_quickSend) {
            m_services.prompts.message(
                u"A bookmark is still being mailed. Please try again when it has been sent."_s);
            return;
        }
        // QuickSendWindow::start() reads the mail from this shared state, so all three fields must
        // be filled before it is called.
        m_services.state.mail.quickTo = mail.to;
        m_services.state.mail.quickSubject = mail.subject;
        m_services.state.mail.quickMessage = mail.message;
        m_quickSend = new QuickSendWindow(m_services, m_password, m_description, m_window);
        m_quickSend->start();
        break;
    case BookmarkMail::Route::Nothing:
        break;
    }
}

} // namespace scentry
