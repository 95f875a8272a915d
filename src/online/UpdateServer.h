#pragma once

#include "online/FtpClient.h"

#include <QObject>
#include <QString>
#include <QStringView>

namespace scentry {

class ErrorLog;
class Prompts;
class SettingsStore;

// The one session with the maker's update server through which every update, upgrade and report
// goes, one file at a time: it logs in with the fixed account, chooses the remote folder and
// moves a file, showing the progress through its signals.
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

    // Logs in and chooses the folder; an open connection is only confirmed. When the server
    // cannot be reached, tells the user " Connection failed" and what happened, and logs it
    // (unless quiet); returns false.
    // Throws a Failure numbered BusyErrorNumber while a transfer runs.
    bool openFtp(FailureNotice notice = FailureNotice::Tell);
    // Moves one file up or down; true when it went through. A download only ever leaves a whole
    // file, and stops at the cap for its kind (downloadCap).
    bool ftpTransfer(const QString& localPath, const QString& remoteName, Direction direction,
                     FailureNotice notice = FailureNotice::Tell);

    // The most bytes a remote file may have: an archive ("….zip") what the setting allows, any
    // other file (dates, versions, signatures, statements) NoteMaxBytes.
    static constexpr qint64 NoteMaxBytes = qint64{64} * 1024;
    qint64 downloadCap(const QString& remoteName) const;

    bool isBusy() const { return m_client.isBusy(); }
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
    FtpEndpoint endpoint() const;
    void tellConnectionFailed();
    void onProgressed(qint64 bytes);
    void onTransferAnnounced(qint64 size);

    const SettingsStore& m_settings;
    Prompts& m_prompts;
    const ErrorLog& m_log;
    FtpClient m_client;
    FtpFolder m_ftpFolder = FtpFolder::Bookmarks;
    bool m_downloading = false;
    bool m_notified = false;
};

} // namespace scentry
