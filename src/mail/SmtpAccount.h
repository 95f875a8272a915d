#pragma once

#include <QString>

namespace scentry {

class SettingsStore;

// How the connection to the mail server is secured.
enum class SmtpSecurity
{
    // The plain dialogue the program always spoke: HELO on a clear connection, no sign-in.
    None,
    // A clear connection upgraded by STARTTLS before anything else is said.
    StartTls,
    // TLS from the first byte.
    Tls,
};

// Where and how to reach the mail server beyond its name.
struct SmtpAccount
{
    quint16 port = 25;
    SmtpSecurity security = SmtpSecurity::None;
    // Empty: no sign-in.
    QString user{};
    // Handed in by the caller for one send; never logged or shown.
    QString password{};
};

// The "smtpsecurity" setting's value read as a choice; anything unknown reads as none.
SmtpSecurity smtpSecurityFromSetting(const QString& value);

// The account as the "Mail" settings describe it ("smtpport", "smtpsecurity", "smtpuser"); a port
// that is no number reads as 25. The password is the caller's, from wherever it is kept.
SmtpAccount smtpAccountFromSettings(const SettingsStore& settings, QString password);

} // namespace scentry
