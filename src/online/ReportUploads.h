#pragma once

#include "core/AppPaths.h"
#include "online/UpdateServer.h"

#include <QString>

namespace scentry {

class Clock;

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
    enum class ErrorLogUpload
    {
        NothingToSend,
        // Still busy with another transfer: the log waits for a later turn.
        ServerBusy,
        Sent,
        Failed
    };

    // The home folder is what the uploaded copy of the log must not name.
    ReportUploads(AppPaths paths, UpdateServer& server, const Clock& clock, QString homeFolder);

    // Sends the error log, if there is one, saying nothing to the user: it runs behind the user's
    // work. What goes out is a copy without paths, names or addresses; once the server has taken
    // it, the lines sent leave the log and lines logged meanwhile stay. A log that could not be
    // sent stays whole.
    ErrorLogUpload puterror();
    // Writes and sends the link report with the date of the last bookmark build known to this
    // run. Throws a Failure on the way; the report file is deleted in every case.
    void reportlink(const BrokenLink& link, const QString& localBookmarkDate);

private:
    bool uploadTwiceOpened(UpdateServer::FtpFolder folder, const QString& localPath,
                           const QString& remoteName, UpdateServer::FailureNotice notice);
    void removeSentLines(const QByteArray& sent) const;

    AppPaths m_paths;
    UpdateServer& m_server;
    const Clock& m_clock;
    QString m_homeFolder;
};

} // namespace scentry
