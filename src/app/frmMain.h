#pragma once

#include "core/Services.h"

#include <QMainWindow>

#include <memory>

class QNetworkAccessManager;

namespace scentry {

class MainAssembly;
class MainMenus;
class MainPanes;

// The main window: its menus and panes, its place on the screen and its close. The parts around
// it (MainAssembly) make the controllers of each subsystem; the load runs as a StartupSequence.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    frmMain(const Services& services, QNetworkAccessManager& network, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load sequence; runs only while loadState is 0.
    void load();

    MainMenus& menus() const { return *m_menus; }
    MainPanes& panes() const { return *m_panes; }
    MainAssembly& parts() const { return *m_parts; }

    // The splash goes when the timer's second tick comes, or before an alert of the start-up.
    void closeSplash();
    // Closes the window for a fresh one on a rebuilt directory: the program goes on.
    void closeForRestart();

Q_SIGNALS:
    // A rebuilt directory waits: the application opens a fresh main window on it.
    void restartRequested();
    // The splash is to close: whoever showed it closes it.
    void splashCloseDue();
    // The window unloads: the windows others opened beside it are to close.
    void unloading();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onActivate();
    void queryUnload();
    void unload();

    Services m_services;
    MainMenus* m_menus = nullptr;
    MainPanes* m_panes = nullptr;
    std::unique_ptr<MainAssembly> m_parts;
    bool m_activationQueued = false;
    bool m_restarting = false;
};

} // namespace scentry
