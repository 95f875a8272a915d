#pragma once

#include "core/AppPaths.h"
#include "online/UpdateServer.h"

#include <QObject>
#include <QString>

#include <functional>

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
// one small text file uploaded under a name of its own and deleted afterwards; the upload runs
// as a job on the server, and a signal tells its end.
class ReportUploads : public QObject
{
    Q_OBJECT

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
    ReportUploads(AppPaths paths, UpdateServer& server, const Clock& clock, QString homeFolder,
                  QObject* parent = nullptr);

    // Sends the error log, if there is one, saying nothing to the user: it runs behind the user's
    // work. What goes out is a copy without paths, names or addresses; once the server has taken
    // it, the lines sent leave the log and lines logged meanwhile stay. A log that could not be
    // sent stays whole. errorLogSent tells the outcome: at once when nothing went to the server.
    void puterror();
    // Writes the link report with the date of the last bookmark build known to this run and
    // starts sending it; linkReported follows. Throws a Failure when the report cannot be
    // written or the server is busy; the report file is deleted in every case.
    void reportlink(const BrokenLink& link, const QString& localBookmarkDate);

Q_SIGNALS:
    void errorLogSent(scentry::ReportUploads::ErrorLogUpload outcome);
    void linkReported(bool sent);

private:
    // Opens twice, then uploads; next hears whether the file went through.
    void uploadTwiceOpened(UpdateServer::FtpFolder folder, const QString& localPath,
                           const QString& remoteName, UpdateServer::FailureNotice notice,
                           const std::function<void(bool)>& next);
    void removeSentLines(const QByteArray& sent) const;

    AppPaths m_paths;
    UpdateServer& m_server;
    const Clock& m_clock;
    QString m_homeFolder;
};

} // namespace scentry
