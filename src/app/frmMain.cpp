#include "app/frmMain.h"

#include "app/AppState.h"
#include "app/ErrorLog.h"
#include "app/Failure.h"
#include "app/FileHelpers.h"
#include "app/MainMenus.h"
#include "app/SettingsStore.h"
#include "app/StartupSettings.h"
#include "app/WindowPlacement.h"
#include "directory/DirectoryReaders.h"
#include "directory/DirectoryTextFiles.h"
#include "directory/RecordFile.h"
#include "platform/BannerView.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "platform/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr int TimerInterval = 1000;
constexpr double BannerDesignHeightTwips = 1350;

// The window's size once the button bar is set up, in twips, by screen kind.
QSizeF startSizeTwips(bool standardScreen)
{
    return standardScreen ? QSizeF(7325, 9500) : QSizeF(5835, 8500);
}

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
{
    setObjectName(u"frmMain"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    m_menus = new MainMenus(menuBar(), this);
    createPanes(network);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(u"Timer2"_s);
    connect(Timer2, &QTimer::timeout, this, &frmMain::onTimer2Tick);
    connectMenus();
}

frmMain::~frmMain() = default;

void frmMain::createPanes(QNetworkAccessManager& network)
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    TreeView2 = new QTreeWidget(central);
    TreeView2->setObjectName(u"TreeView2"_s);
    TreeView2->setHeaderHidden(true);
    layout->addWidget(TreeView2, 1);

    WebsterPro1 = new BannerView(network, central);
    WebsterPro1->setObjectName(u"WebsterPro1"_s);
    WebsterPro1->setFixedHeight(Twips::forPrimaryScreen().toPixelsY(BannerDesignHeightTwips));
    layout->addWidget(WebsterPro1);

    setCentralWidget(central);
}

void frmMain::connectMenus()
{
    connect(m_menus->mnuFileClose, &QAction::triggered, this, &QWidget::close);
}

void frmMain::load()
{
    if (m_services.state.loadState != 0)
        return;
    runGuarded(m_services.log, u"formload", [this] {
        setupCaption();
        WebsterPro1->setColors(Qt::white, Qt::white);
        m_services.state.appFolder = shortPath(m_services.state.appFolder);
        setdesktop();
        getregistery();
        filesetups();
        loadcats();
        setupbuttons();
        setvaribles();
        m_upgradeLeftBehind = QFile::exists(m_services.state.paths().upgradeProgram());
        m_services.state.settings.adson = m_services.settings.read(SettingKeys::adson);
    });
}

void frmMain::setupCaption()
{
    setWindowTitle(u" Scentry"_s);
}

void frmMain::setdesktop()
{
    // Each line stands alone: a failure of one leaves the others to run.
    const QIcon icon(u":/artwork/scentry.png"_s);
    if (!icon.isNull())
        setWindowIcon(icon);
    const Twips twips = Twips::forScreen(screen());
    const QPoint desktop = desktopSize();
    m_desktopRightTwips = twips.fromPixelsX(desktop.x());
    m_desktopBottomTwips = twips.fromPixelsY(desktop.y());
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
    const bool companionBrowser = m_services.state.settings.roamlyuse == u"1";
    m_menus->roamlyuse->setChecked(companionBrowser);
    m_menus->useroamly->setChecked(companionBrowser);
}

void frmMain::filesetups()
{
    runGuarded(m_services.log, u"filesetup", [this] {
        const AppPaths paths = m_services.state.paths();
        createFolder(paths.cacheFolder());
        WebsterPro1->setCacheFolder(paths.cacheFolder() + u'/');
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
    m_services.state.searchLimit = *count;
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

void frmMain::loadcats()
{
    const auto categories =
        readCategories(m_services.state.paths().dataFile(DataFileName::Categories));
    if (!categories || categories->empty())
        m_services.state.dataError = u"1"_s;
}

void frmMain::setupbuttons()
{
    runGuarded(m_services.log, u"setupbuttons", [this] {
        const Twips twips = Twips::forScreen(screen());
        const QSizeF size = startSizeTwips(twips.isStandardScreen());
        resize(twips.toPixels(size.width(), size.height()));
    });
}

void frmMain::setvaribles()
{
    runGuarded(m_services.log, u"setvars", [this] {
        TreeView2->show();
        AppState& state = m_services.state;
        state.fetchOnly = u"0"_s;
        state.mailLookup = u"0"_s;
        state.countShown = u"0"_s;
        state.reportCycles = 0;
        state.returnPane = 4;
        state.currentView = 4;
        state.loadState = 1;
        Timer2->start(TimerInterval);
    });
}

void frmMain::closeSplash()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"frmSplash" && window->isVisible())
            window->close();
    }
    m_services.state.startPhase = u"2"_s;
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || m_activationQueued)
        return;
    // Messages of the activation wait until the activation itself is over.
    m_activationQueued = true;
    QMetaObject::invokeMethod(this, &frmMain::onActivate, Qt::QueuedConnection);
}

void frmMain::onActivate()
{
    m_activationQueued = false;
    AppState& state = m_services.state;
    if (state.dataError == u"1") {
        closeSplash();
        state.dataError = u"0"_s;
        m_services.prompts.message(
            u"There is Data Corruption in the Database\rplease use the update under help"_s);
    }
    if (state.loadState == 1) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        TreeView2->setFocus();
        state.loadState = 2;
    }
}

void frmMain::onTimer2Tick()
{
    runGuarded(m_services.log, u"timer2", [this] {
        AppState& state = m_services.state;
        if (state.startPhase == u"1" && state.tickCount == 1)
            closeSplash();
        ++state.tickCount;
        if (state.tickCount == 50)
            ++state.reportCycles;
        if (state.tickCount >= 120)
            state.tickCount = state.settings.adson == u"1" ? 1 : 0;
    });
}

void frmMain::closeEvent(QCloseEvent* event)
{
    queryUnload();
    unload();
    event->accept();
}

void frmMain::queryUnload()
{
    Timer2->stop();
    runGuarded(m_services.log, u"queryunload", [this] {
        if (m_upgradeLeftBehind)
            QFile::remove(m_services.state.paths().upgradeProgram());
        if (!isMinimized() && !isMaximized()) {
            const Twips twips = Twips::forScreen(screen());
            if (!savePlacement(m_services.settings, twips.fromPixelsX(x()), twips.fromPixelsY(y()),
                               twips.fromPixelsX(width())))
                throw Failure::pathAccess(m_services.settings.filePath());
        }
        const QString choice = m_menus->roamlyuse->isChecked() ? u"1"_s : u"0"_s;
        if (!m_services.settings.save(SettingKeys::roamlyuse, choice))
            throw Failure::pathAccess(m_services.settings.filePath());
        WebsterPro1->stop();
    });
}

void frmMain::unload()
{
    // Closing one window may close or delete another, so each is held by a guarded pointer.
    QList<QPointer<QWidget>> companions;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible() &&
            CompanionWindows.contains(window->objectName()))
            companions.append(window);
    }
    for (const QPointer<QWidget>& window : std::as_const(companions)) {
        if (window)
            window->close();
        QApplication::processEvents();
    }
    setWindowIcon(QIcon());
    if (WebsterPro1->state() != 0)
        QCoreApplication::quit();
}

} // namespace scentry
