#include "platform/BannerView.h"

#include "platform/Cp1252.h"

#include <QBuffer>
#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Bounds that keep a hostile or stuck server from hanging the banner or exhausting memory.
constexpr qint64 MaxDownloadBytes = 2 * 1024 * 1024;
constexpr int TransferTimeoutMs = 20 * 1000;
constexpr int MaxRedirects = 10;
constexpr int MaxPicturesPerPage = 32;
constexpr int MaxPictureSide = 4096;
constexpr qsizetype MaxCachedBytes = 16 * 1024 * 1024;
constexpr qsizetype MaxTitleLength = 512;
constexpr int MaxLinks = 2048;

// The load flag that fetches into the cache without showing.
constexpr int FetchOnly = 1024;

// How fresh a copy must be. Only Fresh bypasses the banner's own in-memory copies.
enum class Freshness
{
    Normal,
    PreferCache,
    Fresh
};

struct Fetched
{
    int status = BannerView::Failed;
    QByteArray body;
    QByteArray contentType;
    QUrl url;

    bool ok() const { return status == BannerView::Complete; }
};

bool isWebAddress(const QUrl& url)
{
    return (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

bool isBlankPage(const QString& address)
{
    return QStringView(address).compare(BannerView::BlankPage, Qt::CaseInsensitive) == 0;
}

bool hasSaneSize(const QImageReader& reader)
{
    const QSize size = reader.size();
    return size.isValid() && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide;
}

QImage decodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return hasSaneSize(reader) ? reader.read() : QImage();
}

bool isPicture(const Fetched& fetched)
{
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

QByteArray charsetOf(const QByteArray& contentType)
{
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

QString decodeHtml(const QByteArray& body, const QByteArray& contentType)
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
    const QString text = decoder.decode(body);
    return decoder.hasError() ? fromCp1252(body) : text;
}

QString decodeEntities(QString text)
{
    text.replace(u"&quot;"_s, u"\""_s).replace(u"&#39;"_s, u"'"_s).replace(u"&apos;"_s, u"'"_s);
    text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s);
    return text.replace(u"&amp;"_s, u"&"_s);
}

// The rich-text engine keeps a link's address but drops its target, so the targets are read
// from the page's own <a> tags. The patterns are bounded so hostile markup stays linear.
QHash<QUrl, QString> findLinkTargets(const QString& html, const QUrl& base)
{
    static const QRegularExpression anchor(u"<a\\s[^<>]{0,4096}>"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(
        uR"re(([\w:-]{1,32})\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"_s);
    QHash<QUrl, QString> targets;
    QRegularExpressionMatchIterator anchors = anchor.globalMatch(html);
    for (int seen = 0; anchors.hasNext() && seen < MaxLinks; ++seen) {
        QString href;
        QString target;
        QRegularExpressionMatchIterator attributes =
            attribute.globalMatch(anchors.next().captured());
        while (attributes.hasNext()) {
            const QRegularExpressionMatch match = attributes.next();
            const QString name = match.captured(1).toLower();
            const QString value =
                decodeEntities(match.captured(2) + match.captured(3) + match.captured(4)).trimmed();
            if (name == u"href")
                href = value;
            else if (name == u"target")
                target = value;
        }
        const QUrl link = base.resolved(QUrl(href));
        if (!href.isEmpty() && !target.isEmpty() && !targets.contains(link))
            targets.insert(link, target);
    }
    return targets;
}

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Never loads anything by itself: the default would read local files that a page names as its
// pictures or style sheets. Pictures reach it only through addResource().
class InertDocument final : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString titleOf(const QString& html)
{
    InertDocument document;
    document.setHtml(html);
    return document.metaInformation(QTextDocument::DocumentTitle).simplified().left(MaxTitleLength);
}

QNetworkRequest::CacheLoadControl cacheControlFor(Freshness freshness)
{
    switch (freshness) {
    case Freshness::PreferCache:
        return QNetworkRequest::PreferCache;
    case Freshness::Fresh:
        return QNetworkRequest::AlwaysNetwork;
    case Freshness::Normal:
        break;
    }
    return QNetworkRequest::PreferNetwork;
}

QNetworkRequest requestFor(const QUrl& url, const QString& userAgent, Freshness freshness)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setTransferTimeout(TransferTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, cacheControlFor(freshness));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    return request;
}

Fetched readLocalFile(const QUrl& url)
{
    Fetched result;
    result.url = url;
    const QFileInfo info(url.toLocalFile());
    if (!info.exists()) {
        result.status = BannerView::NotFound;
        return result;
    }
    QFile file(info.filePath());
    if (!info.isFile() || info.size() > MaxDownloadBytes || !file.open(QIODevice::ReadOnly))
        return result;
    result.body = file.read(MaxDownloadBytes + 1);
    if (result.body.size() <= MaxDownloadBytes)
        result.status = BannerView::Complete;
    return result;
}

// One bounded GET. The reply belongs to the network manager, which may be torn down first at
// exit, so it is only watched through a guarded pointer. Deletes itself once it has reported.
class Download final : public QObject
{
public:
    using Done = std::function<void(Download* finished, const Fetched& fetched)>;

    Download(QNetworkAccessManager& network, const QNetworkRequest& request, Done done,
             QObject* parent)
        : QObject(parent)
        , m_reply(network.get(request))
        , m_done(std::move(done))
    {
        connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] { checkAnnouncedSize(); });
        connect(m_reply, &QNetworkReply::readyRead, this, [this] { collect(); });
        connect(m_reply, &QNetworkReply::finished, this, [this] { finish(); });
    }
    ~Download() override { cancel(); }
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Abandons the fetch without reporting.
    void discard()
    {
        cancel();
        deleteLater();
    }

private:
    void cancel()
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

    void checkAnnouncedSize()
    {
        if (!m_reply)
            return;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxDownloadBytes)
            refuseAsTooLarge();
    }

    void collect()
    {
        if (!m_reply)
            return;
        m_body += m_reply->readAll();
        if (m_body.size() > MaxDownloadBytes)
            refuseAsTooLarge();
    }

    void refuseAsTooLarge()
    {
        m_tooLarge = true;
        m_body.clear();
        m_reply->abort();
    }

    void finish()
    {
        if (!m_reply)
            return;
        Fetched result = resultOf(*m_reply);
        result.body = std::exchange(m_body, {});
        m_reply->deleteLater();
        m_reply = nullptr;
        const Done done = std::exchange(m_done, nullptr);
        deleteLater();
        if (done)
            done(this, result);
    }

    Fetched resultOf(const QNetworkReply& reply) const
    {
        Fetched result;
        result.url = reply.url();
        result.contentType = reply.rawHeader("Content-Type");
        const int code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (code == 404)
            result.status = BannerView::NotFound;
        else if (!m_tooLarge && reply.error() == QNetworkReply::NoError && code < 400)
            result.status = BannerView::Complete;
        return result;
    }

    QPointer<QNetworkReply> m_reply;
    Done m_done;
    QByteArray m_body;
    bool m_tooLarge = false;
};

// Reports mouse presses on the banner's children, which would otherwise swallow them.
class PressWatcher final : public QObject
{
public:
    PressWatcher(std::function<void(int)> onPress, QObject* parent)
        : QObject(parent)
        , m_onPress(std::move(onPress))
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            const int code = buttonCode(static_cast<QMouseEvent*>(event)->button());
            if (code != 0)
                m_onPress(code);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> m_onPress;
};

// A picture at its own size, top left; GIFs play as movies.
class PictureLabel final : public QLabel
{
public:
    explicit PictureLabel(QWidget* parent)
        : QLabel(parent)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    bool showPicture(const QByteArray& bytes)
    {
        clearPicture();
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        QImageReader reader(buffer.get());
        if (!hasSaneSize(reader))
            return false;
        if (reader.format() != "gif") {
            const QImage image = reader.read();
            setPixmap(QPixmap::fromImage(image));
            return !image.isNull();
        }
        buffer->seek(0);
        auto movie = std::make_unique<QMovie>(buffer.get(), QByteArray("gif"));
        if (!movie->isValid())
            return false;
        m_buffer = std::move(buffer);
        m_movie = std::move(movie);
        setMovie(m_movie.get());
        m_movie->start();
        return true;
    }

    void clearPicture()
    {
        clear();
        m_movie.reset();
        m_buffer.reset();
    }

private:
    // The movie reads from the buffer, so the buffer is declared first and outlives it.
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QMovie> m_movie;
};

// A page as rich text, read-only and without navigation of its own.
class PageView final : public QTextBrowser
{
public:
    explicit PageView(QWidget* parent)
        : QTextBrowser(parent)
        , m_document(new InertDocument(this))
    {
        setDocument(m_document);
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setFrameShape(QFrame::NoFrame);
    }

    void showHtml(const QString& html, const QUrl& base)
    {
        // clear() also drops the previous page's pictures.
        m_document->clear();
        m_document->setBaseUrl(base);
        setHtml(html);
        m_targets = findLinkTargets(html, base);
    }

    void showNothing()
    {
        m_document->clear();
        m_document->setBaseUrl({});
        m_targets.clear();
    }

    QUrl base() const { return m_document->baseUrl(); }
    QString targetOf(const QUrl& link) const { return m_targets.value(link); }

    QStringList pictureNames() const
    {
        QStringList names;
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                const QString name =
                    format.isImageFormat() ? format.toImageFormat().name() : QString();
                if (!name.isEmpty() && !names.contains(name))
                    names.append(name);
                if (names.size() >= MaxPicturesPerPage)
                    return names;
            }
        }
        return names;
    }

    void addPicture(const QString& name, const QImage& picture)
    {
        // Stored under the name as written and as resolved, whichever the layout asks for.
        m_document->addResource(QTextDocument::ImageResource, QUrl(name), picture);
        m_document->addResource(QTextDocument::ImageResource, base().resolved(QUrl(name)), picture);
        m_document->markContentsDirty(0, m_document->characterCount());
    }

private:
    InertDocument* m_document;
    QHash<QUrl, QString> m_targets;
};

} // namespace

class BannerView::Private
{
public:
    Private(BannerView& view, QNetworkAccessManager& manager);

    void navigate(const QString& address, int flags, Freshness freshness);
    void cancelAll();
    bool busy() const;

    void show(const QString& address, Freshness freshness);
    void prefetch(const QString& address, Freshness freshness);
    void cancelShowing();
    void pageArrived(const QString& address, const Fetched& fetched);
    void display(const QString& address, const Fetched& fetched);
    void fetchPictures(const QString& address);
    void showBlank();
    void fail(const QString& address, int status);
    void remember(const QString& address, const Fetched& fetched);
    std::optional<Fetched> cachedCopy(const QString& address, Freshness freshness) const;
    void followLink(const QUrl& link);
    Download* download(const QUrl& url, Freshness freshness, Download::Done done);
    void report(const QString& address, int status) { Q_EMIT q.loadStatus(address, status); }

    BannerView& q;
    QNetworkAccessManager& network;
    PageView* page;
    PictureLabel* picture;
    QStackedLayout* stack;
    QString current;
    QString cacheFolder;
    QString userAgent = u"Scentry/2"_s;
    bool reloadFromCache = true;
    QCache<QString, Fetched> cache{MaxCachedBytes};
    QHash<QString, QString> titles;
    Download* pageDownload = nullptr;
    QList<Download*> pictureDownloads;
    QList<Download*> prefetches;
};

BannerView::Private::Private(BannerView& view, QNetworkAccessManager& manager)
    : q(view)
    , network(manager)
    , page(new PageView(&view))
    , picture(new PictureLabel(&view))
    , stack(new QStackedLayout(&view))
{
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(page);
    stack->addWidget(picture);
    stack->setCurrentWidget(page);
    // The children cover the whole banner, so watching them sees every press exactly once.
    auto* watcher = new PressWatcher([&view](int button) { Q_EMIT view.mouseDown(button); }, &view);
    page->viewport()->installEventFilter(watcher);
    picture->installEventFilter(watcher);
    QObject::connect(page, &QTextBrowser::anchorClicked, &view,
                     [this](const QUrl& link) { followLink(link); });
}

bool BannerView::Private::busy() const
{
    return pageDownload != nullptr || !pictureDownloads.isEmpty() || !prefetches.isEmpty();
}

void BannerView::Private::navigate(const QString& address, int flags, Freshness freshness)
{
    if ((flags & FetchOnly) != 0)
        prefetch(address, freshness);
    else
        show(address, freshness);
}

void BannerView::Private::show(const QString& address, Freshness freshness)
{
    cancelShowing();
    current = address;
    if (isBlankPage(address)) {
        showBlank();
        report(address, Complete);
        return;
    }
    if (const std::optional<Fetched> copy = cachedCopy(address, freshness)) {
        display(address, *copy);
        return;
    }
    const QUrl url(address);
    if (url.isLocalFile()) {
        pageArrived(address, readLocalFile(url));
        return;
    }
    if (!isWebAddress(url)) {
        fail(address, Failed);
        return;
    }
    pageDownload = download(url, freshness, [this, address](Download*, const Fetched& fetched) {
        pageDownload = nullptr;
        pageArrived(address, fetched);
    });
}

void BannerView::Private::prefetch(const QString& address, Freshness freshness)
{
    const QUrl url(address);
    if (isBlankPage(address) || cachedCopy(address, freshness)) {
        report(address, Complete);
    } else if (url.isLocalFile()) {
        const Fetched fetched = readLocalFile(url);
        remember(address, fetched);
        report(address, fetched.status);
    } else if (!isWebAddress(url)) {
        report(address, Failed);
    } else {
        prefetches.append(
            download(url, freshness, [this, address](Download* finished, const Fetched& fetched) {
                prefetches.removeOne(finished);
                remember(address, fetched);
                report(address, fetched.status);
            }));
    }
}

void BannerView::Private::cancelShowing()
{
    if (pageDownload != nullptr)
        std::exchange(pageDownload, nullptr)->discard();
    for (Download* pending : std::exchange(pictureDownloads, {}))
        pending->discard();
}

void BannerView::Private::cancelAll()
{
    cancelShowing();
    for (Download* pending : std::exchange(prefetches, {}))
        pending->discard();
}

void BannerView::Private::pageArrived(const QString& address, const Fetched& fetched)
{
    if (!fetched.ok()) {
        fail(address, fetched.status);
        return;
    }
    remember(address, fetched);
    display(address, fetched);
}

void BannerView::Private::display(const QString& address, const Fetched& fetched)
{
    if (isPicture(fetched)) {
        if (!picture->showPicture(fetched.body)) {
            fail(address, Failed);
            return;
        }
        page->showNothing();
        stack->setCurrentWidget(picture);
        report(address, Complete);
        return;
    }
    picture->clearPicture();
    page->showHtml(decodeHtml(fetched.body, fetched.contentType), fetched.url);
    stack->setCurrentWidget(page);
    fetchPictures(address);
}

void BannerView::Private::fetchPictures(const QString& address)
{
    const QUrl base = page->base();
    for (const QString& name : page->pictureNames()) {
        const QUrl url = base.resolved(QUrl(name));
        if (!isWebAddress(url))
            continue;
        pictureDownloads.append(
            download(url, Freshness::Normal,
                     [this, address, name](Download* finished, const Fetched& fetched) {
                         pictureDownloads.removeOne(finished);
                         const QImage image = fetched.ok() ? decodePicture(fetched.body) : QImage();
                         if (!image.isNull())
                             page->addPicture(name, image);
                         if (pictureDownloads.isEmpty())
                             report(address, Complete);
                     }));
    }
    if (pictureDownloads.isEmpty())
        report(address, Complete);
}

void BannerView::Private::showBlank()
{
    picture->clearPicture();
    page->showNothing();
    stack->setCurrentWidget(page);
}

void BannerView::Private::fail(const QString& address, int status)
{
    showBlank();
    report(address, status);
}

void BannerView::Private::remember(const QString& address, const Fetched& fetched)
{
    if (!fetched.ok())
        return;
    if (!isPicture(fetched))
        titles.insert(address, titleOf(decodeHtml(fetched.body, fetched.contentType)));
    cache.insert(address, new Fetched(fetched), qMax<qsizetype>(1, fetched.body.size()));
}

std::optional<Fetched> BannerView::Private::cachedCopy(const QString& address,
                                                       Freshness freshness) const
{
    const Fetched* copy = freshness == Freshness::Fresh ? nullptr : cache.object(address);
    return copy != nullptr ? std::optional<Fetched>(*copy) : std::nullopt;
}

void BannerView::Private::followLink(const QUrl& link)
{
    const QUrl target = page->base().resolved(link);
    // As in browsers, a page from the web may not lead to local files.
    if (target.isLocalFile() && isWebAddress(page->base()))
        return;
    Navigation navigation{target.toString(), page->targetOf(target), false};
    Q_EMIT q.beforeNavigate(&navigation);
    if (!navigation.cancel)
        navigate(navigation.address, 0, Freshness::Normal);
}

Download* BannerView::Private::download(const QUrl& url, Freshness freshness, Download::Done done)
{
    return new Download(network, requestFor(url, userAgent, freshness), std::move(done), &q);
}

BannerView::BannerView(QNetworkAccessManager& network, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(*this, network))
{}

BannerView::~BannerView()
{
    d->cancelAll();
}

void BannerView::load(const QString& address, int flags, int)
{
    Navigation navigation{address, {}, false};
    Q_EMIT beforeNavigate(&navigation);
    if (!navigation.cancel)
        d->navigate(navigation.address, flags, Freshness::Normal);
}

void BannerView::reload()
{
    // The address was announced when it was first loaded; announcing a refresh again would let
    // the program's redirect rules treat it as a new visit.
    if (d->current.isEmpty())
        return;
    d->navigate(d->current, 0, d->reloadFromCache ? Freshness::PreferCache : Freshness::Fresh);
}

void BannerView::stop()
{
    // Nothing is reported for the abandoned fetch: stop() comes as the window closes, and a
    // status would prompt handlers to start new work.
    d->cancelAll();
}

void BannerView::forgetFailedAddress(const QString& address)
{
    d->cache.remove(address);
}

QString BannerView::titleFor(const QString& address) const
{
    return d->titles.value(address);
}

QString BannerView::currentAddress() const
{
    return d->current;
}

int BannerView::state() const
{
    return d->busy() ? 1 : 0;
}

void BannerView::setCacheFolder(const QString& folder)
{
    // Only kept: a disk cache would have to be installed on the network manager, which the
    // rest of the program shares.
    d->cacheFolder = folder;
}

QString BannerView::cacheFolder() const
{
    return d->cacheFolder;
}

void BannerView::setColors(const QColor& back, const QColor& fore)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, back);
    colors.setColor(QPalette::Base, back);
    colors.setColor(QPalette::WindowText, fore);
    colors.setColor(QPalette::Text, fore);
    setPalette(colors);
    setAutoFillBackground(true);
}

void BannerView::setReloadFromCache(bool allowed)
{
    d->reloadFromCache = allowed;
}

void BannerView::setClientTag(const QString& tag)
{
    // Header text must stay printable ASCII.
    QString printable;
    for (const QChar c : tag) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            printable.append(c);
    }
    d->userAgent = printable.isEmpty() ? u"Scentry/2"_s : u"Scentry/2 ("_s + printable + u')';
}

void BannerView::setFixedView(bool fixed)
{
    const Qt::ScrollBarPolicy policy = fixed ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    d->page->setHorizontalScrollBarPolicy(policy);
    d->page->setVerticalScrollBarPolicy(policy);
}

} // namespace scentry
