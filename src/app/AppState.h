#pragma once

#include "app/AppPaths.h"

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

// The program-wide state that crosses windows. One instance, owned by the application object
// and handed by reference to the windows and controllers that share it. Flags are one-character
// texts, views and states 16-bit numbers, as the rest of the program expects them.
struct AppState
{
    // Start-up and shutdown.
    QString appFolder;
    qint16 loadState = 0;
    QString startPhase;
    QString dataError = QStringLiteral("0");
    qint32 searchLimit = 0;

    // Panes.
    qint16 currentView = View::CategoryTree;
    qint16 returnPane = Pane::CategoryTree;

    // Folder and site views.
    QString selectedKey;
    QString recordKey;
    QString lastNodeKey;
    QString employerState = QStringLiteral("0");
    QString countShown = QStringLiteral("0");

    // Site lookup.
    QString fetchOnly = QStringLiteral("0");
    QString fetchedDescription;
    QString fetchedUrl;

    // Mailing bookmarks.
    QString mailLookup = QStringLiteral("0");
    QString mailLookupUrl;
    QString quickTo;
    QString quickSubject;
    QString quickMessage;

    // Button bar and timer.
    qint16 tickCount = 0;
    qint16 hoverActive = 0;

    // Online services.
    QString fetchUrl;
    QString upgradeMode = QStringLiteral("0");
    qint16 reportCycles = 0;

    SettingsCopies settings;

    AppPaths paths() const { return AppPaths(appFolder); }
};

} // namespace scentry
