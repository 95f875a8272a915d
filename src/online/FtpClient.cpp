/*
 * Runs one FTP request at a time on a worker thread and reports its end through finished() on the
 * client's own thread. A call opens the local file, start() sets the options on the session's curl
 * handle and launches the worker, and onWorkerDone() joins it, judges the result and emits the
 * signal. Requests that end without the network take finishLater() instead, so their callers also
 * hear back only after the call has returned. While m_busy is set, the endpoint, folder, session
 * and Running stay untouched by other calls, and only the atomics m_bytes and m_abort are meant to
 * be shared while both threads run.
 */
#include "online/FtpClient.h"

#include "online/CurlFtpSession.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr auto ProgressInterval = std::chrono::milliseconds(100);

// Characters that would make the host part of the URL say something else.
bool isPlainHost(const QString& host)
{
    // A host such as "a@b" would make "a" a user name and "b" the host, so one such character
    // refuses the whole name.
    static const QString unsafe = u"/@?#%\\ \t\r\n"_s;
    return !host.isEmpty() &&
           std::none_of(host.cbegin(), host.cend(), [](QChar c) { return unsafe.contains(c); });
}

// What the worker shares with the caller's thread during one request.
struct Call
{
    FtpClient* client = nullptr;
    std::atomic<qint64>* bytes = nullptr;
    const std::atomic<bool>* abort = nullptr;
    bool upload = false;
    bool announced = false;
    // The last count signalled. The worker writes it during the transfer, and onWorkerDone() reads
    // it after the join.
    qint64 reported = 0;
    std::chrono::steady_clock::time_point lastReport{};
};

// Called by curl on the worker thread, so signals are queued to the client's thread. They are
// queued before onWorkerDone() and so arrive ahead of finished().
int onProgress(void* data, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
               curl_off_t uploaded)
{
    Call& call = *static_cast<Call*>(data);
    // A non-zero return makes curl end the transfer, and judge() then reads the abort flag to call
    // it cancelled.
    if (call.abort->load())
        return 1;
    const qint64 total = call.upload ? uploadTotal : downloadTotal;
    const qint64 now = call.upload ? uploaded : downloaded;
    call.bytes->store(now);
    FtpClient* client = call.client;
    // Curl gives a total of 0 until the size is known, so the announcement waits for a real one.
    if (!call.announced && total > 0) {
        call.announced = true;
        QMetaObject::invokeMethod(
            client, [client, total] { Q_EMIT client->transferAnnounced(total); },
            Qt::QueuedConnection);
    }
    const auto clock = std::chrono::steady_clock::now();
    // The stored count is always current, but signals are spaced out. With 5000 bytes signalled at
    // 0 ms, 9000 bytes at 60 ms are only stored, and the next call at 100 ms or later signals the
    // count it finds.
    if (now != call.reported && clock - call.lastReport >= ProgressInterval) {
        call.reported = now;
        call.lastReport = clock;
        QMetaObject::invokeMethod(
            client, [client, now] { Q_EMIT client->progressed(now); }, Qt::QueuedConnection);
    }
    return 0;
}

// The kind of a failure the transfer library reports. Its certificate check names a host-name
// mismatch only in its words.
FtpFailure failureOf(CURLcode result, const QString& words)
{
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return FtpFailure::HostNotFound;
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        return FtpFailure::NoAnswer;
    case CURLE_PEER_FAILED_VERIFICATION:
        return words.contains(u"host name"_s, Qt::CaseInsensitive) ||
                       words.contains(u"subject name"_s, Qt::CaseInsensitive)
                   ? FtpFailure::HostNameMismatch
                   : FtpFailure::CertificateUntrusted;
    case CURLE_LOGIN_DENIED:
        return FtpFailure::SignInRefused;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    // Missing files, refused access and refused uploads share one kind, since the remedy lies with
    // the remote file in each case.
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_UPLOAD_FAILED:
        return FtpFailure::RemoteFile;
    case CURLE_FILESIZE_EXCEEDED:
        return FtpFailure::TooLarge;
    default:
        return FtpFailure::Other;
    }
}

} // namespace

QString ftpFailureWords(FtpFailure failure)
{
    // With no default case the compiler can warn when a new kind has no sentence. Other falls out
    // to the general one at the end.
    switch (failure) {
    case FtpFailure::None:
        return {};
    case FtpFailure::Busy:
        return u"The connection is still busy with an earlier transfer."_s;
    case FtpFailure::HostNotFound:
        return u"The update server's name was not found."_s;
    case FtpFailure::NoAnswer:
        return u"The update server did not answer."_s;
    case FtpFailure::CertificateUntrusted:
        return u"The update server's certificate is not trusted."_s;
    case FtpFailure::HostNameMismatch:
        return u"The update server's certificate is for another host name."_s;
    case FtpFailure::SignInRefused:
        return u"The update server refused the sign-in."_s;
    case FtpFailure::RemoteFile:
        return u"The file is not on the update server, or may not be read there."_s;
    case FtpFailure::TooLarge:
        return u"The file is larger than a download may be."_s;
    case FtpFailure::LocalFile:
        return u"The file could not be read or written on this computer."_s;
    case FtpFailure::Cancelled:
        return u"The transfer was cancelled."_s;
    case FtpFailure::Other:
        break;
    }
    return u"The connection to the update server failed."_s;
}

// One request while it runs: what the worker fills in and what is judged on its return.
struct FtpClient::Running
{
    Request request = Request::EnterFolder;
    QString remoteName;
    qint64 maxBytes = 0;
    std::unique_ptr<QIODevice> file;
    DownloadSink sink;
    Call call;
    CURLcode result = CURLE_OK;
    curl_socket_t controlSocket = CURL_SOCKET_BAD;
};

FtpClient::FtpClient(QObject* parent)
    : QObject(parent)
{}

FtpClient::~FtpClient()
{
    // The flag is set before the wake, so that the worker finds it set when its wait ends.
    m_abort = true;
    if (m_session)
        m_session->wake();
    // Destroying a joinable std::thread ends the program, and the worker still uses this object's
    // members.
    if (m_worker.joinable())
        m_worker.join();
}

bool FtpClient::refuseWhileBusy()
{
    if (m_busy)
        fail(FtpFailure::Busy, u"busy"_s);
    return m_busy;
}

void FtpClient::fail(FtpFailure failure, const QString& error, int code)
{
    // Also called with None after a success, which clears the previous error and its number.
    m_lastFailure = failure;
    m_lastError = error;
    m_lastErrorCode = code;
}

void FtpClient::setEndpoint(const FtpEndpoint& endpoint)
{
    // Only stored here. The next request compares it with the session's endpoint and replaces the
    // session if they differ.
    if (!refuseWhileBusy())
        m_endpoint = endpoint;
}

void FtpClient::setRemoteFolder(const QString& folder)
{
    if (!refuseWhileBusy())
        m_folder = folder;
}

CurlFtpSession& FtpClient::session()
{
    // A new session starts without a control connection, so the connected state goes with the old
    // one. No worker can be using the old session, as callers have passed the busy check.
    if (!m_session || !(m_session->endpoint() == m_endpoint)) {
        m_session = std::make_unique<CurlFtpSession>(m_endpoint);
        m_connected = false;
    }
    return *m_session;
}

bool FtpClient::connectToServer()
{
    if (refuseWhileBusy())
        return false;
    // All of this must hold to skip the network. A changed folder on a live connection still needs
    // a request to enter it.
    if (m_connected && m_session && m_session->endpoint() == m_endpoint &&
        m_connectedFolder == m_folder) {
        finishLater(FtpFailure::None, {});
        return true;
    }
    m_connected = false;
    start(Request::EnterFolder, {}, nullptr);
    return true;
}

bool FtpClient::download(const QString& remoteName, const QString& localPath, qint64 maxBytes)
{
    if (refuseWhileBusy())
        return false;
    // QSaveFile writes to a temporary file until commit(). Destroyed without it, on whichever
    // failure, it drops that file and leaves localPath alone.
    auto file = std::make_unique<QSaveFile>(localPath);
    if (!file->open(QIODevice::WriteOnly)) {
        finishLater(FtpFailure::LocalFile,
                    u"cannot write %1: %2"_s.arg(localPath, file->errorString()));
        return true;
    }
    start(Request::Download, remoteName, std::move(file), maxBytes);
    return true;
}

bool FtpClient::upload(const QString& localPath, const QString& remoteName)
{
    if (refuseWhileBusy())
        return false;
    auto file = std::make_unique<QFile>(localPath);
    if (!file->open(QIODevice::ReadOnly)) {
        finishLater(FtpFailure::LocalFile,
                    u"cannot read %1: %2"_s.arg(localPath, file->errorString()));
        return true;
    }
    start(Request::Upload, remoteName, std::move(file));
    return true;
}

void FtpClient::cancel()
{
    // Busy without a Running means finishLater() has already settled the outcome, so nothing is
    // left to cancel.
    if (!m_busy || !m_running)
        return;
    m_abort = true;
    if (m_session)
        m_session->wake();
}

void FtpClient::disconnectFromServer()
{
    if (refuseWhileBusy())
        return;
    // Cleaning up the handle says QUIT on a live control connection.
    m_session.reset();
    m_connected = false;
}

void FtpClient::finishLater(FtpFailure failure, const QString& error)
{
    // Busy is held until the queued call runs, so no other request can slip in between and have
    // its result overwritten.
    m_busy = true;
    QMetaObject::invokeMethod(
        this,
        [this, failure, error] {
            m_busy = false;
            fail(failure, error);
            Q_EMIT finished(failure == FtpFailure::None);
        },
        Qt::QueuedConnection);
}

void FtpClient::start(Request request, const QString& remoteName, std::unique_ptr<QIODevice> file,
                      qint64 maxBytes)
{
    // Checked before the session is made, so a bad name never reaches a URL.
    if (!isPlainHost(m_endpoint.host)) {
        m_connected = false;
        finishLater(FtpFailure::HostNotFound, u"not a host name: %1"_s.arg(m_endpoint.host));
        return;
    }
    m_running = std::make_unique<Running>();
    Running& running = *m_running;
    running.request = request;
    running.remoteName = remoteName;
    running.maxBytes = maxBytes;
    running.file = std::move(file);
    // The sink only borrows the file, which Running owns.
    running.sink = {running.file.get(), maxBytes};
    running.call = {this, &m_bytes, &m_abort, request == Request::Upload};

    CurlFtpSession& current = session();
    if (!current.isReady()) {
        m_running.reset();
        m_connected = false;
        finishLater(FtpFailure::Other, current.setUpFailure());
        return;
    }
    CURL* handle = current.handle();
    const auto setOption = current.curl().easySetopt;
    const QByteArray url = current.url(m_folder, remoteName);
    // The handle outlives the request and remembers its options, so those that point into the
    // previous Running are set anew each time.
    setOption(handle, CURLOPT_URL, url.constData());
    setOption(handle, CURLOPT_NOBODY, request == Request::EnterFolder ? 1L : 0L);
    setOption(handle, CURLOPT_UPLOAD, request == Request::Upload ? 1L : 0L);
    const bool download = request == Request::Download;
    setOption(handle, CURLOPT_WRITEDATA, download ? static_cast<void*>(&running.sink) : nullptr);
    // 0 lifts the limit that an earlier download left on the handle.
    setOption(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(download ? maxBytes : 0));
    setOption(handle, CURLOPT_READDATA,
              request == Request::Upload ? static_cast<void*>(running.file.get()) : nullptr);
    if (request == Request::Upload)
        setOption(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(running.file->size()));
    if (request != Request::EnterFolder)
        m_bytes = 0;
    setOption(handle, CURLOPT_NOPROGRESS, 0L);
    setOption(handle, CURLOPT_XFERINFOFUNCTION, &onProgress);
    setOption(handle, CURLOPT_XFERINFODATA, &running.call);
    current.clearErrorText();
    // Clears an earlier cancel. It has to happen before the worker starts, or the new request
    // would end at once.
    m_abort = false;
    m_busy = true;
    m_worker = std::thread([this, &current, &running] {
        running.result = current.perform(m_abort, running.controlSocket);
        QMetaObject::invokeMethod(this, &FtpClient::onWorkerDone, Qt::QueuedConnection);
    });
}

void FtpClient::onWorkerDone()
{
    // The posted call is the worker's last act, so this wait is short, and afterwards Running can
    // be read without locking.
    m_worker.join();
    // Taken out of the member so that a slot on finished() can start a new request with its own
    // Running while this one is still alive.
    const std::unique_ptr<Running> running = std::move(m_running);
    if (running->request != Request::EnterFolder) {
        // After a success the file itself gives the final count, and it is signalled only if it
        // differs from the last one. With 5000 reported of a 9000-byte file, 9000 follows here.
        if (running->result == CURLE_OK)
            m_bytes =
                running->request == Request::Upload ? running->file->size() : running->file->pos();
        if (m_bytes.load() != running->call.reported)
            Q_EMIT progressed(m_bytes.load());
    }
    judge(*running);
    // Cleared before the signal, so that a slot on finished() can start the next request.
    m_busy = false;
    Q_EMIT finished(m_lastFailure == FtpFailure::None);
}

void FtpClient::judge(const Running& running)
{
    const CURLcode result = running.result;
    // A refused file leaves the logged-in control connection in curl's cache; a dead server
    // or a failed log-in does not.
    m_connected = result == CURLE_OK || (running.request != Request::EnterFolder && m_connected &&
                                         running.controlSocket != CURL_SOCKET_BAD);
    if (result == CURLE_OK) {
        if (running.request == Request::EnterFolder)
            m_connectedFolder = m_folder;
        // Only a download has a QSaveFile. Its commit can still fail after a perfect transfer, for
        // example on a full disk, and the connection then still counts as open.
        auto* saved = dynamic_cast<QSaveFile*>(running.file.get());
        if (saved != nullptr && !saved->commit()) {
            fail(FtpFailure::LocalFile,
                 u"cannot write %1: %2"_s.arg(saved->fileName(), saved->errorString()));
            return;
        }
        fail(FtpFailure::None, {});
        return;
    }
    // Comes after the success branch, so a cancel that arrives once the transfer is complete does
    // not undo it.
    if (m_abort.load()) {
        fail(FtpFailure::Cancelled, u"cancelled"_s, result);
        return;
    }
    // Curl reports a size known beforehand with its own code. A write the sink refused would look
    // like any write error, so the flag tells the two apart.
    if (running.sink.exceeded || result == CURLE_FILESIZE_EXCEEDED) {
        fail(FtpFailure::TooLarge,
             u"%1 is larger than the %2 bytes allowed"_s.arg(running.remoteName)
                 .arg(running.maxBytes),
             result);
        return;
    }
    // The text serves twice, to tell a host-name mismatch from an untrusted certificate and as
    // lastError().
    const QString words = m_session->failureText(result);
    fail(failureOf(result, words), words, result);
}

} // namespace scentry
