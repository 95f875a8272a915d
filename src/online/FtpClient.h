#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

class QIODevice;

namespace scentry {

class CurlFtpSession;

struct FtpEndpoint
{
    QString host;
    quint16 port = 21;
    QString user;
    QString password;
    // Extra trusted CA or certificate file (PEM); empty trusts the system's store only.
    QString caFile;
    // A server that has not completed the log-in in this time has failed.
    int connectTimeoutSeconds = 20;
    // Under 1 byte a second for this long, or no reply to a command, fails the transfer.
    int stallSeconds = 60;

    bool operator==(const FtpEndpoint&) const = default;
};

// What kind of failure the last call met: what the user is told happened.
enum class FtpFailure
{
    None,
    Busy,
    // The host name is not one, or no address is known for it.
    HostNotFound,
    // Nobody listens there, or the server did not answer in time.
    NoAnswer,
    // The server's certificate is not signed by anyone trusted.
    CertificateUntrusted,
    // The certificate is a trusted one, but for another host name.
    HostNameMismatch,
    // The server refused the account's name or password.
    SignInRefused,
    // The remote file is missing or may not be read or written.
    RemoteFile,
    // The remote file is larger than the download may be.
    TooLarge,
    // The local file could not be read or written.
    LocalFile,
    // The request was ended on this side before it was done.
    Cancelled,
    Other,
};

// What happened, in a sentence for the user.
QString ftpFailureWords(FtpFailure failure);

// One FTP account on the update server: logs in, keeps the control connection between calls and
// moves whole files in binary mode. TLS is used whenever the server offers it, and then its
// certificate must check out. Each request runs on a worker thread and the call returns at once;
// finished() tells its end on this thread, so nothing waits for the network in the meantime. A
// call that arrives while a request runs returns false with lastError() "busy" and changes
// nothing.
class FtpClient : public QObject
{
    Q_OBJECT

public:
    explicit FtpClient(QObject* parent = nullptr);
    // Cancels a running request and waits for the worker, which ends at once.
    ~FtpClient() override;
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    void setEndpoint(const FtpEndpoint& endpoint);
    // Like "scv2/bookmarks/", relative to the account's home.
    void setRemoteFolder(const QString& folder);

    // Each starts a request and returns true; finished() follows. False only when refused
    // because a request still runs.

    // Logs in and changes to the remote folder. When already connected to the same endpoint
    // and folder it only confirms.
    bool connectToServer();
    // localPath appears only once the whole file has arrived; after a failure an older file
    // there is left as it was. A zero-byte file arrives as an empty file. A file larger than
    // maxBytes fails: refused at once when the server tells its size, else as soon as more has
    // come, so no more than maxBytes is ever written.
    bool download(const QString& remoteName, const QString& localPath, qint64 maxBytes);
    // Sends the file under remoteName into the remote folder.
    bool upload(const QString& localPath, const QString& remoteName);
    // Ends the running request early; its finished(false) follows, with lastFailure() Cancelled.
    void cancel();

    bool isConnected() const { return m_connected; }
    // True from the start of a request until its finished() has been sent.
    bool isBusy() const { return m_busy; }
    QString lastError() const { return m_lastError; }
    FtpFailure lastFailure() const { return m_lastFailure; }
    // The transfer library's number of the last failure; 0 when the failure was not its own.
    int lastErrorCode() const { return m_lastErrorCode; }
    // The running count of the current or last transfer.
    qint64 bytesTransferred() const { return m_bytes.load(); }

    // Ends the control connection.
    void disconnectFromServer();

Q_SIGNALS:
    // Once per transfer: the first non-zero total size the server tells.
    void transferAnnounced(qint64 size);
    // Bytes so far, at most about every 100 ms while a transfer runs, and once at its end.
    void progressed(qint64 bytes);
    // The request has ended; on failure lastError() says why.
    void finished(bool succeeded);

private:
    enum class Request
    {
        EnterFolder,
        Download,
        Upload,
    };
    struct Running;

    bool refuseWhileBusy();
    void fail(FtpFailure failure, const QString& error, int code = 0);
    CurlFtpSession& session();
    // Starts one request in the remote folder on the worker thread.
    void start(Request request, const QString& remoteName, std::unique_ptr<QIODevice> file,
               qint64 maxBytes = 0);
    // Ends a request that failed before it reached the network, on the next turn of the loop.
    void finishLater(FtpFailure failure, const QString& error);
    // Back on this thread once the worker is done.
    void onWorkerDone();
    void judge(const Running& running);

    FtpEndpoint m_endpoint;
    QString m_folder;
    // The folder the last successful connect entered.
    QString m_connectedFolder;
    std::unique_ptr<CurlFtpSession> m_session;
    std::unique_ptr<Running> m_running;
    bool m_connected = false;
    bool m_busy = false;
    QString m_lastError;
    FtpFailure m_lastFailure = FtpFailure::None;
    int m_lastErrorCode = 0;
    std::atomic<qint64> m_bytes{0};
    std::atomic<bool> m_abort{false};
    std::thread m_worker;
};

} // namespace scentry
