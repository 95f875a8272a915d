/*
 * Turns an address into a Fetched answer from memory, from the local disk or from the network,
 * tried in that order. The first two call done before fetchPage() returns null; a web address
 * becomes a BoundedDownload whose answer passes through remember() on its way to the caller. Only
 * successful answers are remembered: the body goes into a size-limited cache, the title of a page
 * into a separate table that is not trimmed with it. Pictures named by a page skip both.
 */
#include "platform/PageFetcher.h"

#include "platform/Cp1252.h"
#include "platform/InertDocument.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkRequest>
#include <QStringDecoder>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Bounds that keep a hostile server from exhausting memory.
constexpr qsizetype MaxCachedBytes = qsizetype{16} * 1024 * 1024;
constexpr qsizetype MaxTitleLength = 512;

QByteArray charsetOf(const QByteArray& contentType)
{
    // For text/html; charset="UTF-8" the second part matches, the eight characters of charset= are
    // cut off and the quotes removed, leaving UTF-8. Lower case is used for the comparison only.
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray field = part.trimmed();
        if (!field.toLower().startsWith("charset="))
            continue;
        QByteArray name = field.sliced(8).trimmed();
        name.removeIf([](char c) { return c == '"' || c == '\''; });
        return name;
    }
    return {};
}

QString titleOf(const QString& html)
{
    // InertDocument parses the markup without reading local pictures or style sheets the page
    // names. Line breaks and runs of spaces in the title are folded before the cut.
    InertDocument document;
    document.setHtml(html);
    return document.metaInformation(QTextDocument::DocumentTitle).simplified().left(MaxTitleLength);
}

QNetworkRequest::CacheLoadControl cacheControlFor(PageFetcher::Freshness freshness)
{
    // These values steer the network manager's own cache, which is separate from m_cache.
    switch (freshness) {
    case PageFetcher::Freshness::PreferCache:
        return QNetworkRequest::PreferCache;
    case PageFetcher::Freshness::Fresh:
        return QNetworkRequest::AlwaysNetwork;
    case PageFetcher::Freshness::Normal:
        break;
    }
    return QNetworkRequest::PreferNetwork;
}

Fetched readLocalFile(const QUrl& url)
{
    Fetched result;
    result.url = url;
    const QFileInfo info(url.toLocalFile());
    if (!info.exists()) {
        result.status = FetchStatus::NotFound;
        return result;
    }
    QFile file(info.filePath());
    if (!info.isFile() || info.size() > BoundedDownload::MaxBytes ||
        !file.open(QIODevice::ReadOnly))
        return result;
    // Asking for one byte more than allowed reveals a file that grew after its size was checked;
    // it is then not marked Complete.
    result.body = file.read(BoundedDownload::MaxBytes + 1);
    if (result.body.size() <= BoundedDownload::MaxBytes)
        result.status = FetchStatus::Complete;
    return result;
}

} // namespace

PageFetcher::PageFetcher(QNetworkAccessManager& network, QObject& owner)
    : m_network(network)
    , m_owner(owner)
    , m_userAgent(u"Scentry/2"_s)
    , m_cache(MaxCachedBytes)
{}

BoundedDownload* PageFetcher::fetchPage(const QString& address, Freshness freshness,
                                        BoundedDownload::Done done)
{
    const Fetched* copy = freshness == Freshness::Fresh ? nullptr : m_cache.object(address);
    if (copy != nullptr) {
        // done gets its own copy because it may fetch again, and a later insert can evict the
        // cached object.
        done(nullptr, Fetched(*copy));
        return nullptr;
    }
    const QUrl url(address);
    if (url.isLocalFile()) {
        const Fetched fetched = readLocalFile(url);
        // From here on the file is answered from memory, even if it changes on disk, until it is
        // evicted, forgotten or asked for as Fresh.
        remember(address, fetched);
        done(nullptr, fetched);
        return nullptr;
    }
    if (!isWebAddress(url)) {
        done(nullptr, Fetched{});
        return nullptr;
    }
    return download(
        url, freshness,
        [this, address, done = std::move(done)](BoundedDownload* finished, const Fetched& fetched) {
            // Remembered before done runs, so the handler can already ask titleFor().
            remember(address, fetched);
            done(finished, fetched);
        });
}

BoundedDownload* PageFetcher::fetchPicture(const QUrl& url, BoundedDownload::Done done)
{
    if (!isWebAddress(url))
        return nullptr;
    return download(url, Freshness::Normal, std::move(done));
}

QString PageFetcher::titleFor(const QString& address) const
{
    return m_titles.value(address);
}

void PageFetcher::forget(const QString& address)
{
    // Only the body goes; a title already known stays.
    m_cache.remove(address);
}

void PageFetcher::setUserAgent(const QString& userAgent)
{
    m_userAgent = userAgent;
}

bool PageFetcher::isWebAddress(const QUrl& url)
{
    return (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

bool PageFetcher::isPicture(const Fetched& fetched)
{
    // A declared image or text type settles the matter; others, such as application/octet-stream,
    // are decided by the bytes.
    const QByteArray type = fetched.contentType.trimmed().toLower();
    if (type.startsWith("image/"))
        return true;
    if (type.startsWith("text/"))
        return false;
    // Local files carry no type. Only the usual web formats are sniffed: some image plugins
    // accept almost any bytes and would take a page for a picture.
    QBuffer buffer;
    buffer.setData(fetched.body);
    buffer.open(QIODevice::ReadOnly);
    static const QList<QByteArray> webFormats{"gif", "png", "jpeg", "jpg", "bmp", "webp", "ico"};
    return webFormats.contains(QImageReader::imageFormat(&buffer));
}

QString PageFetcher::decodeHtml(const QByteArray& body, const QByteArray& contentType)
{
    const QByteArray charset = charsetOf(contentType);
    const std::optional<QStringConverter::Encoding> encoding =
        charset.isEmpty() ? QStringConverter::encodingForHtml(body)
                          : QStringConverter::encodingForName(charset.constData());
    // Qt has no 8-bit code pages; the ones older pages name are nearly all Windows-1252 or its
    // subset Latin-1, and text that is not valid UTF-8 is most likely the same.
    if (!encoding)
        return fromCp1252(body);
    QStringDecoder decoder(*encoding);
    // One malformed sequence makes the whole body be read again as Windows-1252, rather than
    // leaving replacement characters in the text.
    const QString text = decoder.decode(body);
    return decoder.hasError() ? fromCp1252(body) : text;
}

BoundedDownload* PageFetcher::download(const QUrl& url, Freshness freshness,
                                       BoundedDownload::Done done)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, cacheControlFor(freshness));
    request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    return new BoundedDownload(m_network, request, std::move(done), &m_owner);
}

void PageFetcher::remember(const QString& address, const Fetched& fetched)
{
    // A failed fetch leaves an earlier copy and title in place.
    if (!fetched.ok())
        return;
    if (!isPicture(fetched))
        m_titles.insert(address, titleOf(decodeHtml(fetched.body, fetched.contentType)));
    // The cache owns the object and counts its body in bytes. An empty body costs 1, so that it
    // too counts towards the limit.
    m_cache.insert(address, new Fetched(fetched), qMax<qsizetype>(1, fetched.body.size()));
}

} // namespace scentry
