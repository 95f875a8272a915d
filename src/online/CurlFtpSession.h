#pragma once

#include "online/CurlLibrary.h"
#include "online/FtpClient.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

class QIODevice;

namespace scentry {

// Where a download's bytes go: into the file, up to the cap. A write that would pass the cap is
// refused whole and marks the download as exceeded, which ends it.
struct DownloadSink
{
    QIODevice* file = nullptr;
    qint64 maxBytes = 0;
    bool exceeded = false;
};

// libcurl's handles for one FTP endpoint, set up for binary transfers with TLS whenever the
// server offers it. The multi handle's connection cache keeps the control connection open
// between requests; declared last, it goes first, saying QUIT, as libcurl asks.
class CurlFtpSession
{
public:
    explicit CurlFtpSession(const FtpEndpoint& endpoint);
    CurlFtpSession(const CurlFtpSession&) = delete;
    CurlFtpSession& operator=(const CurlFtpSession&) = delete;

    const FtpEndpoint& endpoint() const { return m_endpoint; }
    // The library's functions, for setting up a request on the handle.
    const CurlLibrary& curl() const { return m_library; }
    CURL* handle() const { return m_curl.get(); }
    // Whether transfers can be made: the library loaded and its handles made.
    bool isReady() const { return m_curl && m_multi; }
    // Why the session is not ready.
    QString setUpFailure() const;

    // The address of remoteName in folder ("scv2/bookmarks/"), each path segment escaped.
    QByteArray url(const QString& folder, const QString& remoteName) const;

    // Runs the handle's request to its end or until abort is set; controlSocket tells whether
    // the control connection is still open afterwards.
    CURLcode perform(const std::atomic<bool>& abort, curl_socket_t& controlSocket);
    // Ends a wait in perform early, from another thread.
    void wake() const;

    void clearErrorText() { m_errorText[0] = '\0'; }
    // What went wrong, in curl's words, never with the account's password in it.
    QString failureText(CURLcode result) const;

private:
    struct EasyCleanup
    {
        decltype(&::curl_easy_cleanup) cleanup;
        void operator()(CURL* handle) const { cleanup(handle); }
    };
    struct MultiCleanup
    {
        decltype(&::curl_multi_cleanup) cleanup;
        void operator()(CURLM* handle) const { cleanup(handle); }
    };

    QByteArray escaped(const QString& text) const;
    void setUp();

    // First, so that it is closed after the handles.
    CurlLibrary m_library;
    std::unique_ptr<CURL, EasyCleanup> m_curl{nullptr, {m_library.easyCleanup}};
    std::unique_ptr<CURLM, MultiCleanup> m_multi{nullptr, {m_library.multiCleanup}};
    FtpEndpoint m_endpoint;
    QByteArray m_base;
    char m_errorText[CURL_ERROR_SIZE]{};
};

} // namespace scentry
