#pragma once

#include <QString>

#include <optional>

namespace scentry {

// How the connection to the mail server is protected, as the "Server" tab offers it.
enum class ServerSecurity
{
    None,
    StartTls,
    Tls
};

namespace ServerSecurityRules {

// The stored text ("none", "starttls", "tls") and back; anything else reads as None.
ServerSecurity fromSetting(const QString& text);
QString toSetting(ServerSecurity security);

// The port after the user chose a security: each security's usual port replaces the port of
// another one, a port the user typed stays.
int portAfterChoosing(ServerSecurity security, int port);

// Why the account cannot be kept as it is, or nothing when it can: a password is never sent
// over a connection without encryption.
std::optional<QString> refusal(const QString& user, ServerSecurity security);

} // namespace ServerSecurityRules

} // namespace scentry
