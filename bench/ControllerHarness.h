#pragma once

#include "NoSecretStore.h"
#include "NoWindows.h"
#include "SilentPrompts.h"
#include "SilentShell.h"
#include "core/AppPaths.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/FileSystem.h"
#include "core/Services.h"
#include "core/SettingsStore.h"
#include "platform/Clock.h"
#include "shell/DescriptionBox.h"
#include "shell/MainPanes.h"
#include "shell/ViewStateController.h"

#include <QNetworkAccessManager>

namespace scentry::bench {

// What a view's controller is built on: the main window's panes, shown offscreen at the
// window's first size, the services over the program folder, the description box and the pane
// switcher. Nothing asks and nothing opens, so only the view's own work is measured.
class ControllerHarness
{
public:
    ControllerHarness(AppState& state, const Clock& clock)
        : m_settings(state.appFolder + QStringLiteral("/Scentry.ini"))
        , m_log(AppPaths(state.appFolder).errorLogFile(), clock)
        , m_services{state, m_settings, m_log,     m_shell, m_prompts,
                     clock, m_secrets,  m_windows, m_files}
        , m_panes(m_network)
        , m_description(m_panes)
        , m_views(m_panes, state, m_description)
    {
        m_panes.resize(488, 633);
        m_panes.show();
    }

    const Services& services() const { return m_services; }
    MainPanes& panes() { return m_panes; }
    DescriptionBox& description() { return m_description; }
    ViewStateController& views() { return m_views; }

private:
    SettingsStore m_settings;
    const ErrorLog m_log;
    SilentShell m_shell;
    SilentPrompts m_prompts;
    NoSecretStore m_secrets;
    NoWindows m_windows;
    const FileSystem m_files;
    const Services m_services;
    QNetworkAccessManager m_network;
    MainPanes m_panes;
    DescriptionBox m_description;
    ViewStateController m_views;
};

} // namespace scentry::bench
