#pragma once

#include "core/MailPassword.h"
#include "core/Services.h"
#include "personal/HistoryWriter.h"
#include "search/SearchTable.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace scentry {

class About;
class AddingController;
class BannerController;
class BookmarkTransferController;
class BookmarkUpdateController;
class BoneyardController;
class ButtonBar;
class CompanionBrowserItems;
class ContextMenuController;
class DescriptionBox;
class DirectoryViews;
class GrabController;
class HotDogsController;
class MailBookmarkFinder;
class MailCommands;
class MainMenus;
class MainPanes;
class MainTimer;
class PersonalTreeController;
class PopupMenus;
class ProgramUpgradeController;
class ReportsController;
class SearchController;
class UpdateServer;
class ViewStateController;
class WebLinks;
class frmMain;
class frmOptions;

// The program's parts around the main window: creates the controllers of each subsystem over the
// window's menus and panes, and connects them. Each feature adds its connections here; the window
// itself only shows them.
class MainAssembly : public QObject
{
    Q_OBJECT

public:
    MainAssembly(const Services& services, frmMain& window, MainMenus& menus, MainPanes& panes);
    ~MainAssembly() override;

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
    SearchTable& searchTable() { return m_searchTable; }
    const SearchTable& searchTable() const { return m_searchTable; }

    // The program ends: a transfer still running is given up, so the directory in use stays.
    void abandonTransfers();
    // Closes the windows the parts opened beside the main window, hidden ones too.
    void closeCompanionWindows();

private:
    void createControllers();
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
    void connectMenus();
    void openOptions();
    void openAbout();
    // The shell's opener could not open an address: the user is told, the failure logged.
    void reportFailedOpen(const QString& address);

    Services m_services;
    frmMain& m_window;
    MainMenus& m_menus;
    MainPanes& m_panes;
    HistoryWriter m_history;
    MailPassword m_mailPassword;
    SearchTable m_searchTable;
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
    QPointer<frmOptions> m_options;
    QPointer<About> m_about;
};

} // namespace scentry
