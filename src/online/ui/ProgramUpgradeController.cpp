#include "online/ui/ProgramUpgradeController.h"

#include "archive/UnzipFiles.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/Version.h"
#include "online/UpdateServer.h"
#include "online/UpgradeVersion.h"
#include "online/ui/frmFilecopy.h"
#include "online/ui/frmsearch1.h"
#include "platform/Prompts.h"
#include "shell/DescriptionBox.h"
#include "shell/StatusBarView.h"

#include <QFile>
#include <QLabel>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The number the log gives a release that was refused.
constexpr qint32 NotVerifiedNumber = 0;

QString upgradeTitle(const QString& version)
{
    return u"Scentry Upgrade "_s + version;
}

QString upgradeAvailable(const QString& serverVersion)
{
    return u"An upgrade for Scentry is available.\rFrom version "_s + programVersion().text() +
           u" To version "_s + serverVersion;
}

} // namespace

ProgramUpgradeController::ProgramUpgradeController(const Services& services, UpdateServer& server,
                                                   DescriptionBox& description,
                                                   StatusBarView& status, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_server(server)
    , m_description(description)
    , m_status(status)
    , m_upgrade(services.state.paths(), server, services.settings)
{
    m_progress.follow(m_server, this);
    connect(&m_upgrade, &ProgramUpgrade::serverVersionRead, this,
            &ProgramUpgradeController::onServerVersionRead);
    connect(&m_upgrade, &ProgramUpgrade::statementFetched, this,
            &ProgramUpgradeController::onStatementFetched);
    connect(&m_upgrade, &ProgramUpgrade::releaseDownloaded, this,
            &ProgramUpgradeController::onReleaseDownloaded);
}

void ProgramUpgradeController::abandon()
{
    if (!m_server.isBusy())
        return;
    m_abandoned = true;
    m_server.cancel();
    m_progress.closeAll();
}

void ProgramUpgradeController::closeWindows()
{
    m_progress.closeAll();
}

void ProgramUpgradeController::noteLeftBehindProgram()
{
    m_upgradeLeftBehind = QFile::exists(m_services.state.paths().upgradeProgram());
}

void ProgramUpgradeController::removeLeftBehindProgram()
{
    if (m_upgradeLeftBehind)
        QFile::remove(m_services.state.paths().upgradeProgram());
}

void ProgramUpgradeController::checkscupgrades()
{
    m_services.state.online.upgradeMode = UpgradeMode::ProgramUpgrade;
    m_programCheck = true;
    checkforupgrade();
}

void ProgramUpgradeController::endCommand()
{
    // The menu's check shows the upgrade's pictures until it is over.
    if (std::exchange(m_programCheck, false))
        m_services.state.online.upgradeMode = UpgradeMode::DirectoryUpdate;
}

void ProgramUpgradeController::checkforupgrade()
{
    guarded([this] { runCheck(); });
}

void ProgramUpgradeController::guarded(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        logCaughtFailure(m_services.log, u"checkupgrade", std::current_exception());
        endCommand();
        m_progress.closeAll();
        m_services.prompts.message(u"Server busy please try later"_s);
    }
}

void ProgramUpgradeController::runCheck()
{
    m_abandoned = false;
    // One check window: a check asked for while another runs shows the same one.
    if (!m_progress.checkWindow)
        m_progress.checkWindow = new frmsearch1(m_services.state, m_status.window());
    m_progress.checkWindow->Label1->setText(u"Searching for Upgrade"_s);
    m_progress.checkWindow->Label2->setText(u"Retrieving data"_s);
    m_progress.checkWindow->show();
    m_upgrade.fetchServerVersion();
}

void ProgramUpgradeController::onServerVersionRead(const ProgramUpgrade::ServerVersion& server)
{
    if (m_abandoned)
        return;
    if (m_progress.checkWindow)
        m_progress.checkWindow->close();
    m_status.setStatus(u"Checking for Upgrade completed"_s);
    // Only a release that may be offered keeps the command going.
    if (!server.version || !isNewerVersion(*server.version, programVersion()) ||
        m_services.state.installedCopy())
        endCommand();
    m_description.showText({});
    // Without the server's word nothing is known of being up to date.
    if (!server.reached)
        return;
    if (!server.version) {
        m_services.prompts.message(u"Server busy please try later"_s);
        return;
    }
    const ProgramVersion running = programVersion();
    if (isNewerVersion(*server.version, running)) {
        if (m_services.state.installedCopy())
            pointToPackageManager(*server.version);
        else
            guarded([this, &server] { offerSignedRelease(*server.version); });
        return;
    }
    m_services.prompts.message(
        u"Hey, this Scentry is up to date. You Currently have the latest release\r"
        u"of Scentry, which is version "_s +
            running.text(),
        upgradeTitle(running.text()));
}

void ProgramUpgradeController::offerSignedRelease(const QString& announcedVersion)
{
    // The version file is unsigned: only the version the maintainers signed, bound to its
    // archive, is offered, and only when it is the one announced and newer than this program.
    m_announcedVersion = announcedVersion;
    m_upgrade.fetchStatement();
}

void ProgramUpgradeController::onStatementFetched(const std::optional<ReleaseStatement>& statement)
{
    if (m_abandoned)
        return;
    const QString refusal =
        ProgramUpgrade::statementRefusal(statement, m_announcedVersion, programVersion());
    if (!refusal.isEmpty()) {
        endCommand();
        refuseRelease(refusal);
        return;
    }
    const QString& version = statement->release;
    const QString text = upgradeAvailable(version) +
                         u"\rIt is highly recommended that you upgrade to\r the newer version.\r"
                         u"Would you like to upgrade now?"_s;
    if (m_services.prompts.question(text, upgradeTitle(version))) {
        upgradesc(*statement);
        return;
    }
    endCommand();
}

void ProgramUpgradeController::pointToPackageManager(const QString& serverVersion)
{
    // An installed copy belongs to the system's package manager; unpacking over it would leave
    // the package's files out of step with what the package manager knows of them.
    m_services.prompts.message(upgradeAvailable(serverVersion) +
                                   u"\rThis Scentry was installed as a package: update the "
                                   u"package\rwith your system's package manager."_s,
                               upgradeTitle(serverVersion));
}

void ProgramUpgradeController::upgradesc(const ReleaseStatement& statement)
{
    m_abandoned = false;
    m_services.state.online.upgradeMode = UpgradeMode::ProgramUpgrade;
    if (!m_progress.downloadWindow)
        m_progress.downloadWindow = new frmFilecopy(m_services.state, m_status.window());
    m_progress.downloadWindow->Label2->setText(u"Transfered: "_s);
    m_progress.downloadWindow->Label1->setText(u"Downloading Data file: "_s);
    m_progress.downloadWindow->show();

    m_release = statement;
    try {
        m_upgrade.downloadRelease();
    } catch (const Failure&) {
        // A failed step is passed over; what did not arrive cannot verify below.
        onReleaseDownloaded();
    }
}

void ProgramUpgradeController::onReleaseDownloaded()
{
    if (m_abandoned || !m_release)
        return;
    endCommand();
    const ReleaseStatement statement = *std::exchange(m_release, std::nullopt);
    m_status.setStatus(u"Upgrade in progress"_s);
    if (m_progress.downloadWindow)
        m_progress.downloadWindow->Label1->setText(u"Beginning upgrade"_s);
    m_status.setStatus(u"Download complete"_s);
    if (!m_upgrade.releaseMatches(statement)) {
        refuseRelease(u"the archive is not the one the statement names"_s);
        return;
    }
    const int unzipResult = m_upgrade.unpackRelease(statement);
    if (unzipResult != UnzipResult::Ok) {
        // An upgrade program left by an earlier release must not run over a half-done one.
        m_upgrade.retireRelease();
        m_progress.closeAll();
        const QString failure = unzipFailureText(unzipResult);
        m_services.log.logError(u"upgradesc", failure, unzipResult);
        m_services.prompts.message(failure);
        return;
    }
    m_status.setStatus(u"Upgrade complete"_s);
    if (m_progress.downloadWindow)
        m_progress.downloadWindow->Label1->setText(u"Upgrade in progress process 3"_s);
    m_upgrade.retireRelease();
    handOver();
}

void ProgramUpgradeController::refuseRelease(const QString& reason)
{
    // Nothing of an archive that does not verify is unpacked or started.
    m_upgrade.discardRelease();
    m_progress.closeAll();
    m_services.log.logError(u"upgradesc", u"Upgrade not verified: "_s + reason, NotVerifiedNumber);
    m_services.prompts.message(u"The upgrade could not be verified and was not installed."_s, {},
                               Prompts::Icon::Warning);
}

void ProgramUpgradeController::handOver()
{
    const bool started = m_upgrade.startUpgradeProgram();
    m_progress.closeAll();
    if (started) {
        // The upgrade program now runs from its file: the end leaves it in place.
        m_upgradeLeftBehind = false;
        Q_EMIT upgradeStarted();
        return;
    }
    m_services.prompts.message(u"Could not find the upgrade program"_s);
}

} // namespace scentry
