/*
 * Keeps one yes/no choice, held in the settings state, in step with the check marks of two menu
 * items. The constructor ties the submenu's opening to a refresh of one mark and each item's
 * trigger to its own toggle. Both toggles turn the same value over, but only toggleDefault writes
 * it out.
 */
#include "online/ui/CompanionBrowserItems.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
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
    m_menus.roamlyuse->setChecked(m_services.state.settings.roamlyuse);
}

void CompanionBrowserItems::toggleDefault()
{
    runGuarded(m_services.log, u"roamlyuse", [this] {
        bool& choice = m_services.state.settings.roamlyuse;
        // The choice in memory follows the saved one both ways, so it can be turned on again.
        choice = !choice;
        // Setting a check mark in code does not emit triggered, so neither toggle is entered again
        // from here.
        m_menus.roamlyuse->setChecked(choice);
        m_menus.useroamly->setChecked(choice);
        // The flip comes first: when the save fails, the new choice and both marks stay as they
        // are for this run.
        if (!m_services.settings.save(SettingKeys::roamlyuse, flagText(choice)))
            throw Failure::pathAccess(m_services.settings.filePath());
    });
}

void CompanionBrowserItems::toggleForThisRun()
{
    // A checkable item has turned its own check mark over before this runs.
    QAction* useroamly = m_menus.useroamly;
    QAction* roamlyuse = m_menus.roamlyuse;
    roamlyuse->setChecked(!roamlyuse->isChecked());
    // This is the value toggleDefault negates and saves next. With false saved, a click here makes
    // it true, and toggleDefault then turns it back and saves false.
    bool& choice = m_services.state.settings.roamlyuse;
    choice = !choice;
    if (useroamly->isChecked())
        m_services.state.online.openUrlRequested = false;
}

} // namespace scentry
