#pragma once

#include "core/Services.h"
#include "online/BookmarkUpdate.h"
#include "online/ui/UpdateProgressWindows.h"
#include "platform/ui/WaitCursor.h"

#include <QObject>
#include <QPointer>
#include <QStringView>

#include <functional>
#include <optional>

namespace scentry {

class DescriptionBox;
class StatusBarView;
class UpdateServer;
class frmFilecopy;
class frmsearch1;

// Help > Update Scentry: checks the server for a newer bookmark release and replaces the
// directory with it. The current directory stays in use until the new one is whole. The check
// and the download run as jobs while the windows go on; the controller follows their signals.
class BookmarkUpdateController : public QObject
{
    Q_OBJECT

public:
    BookmarkUpdateController(const Services& services, UpdateServer& server,
                             DescriptionBox& description, StatusBarView& status,
                             QWidget& mainWindow, QObject* parent = nullptr);

    // Whether the last update's archive did not arrive, or was not installed.
    bool updateFailed = false;

    void checkbookmark();
    void justupgrade();
    // The program ends: a running download is cancelled and what it fetched so far is
    // discarded, so the directory in use stays; nothing more is asked or told.
    void abandon();
    // Closes the check and download windows, when open.
    void closeWindows();

Q_SIGNALS:
    // The server was busy: the banner shows its stand-in page.
    void bannerFallbackRequested();
    // "Restart" was pressed after a rebuild: the main window opens again on the new directory.
    void restartRequested();

private:
    enum class Caller
    {
        Check,
        WithoutChecking
    };

    void guarded(QStringView tag, Caller caller, const std::function<void()>& step);
    void runCheck();
    void onDatesRead(const UpdateDates& dates);
    void judgeDates(const UpdateDates& dates);
    void offerUpdate(const QString& serverDate);
    void finishCheck();
    void runUpdate(Caller caller, const QString& announcedDate = {});
    void onReleaseFetched(const DirectoryRelease& release);
    void installRelease(const DirectoryRelease& release);
    void tellUpToDate();
    void refuseRelease(Caller caller, const QString& refusal);
    // Closes the download window and gives the main window back, after the user was told.
    void endFailedUpdate(Caller caller);
    void installFailed(Caller caller, int unzipResult, const QString& problem);
    void busyServer(Caller caller);
    void restoreAfterError();
    void showFailureText(Caller caller);

    Services m_services;
    UpdateServer& m_server;
    DescriptionBox& m_description;
    StatusBarView& m_status;
    QWidget& m_mainWindow;
    UpdateProgressWindows m_progress;
    BookmarkUpdate m_update;
    // The command of the running download.
    Caller m_caller = Caller::Check;
    std::optional<WaitCursor> m_hourglass;
    bool m_abandoned = false;
};

} // namespace scentry
