#pragma once

#include "app/Services.h"
#include "search/SearchTable.h"

#include <QMainWindow>

class QNetworkAccessManager;
class QTimer;
class QTreeWidget;

namespace scentry {

class BannerView;
class MainMenus;
class Twips;

// The main window. It runs the load sequence, owns the panes and the one-second timer, and on
// close saves its placement and closes the program's other windows.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    // The windows the unload closes, by name; others are left to close with the program.
    static const QStringList CompanionWindows;

    frmMain(const Services& services, QNetworkAccessManager& network, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load sequence; runs only while loadState is 0.
    void load();

    MainMenus& menus() const { return *m_menus; }
    BannerView& banner() const { return *WebsterPro1; }
    QTimer& timer() const { return *Timer2; }
    const SearchTable& searchTable() const { return m_searchTable; }
    bool upgradeLeftBehind() const { return m_upgradeLeftBehind; }

    // The splash goes when the timer's second tick comes, or before an alert of the start-up.
    void closeSplash();

    // One tick of the one-second timer.
    void onTimer2Tick();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createPanes(QNetworkAccessManager& network);
    void connectMenus();

    void setupCaption();
    void setdesktop();
    void restorePlacement(const Twips& twips);
    void getregistery();
    void filesetups();
    void sizeSearchTable();
    void showSearchCountAlert();
    void loadcats();
    void setupbuttons();
    void setvaribles();

    void onActivate();
    void queryUnload();
    void unload();

    Services m_services;
    MainMenus* m_menus = nullptr;
    QTreeWidget* TreeView2 = nullptr;
    BannerView* WebsterPro1 = nullptr;
    QTimer* Timer2 = nullptr;
    SearchTable m_searchTable;
    double m_desktopRightTwips = 0;
    double m_desktopBottomTwips = 0;
    bool m_upgradeLeftBehind = false;
    bool m_activationQueued = false;
};

} // namespace scentry
