#pragma once

#include "core/AppPaths.h"
#include "online/SignedStatement.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

namespace scentry {

class Clock;
class FtpJob;
class SettingsStore;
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

// What came of fetching a directory release from the server.
struct DirectoryRelease
{
    enum class Outcome
    {
        // The archive arrived and is the one the verified statement names.
        Arrived,
        // The server could not be reached or the archive did not arrive.
        NotArrived,
        // The signed release is the directory in use, or older.
        UpToDate,
        // No statement signed by the trusted key, one for another release, or another archive.
        NotVerified,
    };

    Outcome outcome = Outcome::NotArrived;
    // The verified statement, when the release arrived.
    std::optional<ReleaseStatement> statement;
    // Why it is not installed, for the error log.
    QString refusal;
};

// The steps of a bookmark update that talk to the server: fetching the dates, the signed
// statement and the archive. Each starts jobs on the server and tells its end by a signal.
class BookmarkUpdate : public QObject
{
    Q_OBJECT

public:
    // The signed statement's name on the server, beside "update.zip".
    static constexpr QStringView StatementName = u"update.zip.statement";

    BookmarkUpdate(AppPaths paths, UpdateServer& server, const Clock& clock,
                   const SettingsStore& settings, QObject* parent = nullptr);

    // Starts fetching the server's date; datesRead follows with it and the local one. A missing
    // "update.txt" is written with the current date and time, which is then the local date.
    // Throws a Failure numbered UpdateServer::BusyErrorNumber while the server is busy.
    void getinetopen();
    // Starts fetching the signed statement and, only when it verifies for a release newer than
    // the directory in use, the archive into a fresh unpacking folder; releaseFetched follows.
    // The announced date is the server's date the check read, which the signed one must match;
    // empty when the update was asked for without a check. Throws as getinetopen does.
    void connectftp(const QString& announcedDate);
    // Ends a running fetch: the release counts as not arrived and the unpacking folder is gone.
    void cancel();

    // Whether the server's release is at least one calendar day newer than the last build. A
    // local date that cannot be read counts as now.
    bool isNewer(const QString& serverDate, const QString& localDate) const;
    // What a statement allows: a release for the announced date (when there is one) newer than
    // the installed directory's date. The outcome is Arrived when it may be fetched.
    DirectoryRelease judgeStatement(const std::optional<ReleaseStatement>& statement,
                                    const QString& announcedDate,
                                    const QString& installedDate) const;
    // The date of the directory in use: the one it was signed for or, for the starter directory
    // that ships with the program, its build's.
    QString installedDate();

Q_SIGNALS:
    void datesRead(const scentry::UpdateDates& dates);
    void releaseFetched(const scentry::DirectoryRelease& release);

private:
    QString readLocalDate();
    QString takeServerDate();
    void readDates(bool serverReached);
    void onStatementArrived(const QString& announcedDate);
    void onArchiveArrived(const DirectoryRelease& release);
    // Ends connectftp with the release, discarding the unpacking folder unless it arrived.
    void endFetch(const DirectoryRelease& release);
    // Calls next with the job's outcome when it ends, unless this object has gone meanwhile.
    template <typename Next> void then(FtpJob* job, Next next);

    AppPaths m_paths;
    UpdateServer& m_server;
    const Clock& m_clock;
    const SettingsStore& m_settings;
    bool m_cancelled = false;
};

} // namespace scentry
