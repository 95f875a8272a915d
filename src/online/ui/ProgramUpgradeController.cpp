#include "online/ui/ProgramUpgradeController.h"

#include "archive/UnzipFiles.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/Version.h"
#include "online/ProgramUpgrade.h"
#include "online/UpdateServer.h"
#include "online/UpgradeVersion.h"
#include "online/ui/frmFilecopy.h"
#include "online/ui/frmsearch1.h"
#include "platform/Prompts.h"
#include "shell/DescriptionBox.h"
#include "shell/StatusBarView.h"

#include <QLabel>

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
{
    m_progress.follow(m_server, this);
}

void ProgramUpgradeController::checkscupgrades()
{
    m_services.state.online.upgradeMode = UpgradeMode::ProgramUpgrade;
    checkforupgrade();
    m_services.state.online.upgradeMode = UpgradeMode::DirectoryUpdate;
}

void ProgramUpgradeController::checkforupgrade()
{
    try {
        runCheck();
    } catch (...) {
        logCaughtFailure(m_services.log, u"checkupgrade", std::current_exception());
        m_progress.closeAll();
        m_services.prompts.message(u"Server busy please try later"_s);
    }
}

void ProgramUpgradeController::runCheck()
{
    // One check window: a check asked for while another runs shows the same one.
    if (!m_progress.checkWindow)
        m_progress.checkWindow = new frmsearch1(m_services.state, m_status.window());
    m_progress.checkWindow->Label1->setText(u"Searching for Upgrade"_s);
    m_progress.checkWindow->Label2->setText(u"Retrieving data"_s);
    m_progress.checkWindow->show();
    const ProgramVersion running = programVersion();
    const ProgramUpgrade::ServerVersion server =
        ProgramUpgrade(m_services.state.paths(), m_server, m_services.settings)
            .fetchServerVersion();
    if (m_progress.checkWindow)
        m_progress.checkWindow->close();
    m_status.setStatus(u"Checking for Upgrade completed"_s);
    m_description.showText({});
    // Without the server's word nothing is known of being up to date.
    if (!server.reached)
        return;
    if (!server.version) {
        m_services.prompts.message(u"Server busy please try later"_s);
        return;
    }
    if (isNewerVersion(*server.version, running)) {
        if (m_services.state.installedCopy())
            pointToPackageManager(*server.version);
        else
            offerSignedRelease(*server.version);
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
    ProgramUpgrade upgrade(m_services.state.paths(), m_server, m_services.settings);
    const std::optional<ReleaseStatement> statement = upgrade.fetchStatement();
    const QString refusal =
        ProgramUpgrade::statementRefusal(statement, announcedVersion, programVersion());
    if (!refusal.isEmpty()) {
        refuseRelease(upgrade, refusal);
        return;
    }
    const QString& version = statement->release;
    const QString text = upgradeAvailable(version) +
                         u"\rIt is highly recommended that you upgrade to\r the newer version.\r"
                         u"Would you like to upgrade now?"_s;
    if (m_services.prompts.question(text, upgradeTitle(version)))
        upgradesc(*statement);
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
    m_services.state.online.upgradeMode = UpgradeMode::ProgramUpgrade;
    if (!m_progress.downloadWindow)
        m_progress.downloadWindow = new frmFilecopy(m_services.state, m_status.window());
    m_progress.downloadWindow->Label2->setText(u"Transfered: "_s);
    m_progress.downloadWindow->Label1->setText(u"Downloading Data file: "_s);
    m_progress.downloadWindow->show();

    ProgramUpgrade upgrade(m_services.state.paths(), m_server, m_services.settings);
    try {
        upgrade.downloadRelease();
    } catch (const Failure&) {
        // A failed step is passed over; what did not arrive cannot verify below.
    }
    m_status.setStatus(u"Upgrade in progress"_s);
    if (m_progress.downloadWindow)
        m_progress.downloadWindow->Label1->setText(u"Beginning upgrade"_s);
    m_status.setStatus(u"Download complete"_s);
    if (!upgrade.releaseMatches(statement)) {
        refuseRelease(upgrade, u"the archive is not the one the statement names"_s);
        return;
    }
    const int unzipResult = upgrade.unpackRelease(statement);
    if (unzipResult != UnzipResult::Ok) {
        // An upgrade program left by an earlier release must not run over a half-done one.
        upgrade.retireRelease();
        m_progress.closeAll();
        const QString failure = unzipFailureText(unzipResult);
        m_services.log.logError(u"upgradesc", failure, unzipResult);
        m_services.prompts.message(failure);
        return;
    }
    m_status.setStatus(u"Upgrade complete"_s);
    if (m_progress.downloadWindow)
        m_progress.downloadWindow->Label1->setText(u"Upgrade in progress process 3"_s);
    upgrade.retireRelease();
    handOver(upgrade);
}

void ProgramUpgradeController::refuseRelease(ProgramUpgrade& upgrade, const QString& reason)
{
    // Nothing of an archive that does not verify is unpacked or started.
    upgrade.discardRelease();
    m_progress.closeAll();
    m_services.log.logError(u"upgradesc", u"Upgrade not verified: "_s + reason, NotVerifiedNumber);
    m_services.prompts.message(u"The upgrade could not be verified and was not installed."_s, {},
                               Prompts::Icon::Warning);
}

void ProgramUpgradeController::handOver(ProgramUpgrade& upgrade)
{
    const bool started = upgrade.startUpgradeProgram();
    m_progress.closeAll();
    if (started) {
        Q_EMIT upgradeStarted();
        return;
    }
    m_services.prompts.message(u"Could not find the upgrade program"_s);
}

} // namespace scentry
