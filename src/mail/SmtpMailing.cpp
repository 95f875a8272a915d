/*
 * Derives the address texts of the SMTP dialogue from a mailing and checks its single-line fields.
 * The functions keep no state; envelopeSender and heloDomain do not look for line breaks, so
 * mailingRefusal has to be asked before anything is sent.
 */
#include "mail/SmtpMailing.h"

#include <QHostAddress>

#include <array>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

bool holdsLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

} // namespace

QString productWebAddress(const QString& webHost)
{
    return u"http://"_s + webHost + u"/"_s;
}

QString envelopeSender(const SmtpMailing& mailing)
{
    if (mailing.mailName.contains(u'@'))
        return mailing.mailName;
    return mailing.mailName + u"@"_s + mailing.server;
}

QString heloDomain(const QString& server)
{
    // A host name does not parse as an address, matches neither protocol and is returned as given.
    const QHostAddress address(server);
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return u'[' + address.toString() + u']';
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        return u"[IPv6:"_s + address.toString() + u']';
    return server;
}

QString mailingRefusal(const SmtpMailing& mailing)
{
    // The first field in this order that holds a CR or LF is the one named. The message text is
    // left out because it may span lines.
    const std::array<std::pair<const QString*, QString>, 4> fields = {{
        {&mailing.recipient, u"recipient"_s},
        {&mailing.subject, u"subject"_s},
        {&mailing.mailName, u"mail name"_s},
        {&mailing.server, u"mail server"_s},
    }};
    for (const auto& [value, name] : fields) {
        if (holdsLineBreak(*value))
            return u"The %1 holds a line break; the mail was not sent."_s.arg(name);
    }
    return {};
}

} // namespace scentry
