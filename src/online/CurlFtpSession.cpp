/*
 * Runs FTP transfers on a worker through libcurl, loaded at run time and driven by its multi
 * interface so that a transfer can be interrupted. The constructor sets the options that stay on
 * the easy handle from one transfer to the next; url builds the address of a remote file, perform
 * carries a transfer out, and failureText puts its result into words. The read and write callbacks
 * connect libcurl to the local files. If the library or a handle is missing, setUpFailure supplies
 * the text.
 */
#include "online/CurlFtpSession.h"

#include <QIODevice>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The worker never waits longer than this for curl: libcurl 7.88 can sit out its whole default
// wait of a second before opening a passive data connection it has already been told about.
constexpr int LongestPollMs = 50;

QByteArray baseUrl(const FtpEndpoint& endpoint)
{
    QByteArray host = endpoint.host.toUtf8();
    if (host.contains(':') && !host.startsWith('['))
        host = '[' + host + ']';
    return "ftp://" + host + ':' + QByteArray::number(endpoint.port) + '/';
}

size_t writeToFile(char* data, size_t size, size_t count, void* sinkData)
{
    const size_t bytes = size * count;
    // Without a sink the data is dropped but reported as taken, so the transfer goes on.
    if (sinkData == nullptr)
        return bytes;
    DownloadSink& sink = *static_cast<DownloadSink*>(sinkData);
    const auto length = static_cast<qint64>(bytes);
    // The limit is tested before writing: with 90 bytes in the file and a maximum of 100, a block
    // of 20 is refused whole. Returning fewer bytes than were offered makes libcurl end the
    // transfer, and the flag tells this case from a failed write.
    if (sink.file->pos() + length > sink.maxBytes) {
        sink.exceeded = true;
        return 0;
    }
    return sink.file->write(data, length) == length ? bytes : 0;
}

size_t readFromFile(char* buffer, size_t size, size_t count, void* file)
{
    const size_t wanted = size * count;
    const qint64 read = static_cast<QIODevice*>(file)->read(buffer, static_cast<qint64>(wanted));
    // Zero means the end of the file to libcurl, so a read error has to abort; otherwise a
    // shortened upload would pass for a complete one.
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}

} // namespace

CurlFtpSession::CurlFtpSession(const FtpEndpoint& endpoint)
    : m_endpoint(endpoint)
    , m_base(baseUrl(endpoint))
{
    if (!m_library.isLoaded())
        return;
    m_curl.reset(m_library.easyInit());
    m_multi.reset(m_library.multiInit());
    if (m_curl)
        setUp();
}

void CurlFtpSession::setUp()
{
    CURL* curl = handle();
    m_library.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    // libcurl must not use signals for its timeouts when it runs outside the main thread.
    m_library.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps this pointer and writes its error details there, so the buffer must last as
    // long as the handle.
    m_library.easySetopt(curl, CURLOPT_ERRORBUFFER, m_errorText);
    // libcurl copies string options, so these temporary byte arrays may go right after the call.
    m_library.easySetopt(curl, CURLOPT_USERNAME, m_endpoint.user.toUtf8().constData());
    m_library.easySetopt(curl, CURLOPT_PASSWORD, m_endpoint.password.toUtf8().constData());
    // TLS whenever the server offers it; once offered, a certificate that fails the check fails
    // the connection rather than falling back to plain text.
    m_library.easySetopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    m_library.easySetopt(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    m_library.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the host that is contacted.
    m_library.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // The system's folder of certificates stays trusted beside this file.
    if (!m_endpoint.caFile.isEmpty())
        m_library.easySetopt(curl, CURLOPT_CAINFO, m_endpoint.caFile.toLocal8Bit().constData());
    m_library.easySetopt(curl, CURLOPT_CONNECTTIMEOUT,
                         static_cast<long>(m_endpoint.connectTimeoutSeconds));
    m_library.easySetopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                         static_cast<long>(m_endpoint.stallSeconds));
    // Less than one byte a second for the stall time ends a transfer; the response timeout above
    // covers a server that stops answering commands.
    m_library.easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    m_library.easySetopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_endpoint.stallSeconds));
    m_library.easySetopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    m_library.easySetopt(curl, CURLOPT_WRITEFUNCTION, &writeToFile);
    m_library.easySetopt(curl, CURLOPT_READFUNCTION, &readFromFile);
}

QString CurlFtpSession::setUpFailure() const
{
    if (!m_library.isLoaded())
        return u"The transfer library could not be loaded: "_s + m_library.loadError();
    return u"The transfer library could not set up a connection."_s;
}

// May be called from another thread: it ends the wait in perform early, so that an abort is
// noticed at once.
void CurlFtpSession::wake() const
{
    if (m_multi)
        m_library.multiWakeup(m_multi.get());
}

QByteArray CurlFtpSession::escaped(const QString& text) const
{
    const QByteArray utf8 = text.toUtf8();
    char* escapedText =
        m_library.easyEscape(handle(), utf8.constData(), static_cast<int>(utf8.size()));
    QByteArray result(escapedText);
    m_library.free(escapedText);
    return result;
}

QByteArray CurlFtpSession::url(const QString& folder, const QString& remoteName) const
{
    // Path segments below the account's home, each escaped on its own.
    QByteArray path = m_base;
    // Empty parts are skipped: folder "a//b" with the name "c d" gives "a/b/c%20d" after the base.
    for (const QString& segment : folder.split(u'/', Qt::SkipEmptyParts))
        path += escaped(segment) + '/';
    return path + escaped(remoteName);
}

CURLcode CurlFtpSession::perform(const std::atomic<bool>& abort, curl_socket_t& controlSocket)
{
    CURL* curl = handle();
    if (m_library.multiAddHandle(m_multi.get(), curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    // This result stands when the loop ends because of the abort flag; the other exits replace it.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (!abort.load()) {
        if (m_library.multiPerform(m_multi.get(), &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        // Nothing is running any more, so the outcome waits in the message queue. If none is found
        // there, the transfer counts as failed.
        if (running == 0) {
            int queued = 0;
            const CURLMsg* message = m_library.multiInfoRead(m_multi.get(), &queued);
            result = message != nullptr && message->msg == CURLMSG_DONE ? message->data.result
                                                                        : CURLE_RECV_ERROR;
            break;
        }
        m_library.multiPoll(m_multi.get(), nullptr, 0, LongestPollMs, nullptr);
    }
    // Asked while the handle is still in the multi handle, whose cache holds the connection.
    controlSocket = CURL_SOCKET_BAD;
    m_library.easyGetinfo(curl, CURLINFO_ACTIVESOCKET, &controlSocket);
    // The easy handle has to leave the multi handle before the next perform can add it again.
    m_library.multiRemoveHandle(m_multi.get(), curl);
    return result;
}

QString CurlFtpSession::failureText(CURLcode result) const
{
    QString text = QString::fromUtf8(m_library.easyStrerror(result));
    const QString detail = QString::fromUtf8(m_errorText).trimmed();
    if (!detail.isEmpty() && detail != text)
        text += u": "_s + detail;
    // Masking comes last, because the appended detail may repeat what was exchanged with the
    // server.
    if (!m_endpoint.password.isEmpty())
        text.replace(m_endpoint.password, u"****"_s);
    return text;
}

} // namespace scentry
