/*
 * Holds the rules for mail security as functions without state: translating the stored text,
 * adjusting the port and refusing a user name on an unencrypted connection.
 */
#include "dialogs/ServerSecurity.h"

using namespace Qt::StringLiterals;

namespace scentry::ServerSecurityRules {

namespace {

constexpr int PlainPort = 25;
constexpr int StartTlsPort = 587;
constexpr int TlsPort = 465;

} // namespace

ServerSecurity fromSetting(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(u"starttls"_s, Qt::CaseInsensitive) == 0)
        return ServerSecurity::StartTls;
    if (trimmed.compare(u"tls"_s, Qt::CaseInsensitive) == 0)
        return ServerSecurity::Tls;
    // A misspelt entry such as "startls" ends here too, and refusal then objects as soon as a user
    // name is set.
    return ServerSecurity::None;
}

QString toSetting(ServerSecurity security)
{
    switch (security) {
    case ServerSecurity::StartTls:
        return u"starttls"_s;
    case ServerSecurity::Tls:
        return u"tls"_s;
    case ServerSecurity::None:
        break;
    }
    return u"none"_s;
}

int portAfterChoosing(ServerSecurity security, int port)
{
    switch (security) {
    case ServerSecurity::StartTls:
        return StartTlsPort;
    case ServerSecurity::Tls:
        // Just 25 and 587 give way to 465; a port such as 2525 stays.
        return port == PlainPort || port == StartTlsPort ? TlsPort : port;
    case ServerSecurity::None:
        break;
    }
    return port;
}

std::optional<QString> refusal(const QString& user, ServerSecurity security)
{
    // A user name of blanks counts as none, so a server without a login passes with any security.
    if (user.trimmed().isEmpty() || security != ServerSecurity::None)
        return std::nullopt;
    return u"A user name needs the security STARTTLS or SSL/TLS: the password is never sent "
           u"unencrypted.\r\nChoose a security on the Server tab, or clear the user name."_s;
}

} // namespace scentry::ServerSecurityRules
