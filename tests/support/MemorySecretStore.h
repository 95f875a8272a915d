#pragma once

#include "platform/SecretStore.h"

#include <QHash>

namespace scentry::test {

// A secret store held in memory: running or not, and failing its writes on demand.
class MemorySecretStore final : public SecretStore
{
public:
    bool isRunning() const override { return running; }
    std::optional<QString> read(const QString& key) const override
    {
        if (!running)
            return std::nullopt;
        return secrets.value(key);
    }
    bool write(const QString& key, const QString& secret) override
    {
        if (!running || refuseWrites)
            return false;
        secrets.insert(key, secret);
        return true;
    }
    bool remove(const QString& key) override
    {
        secrets.remove(key);
        return running;
    }

    bool running = false;
    bool refuseWrites = false;
    QHash<QString, QString> secrets;
};

} // namespace scentry::test
