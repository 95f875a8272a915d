#include "core/SettingsStore.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

QStringList matchingIgnoringCase(const QStringList& names, QStringView wanted)
{
    QStringList matches;
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            matches.append(name);
    }
    return matches;
}

} // namespace

SettingsStore::SettingsStore(const QString& filePath)
    : m_settings(filePath, QSettings::IniFormat)
{}

QString SettingsStore::defaultFilePath()
{
    const QSettings located(QSettings::IniFormat, QSettings::UserScope, u"Scentry"_s, u"Scentry"_s);
    return located.fileName();
}

std::optional<QString> SettingsStore::storedPath(const SettingKey& key) const
{
    // A hand-edited file may spell one section two ways; every spelling is searched.
    for (const QString& section : matchingIgnoringCase(m_settings.childGroups(), key.section)) {
        m_settings.beginGroup(section);
        const QStringList names = matchingIgnoringCase(m_settings.childKeys(), key.name);
        m_settings.endGroup();
        if (!names.isEmpty())
            return section + u'/' + names.first();
    }
    return std::nullopt;
}

QString SettingsStore::pathForNewKey(const SettingKey& key) const
{
    const QStringList sections = matchingIgnoringCase(m_settings.childGroups(), key.section);
    const QString section = sections.isEmpty() ? key.section.toString() : sections.first();
    return section + u'/' + key.name.toString();
}

QString SettingsStore::read(const SettingKey& key) const
{
    const auto path = storedPath(key);
    if (!path)
        return key.defaultValue.toString();
    const QVariant value = m_settings.value(*path);
    // An unquoted comma in a hand-edited file makes the INI reader split the text and drop the
    // blanks around it; a comma and a blank is what people type.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u", "_s);
    return value.toString();
}

bool SettingsStore::contains(const SettingKey& key) const
{
    return storedPath(key).has_value();
}

bool SettingsStore::save(const SettingKey& key, const QString& value)
{
    const QString path = storedPath(key).value_or(pathForNewKey(key));
    m_settings.setValue(path, value);
    m_settings.sync();
    restrictToOwner();
    return m_settings.status() == QSettings::NoError;
}

void SettingsStore::restrictToOwner()
{
    // The file holds the mail account and may hold the update server's password.
    QFile::setPermissions(m_settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace scentry
