#pragma once

#include <QString>

#include <optional>

namespace scentry {

// A place for secrets outside the settings file: the desktop's own password store. Calls block
// until the store has answered.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // Whether a store runs on this desktop; when none does, the secrets have nowhere to go.
    virtual bool isRunning() const = 0;
    // The secret kept under the key: empty when none is kept, nothing when the store failed.
    virtual std::optional<QString> read(const QString& key) const = 0;
    virtual bool write(const QString& key, const QString& secret) = 0;
    virtual bool remove(const QString& key) = 0;
};

} // namespace scentry
