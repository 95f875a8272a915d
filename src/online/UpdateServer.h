#pragma once

#include "online/FtpClient.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

namespace scentry {

class ErrorLog;
class Prompts;
class SettingsStore;

// One exchange with the update server, from its start to its end: finished() comes once, always
// after the call that started it has returned, and the job deletes itself afterwards.
class FtpJob : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void finished(bool succeeded);
};

// The one session with the maker's update server through which every update, upgrade and report
// goes, one file at a time: it logs in with the fixed account, chooses the remote folder and
// moves a file, showing the progress through its signals. Each exchange is a job that runs while
// the event loop goes on; one job at a time.
class UpdateServer : public QObject
{
    Q_OBJECT

public:
    // The number of the failure raised when a transfer is asked for while another still runs.
    static constexpr qint32 BusyErrorNumber = 35764;
    static constexpr QStringView AccountName = u"sclogin";

    UpdateServer(const SettingsStore& settings, Prompts& prompts, const ErrorLog& log,
                 QObject* parent = nullptr);

    // The folders under "scv2/" on the server.
    enum class FtpFolder
    {
        Bookmarks,
        Upgrade,
        Scerrors,
        Linkreport
    };
    // Which way ftpTransfer moves a file.
    enum class Direction
    {
        Up,
        Down
    };

    // The folder the next opening chooses.
    FtpFolder ftpFolder() const { return m_ftpFolder; }
    void setFtpFolder(FtpFolder ftpFolder) { m_ftpFolder = ftpFolder; }
    // The folder's name on the server: "bookmarks", "upgrade", "scerrors" or "linkreport".
    static QString folderName(FtpFolder ftpFolder);

    // Whether a server that cannot be reached is told to the user: a transfer of the user's
    // asking tells; one running in the background, behind the user's work, does not.
    enum class FailureNotice
    {
        Tell,
        Quiet
    };

    // Starts logging in and choosing the folder; an open connection is only confirmed. The job
    // succeeds when connected. When the server cannot be reached, the user is told
    // " Connection failed" and what happened, and it is logged (unless quiet).
    // Throws a Failure numbered BusyErrorNumber while another job runs.
    FtpJob* openFtp(FailureNotice notice = FailureNotice::Tell);
    // Starts opening and moving one file up or down; the job succeeds when the file went
    // through. A download only ever leaves a whole file, and stops at the cap for its kind
    // (downloadCap). While another job runs, this one fails without touching the server.
    FtpJob* ftpTransfer(const QString& localPath, const QString& remoteName, Direction direction,
                        FailureNotice notice = FailureNotice::Tell);
    // Ends the running job early: its finished(false) follows, and a download leaves no file.
    void cancel();

    // The most bytes a remote file may have: an archive ("….zip") what the setting allows, any
    // other file (dates, versions, signatures, statements) NoteMaxBytes.
    static constexpr qint64 NoteMaxBytes = qint64{64} * 1024;
    qint64 downloadCap(const QString& remoteName) const;

    bool isBusy() const { return m_job != nullptr; }
    // For tests that need short waits for a silent server.
    FtpClient& client() { return m_client; }

Q_SIGNALS:
    // Before the user is told: the check's progress window closes first.
    void connectionFailed();
    void connectionEstablished();
    // "Transfered: " and the count, while a download runs.
    void bytesShown(const QString& text);
    // "Downloading Data file: (size)", once per transfer.
    void sizeAnnounced(const QString& text);

private:
    // Where the running job is.
    enum class Step
    {
        Opening,
        Moving,
    };
    // The transfer a job makes once it is connected; none for a job that only opens.
    struct Move
    {
        QString localPath;
        QString remoteName;
        Direction direction = Direction::Down;
    };

    FtpJob* begin(FailureNotice notice, std::optional<Move> move);
    void onClientFinished(bool succeeded);
    void onOpened(bool connected);
    void onMoved(bool moved);
    void end(bool succeeded);
    FtpEndpoint endpoint() const;
    void tellConnectionFailed();
    void onProgressed(qint64 bytes);
    void onTransferAnnounced(qint64 size);

    const SettingsStore& m_settings;
    Prompts& m_prompts;
    const ErrorLog& m_log;
    FtpClient m_client;
    FtpFolder m_ftpFolder = FtpFolder::Bookmarks;
    FtpJob* m_job = nullptr;
    Step m_step = Step::Opening;
    FailureNotice m_notice = FailureNotice::Tell;
    std::optional<Move> m_move;
    bool m_downloading = false;
    bool m_notified = false;
};

} // namespace scentry
