#pragma once

#include <QString>

namespace scentry {

// Which window carries the dialogue: they differ in their texts, their message and their ending.
enum class SmtpWindow
{
    SendEmail,
    QuickSend,
};

// One message to send and the settings of the window that sends it.
struct SmtpMailing
{
    QString server;
    QString mailName;
    QString recipient;
    QString subject;
    QString text;
    // The product's web address at the end of the footer.
    QString webAddress;
    // Send Email window: close it once the server confirmed the delivery ("closemail").
    bool closeWhenSent = false;
    // Quick send: confirm the delivery in a message box ("confirm").
    bool confirm = false;
};

// The product's web address for the footer, from the web host setting.
QString productWebAddress(const QString& webHost);

// The envelope sender: a mail name with "@" is an address of its own, any other is the local
// part of an address at the mail server.
QString envelopeSender(const SmtpMailing& mailing);

// The word after HELO (and EHLO): the mail server's name, or its address as an address literal
// ("[127.0.0.1]", "[IPv6:::1]") when it is given as one.
QString heloDomain(const QString& server);

// Why the mailing must not be sent, or empty. A line break in a header value or in the server's
// name would let the text write commands or headers of its own.
QString mailingRefusal(const SmtpMailing& mailing);

} // namespace scentry
