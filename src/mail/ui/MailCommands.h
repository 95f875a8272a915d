#pragma once

#include "core/Services.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace scentry {

class BookmarkFinder;
class DescriptionBox;
class QuickSendWindow;
class MailPassword;
class SendEmailWindow;
struct BookmarkMail;

// The commands that start a mail: "&Send Email", "&Email selected bookmark", the addresses of
// the "Email Bookmark" menus and "&Email for priority support". A bookmark mail opens the Send
// Email window filled in, or goes out at once through the hidden quick-send window, as the mail
// options say.
class MailCommands : public QObject
{
    Q_OBJECT

public:
    MailCommands(const Services& services, const MailPassword& password,
                 DescriptionBox& description, BookmarkFinder& finder, QWidget* window,
                 QObject* parent = nullptr);

    // mnuFileSendTo
    void sendEmail();
    // emailsend
    void emailSelectedBookmark();
    // An entry of the directory views' and the Boneyard's menu: 0 asks for a new address.
    void eaddress(int index, const QString& caption);
    // An entry of the Hot Dogs' menu.
    void sendhot(int index, const QString& caption);
    // emailforhelp
    void emailforhelp();

    // The open Send Email window, or nullptr.
    SendEmailWindow* sendEmailWindow() const;
    QuickSendWindow* quickSendWindow() const;
    // Closes the Send Email and quick-send windows, hidden ones too: each keeps its work in its
    // close handler.
    void closeWindows();

Q_SIGNALS:
    // Mail is not set up: the options are to be opened instead.
    void optionsRequested();

private:
    bool mailIsSetUp();
    SendEmailWindow& openSendEmailWindow();
    void deliver(const BookmarkMail& mail);
    // The recipient of entry 0: asked for and kept in the book; empty when there is none.
    QString newDirectoryRecipient();

    Services m_services;
    const MailPassword& m_password;
    DescriptionBox& m_description;
    BookmarkFinder& m_finder;
    QWidget* m_window;
    QPointer<SendEmailWindow> m_sendEmail;
    QPointer<QuickSendWindow> m_quickSend;
};

} // namespace scentry
