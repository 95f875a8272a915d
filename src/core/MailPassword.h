#pragma once

#include <QString>

namespace scentry {

class SecretStore;
class SettingsStore;

// The password of the mail account. It lives in the desktop's secret store when one runs, else
// in the settings file, which is then kept readable by the user only. It is never logged.
class MailPassword
{
public:
    enum class Place
    {
        SecretStore,
        SettingsFile
    };

    MailPassword(SettingsStore& settings, SecretStore& secrets);

    Place place() const;
    // The stored password; empty when none is kept or the secret store did not answer.
    QString read() const;
    // Keeps the password where place() says; false when it could not be kept.
    bool write(const QString& password);

private:
    bool writeToSettingsFile(const QString& password);
    void makeSettingsFileOwnerOnly() const;

    SettingsStore& m_settings;
    SecretStore& m_secrets;
};

} // namespace scentry
