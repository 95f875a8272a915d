#pragma once

#include "platform/Shell.h"

namespace scentry {

// Opens addresses with the desktop's opener ("xdg-open"), the way the user's desktop opens links.
// The opener is started and watched without waiting for it: when it cannot be started, or it
// ends with an error (no program handles the address), openFailed is announced.
class DesktopShell final : public Shell
{
    Q_OBJECT

public:
    // The opener may be another program taking the address as its one argument.
    explicit DesktopShell(QString opener = QStringLiteral("xdg-open"), QObject* parent = nullptr);

    int open(const QString& address) override;

private:
    void announceFailure(const QString& address);

    QString m_opener;
};

} // namespace scentry
