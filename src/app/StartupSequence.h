#pragma once

#include "core/Services.h"

namespace scentry {

class MainAssembly;
class MainMenus;
class MainPanes;
class Twips;
class frmMain;

// The main window's load, step by step in the order the program has always taken them: the
// window's place, the settings, the working folders, the directory, the buttons, the starting
// values. A step that fails is logged under its name and the next one runs.
class StartupSequence
{
public:
    StartupSequence(const Services& services, frmMain& window, MainMenus& menus, MainPanes& panes,
                    MainAssembly& parts);

    void run();

private:
    void setupCaption();
    void setdesktop();
    void restorePlacement(const Twips& twips);
    void getregistery();
    void filesetups();
    void sizeSearchTable();
    void showSearchCountAlert();
    // Sizes the window and places the buttons for the screen's resolution.
    void setupbuttons();
    void setvaribles();

    Services m_services;
    frmMain& m_window;
    MainMenus& m_menus;
    MainPanes& m_panes;
    MainAssembly& m_parts;
    double m_desktopRightTwips = 0;
};

} // namespace scentry
