/*
 * Fetches one address into memory and hands the result to a callback at most once. The size is
 * checked against the announced length and again as data arrives; either check aborts the reply,
 * which leads to finish() like any other ending. cancel() drops the callback first, so an
 * abandoned fetch stays silent.
 */
#include "platform/BoundedDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace scentry {

namespace {

// Keep a stuck server from hanging the banner.
constexpr int TransferTimeoutMs = 20 * 1000;
constexpr int MaxRedirects = 10;

QNetworkRequest bounded(QNetworkRequest request)
{
    // Follows redirects, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    // Counts time without any data moving, so a slow but steady transfer may take longer.
    request.setTransferTimeout(TransferTimeoutMs);
    return request;
}

} // namespace

BoundedDownload::BoundedDownload(QNetworkAccessManager& network, const QNetworkRequest& request,
                                 Done done, QObject* parent)
    : QObject(parent)
    , m_reply(network.get(bounded(request)))
    , m_done(std::move(done))
{
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] { checkAnnouncedSize(); });
    connect(m_reply, &QNetworkReply::readyRead, this, [this] { collect(); });
    connect(m_reply, &QNetworkReply::finished, this, [this] { finish(); });
}

BoundedDownload::~BoundedDownload()
{
    cancel();
}

void BoundedDownload::discard()
{
    cancel();
    deleteLater();
}

void BoundedDownload::cancel()
{
    m_done = nullptr;
    if (!m_reply)
        return;
    // Disconnected first: abort() reports synchronously.
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

void BoundedDownload::checkAnnouncedSize()
{
    if (!m_reply)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A server need not announce a length; collect() then enforces the limit alone.
    if (length.isValid() && length.toLongLong() > MaxBytes)
        refuseAsTooLarge();
}

void BoundedDownload::collect()
{
    if (!m_reply)
        return;
    m_body += m_reply->readAll();
    if (m_body.size() > MaxBytes)
        refuseAsTooLarge();
}

void BoundedDownload::refuseAsTooLarge()
{
    // Set before abort(), which runs finish() before it returns and so leaves m_reply null.
    m_tooLarge = true;
    m_body.clear();
    m_reply->abort();
}

void BoundedDownload::finish()
{
    if (!m_reply)
        return;
    Fetched result = resultOf(*m_reply);
    result.body = std::exchange(m_body, {});
    m_reply->deleteLater();
    m_reply = nullptr;
    const Done done = std::exchange(m_done, nullptr);
    // Deletion waits for the event loop, so the callback can still use the pointer it is given.
    deleteLater();
    if (done)
        done(this, result);
}

Fetched BoundedDownload::resultOf(const QNetworkReply& reply) const
{
    Fetched result;
    result.url = reply.url();
    result.contentType = reply.rawHeader("Content-Type");
    const int code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested first, so a missing page is NotFound although Qt also reports an error for it.
    // Everything that fits neither case keeps the default, Failed.
    if (code == 404)
        result.status = FetchStatus::NotFound;
    else if (!m_tooLarge && reply.error() == QNetworkReply::NoError && code < 400)
        result.status = FetchStatus::Complete;
    return result;
}

} // namespace scentry
