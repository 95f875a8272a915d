#pragma once

#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/FileSystem.h"
#include "core/ProgramFolder.h"
#include "core/Services.h"
#include "core/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/X11WindowList.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>

#include <memory>

namespace scentry {

class Prompts;
class SecretStore;
class Shell;

// The program's top-level object: creates the shared state and the services once, decides at
// the entry between the first-run builder and the main window, and opens the windows.
class ScentryApplication : public QObject
{
    Q_OBJECT

public:
    // Prompts and shell may be given (tests answer the prompts); otherwise the real ones are used.
    ScentryApplication(const ProgramFolderLocation& location, const QString& settingsFile,
                       Prompts* prompts = nullptr, Shell* shell = nullptr);
    ~ScentryApplication() override;

    // The program entry: seeds an installed copy's program folder, then shows the builder or the
    // main window, which the splash follows once it is on the screen. False when there is no
    // program folder to run in.
    bool start();

    AppState& state() { return m_state; }
    frmMain* mainWindow() const { return m_mainWindow; }

private:
    bool seedInstalledCopy();
    void openBuilder();
    void openMainWindow();
    void createMainWindow();
    void openSplash();
    // After a bookmark update: a fresh main window on the rebuilt directory replaces the open
    // one, without the splash, and the program goes on.
    void restartMainWindow();
    void closeSplash() const;
    // The main window unloads: the windows the application opened beside it close too.
    void closeCompanionWindows() const;

    AppState m_state;
    SettingsStore m_settings;
    SystemClock m_clock;
    ErrorLog m_log;
    std::unique_ptr<Prompts> m_ownPrompts;
    std::unique_ptr<Shell> m_ownShell;
    std::unique_ptr<SecretStore> m_secrets;
    X11WindowList m_windows;
    FileSystem m_files;
    Services m_services;
    QNetworkAccessManager m_network;
    QPointer<frmMain> m_mainWindow;
    QPointer<QWidget> m_splash;
    QPointer<QWidget> m_builder;
};

} // namespace scentry
