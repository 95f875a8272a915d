#pragma once

#include "core/Services.h"
#include "online/ui/UpdateProgressWindows.h"

#include <QObject>
#include <QPointer>

namespace scentry {

class DescriptionBox;
class ProgramUpgrade;
struct ReleaseStatement;
class StatusBarView;
class UpdateServer;
class frmFilecopy;
class frmsearch1;

// Help > Update Scentry > "Check for new version of Scentry": finds a newer release on the update
// server, installs it once its signature verifies and hands over to the upgrade program, which
// replaces the program's files after Scentry has ended.
class ProgramUpgradeController : public QObject
{
    Q_OBJECT

public:
    ProgramUpgradeController(const Services& services, UpdateServer& server,
                             DescriptionBox& description, StatusBarView& status,
                             QObject* parent = nullptr);

    // The menu item: the check, with the progress windows showing the version pictures.
    void checkscupgrades();
    void checkforupgrade();
    // Downloads the release the statement names, checks it is that one, unpacks the members the
    // statement lists, then starts the upgrade program.
    void upgradesc(const ReleaseStatement& statement);

Q_SIGNALS:
    // The upgrade program runs: Scentry ends so that its files can be replaced.
    void upgradeStarted();

private:
    void runCheck();
    void offerSignedRelease(const QString& announcedVersion);
    void pointToPackageManager(const QString& serverVersion);
    void refuseRelease(ProgramUpgrade& upgrade, const QString& reason);
    void handOver(ProgramUpgrade& upgrade);

    Services m_services;
    UpdateServer& m_server;
    DescriptionBox& m_description;
    StatusBarView& m_status;
    UpdateProgressWindows m_progress;
};

} // namespace scentry
