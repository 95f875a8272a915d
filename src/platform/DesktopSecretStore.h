#pragma once

#include "platform/SecretStore.h"

#include <chrono>

namespace QKeychain {
class Job;
}

namespace scentry {

// The desktop's secret service (the freedesktop.org Secret Service or KWallet), reached through
// QtKeychain. Each call waits for its answer in a local event loop, for at most the time-out.
class DesktopSecretStore final : public SecretStore
{
public:
    // The service names the program's entries in the store.
    explicit DesktopSecretStore(QString service,
                                std::chrono::milliseconds timeout = std::chrono::seconds(20));

    bool isRunning() const override;
    std::optional<QString> read(const QString& key) const override;
    bool write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

private:
    // Runs the job to its end; false when it did not finish within the time-out.
    bool runToEnd(QKeychain::Job& job) const;

    QString m_service;
    std::chrono::milliseconds m_timeout;
};

} // namespace scentry
