#pragma once

#include "online/FtpClient.h"

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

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
    CURL* handle() const { return m_curl.get(); }

    // The address of remoteName in folder ("scv2/bookmarks/"), each path segment escaped.
    QByteArray url(const QString& folder, const QString& remoteName) const;

    // Runs the handle's request to its end or until abort is set; controlSocket tells whether
    // the control connection is still open afterwards.
    CURLcode perform(const std::atomic<bool>& abort, curl_socket_t& controlSocket);
    // Ends a wait in perform early, from another thread.
    void wake() const { curl_multi_wakeup(m_multi.get()); }

    void clearErrorText() { m_errorText[0] = '\0'; }
    // What went wrong, in curl's words, never with the account's password in it.
    QString failureText(CURLcode result) const;

private:
    struct EasyCleanup
    {
        void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    };
    struct MultiCleanup
    {
        void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
    };

    QByteArray escaped(const QString& text) const;

    std::unique_ptr<CURL, EasyCleanup> m_curl{curl_easy_init()};
    std::unique_ptr<CURLM, MultiCleanup> m_multi{curl_multi_init()};
    FtpEndpoint m_endpoint;
    QByteArray m_base;
    char m_errorText[CURL_ERROR_SIZE]{};
};

} // namespace scentry
