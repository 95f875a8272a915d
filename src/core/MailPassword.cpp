#include "core/MailPassword.h"

#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "platform/SecretStore.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The entry's name under the program's service in the secret store.
const QString& secretKey()
{
    static const QString key = u"smtppassword"_s;
    return key;
}

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

MailPassword::MailPassword(SettingsStore& settings, SecretStore& secrets)
    : m_settings(settings)
    , m_secrets(secrets)
{}

MailPassword::Place MailPassword::place() const
{
    return m_secrets.isRunning() ? Place::SecretStore : Place::SettingsFile;
}

QString MailPassword::read() const
{
    if (place() == Place::SettingsFile)
        return m_settings.read(SettingKeys::smtppassword);
    // A password kept in the file while no store ran still counts until a new one is saved.
    QString inStore = m_secrets.read(secretKey()).value_or(QString());
    if (inStore.isEmpty())
        return m_settings.read(SettingKeys::smtppassword);
    return inStore;
}

bool MailPassword::write(const QString& password)
{
    if (place() == Place::SettingsFile)
        return writeToSettingsFile(password);
    if (!m_secrets.write(secretKey(), password))
        return false;
    // Once the store holds it, no copy stays behind in the file.
    if (!m_settings.contains(SettingKeys::smtppassword))
        return true;
    return m_settings.save(SettingKeys::smtppassword, QString());
}

bool MailPassword::writeToSettingsFile(const QString& password)
{
    makeSettingsFileOwnerOnly();
    return m_settings.save(SettingKeys::smtppassword, password);
}

void MailPassword::makeSettingsFileOwnerOnly() const
{
    // The file is replaced through a temporary file that takes the old file's permissions, so a
    // file made owner-only before the password goes in never shows it to anyone else.
    QFile file(m_settings.filePath());
    if (file.exists()) {
        file.setPermissions(OwnerOnly);
        return;
    }
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
        file.close();
}

} // namespace scentry
