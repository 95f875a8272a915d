/*
 * Carries the main window from construction to close: the constructor builds menus and panes and
 * then the parts that work on them, load() runs the start-up, activations are answered in a queued
 * call, and closing saves settings and announces the unload. The loadState in the shared AppState
 * links these stages: NotLoaded lets load() run, Loaded makes the next activation finish the
 * start-up, and Activated ends it.
 */
#include "app/frmMain.h"

#include "app/ButtonBar.h"
#include "app/MainAssembly.h"
#include "app/MainTimer.h"
#include "app/StartupSequence.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "core/WindowPlacement.h"
#include "online/ui/ProgramUpgradeController.h"
#include "platform/Prompts.h"
#include "platform/ui/BannerView.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/Twips.h"
#include "shell/MainMenus.h"
#include "shell/MainPanes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace scentry {

frmMain::frmMain(const Services& services, QNetworkAccessManager& network, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
{
    setObjectName(u"frmMain"_s);
    // An accepted close deletes the window, so whoever keeps a pointer to it needs one that clears
    // itself, such as the QPointer in ScentryApplication.
    setAttribute(Qt::WA_DeleteOnClose);
    m_menus = new MainMenus(menuBar(), this);
    m_panes = new MainPanes(network, this);
    setCentralWidget(m_panes);
    // Made last, because the parts are handed references to the menus and panes created above.
    m_parts = std::make_unique<MainAssembly>(services, *this, *m_menus, *m_panes);
}

// The parts go first: their controllers hold on to the panes until then.
frmMain::~frmMain()
{
    m_parts.reset();
}

void frmMain::load()
{
    // The state belongs to the application and outlives this window, so a replacement window loads
    // only if loadState is back at NotLoaded by then.
    if (m_services.state.startup.loadState != LoadState::NotLoaded)
        return;
    StartupSequence(m_services, *this, *m_menus, *m_panes, *m_parts).run();
}

void frmMain::closeSplash()
{
    Q_EMIT splashCloseDue();
    m_services.state.buttons.startPhase = StartPhase::SplashClosed;
}

void frmMain::closeForRestart()
{
    // Set before close(), which runs closeEvent() and unload() before it returns; unload() reads
    // the flag to decide whether to quit.
    m_restarting = true;
    close();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        m_panes->layoutWindow();
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        if (m_services.state.buttons.hoverActive)
            m_parts->buttons().checkbuttons();
        return;
    }
    // Several activations before the queued call runs share that one call.
    if (m_activationQueued)
        return;
    // Messages of the activation wait until the activation itself is over.
    m_activationQueued = true;
    QMetaObject::invokeMethod(this, &frmMain::onActivate, Qt::QueuedConnection);
}

void frmMain::onActivate()
{
    // Cleared before any message is shown, so an activation that arrives in the meantime can queue
    // a new call.
    m_activationQueued = false;
    AppState& state = m_services.state;
    if (state.startup.dataError) {
        closeSplash();
        // Cleared before the message, so another onActivate() while it is up does not show it a
        // second time.
        state.startup.dataError = false;
        m_services.prompts.message(
            u"There is Data Corruption in the Database\rplease use the update under help"_s);
    }
    if (state.startup.loadState == LoadState::Loaded) {
        // Override cursors form a stack and each restore takes off one, so the loop runs until
        // none is left.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        m_panes->categoryTree().tree()->setFocus();
        state.startup.loadState = LoadState::Activated;
    }
}

// The close is accepted in any case: a failed save in queryUnload() is logged there and does not
// keep the window open.
void frmMain::closeEvent(QCloseEvent* event)
{
    m_parts->abandonTransfers();
    queryUnload();
    unload();
    event->accept();
}

void frmMain::queryUnload()
{
    m_parts->timer().stop();
    runGuarded(m_services.log, u"queryunload", [this] {
        m_parts->programUpgrade().removeLeftBehindProgram();
        // A minimized or maximized window has no normal position to keep, so the placement saved
        // earlier stays.
        if (!isMinimized() && !isMaximized()) {
            const Twips twips = Twips::forScreen(screen());
            if (!savePlacement(m_services.settings, twips.fromPixelsX(x()), twips.fromPixelsY(y()),
                               twips.fromPixelsX(width())))
                throw Failure::pathAccess(m_services.settings.filePath());
        }
        const QString choice = flagText(m_menus->roamlyuse->isChecked());
        if (!m_services.settings.save(SettingKeys::roamlyuse, choice))
            throw Failure::pathAccess(m_services.settings.filePath());
        m_panes->bottomPanel().banner()->stop();
    });
}

void frmMain::unload()
{
    m_parts->closeCompanionWindows();
    Q_EMIT unloading();
    setWindowIcon(QIcon());
    if (m_panes->bottomPanel().banner()->state() != 0 && !m_restarting)
        QCoreApplication::quit();
}

} // namespace scentry
