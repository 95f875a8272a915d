#pragma once

#include "core/AppPaths.h"

#include <QDateTime>
#include <QString>

namespace scentry {

class Clock;
class UpdateServer;

// The dates an update check compares: the last build's and the server's newest release.
struct UpdateDates
{
    QString localDate;
    // Empty when the server's date file did not arrive or could not be read as a date.
    QString serverDate;
    // Whether the server's date file arrived at all.
    bool serverAnswered = false;
    // Whether the server could be reached: when not, the user has been told so already.
    bool serverReached = false;
};

// The steps of a bookmark update that talk to the server: fetching the dates and the archive.
class BookmarkUpdate
{
public:
    BookmarkUpdate(AppPaths paths, UpdateServer& server, const Clock& clock);

    // Fetches the server's date and reads the local one; a missing "update.txt" is written with
    // the current date and time, which is then the local date.
    UpdateDates getinetopen();
    // Fetches the archive into a fresh unpacking folder; true when it arrived whole.
    bool connectftp();

    // Whether the server's release is at least one calendar day newer than the last build. A
    // local date that cannot be read counts as now.
    bool isNewer(const QString& serverDate, const QString& localDate) const;

private:
    QString readLocalDate();
    QString takeServerDate();

    AppPaths m_paths;
    UpdateServer& m_server;
    const Clock& m_clock;
};

} // namespace scentry
