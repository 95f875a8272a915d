#pragma once

#include "core/Services.h"
#include "online/ProgramUpgrade.h"
#include "online/ui/UpdateProgressWindows.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace scentry {

class DescriptionBox;
class StatusBarView;
class UpdateServer;
class frmFilecopy;
class frmsearch1;

// Help > Update Scentry > "Check for new version of Scentry": finds a newer release on the update
// server, installs it once its signature verifies and hands over to the upgrade program, which
// replaces the program's files after Scentry has ended. Each exchange with the server runs as a
// job; the controller follows its signals.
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
    // The program ends: a running download is cancelled and nothing more is asked or told.
    void abandon();
    // Closes the check and download windows, when open.
    void closeWindows();

    // At the start: an upgrade program an earlier upgrade left in the program folder has done
    // its work, and goes when Scentry ends.
    void noteLeftBehindProgram();
    bool upgradeLeftBehind() const { return m_upgradeLeftBehind; }
    // At the end: deletes the upgrade program noted at the start, unless an upgrade has just
    // started it.
    void removeLeftBehindProgram();

Q_SIGNALS:
    // The upgrade program runs: Scentry ends so that its files can be replaced.
    void upgradeStarted();

private:
    // Runs a step of the check, telling the user the server is busy when it throws.
    void guarded(const std::function<void()>& step);
    void runCheck();
    void onServerVersionRead(const ProgramUpgrade::ServerVersion& server);
    void offerSignedRelease(const QString& announcedVersion);
    void onStatementFetched(const std::optional<ReleaseStatement>& statement);
    void pointToPackageManager(const QString& serverVersion);
    void onReleaseDownloaded();
    void refuseRelease(const QString& reason);
    void handOver();
    // The command from the menu is over: its pictures go back to the update's.
    void endCommand();

    Services m_services;
    UpdateServer& m_server;
    DescriptionBox& m_description;
    StatusBarView& m_status;
    UpdateProgressWindows m_progress;
    ProgramUpgrade m_upgrade;
    // The version the server's file announced, while its statement is fetched.
    QString m_announcedVersion;
    // The release being downloaded.
    std::optional<ReleaseStatement> m_release;
    bool m_abandoned = false;
    // Whether the running check came from the menu.
    bool m_programCheck = false;
    bool m_upgradeLeftBehind = false;
};

} // namespace scentry
