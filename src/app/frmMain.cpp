#include "app/frmMain.h"

#include "app/ButtonBar.h"
#include "app/MailBookmarkFinder.h"
#include "app/MainTimer.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/FileHelpers.h"
#include "core/SettingsStore.h"
#include "core/StartupSettings.h"
#include "core/TextHelpers.h"
#include "core/WindowPlacement.h"
#include "dialogs/ui/About.h"
#include "dialogs/ui/frmOptions.h"
#include "directory/DirectoryTextFiles.h"
#include "directory/RecordFile.h"
#include "directory/ui/CategoryTreeController.h"
#include "directory/ui/DirectoryLoader.h"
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
#include "platform/ui/Twips.h"
#include "platform/ui/WindowHelpers.h"
#include "search/ui/SearchController.h"
#include "shell/DescriptionBox.h"
#include "shell/MainMenus.h"
#include "shell/MainPanes.h"
#include "shell/ViewStateController.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

void createFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Failure::pathAccess(path);
}

} // namespace

const QStringList frmMain::CompanionWindows = {u"About"_s,      u"builddata"_s,  u"frmFilecopy"_s,
                                               u"frmOptions"_s, u"frmsearch1"_s, u"frmSplash"_s,
                                               u"sendmail"_s,   u"winsock"_s};

frmMain::frmMain(const Services& services, QNetworkAccessManager& network, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_history(services.state.paths(), services.clock)
    , m_mailPassword(services.settings, services.secrets)
{
    setObjectName(u"frmMain"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    m_menus = new MainMenus(menuBar(), this);
    createControllers(network);
    connectControllers();
    connectMenus();
}

frmMain::~frmMain() = default;

void frmMain::createControllers(QNetworkAccessManager& network)
{
    AppState& state = m_services.state;
    m_panes = new MainPanes(network, this);
    setCentralWidget(m_panes);
    m_description = new DescriptionBox(*m_panes, this);
    m_views = new ViewStateController(*m_panes, state, *m_description, this);
    BannerView* banner = m_panes->bottomPanel().banner();
    m_directory = new DirectoryViews(
        *m_panes, m_services, *m_views, *m_description,
        std::bind_front(&HistoryWriter::addVisit, std::cref(m_history)),
        [banner](const QString& address) { return banner->titleFor(address); }, this);
    m_search = new SearchController(*m_panes, state, *m_views, m_services.prompts, m_searchTable,
                                    *m_description, this);
    m_buttons = new ButtonBar(*m_panes, m_services, *m_views, *m_description, this);
    m_boneyard = new BoneyardController(*m_panes, m_services, *m_views, *m_description, this);
    m_hotDogs = new HotDogsController(
        *m_panes, m_services, *m_views, *m_description,
        std::bind_front(&HistoryWriter::addVisit, std::cref(m_history)), this);
    m_personalTree = new PersonalTreeController(*m_panes->personalTree().tree(), state, *m_views,
                                                *m_description, this);
    m_personalTree->setContent(View::HotDogs, *m_hotDogs);
    m_personalTree->setContent(View::Boneyard, *m_boneyard);
    m_bookmarkTransfer = new BookmarkTransferController(m_services, this, this);
    m_popupMenus = new PopupMenus(this, m_menus->useroamly);
    const auto addressLines = [this] {
        return readAddressLines(m_services.state.paths().addressBookFile());
    };
    m_contextMenus = new ContextMenuController(*m_panes, *m_views, m_services, *m_popupMenus,
                                               addressLines, this);
    m_adding = new AddingController(*m_panes, *m_views, m_services, *m_popupMenus,
                                    m_directory->lookup(), *m_boneyard, this);
    m_grab = new GrabController(*m_panes, *m_views, m_services, *m_popupMenus, *m_hotDogs, this);
    m_mailFinder = std::make_unique<MailBookmarkFinder>(*m_panes, *m_views, m_directory->lookup(),
                                                        *m_boneyard, *m_hotDogs);
    m_mail =
        new MailCommands(m_services, m_mailPassword, *m_description, *m_mailFinder, this, this);
    m_timer = new MainTimer(*this, *m_panes->bottomPanel().banner(), *m_buttons, m_services, this);
    m_updateServer =
        new UpdateServer(m_services.settings, m_services.prompts, m_services.log, this);
    m_bookmarkUpdate = new BookmarkUpdateController(m_services, *m_updateServer, *m_description,
                                                    *m_panes->statusBar(), *this, this);
    m_reports = new ReportsController(m_services, *m_updateServer, *m_panes, *m_views,
                                      *m_description, this);
    m_webLinks = new WebLinks(m_services, *m_menus->roamlyuse, this);
    m_companionBrowser = new CompanionBrowserItems(m_services, *m_menus, this);
    m_banner = new BannerController(*banner, m_services, *m_webLinks, this);
    m_programUpgrade = new ProgramUpgradeController(m_services, *m_updateServer, *m_description,
                                                    *m_panes->statusBar(), this);
}

void frmMain::connectControllers()
{
    connect(&m_services.shell, &Shell::openFailed, this, &frmMain::reportFailedOpen);
    connect(m_timer, &MainTimer::splashDue, this, &frmMain::closeSplash);
    connect(m_buttons, &ButtonBar::fetchPressed, m_search, &SearchController::fetchFromButton);
    connect(m_buttons, &ButtonBar::findPressed, m_search, &SearchController::searchfind);
    connect(m_views, &ViewStateController::returnedToCategoryTree, m_search,
            &SearchController::clearFindBox);
    // Leaving the bar means crossing the background, a tree or a shortcut: the hover pictures
    // go back there.
    connect(m_panes, &MainPanes::mouseMoved, m_buttons, &ButtonBar::restoreOnMouseMove);
    connect(m_panes, &MainPanes::mouseMovedOverPanes, m_buttons, &ButtonBar::restoreOnMouseMove);
    connectPersonalViews();
    connectPopupMenus();
    connectGrab();
    connectMail();
    connectUpdates();
    connectWebLinks();
    connectUpgrade();
}

void frmMain::connectPersonalViews()
{
    CategoryTreeController* categories = &m_directory->categoryTree();
    connect(categories, &CategoryTreeController::boneyardOpened, m_boneyard,
            &BoneyardController::historyload);
    // Shown afresh as the category tree's history node shows it.
    connect(m_boneyard, &BoneyardController::boneyardRequested, categories,
            [categories] { categories->openEntryAt(CategoryTreeController::BoneyardNode); });
    connect(m_menus->history, &QAction::triggered, m_boneyard, &BoneyardController::openBoneyard);
    connect(categories, &CategoryTreeController::hotDogsOpened, m_hotDogs,
            &HotDogsController::treedir);
    connect(m_hotDogs, &HotDogsController::hotDogsViewRequested, categories,
            [categories] { categories->openEntryAt(CategoryTreeController::HotDogsNode); });
    connect(m_menus->hotdogs, &QAction::triggered, m_hotDogs, &HotDogsController::openHotDogsView);
    connect(m_description, &DescriptionBox::saveRequested, m_hotDogs,
            &HotDogsController::saveDescription);
    connect(m_menus->importBookmarks, &QAction::triggered, m_bookmarkTransfer,
            &BookmarkTransferController::importBookmarks);
    connect(m_menus->exportHotDogs, &QAction::triggered, m_bookmarkTransfer,
            &BookmarkTransferController::exportHotDogs);
    // Imported bookmarks show at once when the Hot Dogs are the view shown.
    connect(m_bookmarkTransfer, &BookmarkTransferController::hotDogsChanged, m_hotDogs,
            [this, categories] {
                if (m_hotDogs->isShown())
                    categories->openEntryAt(CategoryTreeController::HotDogsNode);
            });
}

void frmMain::connectPopupMenus()
{
    const PopupMenus& menus = *m_popupMenus;
    connect(m_buttons, &ButtonBar::addPressed, m_contextMenus, &ContextMenuController::openAddMenu);
    connect(m_adding, &AddingController::addMenuChosen, m_buttons, &ButtonBar::releaseAdd);
    connect(menus.deletefavorite, &QAction::triggered, m_boneyard,
            &BoneyardController::deleteSelected);
    connect(menus.clearhistory, &QAction::triggered, m_boneyard, &BoneyardController::clearAll);
    HotDogCommands* commands = &m_hotDogs->commands();
    connect(menus.addbookmark, &QAction::triggered, commands, &HotDogCommands::createFolder);
    connect(menus.mbook, &MenuEntryList::chosen, commands, [commands, &menus](int index) {
        commands->moveSelectedTo(menus.mbook->caption(index));
    });
    connect(menus.renamebookmark, &QAction::triggered, commands, &HotDogCommands::renameSelected);
    connect(menus.addtocomments, &QAction::triggered, m_hotDogs, &HotDogsController::addToComments);
    connect(menus.deletebookmark, &QAction::triggered, commands, &HotDogCommands::deleteSelected);
    connect(menus.clearbookmarks, &QAction::triggered, commands, &HotDogCommands::clearAll);
}

void frmMain::connectGrab()
{
    connect(m_buttons, &ButtonBar::grabPressed, m_grab, &GrabController::grab);
    // The menu opens once the drop is over: the program the link came from waits for its end.
    connect(m_buttons, &ButtonBar::linkDroppedOnAdd, m_grab, &GrabController::grabDroppedLink,
            Qt::QueuedConnection);
    connect(m_adding, &AddingController::grabFolderChosen, m_grab, &GrabController::addgrabbedhot);
}

void frmMain::connectMail()
{
    const PopupMenus& menus = *m_popupMenus;
    connect(m_menus->mnuFileSendTo, &QAction::triggered, m_mail, &MailCommands::sendEmail);
    connect(m_buttons, &ButtonBar::sendPressed, m_mail, &MailCommands::sendEmail);
    connect(m_menus->emailsend, &QAction::triggered, m_mail, &MailCommands::emailSelectedBookmark);
    connect(m_menus->emailforhelp, &QAction::triggered, m_mail, &MailCommands::emailforhelp);
    connect(menus.eaddress, &MenuEntryList::chosen, m_mail,
            [this, &menus](int index) { m_mail->eaddress(index, menus.eaddress->caption(index)); });
    connect(menus.sendhot, &MenuEntryList::chosen, m_mail,
            [this, &menus](int index) { m_mail->sendhot(index, menus.sendhot->caption(index)); });
    connect(m_mail, &MailCommands::optionsRequested, this, &frmMain::openOptions);
    connect(m_menus->mnuFileOptions, &QAction::triggered, this, &frmMain::openOptions);
}

void frmMain::connectUpdates()
{
    connect(m_menus->checkbookmark, &QAction::triggered, m_bookmarkUpdate,
            &BookmarkUpdateController::checkbookmark);
    connect(m_menus->justupgrade, &QAction::triggered, m_bookmarkUpdate,
            &BookmarkUpdateController::justupgrade);
    connect(m_bookmarkUpdate, &BookmarkUpdateController::bannerFallbackRequested, this,
            &frmMain::loadBusyServerBanner);
    connect(m_bookmarkUpdate, &BookmarkUpdateController::restartRequested, this,
            &frmMain::restartRequested);
    connect(m_popupMenus->reportlink, &QAction::triggered, m_reports,
            &ReportsController::reportlink);
    connect(m_timer, &MainTimer::reportDue, m_reports, &ReportsController::puterror);
}

void frmMain::connectUpgrade()
{
    connect(m_menus->checkscupgrades, &QAction::triggered, m_programUpgrade,
            &ProgramUpgradeController::checkscupgrades);
    connect(m_programUpgrade, &ProgramUpgradeController::upgradeStarted, this, [this] {
        // The upgrade program now runs from its file: the close leaves it in place.
        m_upgradeLeftBehind = false;
        close();
    });
}

void frmMain::connectWebLinks()
{
    m_webLinks->connectMenus(*m_menus);
    SiteViewsController& siteViews = m_directory->siteViews();
    // "Open URL" does what a double-click on each pane shown does, in this order.
    m_webLinks->setPaneOpeners(
        {{m_panes->siteTrees().siteTree(),
          [&siteViews, this] { siteViews.openSelected(m_panes->siteTrees().siteTree()); }},
         {m_panes->personalTree().tree(),
          [this] {
              m_hotDogs->openSelected();
              m_boneyard->openSelected();
          }},
         {m_panes->resultList().list(), [&siteViews] { siteViews.openListSelection(); }}});
    connect(m_timer, &MainTimer::bannerReloadDue, m_banner, &BannerController::rotate);
}

void frmMain::loadBusyServerBanner()
{
    m_banner->loadFallback();
}

void frmMain::openOptions()
{
    frmOptions::showOptions(m_services, m_mailPassword, this);
}

void frmMain::reportFailedOpen(const QString& address)
{
    m_services.log.logError(u"geturldata", u"No program opened "_s + address, 0);
    m_services.prompts.message(u"No program on this computer could open\r"_s + address);
}

void frmMain::connectMenus()
{
    connect(m_menus->mnuFileClose, &QAction::triggered, this, &QWidget::close);
    connect(m_menus->gototop, &QAction::triggered, m_views, &ViewStateController::gototop);
    connect(m_menus->mnuHelpAbout, &QAction::triggered, this,
            [this] { About::showAbout(m_services, this); });
    m_directory->connectMenus(*m_menus);
    m_search->connectMenus(*m_menus);
    const QMenu* menus[] = {m_menus->mnuFile, m_menus->mnuTools, m_menus->mnuHelp};
    for (int i = 0; i < 3; ++i) {
        connect(menus[i], &QMenu::aboutToShow, this, [this, i] {
            // The File menu restores the buttons before its bitmaps, the others after.
            if (i == 0 && m_services.state.buttons.hoverActive)
                m_buttons->checkbuttons();
            m_menus->attachBitmaps(i);
            if (i != 0 && m_services.state.buttons.hoverActive)
                m_buttons->checkbuttons();
        });
    }
}

void frmMain::load()
{
    if (m_services.state.startup.loadState != LoadState::NotLoaded)
        return;
    runGuarded(m_services.log, u"formload", [this] {
        setupCaption();
        m_panes->bottomPanel().banner()->setColors(Qt::white, Qt::white);
        m_services.state.appFolder = shortPath(m_services.state.appFolder);
        setdesktop();
        getregistery();
        filesetups();
        m_directory->loader().loadcats();
        setupbuttons();
        // The start size is in twips: on a small or scaled screen it may not fit.
        fitInWorkArea(this);
        setvaribles();
        m_upgradeLeftBehind = QFile::exists(m_services.state.paths().upgradeProgram());
        m_services.state.settings.adson = m_services.settings.read(SettingKeys::adson) == u"1";
        // The banner's first page waits for the advertising choice.
        m_banner->showStartPage();
    });
}

void frmMain::setupbuttons()
{
    runGuarded(m_services.log, u"setupbuttons", [this] {
        m_panes->placeButtonBar(this);
        BannerView* banner = m_panes->bottomPanel().banner();
        banner->setClientTag(u"SCapp200ad"_s);
        banner->setFixedView(true);
    });
}

void frmMain::setupCaption()
{
    setWindowTitle(u" Scentry"_s);
}

void frmMain::setdesktop()
{
    // Each line stands alone: a failure of one leaves the others to run.
    m_buttons->loadNormalPictures();
    const QIcon icon(u":/artwork/scentry.png"_s);
    if (!icon.isNull())
        setWindowIcon(icon);
    const Twips twips = Twips::forScreen(screen());
    const QPoint desktop = desktopSize();
    m_desktopRightTwips = twips.fromPixelsX(desktop.x());
    m_timer->desktopTopTwips = twips.fromPixelsY(desktopTop());
    m_timer->desktopBottomTwips = twips.fromPixelsY(desktop.y());
    restorePlacement(twips);
}

void frmMain::restorePlacement(const Twips& twips)
{
    const SavedPlacement saved = readPlacement(m_services.settings);
    if (saved.left)
        move(twips.toPixelsX(*saved.left), y());
    if (saved.top)
        move(x(), twips.toPixelsY(*saved.top));
    if (saved.width)
        resize(twips.toPixelsX(*saved.width), height());
    if (isOffDesktop(twips.fromPixelsX(x()), m_desktopRightTwips))
        move(0, 0);
}

void frmMain::getregistery()
{
    runGuarded(m_services.log, u"getregistery",
               [this] { readStartupSettings(m_services.settings, m_services.state.settings); });
    const bool companionBrowser = m_services.state.settings.roamlyuse;
    m_menus->roamlyuse->setChecked(companionBrowser);
    m_menus->useroamly->setChecked(companionBrowser);
}

void frmMain::filesetups()
{
    runGuarded(m_services.log, u"filesetup", [this] {
        const AppPaths paths = m_services.state.paths();
        createFolder(paths.cacheFolder());
        m_panes->bottomPanel().banner()->setCacheFolder(paths.cacheFolder() + u'/');
        createFolder(paths.historyFolder());
        if (!QDir(paths.bookmarkFolder()).exists()) {
            createFolder(paths.bookmarkFolder());
            createFolder(paths.firstBookmarkFolder());
        }
        if (QFile::exists(paths.searchCountFile())) {
            sizeSearchTable();
        } else {
            closeSplash();
            showSearchCountAlert();
        }
    });
}

void frmMain::sizeSearchTable()
{
    const AppPaths paths = m_services.state.paths();
    const auto count = readSearchCount(paths.searchCountFile());
    if (!count)
        throw Failure::pathAccess(paths.searchCountFile());
    m_services.state.startup.searchLimit = *count;
    const FixedRecordReader<SearchRecord> searchFile(paths.dataFile(DataFileName::Search));
    m_searchTable.resize(*count, searchFile.recordCount());
}

void frmMain::showSearchCountAlert()
{
    m_services.prompts.message(u"The file named srchcnt.dat in "_s + m_services.state.appFolder +
                                   u"/data is missing.\r"
                                   u"goto the help menu and use the get update without checking."_s,
                               u"Scentry Alert!"_s, Prompts::Icon::Critical);
}

void frmMain::setvaribles()
{
    runGuarded(m_services.log, u"setvars", [this] {
        m_views->showInitialPane();
        AppState& state = m_services.state;
        state.siteViews.countShown = false;
        state.siteViews.employerState = EmployerState::Browsing;
        state.online.reportCycles = 0;
        m_description->descSlide = DescSlide::Closed;
        state.startup.loadState = LoadState::Loaded;
        m_timer->start();
        m_panes->layoutWindow();
    });
}

void frmMain::closeSplash()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"frmSplash" && window->isVisible())
            window->close();
    }
    m_services.state.buttons.startPhase = StartPhase::SplashClosed;
}

void frmMain::closeForRestart()
{
    m_restarting = true;
    close();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        m_panes->layoutWindow();
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        if (m_services.state.buttons.hoverActive)
            m_buttons->checkbuttons();
        return;
    }
    if (m_activationQueued)
        return;
    // Messages of the activation wait until the activation itself is over.
    m_activationQueued = true;
    QMetaObject::invokeMethod(this, &frmMain::onActivate, Qt::QueuedConnection);
}

void frmMain::onActivate()
{
    m_activationQueued = false;
    AppState& state = m_services.state;
    if (state.startup.dataError) {
        closeSplash();
        state.startup.dataError = false;
        m_services.prompts.message(
            u"There is Data Corruption in the Database\rplease use the update under help"_s);
    }
    if (state.startup.loadState == LoadState::Loaded) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        m_panes->categoryTree().tree()->setFocus();
        state.startup.loadState = LoadState::Activated;
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A transfer still running is given up: the directory in use stays as it is.
    m_bookmarkUpdate->abandon();
    m_programUpgrade->abandon();
    m_updateServer->cancel();
    queryUnload();
    unload();
    event->accept();
}

void frmMain::queryUnload()
{
    m_timer->stop();
    runGuarded(m_services.log, u"queryunload", [this] {
        if (m_upgradeLeftBehind)
            QFile::remove(m_services.state.paths().upgradeProgram());
        if (!isMinimized() && !isMaximized()) {
            const Twips twips = Twips::forScreen(screen());
            if (!savePlacement(m_services.settings, twips.fromPixelsX(x()), twips.fromPixelsY(y()),
                               twips.fromPixelsX(width())))
                throw Failure::pathAccess(m_services.settings.filePath());
        }
        const QString choice = flagText(m_menus->roamlyuse->isChecked());
        if (!m_services.settings.save(SettingKeys::roamlyuse, choice))
            throw Failure::pathAccess(m_services.settings.filePath());
        m_panes->bottomPanel().banner()->stop();
    });
}

void frmMain::unload()
{
    // Closing one window may close or delete another, so each is held by a guarded pointer.
    QList<QPointer<QWidget>> companions;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && CompanionWindows.contains(window->objectName()))
            companions.append(window);
    }
    for (const QPointer<QWidget>& window : std::as_const(companions)) {
        if (window)
            window->close();
        QApplication::processEvents();
    }
    setWindowIcon(QIcon());
    if (m_panes->bottomPanel().banner()->state() != 0 && !m_restarting)
        QCoreApplication::quit();
}

} // namespace scentry
