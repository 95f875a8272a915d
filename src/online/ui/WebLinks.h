#pragma once

#include "core/Services.h"

#include <QObject>
#include <QStringView>

#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace scentry {

class MainMenus;

// The program's own links: fetchad hands fetchUrl to the user's browser, the Help menu opens
// the local help and the pages of the product's web site, and "Open URL" opens what the panes
// shown have selected.
class WebLinks : public QObject
{
    Q_OBJECT

public:
    // A pane and its double-click action.
    struct PaneOpener
    {
        const QWidget* pane = nullptr;
        std::function<void()> open;
    };

    // roamlyuse is the menu item whose check mark chooses the companion browser.
    WebLinks(const Services& services, QAction& roamlyuse, QObject* parent = nullptr);

    void connectMenus(const MainMenus& menus);
    // The panes "Open URL" acts on, in the order it visits them.
    void setPaneOpeners(std::vector<PaneOpener> openers);

    // Opens fetchUrl in the user's browser and empties it; an empty fetchUrl opens nothing.
    void fetchad();
    // "&Help Topics": the help document in the program folder.
    void openHelpTopics();
    // A page of the product's web site.
    void openWebPage(QStringView path);
    // "&Open URL": the double-click action of every pane shown.
    void openUrl();

private:
    Services m_services;
    QAction& m_roamlyuse;
    std::vector<PaneOpener> m_paneOpeners;
};

} // namespace scentry
