#pragma once

#include "core/AppPaths.h"

#include <QString>
#include <QtGlobal>

namespace scentry {

// The values of currentView: which kind of view is active.
namespace View {
inline constexpr qint16 SiteTrees = 1;
inline constexpr qint16 ResultList = 2;
inline constexpr qint16 CategoryTree = 4;
inline constexpr qint16 Boneyard = 10;
inline constexpr qint16 HotDogs = 100;
} // namespace View

// The values of returnPane: the pane to show again when the result list closes.
namespace Pane {
inline constexpr qint16 SiteTree = 0;
inline constexpr qint16 HotDogs = 1;
inline constexpr qint16 Boneyard = 2;
inline constexpr qint16 CategoryTree = 4;
inline constexpr qint16 EmployerTree = 5;
} // namespace Pane

// The in-memory copies of the settings that several windows use (read at start-up, refreshed by
// the options dialog). Named after their keys.
struct SettingsCopies
{
    QString roamlyuse = QStringLiteral("0");
    QString adson = QStringLiteral("0");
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
    qint16 loadState = 0;
    QString dataError = QStringLiteral("0");
    qint32 searchLimit = 0;
};

// Which view is active, and the pane the result list goes back to.
struct ViewState
{
    qint16 currentView = View::CategoryTree;
    qint16 returnPane = Pane::CategoryTree;
};

// The folder and site views: the node last chosen and what the views show about it.
struct SiteViewState
{
    QString selectedKey;
    QString recordKey;
    QString lastNodeKey;
    QString employerState = QStringLiteral("0");
    QString countShown = QStringLiteral("0");
};

// The Hot Dogs: the folder the next load of the tree shows expanded (moving a bookmark, changing
// its icon and adding to a folder from a menu name it; the load clears it).
struct HotDogsState
{
    QString folderToExpand;
};

// The Fetch search: whether its table is read and its list's columns made.
struct SearchState
{
    QString searchLoaded = QStringLiteral("0");
};

// The site lookup's request flags and what a fetch-only lookup hands back.
struct LookupState
{
    QString fetchOnly = QStringLiteral("0");
    QString fetchedDescription;
    QString fetchedUrl;
};

// Grabbing a page for the Hot Dogs, from a browser window or a link dropped on the Add button:
// what was grabbed, whether a grab is under way, and whether the menu it opened is showing (a
// folder chosen there files the grabbed page instead of the selected site).
struct GrabState
{
    QString grabbedTitle;
    QString grabbedUrl;
    QString grabFlag;
    QString grabMenuFlag;
};

// Mailing bookmarks: the address lookup for a mail and the quick-send message.
struct MailState
{
    QString mailLookup = QStringLiteral("0");
    QString mailLookupUrl;
    QString quickTo;
    QString quickSubject;
    QString quickMessage;
};

// The button bar and its timer.
struct ButtonBarState
{
    QString startPhase;
    qint16 tickCount = 0;
    qint16 hoverActive = 0;
};

// The online services: the address asked of the browser, the upgrade's mode, the report pace.
struct OnlineState
{
    QString fetchUrl;
    QString upgradeMode = QStringLiteral("0");
    qint16 reportCycles = 0;
    // The last build's date as the latest bookmark check of this run read it.
    QString localBookmarkDate;
    // The banner: "0" rotating, "2" the rotation-off page was just asked for, "1" it shows.
    QString adsState = QStringLiteral("0");
    // "1" once "Open URL" was used.
    QString openUrlRequested = QStringLiteral("0");
};

// The program-wide state that crosses windows, grouped by the area that owns each value. One
// instance, owned by the application object and handed by reference to the windows and
// controllers that share it. Flags are one-character texts, views and states 16-bit numbers, as
// the rest of the program expects them.
struct AppState
{
    QString appFolder;
    // An installed copy's shipped files, which its program folder is seeded from; empty when
    // Scentry runs from a program folder of its own, which it then also upgrades itself.
    QString sharedFolder;
    StartupState startup;
    ViewState views;
    SiteViewState siteViews;
    HotDogsState hotDogs;
    GrabState grab;
    LookupState lookup;
    SearchState search;
    MailState mail;
    ButtonBarState buttons;
    OnlineState online;
    SettingsCopies settings;

    AppPaths paths() const { return AppPaths(appFolder); }
    bool installedCopy() const { return !sharedFolder.isEmpty(); }
};

} // namespace scentry
