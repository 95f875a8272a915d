#include "online/FtpClient.h"

#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QStringList>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr auto ProgressInterval = std::chrono::milliseconds(100);
// The worker never waits longer than this for curl: libcurl 7.88 can sit out its whole default
// wait of a second before opening a passive data connection it has already been told about.
constexpr int LongestPollMs = 50;

struct EasyCleanup
{
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiCleanup
{
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};

void initialiseCurlOnce()
{
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    Q_UNUSED(initialised)
}

QByteArray escaped(CURL* handle, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    char* escapedText = curl_easy_escape(handle, utf8.constData(), static_cast<int>(utf8.size()));
    QByteArray result(escapedText);
    curl_free(escapedText);
    return result;
}

// "scv2/bookmarks/" as URL path segments below the account's home, each escaped on its own.
QByteArray folderPath(CURL* handle, const QString& folder)
{
    QByteArray path;
    for (const QString& segment : folder.split(u'/', Qt::SkipEmptyParts))
        path += escaped(handle, segment) + '/';
    return path;
}

// Characters that would make the host part of the URL say something else.
bool isPlainHost(const QString& host)
{
    static const QString unsafe = u"/@?#%\\ \t\r\n"_s;
    return !host.isEmpty() &&
           std::none_of(host.cbegin(), host.cend(), [](QChar c) { return unsafe.contains(c); });
}

QByteArray baseUrl(const FtpEndpoint& endpoint)
{
    QByteArray host = endpoint.host.toUtf8();
    if (host.contains(':') && !host.startsWith('['))
        host = '[' + host + ']';
    return "ftp://" + host + ':' + QByteArray::number(endpoint.port) + '/';
}

// What the worker shares with the caller's thread during one request.
struct Call
{
    FtpClient* client;
    std::atomic<qint64>* bytes;
    const std::atomic<bool>* abort;
    bool upload = false;
    bool announced = false;
    qint64 reported = 0;
    std::chrono::steady_clock::time_point lastReport{};
};

int onProgress(void* data, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
               curl_off_t uploaded)
{
    Call& call = *static_cast<Call*>(data);
    if (call.abort->load())
        return 1;
    const qint64 total = call.upload ? uploadTotal : downloadTotal;
    const qint64 now = call.upload ? uploaded : downloaded;
    call.bytes->store(now);
    FtpClient* client = call.client;
    if (!call.announced && total > 0) {
        call.announced = true;
        QMetaObject::invokeMethod(
            client, [client, total] { Q_EMIT client->transferAnnounced(total); },
            Qt::QueuedConnection);
    }
    const auto clock = std::chrono::steady_clock::now();
    if (now != call.reported && clock - call.lastReport >= ProgressInterval) {
        call.reported = now;
        call.lastReport = clock;
        QMetaObject::invokeMethod(
            client, [client, now] { Q_EMIT client->progressed(now); }, Qt::QueuedConnection);
    }
    return 0;
}

size_t writeToFile(char* data, size_t size, size_t count, void* file)
{
    const size_t bytes = size * count;
    if (file == nullptr)
        return bytes;
    const auto length = static_cast<qint64>(bytes);
    return static_cast<QIODevice*>(file)->write(data, length) == length ? bytes : 0;
}

size_t readFromFile(char* buffer, size_t size, size_t count, void* file)
{
    const size_t wanted = size * count;
    const qint64 read = static_cast<QIODevice*>(file)->read(buffer, static_cast<qint64>(wanted));
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}

} // namespace

// The handles for one endpoint. The multi handle's connection cache keeps the control connection
// open between requests; declared last, it goes first, saying QUIT, as libcurl asks.
struct FtpClient::Session
{
    explicit Session(const FtpEndpoint& forEndpoint);

    // Runs the easy handle's request to its end or until abort is set.
    CURLcode perform(const std::atomic<bool>& abort, curl_socket_t& controlSocket);
    void wake() const { curl_multi_wakeup(multi.get()); }

    std::unique_ptr<CURL, EasyCleanup> curl{curl_easy_init()};
    std::unique_ptr<CURLM, MultiCleanup> multi{curl_multi_init()};
    FtpEndpoint endpoint;
    QByteArray base;
    char errorText[CURL_ERROR_SIZE]{};
};

FtpClient::Session::Session(const FtpEndpoint& forEndpoint)
    : endpoint(forEndpoint)
    , base(baseUrl(forEndpoint))
{
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_USERNAME, endpoint.user.toUtf8().constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, endpoint.password.toUtf8().constData());
    // TLS whenever the server offers it; once offered, a certificate that fails the check fails
    // the connection rather than falling back to plain text.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(handle, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // The system's folder of certificates stays trusted beside this file.
    if (!endpoint.caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, endpoint.caFile.toLocal8Bit().constData());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT,
                     static_cast<long>(endpoint.connectTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>(endpoint.stallSeconds));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(endpoint.stallSeconds));
    curl_easy_setopt(handle, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &readFromFile);
}

CURLcode FtpClient::Session::perform(const std::atomic<bool>& abort, curl_socket_t& controlSocket)
{
    CURL* handle = curl.get();
    if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (!abort.load()) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int queued = 0;
            const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
            result = message != nullptr && message->msg == CURLMSG_DONE ? message->data.result
                                                                        : CURLE_RECV_ERROR;
            break;
        }
        curl_multi_poll(multi.get(), nullptr, 0, LongestPollMs, nullptr);
    }
    // Asked while the handle is still in the multi handle, whose cache holds the connection.
    controlSocket = CURL_SOCKET_BAD;
    curl_easy_getinfo(handle, CURLINFO_ACTIVESOCKET, &controlSocket);
    curl_multi_remove_handle(multi.get(), handle);
    return result;
}

FtpClient::FtpClient(QObject* parent)
    : QObject(parent)
{
    initialiseCurlOnce();
}

FtpClient::~FtpClient()
{
    m_abort = true;
    if (m_busy && m_session)
        m_session->wake();
    if (m_worker.joinable())
        m_worker.join();
    if (m_waiting != nullptr)
        m_waiting->quit();
}

bool FtpClient::refuseWhileBusy()
{
    if (m_busy)
        m_lastError = u"busy"_s;
    return m_busy;
}

void FtpClient::setEndpoint(const FtpEndpoint& endpoint)
{
    if (!refuseWhileBusy())
        m_endpoint = endpoint;
}

void FtpClient::setRemoteFolder(const QString& folder)
{
    if (!refuseWhileBusy())
        m_folder = folder;
}

FtpClient::Session& FtpClient::session()
{
    if (!m_session || !(m_session->endpoint == m_endpoint)) {
        m_session = std::make_unique<Session>(m_endpoint);
        m_connected = false;
    }
    return *m_session;
}

bool FtpClient::connectToServer()
{
    if (refuseWhileBusy())
        return false;
    if (m_connected && m_session && m_session->endpoint == m_endpoint &&
        m_connectedFolder == m_folder) {
        m_lastError.clear();
        return true;
    }
    m_connected = false;
    if (!perform(Request::EnterFolder, {}, nullptr))
        return false;
    m_connectedFolder = m_folder;
    return true;
}

bool FtpClient::download(const QString& remoteName, const QString& localPath)
{
    if (refuseWhileBusy())
        return false;
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = u"cannot write %1: %2"_s.arg(localPath, file.errorString());
        return false;
    }
    if (!perform(Request::Download, remoteName, &file))
        return false;
    if (!file.commit()) {
        m_lastError = u"cannot write %1: %2"_s.arg(localPath, file.errorString());
        return false;
    }
    return true;
}

bool FtpClient::upload(const QString& localPath, const QString& remoteName)
{
    if (refuseWhileBusy())
        return false;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = u"cannot read %1: %2"_s.arg(localPath, file.errorString());
        return false;
    }
    return perform(Request::Upload, remoteName, &file);
}

void FtpClient::disconnectFromServer()
{
    if (refuseWhileBusy())
        return;
    // Cleaning up the handle says QUIT on a live control connection.
    m_session.reset();
    m_connected = false;
}

bool FtpClient::perform(Request request, const QString& remoteName, QIODevice* file)
{
    if (!isPlainHost(m_endpoint.host)) {
        m_lastError = u"not a host name: %1"_s.arg(m_endpoint.host);
        m_connected = false;
        return false;
    }
    Session& current = session();
    CURL* handle = current.curl.get();
    const QByteArray url =
        current.base + folderPath(handle, m_folder) + escaped(handle, remoteName);
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_NOBODY, request == Request::EnterFolder ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, request == Request::Upload ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA,
                     request == Request::Download ? static_cast<void*>(file) : nullptr);
    curl_easy_setopt(handle, CURLOPT_READDATA,
                     request == Request::Upload ? static_cast<void*>(file) : nullptr);
    if (request == Request::Upload)
        curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file->size()));
    if (request != Request::EnterFolder)
        m_bytes = 0;
    Call call{this, &m_bytes, &m_abort, request == Request::Upload};
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &call);
    current.errorText[0] = '\0';
    m_abort = false;

    CURLcode result = CURLE_OK;
    curl_socket_t controlSocket = CURL_SOCKET_BAD;
    m_busy = true;
    if (!runOnWorker([&current, &result, &controlSocket, this] {
            result = current.perform(m_abort, controlSocket);
        }))
        return false;
    if (request != Request::EnterFolder) {
        if (result == CURLE_OK)
            m_bytes = request == Request::Upload ? file->size() : file->pos();
        if (m_bytes.load() != call.reported)
            Q_EMIT progressed(m_bytes.load());
    }
    m_busy = false;

    // A refused file leaves the logged-in control connection in curl's cache; a dead server
    // or a failed log-in does not.
    m_connected = result == CURLE_OK || (request != Request::EnterFolder && m_connected &&
                                         controlSocket != CURL_SOCKET_BAD);
    if (result == CURLE_OK) {
        m_lastError.clear();
        return true;
    }
    QString text = QString::fromUtf8(curl_easy_strerror(result));
    const QString detail = QString::fromUtf8(current.errorText).trimmed();
    if (!detail.isEmpty() && detail != text)
        text += u": "_s + detail;
    if (!m_endpoint.password.isEmpty())
        text.replace(m_endpoint.password, u"****"_s);
    m_lastError = text;
    return false;
}

bool FtpClient::runOnWorker(const std::function<void()>& job)
{
    const QPointer<FtpClient> alive(this);
    QEventLoop loop;
    m_waiting = &loop;
    m_worker = std::thread([job, &loop] {
        job();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    if (alive.isNull())
        return false;
    m_waiting = nullptr;
    m_worker.join();
    return true;
}

} // namespace scentry
