#pragma once

#include "core/AppPaths.h"

#include <QString>

namespace scentry {

class Clock;
class ErrorLog;
class UpdateServer;

// A bookmark the user found broken, as the maker's link report names it.
struct BrokenLink
{
    // The list position, or the name of the site tree the bookmark is in.
    QString position;
    QString name;
    // A letter followed by the bookmark's number.
    QString key;
};

// The two reports sent to the maker's update server: the error log and a broken link. Each is
// one small text file uploaded under a name of its own and deleted afterwards.
class ReportUploads
{
public:
    ReportUploads(AppPaths paths, UpdateServer& server, const Clock& clock, const ErrorLog& log);

    // Sends the error log, if there is one, and deletes it whether it went or not. Returns
    // whether one was sent for, so the report countdown starts again. A server still busy with
    // another transfer leaves the log for a later turn.
    bool puterror();
    // Writes and sends the link report with the date of the last bookmark build known to this
    // run. Throws a Failure on the way; the report file is deleted in every case.
    void reportlink(const BrokenLink& link, const QString& localBookmarkDate);

private:
    bool uploadTwiceOpened(const QString& folder, const QString& localPath,
                           const QString& remoteName);

    AppPaths m_paths;
    UpdateServer& m_server;
    const Clock& m_clock;
    const ErrorLog& m_log;
};

} // namespace scentry
