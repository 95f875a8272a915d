#pragma once

#include "core/MailPassword.h"
#include "core/Services.h"
#include "personal/HistoryWriter.h"
#include "search/SearchTable.h"

#include <QMainWindow>

#include <memory>

class QNetworkAccessManager;

namespace scentry {

class AddingController;
class BannerController;
class BookmarkTransferController;
class BookmarkUpdateController;
class BoneyardController;
class CompanionBrowserItems;
class ButtonBar;
class DescriptionBox;
class DirectoryViews;
class GrabController;
class ContextMenuController;
class HotDogsController;
class PersonalTreeController;
class MailBookmarkFinder;
class MailCommands;
class MainMenus;
class MainPanes;
class MainTimer;
class ViewStateController;
class PopupMenus;
class ProgramUpgradeController;
class ReportsController;
class SearchController;
class Twips;
class UpdateServer;
class WebLinks;

// The main window: a composition of the panes and the controllers of each subsystem. It runs
// the load sequence, and on close saves its placement and closes the program's other windows.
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
    MainPanes& panes() const { return *m_panes; }
    ButtonBar& buttons() const { return *m_buttons; }
    MainTimer& timer() const { return *m_timer; }
    DirectoryViews& directory() const { return *m_directory; }
    SearchController& search() const { return *m_search; }
    DescriptionBox& description() const { return *m_description; }
    ViewStateController& views() const { return *m_views; }
    BoneyardController& boneyard() const { return *m_boneyard; }
    HotDogsController& hotDogs() const { return *m_hotDogs; }
    PersonalTreeController& personalTree() const { return *m_personalTree; }
    BookmarkTransferController& bookmarkTransfer() const { return *m_bookmarkTransfer; }
    PopupMenus& popupMenus() const { return *m_popupMenus; }
    GrabController& grab() const { return *m_grab; }
    MailCommands& mail() const { return *m_mail; }
    UpdateServer& updateServer() const { return *m_updateServer; }
    BookmarkUpdateController& bookmarkUpdate() const { return *m_bookmarkUpdate; }
    ReportsController& reports() const { return *m_reports; }
    WebLinks& webLinks() const { return *m_webLinks; }
    BannerController& banner() const { return *m_banner; }
    ProgramUpgradeController& programUpgrade() const { return *m_programUpgrade; }
    const SearchTable& searchTable() const { return m_searchTable; }
    bool upgradeLeftBehind() const { return m_upgradeLeftBehind; }

    // The splash goes when the timer's second tick comes, or before an alert of the start-up.
    void closeSplash();
    // Closes the window for a fresh one on a rebuilt directory: the program goes on.
    void closeForRestart();

Q_SIGNALS:
    // A rebuilt directory waits: the application opens a fresh main window on it.
    void restartRequested();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControllers(QNetworkAccessManager& network);
    // Where the controllers' signals meet: each feature adds its connections here.
    void connectControllers();
    // The Hot Dogs, the Boneyard and the bookmarks' import and export.
    void connectPersonalViews();
    // The right-click menus and the Add button's menu.
    void connectPopupMenus();
    // The Grab button and a link dropped on the Add button.
    void connectGrab();
    // The mail commands, the Send button and the options.
    void connectMail();
    // The bookmark update and the reports to the maker.
    void connectUpdates();
    // The program upgrade and its hand-over to the upgrade program.
    void connectUpgrade();
    // The help links, "Open URL", the companion browser's items and the banner.
    void connectWebLinks();
    // The banner's page for a busy update server.
    void loadBusyServerBanner();
    void openOptions();
    // The shell's opener could not open an address: the user is told, the failure logged.
    void reportFailedOpen(const QString& address);
    void connectMenus();

    void setupCaption();
    // Sizes the window and places the buttons for the screen's resolution.
    void setupbuttons();
    void setdesktop();
    void restorePlacement(const Twips& twips);
    void getregistery();
    void filesetups();
    void sizeSearchTable();
    void showSearchCountAlert();
    void setvaribles();

    void onActivate();
    void queryUnload();
    void unload();

    Services m_services;
    HistoryWriter m_history;
    MailPassword m_mailPassword;
    MainMenus* m_menus = nullptr;
    MainPanes* m_panes = nullptr;
    DescriptionBox* m_description = nullptr;
    ViewStateController* m_views = nullptr;
    DirectoryViews* m_directory = nullptr;
    SearchController* m_search = nullptr;
    BoneyardController* m_boneyard = nullptr;
    HotDogsController* m_hotDogs = nullptr;
    PersonalTreeController* m_personalTree = nullptr;
    BookmarkTransferController* m_bookmarkTransfer = nullptr;
    PopupMenus* m_popupMenus = nullptr;
    ContextMenuController* m_contextMenus = nullptr;
    AddingController* m_adding = nullptr;
    GrabController* m_grab = nullptr;
    std::unique_ptr<MailBookmarkFinder> m_mailFinder;
    MailCommands* m_mail = nullptr;
    UpdateServer* m_updateServer = nullptr;
    BookmarkUpdateController* m_bookmarkUpdate = nullptr;
    ReportsController* m_reports = nullptr;
    WebLinks* m_webLinks = nullptr;
    CompanionBrowserItems* m_companionBrowser = nullptr;
    BannerController* m_banner = nullptr;
    ProgramUpgradeController* m_programUpgrade = nullptr;
    ButtonBar* m_buttons = nullptr;
    MainTimer* m_timer = nullptr;
    SearchTable m_searchTable;
    double m_desktopRightTwips = 0;
    bool m_upgradeLeftBehind = false;
    bool m_activationQueued = false;
    bool m_restarting = false;
    // File, Tools, Help: whether their item bitmaps were attached.
};

} // namespace scentry
