/*
 * Sends menu choices to the user's browser through one shared field: each page or help opener
 * writes online.fetchUrl in the application state, then calls fetchad, which opens the address and
 * empties the field. "Open URL" takes another path, running the pane actions handed to
 * setPaneOpeners.
 */
#include "online/ui/WebLinks.h"

#include "core/AppState.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "online/WebAddresses.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

WebLinks::WebLinks(const Services& services, QAction& roamlyuse, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_roamlyuse(roamlyuse)
{}

void WebLinks::connectMenus(const MainMenus& menus)
{
    connect(menus.mnuHelpSearch, &QAction::triggered, this, &WebLinks::openHelpTopics);
    connect(menus.mnuHelpContents, &QAction::triggered, this,
            [this] { openWebPage(WebPaths::HelpPage); });
    connect(menus.onlineusersupport, &QAction::triggered, this,
            [this] { openWebPage(WebPaths::UserGuide); });
    connect(menus.techsupport, &QAction::triggered, this,
            [this] { openWebPage(WebPaths::UserForum); });
    connect(menus.open_url_default, &QAction::triggered, this, &WebLinks::openUrl);
}

void WebLinks::setPaneOpeners(std::vector<PaneOpener> openers)
{
    m_paneOpeners = std::move(openers);
}

void WebLinks::fetchad()
{
    AppState& state = m_services.state;
    // The item is unchecked before it is tested, so a request made through openUrl passes the
    // branch below, which drops the address unopened.
    if (state.online.openUrlRequested)
        m_roamlyuse.setChecked(false);
    if (m_roamlyuse.isChecked()) {
        // The companion browser would take the address; it is not part of this program.
        state.settings.roamlyuse = true;
        state.online.fetchUrl.clear();
        return;
    }
    if (!state.online.fetchUrl.isEmpty() &&
        !Shell::succeeded(m_services.shell.open(state.online.fetchUrl)))
        m_services.prompts.message(u"Not Found"_s);
    // Emptied whether or not the open succeeded, so a later call does not try the same address
    // again.
    state.online.fetchUrl.clear();
}

void WebLinks::openHelpTopics()
{
    m_services.state.online.fetchUrl = m_services.state.paths().helpDocument();
    fetchad();
}

void WebLinks::openWebPage(QStringView path)
{
    m_services.state.online.fetchUrl =
        webAddress(m_services.settings.read(SettingKeys::webHost), path);
    fetchad();
}

void WebLinks::openUrl()
{
    // Raised before the loop, so a fetchad reached from one of the actions already finds it set.
    m_services.state.online.openUrlRequested = true;
    // Each action may switch panes, so whether the next pane is shown is asked only when its
    // turn comes.
    for (const PaneOpener& opener : m_paneOpeners) {
        // isHidden tells only of the pane itself: one inside a hidden parent still has its action
        // run.
        if (!opener.pane->isHidden())
            opener.open();
    }
}

} // namespace scentry
