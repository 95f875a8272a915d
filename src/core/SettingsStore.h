#pragma once

#include "core/SettingKeys.h"

#include <QSettings>
#include <QString>

#include <optional>

namespace scentry {

// The per-user settings store: an INI file of sections and keys, every value a text. Section and
// key names compare without regard to case, as the program has always written "sendmail" and
// read "Sendmail" as one section. Nothing is written until a value is saved.
class SettingsStore
{
public:
    explicit SettingsStore(const QString& filePath);

    // The user's settings file: "Scentry" in the user's configuration folder.
    static QString defaultFilePath();

    QString filePath() const { return m_settings.fileName(); }

    QString read(const SettingKey& key) const;
    bool contains(const SettingKey& key) const;
    // Writes the value and flushes the file; false when the store could not be written.
    bool save(const SettingKey& key, const QString& value);

private:
    std::optional<QString> storedPath(const SettingKey& key) const;
    QString pathForNewKey(const SettingKey& key) const;
    void restrictToOwner();

    mutable QSettings m_settings;
};

} // namespace scentry
