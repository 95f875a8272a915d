/*
 * Takes a new main window from bare to usable: caption, screen place, settings, working folders,
 * directory, buttons, then the starting values and the banner's first page. The order is fixed,
 * since later steps read what earlier ones leave in the shared AppState or in m_desktopRightTwips.
 * runGuarded wraps run() and several of the steps, so a failure inside such a step is logged under
 * its own name and run() goes on.
 */
#include "app/StartupSequence.h"

#include "app/ButtonBar.h"
#include "app/MainAssembly.h"
#include "app/MainTimer.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/FileHelpers.h"
#include "core/SettingsStore.h"
#include "core/StartupSettings.h"
#include "core/WindowPlacement.h"
#include "directory/DirectoryTextFiles.h"
#include "directory/RecordFile.h"
#include "directory/ui/DirectoryLoader.h"
#include "directory/ui/DirectoryViews.h"
#include "online/ui/BannerController.h"
#include "online/ui/ProgramUpgradeController.h"
#include "platform/Prompts.h"
#include "platform/ui/BannerView.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowHelpers.h"
#include "shell/DescriptionBox.h"
#include "shell/MainMenus.h"
#include "shell/MainPanes.h"
#include "shell/ViewStateController.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// mkpath also makes missing parents and succeeds when the folder is already there, so this can run
// at every start. The throw ends the filesetup step that called it.
void createFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Failure::pathAccess(path);
}

} // namespace

StartupSequence::StartupSequence(const Services& services, frmMain& window, MainMenus& menus,
                                 MainPanes& panes, MainAssembly& parts)
    : m_services(services)
    , m_window(window)
    , m_menus(menus)
    , m_panes(panes)
    , m_parts(parts)
{}

void StartupSequence::run()
{
    runGuarded(m_services.log, u"formload", [this] {
        setupCaption();
        m_panes.bottomPanel().banner()->setColors(Qt::white, Qt::white);
        // paths() is built from appFolder, so this precedes filesetups().
        m_services.state.appFolder = shortPath(m_services.state.appFolder);
        setdesktop();
        getregistery();
        filesetups();
        m_parts.directory().loader().loadcats();
        setupbuttons();
        // The start size is in twips: on a small or scaled screen it may not fit.
        fitInWorkArea(&m_window);
        // Follows the resizing, because its closing layoutWindow() works with the size the window
        // then has.
        setvaribles();
        m_parts.programUpgrade().noteLeftBehindProgram();
        m_services.state.settings.adson = m_services.settings.read(SettingKeys::adson) == u"1";
        // The banner's first page waits for the advertising choice.
        m_parts.banner().showStartPage();
    });
}

void StartupSequence::setupbuttons()
{
    runGuarded(m_services.log, u"setupbuttons", [this] {
        m_panes.placeButtonBar(&m_window);
        BannerView* banner = m_panes.bottomPanel().banner();
        banner->setClientTag(u"SCapp200ad"_s);
        banner->setFixedView(true);
    });
}

void StartupSequence::setupCaption()
{
    m_window.setWindowTitle(u" Scentry"_s);
}

void StartupSequence::setdesktop()
{
    // Each line stands alone: a failure of one leaves the others to run.
    m_parts.buttons().loadNormalPictures();
    // The window manager's lists show the window small; the desktop's menus and docks take the
    // program's large icon from its desktop entry. A large picture here costs every start its
    // decoding and its transfer to the display before the window shows.
    const QIcon icon(u":/artwork/scentry-64.png"_s);
    if (!icon.isNull())
        m_window.setWindowIcon(icon);
    // Saved places and the timer's limits are in twips, 1440 to the inch. At 96 dots per inch a
    // pixel is 15 twips, so a desktop 1920 pixels wide ends at 28800.
    const Twips twips = Twips::forScreen(m_window.screen());
    const QPoint desktop = desktopSize();
    m_desktopRightTwips = twips.fromPixelsX(desktop.x());
    m_parts.timer().desktopTopTwips = twips.fromPixelsY(desktopTop());
    m_parts.timer().desktopBottomTwips = twips.fromPixelsY(desktop.y());
    restorePlacement(twips);
}

void StartupSequence::restorePlacement(const Twips& twips)
{
    // Each value is optional and applied alone: with only left saved as 1500, at 15 twips a pixel
    // the window moves to x 100 and keeps its y and width.
    const SavedPlacement saved = readPlacement(m_services.settings);
    if (saved.left)
        m_window.move(twips.toPixelsX(*saved.left), m_window.y());
    if (saved.top)
        m_window.move(m_window.x(), twips.toPixelsY(*saved.top));
    if (saved.width)
        m_window.resize(twips.toPixelsX(*saved.width), m_window.height());
    // Needs m_desktopRightTwips, which setdesktop() sets before it calls this method.
    if (isOffDesktop(twips.fromPixelsX(m_window.x()), m_desktopRightTwips))
        m_window.move(0, 0);
}

void StartupSequence::getregistery()
{
    runGuarded(m_services.log, u"getregistery",
               [this] { readStartupSettings(m_services.settings, m_services.state.settings); });
    // Stands outside the guard, so both menu items are ticked from the state even when the reading
    // failed.
    const bool companionBrowser = m_services.state.settings.roamlyuse;
    m_menus.roamlyuse->setChecked(companionBrowser);
    m_menus.useroamly->setChecked(companionBrowser);
}

void StartupSequence::filesetups()
{
    runGuarded(m_services.log, u"filesetup", [this] {
        const AppPaths paths = m_services.state.paths();
        createFolder(paths.cacheFolder());
        m_panes.bottomPanel().banner()->setCacheFolder(paths.cacheFolder() + u'/');
        createFolder(paths.historyFolder());
        // The first folder is made only together with a new bookmark folder, so one the user has
        // removed does not come back at the next start.
        if (!QDir(paths.bookmarkFolder()).exists()) {
            createFolder(paths.bookmarkFolder());
            createFolder(paths.firstBookmarkFolder());
        }
        if (QFile::exists(paths.searchCountFile())) {
            sizeSearchTable();
        } else {
            m_window.closeSplash();
            showSearchCountAlert();
        }
    });
}

void StartupSequence::sizeSearchTable()
{
    const AppPaths paths = m_services.state.paths();
    const auto count = readSearchCount(paths.searchCountFile());
    // Without a count the step ends here, before searchLimit or the table is touched.
    if (!count)
        throw Failure::pathAccess(paths.searchCountFile());
    m_services.state.startup.searchLimit = *count;
    const FixedRecordReader<SearchRecord> searchFile(paths.dataFile(DataFileName::Search));
    m_parts.searchTable().resize(*count, searchFile.recordCount());
}

// The start goes on after this message, with searchLimit and the search table left as they were.
void StartupSequence::showSearchCountAlert()
{
    m_services.prompts.message(u"The file named srchcnt.dat in "_s + m_services.state.appFolder +
                                   u"/data is missing.\r"
                                   u"goto the help menu and use the get update without checking."_s,
                               u"Scentry Alert!"_s, Prompts::Icon::Critical);
}

void StartupSequence::setvaribles()
{
    runGuarded(m_services.log, u"setvars", [this] {
        m_parts.views().showInitialPane();
        AppState& state = m_services.state;
        state.siteViews.countShown = false;
        state.siteViews.employerState = EmployerState::Browsing;
        state.online.reportCycles = 0;
        m_parts.description().descSlide = DescSlide::Closed;
        // Marks the load as done, so a further load() does nothing. The timer starts only after
        // it, and a failure earlier in this block leaves both undone.
        state.startup.loadState = LoadState::Loaded;
        m_parts.timer().start();
        m_panes.layoutWindow();
    });
}

} // namespace scentry
