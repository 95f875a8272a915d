/*
 * Builds the state and services that the program shares, then opens its windows over them. start()
 * seeds an installed copy's folder, finishes an interrupted build and shows the builder or the
 * main window; the builder's signal later leads to the same openMainWindow(). The windows work on
 * references to members of this object, so it must outlive them. Closing and replacing the main
 * window are driven by that window's signals.
 */
#include "app/ScentryApplication.h"

#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "core/Failure.h"
#include "core/FileHelpers.h"
#include "core/ProgramFolder.h"
#include "core/StartupDecision.h"
#include "directory/DirectoryBuilder.h"
#include "directory/ui/builddata.h"
#include "platform/DesktopSecretStore.h"
#include "platform/DesktopShell.h"
#include "platform/ui/DialogPrompts.h"
#include "platform/ui/FirstExposure.h"

#include <QFileInfo>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Runs in the first member initializer, because the log's path is worked out from appFolder
// through paths().
AppState initialState(const ProgramFolderLocation& location)
{
    AppState state;
    state.appFolder = shortPath(location.programFolder);
    state.sharedFolder = location.sharedFolder;
    return state;
}

// A given service wins and own stays empty; otherwise a Default is made and own keeps it alive. A
// given service must outlive the application object, which holds only a reference to it.
template <typename Service, typename Default>
Service& givenOr(Service* given, std::unique_ptr<Service>& own)
{
    if (given)
        return *given;
    own = std::make_unique<Default>();
    return *own;
}

// The desktop's password store, where the mail password is kept when one runs.
SecretStore& desktopSecretStore(std::unique_ptr<SecretStore>& own)
{
    own = std::make_unique<DesktopSecretStore>(QStringLiteral("Scentry"));
    return *own;
}

} // namespace

// Members are initialized in the order the header declares them. m_state and m_clock must stay
// ahead of m_log, and the owning pointers ahead of m_services, whose initializer fills them.
ScentryApplication::ScentryApplication(const ProgramFolderLocation& location,
                                       const QString& settingsFile, Prompts* prompts, Shell* shell)
    : m_state(initialState(location))
    , m_settings(settingsFile)
    , m_log(m_state.paths().errorLogFile(), m_clock)
    , m_services{m_state,
                 m_settings,
                 m_log,
                 givenOr<Shell, DesktopShell>(shell, m_ownShell),
                 givenOr<Prompts, DialogPrompts>(prompts, m_ownPrompts),
                 m_clock,
                 desktopSecretStore(m_secrets),
                 m_windows,
                 m_files}
{}

ScentryApplication::~ScentryApplication()
{
    // The window must go before the members it refers to, such as m_state and m_network. If it is
    // already gone the QPointer is null, and deleting null does nothing.
    delete m_mainWindow;
}

bool ScentryApplication::start()
{
    if (m_state.installedCopy() && !seedInstalledCopy())
        return false;
    // Comes before chooseStartWindow, so the choice is made on the folder as this step leaves it.
    completeInterruptedBuild(m_state.paths(), m_log, m_files);
    if (chooseStartWindow(m_state.paths()) == StartWindow::Builder)
        openBuilder();
    else
        openMainWindow();
    return true;
}

bool ScentryApplication::seedInstalledCopy()
{
    const QStringList failures = seedProgramFolder(m_state.paths(), AppPaths(m_state.sharedFolder));
    // The folder's existence decides, not the failure list: three failed files in an existing
    // folder give three log entries and a normal start.
    if (QFileInfo(m_state.appFolder).isDir()) {
        // A picture or document that could not be refreshed leaves the older one in place.
        for (const QString& file : failures) {
            const Failure failure = Failure::pathAccess(file);
            m_log.logError(u"seedfolder", failure.description(), failure.number());
        }
        return true;
    }
    m_services.prompts.message(
        u"Scentry could not create its folder "_s + m_state.appFolder +
            u"\rCheck that you may write there and that the disk has room."_s,
        {}, Prompts::Icon::Critical);
    return false;
}

void ScentryApplication::openBuilder()
{
    auto* builder = new builddata(m_services);
    m_builder = builder;
    connect(builder, &builddata::mainWindowRequested, this, &ScentryApplication::openMainWindow);
    builder->show();
}

void ScentryApplication::createMainWindow()
{
    m_mainWindow = new frmMain(m_services, m_network);
    // Queued, so the restart runs from the event loop after the emitting window's call has
    // returned; the slot closes that very window.
    connect(m_mainWindow, &frmMain::restartRequested, this, &ScentryApplication::restartMainWindow,
            Qt::QueuedConnection);
    connect(m_mainWindow, &frmMain::splashCloseDue, this, &ScentryApplication::closeSplash);
    connect(m_mainWindow, &frmMain::unloading, this, &ScentryApplication::closeCompanionWindows);
    m_mainWindow->load();
}

void ScentryApplication::restartMainWindow()
{
    // Moved out rather than copied: the new window takes the member's place.
    const QPointer<frmMain> previous = std::exchange(m_mainWindow, nullptr);
    // AppState outlives the window, so these values are set again before the new one loads: load()
    // runs only while loadState is NotLoaded.
    m_state.buttons.startPhase = StartPhase::SplashClosed;
    m_state.buttons.tickCount = 1;
    m_state.startup.loadState = LoadState::NotLoaded;
    createMainWindow();
    if (previous)
        m_mainWindow->setGeometry(previous->geometry());
    // Shown before the old one closes, so the program never runs out of windows and ends.
    m_mainWindow->show();
    if (previous)
        previous->closeForRestart();
}

void ScentryApplication::openMainWindow()
{
    createMainWindow();
    m_mainWindow->show();
    // The splash follows the main window onto the screen rather than holding up its appearance.
    afterFirstExposure(m_mainWindow->windowHandle(), m_mainWindow, [this] { openSplash(); });
}

void ScentryApplication::openSplash()
{
    m_splash = new frmSplash(m_services);
    m_splash->show();
}

void ScentryApplication::closeSplash() const
{
    if (m_splash)
        m_splash->close();
}

void ScentryApplication::closeCompanionWindows() const
{
    closeSplash();
    if (m_builder)
        m_builder->close();
}

} // namespace scentry
