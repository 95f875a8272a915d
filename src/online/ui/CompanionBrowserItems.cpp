#include "online/ui/CompanionBrowserItems.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace scentry {

CompanionBrowserItems::CompanionBrowserItems(const Services& services, const MainMenus& menus,
                                             QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_menus(menus)
{
    connect(menus.roamly, &QMenu::aboutToShow, this, &CompanionBrowserItems::showChoice);
    connect(menus.roamlyuse, &QAction::triggered, this, &CompanionBrowserItems::toggleDefault);
    connect(menus.useroamly, &QAction::triggered, this, &CompanionBrowserItems::toggleForThisRun);
}

void CompanionBrowserItems::showChoice()
{
    m_menus.roamlyuse->setChecked(m_services.state.settings.roamlyuse == u"1");
}

void CompanionBrowserItems::toggleDefault()
{
    runGuarded(m_services.log, u"roamlyuse", [this] {
        QString& choice = m_services.state.settings.roamlyuse;
        // The choice in memory follows the saved one both ways, so it can be turned on again.
        const bool on = choice != u"1";
        m_menus.roamlyuse->setChecked(on);
        m_menus.useroamly->setChecked(on);
        choice = on ? u"1"_s : u"0"_s;
        if (!m_services.settings.save(SettingKeys::roamlyuse, choice))
            throw Failure::pathAccess(m_services.settings.filePath());
    });
}

void CompanionBrowserItems::toggleForThisRun()
{
    // A checkable item has turned its own check mark over before this runs.
    QAction* useroamly = m_menus.useroamly;
    QAction* roamlyuse = m_menus.roamlyuse;
    roamlyuse->setChecked(!roamlyuse->isChecked());
    QString& choice = m_services.state.settings.roamlyuse;
    choice = choice == u"1" ? u"0"_s : u"1"_s;
    if (useroamly->isChecked())
        m_services.state.online.openUrlRequested = u"0"_s;
}

} // namespace scentry
