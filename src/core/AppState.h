#pragma once

#include "core/AppPaths.h"

#include <QString>
#include <QtGlobal>

namespace scentry {

// The values of loadState: how far the main window's load has come.
enum class LoadState : qint16
{
    NotLoaded = 0,
    Loaded = 1,
    Activated = 2,
};

// The values of employerState: how far the site trees went into the employers category.
enum class EmployerState : char
{
    Browsing = '0',
    // tvTreeview shows the "Job Employers" list.
    EmployerList = '1',
    // TreeView3 shows one employer group.
    EmployerGroup = '2',
};

// The values of startPhase: the splash, then the button bar's hover pictures.
enum class StartPhase : char
{
    NotStarted = ' ',
    SplashShown = '1',
    SplashClosed = '2',
    HoverPicturesLoaded = '3',
};

// The values of upgradeMode: which pictures the update's progress windows show.
enum class UpgradeMode : char
{
    DirectoryUpdate = ' ',
    ProgramUpgrade = 'V',
};

// The values of adsState: the banner's rotation.
enum class AdsState : char
{
    Rotating = '0',
    RotationOffShown = '1',
    RotationOffRequested = '2',
};

// The in-memory copies of the settings that several windows use (read at start-up, refreshed by
// the options dialog). Named after their keys.
struct SettingsCopies
{
    // Sites open in the companion browser.
    bool roamlyuse = false;
    // The banner's rotation is off.
    bool adson = false;
    QString outmailserver;
    QString mailusername;
    qint16 qsub = 0;
    qint16 qmess = 0;
    qint16 promptsub = 0;
    QString qicksub;
    QString qickmess;
    qint16 confirm = 0;
};

// Start-up and shutdown: how far the main window's load has come and what it found.
struct StartupState
{
    LoadState loadState = LoadState::NotLoaded;
    bool dataError = false;
    qint32 searchLimit = 0;
};

// The folder and site views: the node last chosen and what the views show about it.
struct SiteViewState
{
    QString selectedKey;
    QString recordKey;
    QString lastNodeKey;
    EmployerState employerState = EmployerState::Browsing;
    // A loader's record count (or an addition's report) stands in the status bar.
    bool countShown = false;
};

// The Hot Dogs: the folder the next load of the tree shows expanded (moving a bookmark, changing
// its icon and adding to a folder from a menu name it; the load clears it).
struct HotDogsState
{
    QString folderToExpand;
};

// Grabbing a page for the Hot Dogs, from a browser window or a link dropped on the Add button:
// what was grabbed, whether a grab is under way, and whether the menu it opened is showing (a
// folder chosen there files the grabbed page instead of the selected site).
struct GrabState
{
    QString grabbedTitle;
    QString grabbedUrl;
    bool grabFlag = false;
    bool grabMenuFlag = false;
};

// Mailing bookmarks: the quick-send message.
struct MailState
{
    QString quickTo;
    QString quickSubject;
    QString quickMessage;
};

// The button bar and its timer.
struct ButtonBarState
{
    StartPhase startPhase = StartPhase::NotStarted;
    qint16 tickCount = 0;
    // A button may show its hover picture.
    bool hoverActive = false;
};

// The online services: the address asked of the browser, the upgrade's mode, the report pace.
struct OnlineState
{
    QString fetchUrl;
    UpgradeMode upgradeMode = UpgradeMode::DirectoryUpdate;
    qint16 reportCycles = 0;
    // The last build's date as the latest bookmark check of this run read it.
    QString localBookmarkDate;
    AdsState adsState = AdsState::Rotating;
    // "Open URL" was used.
    bool openUrlRequested = false;
};

// The program-wide state that crosses windows, grouped by the area that owns each value. One
// instance, owned by the application object and handed by reference to the windows and
// controllers that share it.
struct AppState
{
    QString appFolder;
    // An installed copy's shipped files, which its program folder is seeded from; empty when
    // Scentry runs from a program folder of its own, which it then also upgrades itself.
    QString sharedFolder;
    StartupState startup;
    SiteViewState siteViews;
    HotDogsState hotDogs;
    GrabState grab;
    MailState mail;
    ButtonBarState buttons;
    OnlineState online;
    SettingsCopies settings;

    AppPaths paths() const { return AppPaths(appFolder); }
    bool installedCopy() const { return !sharedFolder.isEmpty(); }
};

} // namespace scentry
