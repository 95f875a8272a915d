/*
 * Stands in for a password store that is absent: reads give no value, writes and removals report
 * failure, and nothing is kept.
 */
#pragma once

#include "platform/SecretStore.h"

namespace scentry::bench {

// A desktop without a password store.
class NoSecretStore final : public SecretStore
{
public:
    bool isRunning() const override { return false; }
    std::optional<QString> read(const QString&) const override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
    bool remove(const QString&) override { return false; }
};

} // namespace scentry::bench
