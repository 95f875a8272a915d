#pragma once

#include "core/Services.h"

#include <QObject>

namespace scentry {

class MainMenus;

// The companion browser's menu items. They stay hidden and disabled and no companion browser
// is started; the choice they keep is only carried along, saved and shown as check marks.
class CompanionBrowserItems : public QObject
{
    Q_OBJECT

public:
    CompanionBrowserItems(const Services& services, const MainMenus& menus,
                          QObject* parent = nullptr);

    // The submenu opens: its check mark shows the choice in memory.
    void showChoice();
    // "Use Roamly as Default for Scentry": turns the choice over and saves it.
    void toggleDefault();
    // "Use Roamly  for Scentry": turns the choice over for this run only.
    void toggleForThisRun();

private:
    Services m_services;
    const MainMenus& m_menus;
};

} // namespace scentry
