#pragma once

#include "platform/BoundedDownload.h"

#include <QCache>
#include <QHash>
#include <QString>

class QNetworkAccessManager;

namespace scentry {

// Brings the banner's pages and pictures without showing them: web addresses through bounded
// downloads, local files read directly. Pages that arrive whole are kept in memory (within a
// bound) together with their titles, so a reload or a later visit needs no network.
class PageFetcher
{
public:
    // How fresh a copy must be. Only Fresh bypasses the copies kept in memory.
    enum class Freshness
    {
        Normal,
        PreferCache,
        Fresh
    };

    // Downloads are children of the owner, so they end with it.
    PageFetcher(QNetworkAccessManager& network, QObject& owner);

    // Fetches a page and keeps it when it arrived whole. Returns the download under way, or
    // null when the answer was at hand (a kept copy, a local file, an address that cannot be
    // fetched) and done has already been called.
    BoundedDownload* fetchPage(const QString& address, Freshness freshness,
                               BoundedDownload::Done done);
    // Fetches a picture a page names; pictures are never kept. Null, without calling done, when
    // the address is not a web address.
    BoundedDownload* fetchPicture(const QUrl& url, BoundedDownload::Done done);

    // The title of a page fetched before (empty when none).
    QString titleFor(const QString& address) const;
    void forget(const QString& address);
    // The text sent as the user agent with every request.
    void setUserAgent(const QString& userAgent);

    static bool isWebAddress(const QUrl& url);
    // Whether the bytes are a picture rather than a page.
    static bool isPicture(const Fetched& fetched);
    // The page's text, in the character set its header or its own markup names.
    static QString decodeHtml(const QByteArray& body, const QByteArray& contentType);

private:
    BoundedDownload* download(const QUrl& url, Freshness freshness, BoundedDownload::Done done);
    void remember(const QString& address, const Fetched& fetched);

    QNetworkAccessManager& m_network;
    QObject& m_owner;
    QString m_userAgent;
    QCache<QString, Fetched> m_cache;
    QHash<QString, QString> m_titles;
};

} // namespace scentry
