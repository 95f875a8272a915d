/*
 * Builds the objects that work behind the main window and joins them. The constructor creates them
 * all before it makes a connection, because the connecting methods dereference the stored
 * pointers. The controllers share the services, the view state, the description box and the
 * history writer, and much of what passes between them travels as Qt signals connected here. After
 * that, control comes in through menu actions, the button bar, the panes and the timer.
 * abandonTransfers and closeCompanionWindows are the way to wind the parts down again.
 */
#include "app/MainAssembly.h"

#include "app/ButtonBar.h"
#include "app/MailBookmarkFinder.h"
#include "app/MainTimer.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "dialogs/ui/About.h"
#include "dialogs/ui/frmOptions.h"
#include "directory/ui/CategoryTreeController.h"
#include "directory/ui/DirectoryViews.h"
#include "directory/ui/SiteViewsController.h"
#include "mail/AddressBook.h"
#include "mail/ui/MailCommands.h"
#include "online/UpdateServer.h"
#include "online/ui/BannerController.h"
#include "online/ui/BookmarkUpdateController.h"
#include "online/ui/CompanionBrowserItems.h"
#include "online/ui/ProgramUpgradeController.h"
#include "online/ui/ReportsController.h"
#include "online/ui/WebLinks.h"
#include "personal/ui/AddingController.h"
#include "personal/ui/BoneyardController.h"
#include "personal/ui/BookmarkTransferController.h"
#include "personal/ui/ContextMenuController.h"
#include "personal/ui/GrabController.h"
#include "personal/ui/HotDogCommands.h"
#include "personal/ui/HotDogsController.h"
#include "personal/ui/MenuEntryList.h"
#include "personal/ui/PersonalTreeController.h"
#include "personal/ui/PopupMenus.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/ui/BannerView.h"
#include "platform/ui/KeyedTree.h"
#include "search/ui/SearchController.h"
#include "shell/DescriptionBox.h"
#include "shell/MainMenus.h"
#include "shell/MainPanes.h"
#include "shell/ViewStateController.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace scentry {

// The window is the QObject parent, so it deletes this object along with itself. The history
// writer, the mail password and the search table are plain members, complete before
// createControllers passes them on.
MainAssembly::MainAssembly(const Services& services, frmMain& window, MainMenus& menus,
                           MainPanes& panes)
    : QObject(&window)
    , m_services(services)
    , m_window(window)
    , m_menus(menus)
    , m_panes(panes)
    , m_history(services.state.paths(), services.clock)
    , m_mailPassword(services.settings, services.secrets)
{
    createControllers();
    connectControllers();
    connectMenus();
}

// Defined here, where MailBookmarkFinder is a complete type: the unique_ptr member could not
// delete it from the header, which only declares the class.
MainAssembly::~MainAssembly() = default;

// The order follows the constructor arguments: the description box before the view state, the
// directory before the users of its lookup, the Hot Dogs and the Boneyard before the personal tree
// and the mail finder. An object moved above one it takes would dereference a pointer that is
// still null.
void MainAssembly::createControllers()
{
    AppState& state = m_services.state;
    m_description = new DescriptionBox(m_panes, this);
    m_views = new ViewStateController(m_panes, state, *m_description, this);
    BannerView* banner = m_panes.bottomPanel().banner();
    // std::cref makes the callback write through m_history itself and not through a copy. The
    // banner pointer is captured by value, since the local variable is gone by the time a title is
    // asked for.
    m_directory = new DirectoryViews(
        m_panes, m_services, *m_views, *m_description,
        std::bind_front(&HistoryWriter::addVisit, std::cref(m_history)),
        [banner](const QString& address) { return banner->titleFor(address); }, this);
    m_search = new SearchController(m_panes, state, *m_views, m_services.prompts, m_searchTable,
                                    *m_description, this);
    m_buttons = new ButtonBar(m_panes, m_services, *m_views, *m_description, this);
    m_boneyard = new BoneyardController(m_panes, m_services, *m_views, *m_description, this);
    m_hotDogs = new HotDogsController(
        m_panes, m_services, *m_views, *m_description,
        std::bind_front(&HistoryWriter::addVisit, std::cref(m_history)), this);
    m_personalTree = new PersonalTreeController(*m_panes.personalTree().tree(), state, *m_views,
                                                *m_description, this);
    // One tree widget serves both personal views, so its controller is given the object that
    // stands for each. Both must exist by now.
    m_personalTree->setContent(View::HotDogs, *m_hotDogs);
    m_personalTree->setContent(View::Boneyard, *m_boneyard);
    m_bookmarkTransfer = new BookmarkTransferController(m_services, &m_window, this);
    m_popupMenus = new PopupMenus(&m_window, m_menus.useroamly);
    // The path is worked out and the lines are read on each call, so no list from startup is kept
    // here.
    const auto addressLines = [this] {
        return readAddressLines(m_services.state.paths().addressBookFile());
    };
    m_contextMenus =
        new ContextMenuController(m_panes, *m_views, m_services, *m_popupMenus, addressLines, this);
    m_adding = new AddingController(m_panes, *m_views, m_services, *m_popupMenus,
                                    m_directory->lookup(), *m_boneyard, this);
    m_grab = new GrabController(m_panes, *m_views, m_services, *m_popupMenus, *m_hotDogs, this);
    // It is given no parent, unlike the controllers around it, so the unique_ptr owns it.
    // MailCommands is handed the finder next and needs it to exist.
    m_mailFinder = std::make_unique<MailBookmarkFinder>(m_panes, *m_views, m_directory->lookup(),
                                                        *m_boneyard, *m_hotDogs);
    m_mail = new MailCommands(m_services, m_mailPassword, *m_description, *m_mailFinder, &m_window,
                              this);
    m_timer =
        new MainTimer(m_window, *m_panes.bottomPanel().banner(), *m_buttons, m_services, this);
    // The bookmark update, the reports and the program upgrade share this one server object, so it
    // is created ahead of all three.
    m_updateServer =
        new UpdateServer(m_services.settings, m_services.prompts, m_services.log, this);
    m_bookmarkUpdate = new BookmarkUpdateController(m_services, *m_updateServer, *m_description,
                                                    *m_panes.statusBar(), m_window, this);
    m_reports =
        new ReportsController(m_services, *m_updateServer, m_panes, *m_views, *m_description, this);
    m_webLinks = new WebLinks(m_services, *m_menus.roamlyuse, this);
    m_companionBrowser = new CompanionBrowserItems(m_services, m_menus, this);
    m_banner = new BannerController(*banner, m_services, *m_webLinks, this);
    m_programUpgrade = new ProgramUpgradeController(m_services, *m_updateServer, *m_description,
                                                    *m_panes.statusBar(), this);
}

// Each connection here and in the methods it calls names a receiver, the lambdas included, so Qt
// drops the connection when either end is deleted. A lambda added without one would outlive the
// objects it captured.
void MainAssembly::connectControllers()
{
    connect(&m_services.shell, &Shell::openFailed, this, &MainAssembly::reportFailedOpen);
    connect(m_timer, &MainTimer::splashDue, &m_window, &frmMain::closeSplash);
    connect(m_buttons, &ButtonBar::fetchPressed, m_search, &SearchController::fetchFromButton);
    connect(m_buttons, &ButtonBar::findPressed, m_search, &SearchController::searchfind);
    connect(m_views, &ViewStateController::returnedToCategoryTree, m_search,
            &SearchController::clearFindBox);
    // Leaving the bar means crossing the background, a tree or a shortcut: the hover pictures
    // go back there.
    connect(&m_panes, &MainPanes::mouseMoved, m_buttons, &ButtonBar::restoreOnMouseMove);
    connect(&m_panes, &MainPanes::mouseMovedOverPanes, m_buttons, &ButtonBar::restoreOnMouseMove);
    connectPersonalViews();
    connectPopupMenus();
    connectGrab();
    connectMail();
    connectUpdates();
    connectWebLinks();
    connectUpgrade();
}

// The Boneyard and the Hot Dogs open by way of the category tree. A controller's request signal
// opens the matching node there, and the tree's opened signal leads back to historyload or
// treedir. The menu actions go to the controllers, not straight to the tree.
void MainAssembly::connectPersonalViews()
{
    CategoryTreeController* categories = &m_directory->categoryTree();
    connect(categories, &CategoryTreeController::boneyardOpened, m_boneyard,
            &BoneyardController::historyload);
    // Shown afresh as the category tree's history node shows it.
    connect(m_boneyard, &BoneyardController::boneyardRequested, categories,
            [categories] { categories->openEntryAt(CategoryTreeController::BoneyardNode); });
    connect(m_menus.history, &QAction::triggered, m_boneyard, &BoneyardController::openBoneyard);
    connect(categories, &CategoryTreeController::hotDogsOpened, m_hotDogs,
            &HotDogsController::treedir);
    connect(m_hotDogs, &HotDogsController::hotDogsViewRequested, categories,
            [categories] { categories->openEntryAt(CategoryTreeController::HotDogsNode); });
    connect(m_menus.hotdogs, &QAction::triggered, m_hotDogs, &HotDogsController::openHotDogsView);
    connect(m_description, &DescriptionBox::saveRequested, m_hotDogs,
            &HotDogsController::saveDescription);
    connect(m_menus.importBookmarks, &QAction::triggered, m_bookmarkTransfer,
            &BookmarkTransferController::importBookmarks);
    connect(m_menus.exportHotDogs, &QAction::triggered, m_bookmarkTransfer,
            &BookmarkTransferController::exportHotDogs);
    // Imported bookmarks show at once when the Hot Dogs are the view shown.
    connect(m_bookmarkTransfer, &BookmarkTransferController::hotDogsChanged, m_hotDogs,
            [this, categories] {
                // Opening the node unasked would take the user away from another view, so an
                // import made there changes nothing on screen.
                if (m_hotDogs->isShown())
                    categories->openEntryAt(CategoryTreeController::HotDogsNode);
            });
}

void MainAssembly::connectPopupMenus()
{
    // The lambda below captures the PopupMenus object behind this reference, not the local name,
    // so it stays usable after this method returns.
    const PopupMenus& menus = *m_popupMenus;
    connect(m_buttons, &ButtonBar::addPressed, m_contextMenus, &ContextMenuController::openAddMenu);
    // The Add menu is opened through m_contextMenus, but the choice made in it is reported by
    // m_adding, so the button's release hangs on that object.
    connect(m_adding, &AddingController::addMenuChosen, m_buttons, &ButtonBar::releaseAdd);
    connect(menus.deletefavorite, &QAction::triggered, m_boneyard,
            &BoneyardController::deleteSelected);
    connect(menus.clearhistory, &QAction::triggered, m_boneyard, &BoneyardController::clearAll);
    // Of the Hot Dogs entries, those that create, move, rename, delete or clear go to this
    // commands object; addtocomments goes to the controller itself.
    HotDogCommands* commands = &m_hotDogs->commands();
    connect(menus.addbookmark, &QAction::triggered, commands, &HotDogCommands::createFolder);
    // The list reports a position, while moveSelectedTo takes the text found there: choosing index
    // 2 passes on caption(2).
    connect(menus.mbook, &MenuEntryList::chosen, commands, [commands, &menus](int index) {
        commands->moveSelectedTo(menus.mbook->caption(index));
    });
    connect(menus.renamebookmark, &QAction::triggered, commands, &HotDogCommands::renameSelected);
    connect(menus.addtocomments, &QAction::triggered, m_hotDogs, &HotDogsController::addToComments);
    connect(menus.deletebookmark, &QAction::triggered, commands, &HotDogCommands::deleteSelected);
    connect(menus.clearbookmarks, &QAction::triggered, commands, &HotDogCommands::clearAll);
}

void MainAssembly::connectGrab()
{
    connect(m_buttons, &ButtonBar::grabPressed, m_grab, &GrabController::grab);
    // The menu opens once the drop is over: the program the link came from waits for its end.
    connect(m_buttons, &ButtonBar::linkDroppedOnAdd, m_grab, &GrabController::grabDroppedLink,
            Qt::QueuedConnection);
    // The press or the drop reaches m_grab directly, but the folder chosen for the grabbed link
    // comes back through m_adding.
    connect(m_adding, &AddingController::grabFolderChosen, m_grab, &GrabController::addgrabbedhot);
}

void MainAssembly::connectMail()
{
    const PopupMenus& menus = *m_popupMenus;
    connect(m_menus.mnuFileSendTo, &QAction::triggered, m_mail, &MailCommands::sendEmail);
    connect(m_buttons, &ButtonBar::sendPressed, m_mail, &MailCommands::sendEmail);
    connect(m_menus.emailsend, &QAction::triggered, m_mail, &MailCommands::emailSelectedBookmark);
    connect(m_menus.emailforhelp, &QAction::triggered, m_mail, &MailCommands::emailforhelp);
    // Both the index and the caption are passed on. The caption is read at the moment of the
    // choice, so it matches the menu as it stands then.
    connect(menus.eaddress, &MenuEntryList::chosen, m_mail,
            [this, &menus](int index) { m_mail->eaddress(index, menus.eaddress->caption(index)); });
    connect(menus.sendhot, &MenuEntryList::chosen, m_mail,
            [this, &menus](int index) { m_mail->sendhot(index, menus.sendhot->caption(index)); });
    // The mail commands and the menu entry share one slot, so either way finds an options dialog
    // that is already open.
    connect(m_mail, &MailCommands::optionsRequested, this, &MainAssembly::openOptions);
    connect(m_menus.mnuFileOptions, &QAction::triggered, this, &MainAssembly::openOptions);
}

void MainAssembly::connectUpdates()
{
    connect(m_menus.checkbookmark, &QAction::triggered, m_bookmarkUpdate,
            &BookmarkUpdateController::checkbookmark);
    connect(m_menus.justupgrade, &QAction::triggered, m_bookmarkUpdate,
            &BookmarkUpdateController::justupgrade);
    connect(m_bookmarkUpdate, &BookmarkUpdateController::bannerFallbackRequested, m_banner,
            &BannerController::loadFallback);
    // This joins a signal to a signal: the window passes the request on, and ScentryApplication
    // answers it by putting a new main window in place of this one.
    connect(m_bookmarkUpdate, &BookmarkUpdateController::restartRequested, &m_window,
            &frmMain::restartRequested);
    connect(m_popupMenus->reportlink, &QAction::triggered, m_reports,
            &ReportsController::reportlink);
    connect(m_timer, &MainTimer::reportDue, m_reports, &ReportsController::puterror);
}

void MainAssembly::connectUpgrade()
{
    connect(m_menus.checkscupgrades, &QAction::triggered, m_programUpgrade,
            &ProgramUpgradeController::checkscupgrades);
    // Scentry ends so that the upgrade program can replace its files.
    connect(m_programUpgrade, &ProgramUpgradeController::upgradeStarted, &m_window,
            &QWidget::close);
}

void MainAssembly::connectWebLinks()
{
    m_webLinks->connectMenus(m_menus);
    SiteViewsController& siteViews = m_directory->siteViews();
    // "Open URL" does what a double-click on each pane shown does, in this order.
    m_webLinks->setPaneOpeners(
        {{m_panes.siteTrees().siteTree(),
          [&siteViews, this] { siteViews.openSelected(m_panes.siteTrees().siteTree()); }},
         {m_panes.personalTree().tree(),
          [this] {
              // The tree holds Hot Dogs or Boneyard entries, depending on the view. Both
              // controllers are asked in turn, with no test here of which view is shown.
              m_hotDogs->openSelected();
              m_boneyard->openSelected();
          }},
         {m_panes.resultList().list(), [&siteViews] { siteViews.openListSelection(); }}});
    connect(m_timer, &MainTimer::bannerReloadDue, m_banner, &BannerController::rotate);
}

void MainAssembly::reportFailedOpen(const QString& address)
{
    // The log entry is written before the message appears, so it does not wait for the user.
    m_services.log.logError(u"geturldata", u"No program opened "_s + address, 0);
    m_services.prompts.message(u"No program on this computer could open\r"_s + address);
}

// Joins the entries handled by the window, the view state and this object; the directory and the
// search then connect their own entries from the same menus.
void MainAssembly::connectMenus()
{
    connect(m_menus.mnuFileClose, &QAction::triggered, &m_window, &QWidget::close);
    connect(m_menus.gototop, &QAction::triggered, m_views, &ViewStateController::gototop);
    connect(m_menus.mnuHelpAbout, &QAction::triggered, this, &MainAssembly::openAbout);
    m_directory->connectMenus(m_menus);
    m_search->connectMenus(m_menus);
    // The position in this array is the index passed to attachBitmaps, and the loop bound must
    // match its length. With hoverActive set, opening File (0) runs checkbuttons and then
    // attachBitmaps(0); opening Help (2) runs attachBitmaps(2) and then checkbuttons. The lambda
    // copies i, because the loop variable is gone when a menu opens.
    const QMenu* menus[] = {m_menus.mnuFile, m_menus.mnuTools, m_menus.mnuHelp};
    for (int i = 0; i < 3; ++i) {
        connect(menus[i], &QMenu::aboutToShow, this, [this, i] {
            // The File menu restores the buttons before its bitmaps, the others after.
            if (i == 0 && m_services.state.buttons.hoverActive)
                m_buttons->checkbuttons();
            m_menus.attachBitmaps(i);
            if (i != 0 && m_services.state.buttons.hoverActive)
                m_buttons->checkbuttons();
        });
    }
}

void MainAssembly::openOptions()
{
    // The guarded pointer turns null when the dialog is deleted, so the test is true only while
    // one exists. That one is brought to the front and no second dialog is made.
    if (m_options) {
        m_options->raise();
        m_options->activateWindow();
        return;
    }
    m_options = frmOptions::showOptions(m_services, m_mailPassword, &m_window);
}

void MainAssembly::openAbout()
{
    m_about = About::showAbout(m_services, &m_window);
}

// The two controllers give up their transfers first, and the server they share is cancelled last.
void MainAssembly::abandonTransfers()
{
    m_bookmarkUpdate->abandon();
    m_programUpgrade->abandon();
    m_updateServer->cancel();
}

void MainAssembly::closeCompanionWindows()
{
    // Closing one window may close or delete another: each is held by a guarded pointer.
    const QList<QPointer<QWidget>> dialogs{m_about.data(), m_options.data()};
    for (const QPointer<QWidget>& dialog : dialogs) {
        // The pointer is null for a window that was never opened and for one deleted while the
        // loop ran, so the test has to come right before the close.
        if (dialog)
            dialog->close();
    }
    // These three parts keep track of their own windows, which are not in the list above.
    m_mail->closeWindows();
    m_bookmarkUpdate->closeWindows();
    m_programUpgrade->closeWindows();
}

} // namespace scentry
