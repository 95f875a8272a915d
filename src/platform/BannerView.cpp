/*
 * Shows one address at a time as an HTML page or a lone picture, in two widgets stacked over the
 * same area. load() and followLink() announce the address through beforeNavigate, whose handler
 * may rewrite or cancel it, and navigate() then chooses show() or prefetch(). The content comes
 * from the in-memory cache, a local file or a BoundedDownload; display() decodes it and starts a
 * further download for each web picture the page names. Outcomes leave through loadStatus, except
 * that a newer show() silently drops the page still on its way.
 */
#include "platform/BannerView.h"

#include "platform/BoundedDownload.h"
#include "platform/Cp1252.h"
#include "platform/InertDocument.h"
#include "platform/PageView.h"
#include "platform/PictureLabel.h"
#include "platform/PressWatcher.h"

#include <QBuffer>
#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QStackedLayout>
#include <QStringDecoder>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Bounds that keep a hostile server from exhausting memory.
constexpr qsizetype MaxCachedBytes = 16 * 1024 * 1024;
// Counted in UTF-16 units, after runs of white space have been collapsed.
constexpr qsizetype MaxTitleLength = 512;

// The load flag that fetches into the cache without showing.
constexpr int FetchOnly = 1024;

// How fresh a copy must be. Only Fresh bypasses the banner's own in-memory copies.
enum class Freshness
{
    // Uses an in-memory copy if there is one, otherwise asks the network first.
    Normal,
    // Differs from Normal only when no in-memory copy is left: the request then prefers the
    // network manager's cache.
    PreferCache,
    Fresh
};

bool isWebAddress(const QUrl& url)
{
    return (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

bool isBlankPage(const QString& address)
{
    return QStringView(address).compare(BannerView::BlankPage, Qt::CaseInsensitive) == 0;
}

bool isPicture(const Fetched& fetched)
{
    const QByteArray type = fetched.contentType.trimmed().toLower();
    // A declared image or text type settles the matter. Other types, such as
    // application/octet-stream, are decided by the bytes, as is a missing one.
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

// Returns the charset named in a Content-Type header, or nothing if it names none. For 'text/html;
// Charset="UTF-8"' the second part matches whatever its case, the 8 characters of "charset=" are
// cut off and the quotes removed, leaving UTF-8.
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
    // The header's charset wins over whatever the page says of itself. Without one,
    // encodingForHtml() looks for a byte order mark or a meta tag and otherwise assumes UTF-8.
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
    // A lone byte 0xE9, for instance, is an error in UTF-8 but reads as "é" in Windows-1252, so
    // the whole body is decoded again that way.
    return decoder.hasError() ? fromCp1252(body) : text;
}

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
    // Leaves the switch for the return below, which also gives the function a value on every path.
    case Freshness::Normal:
        break;
    }
    return QNetworkRequest::PreferNetwork;
}

QNetworkRequest requestFor(const QUrl& url, const QString& userAgent, Freshness freshness)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, cacheControlFor(freshness));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    return request;
}

Fetched readLocalFile(const QUrl& url)
{
    // Starts out as Failed, which is what a folder, an oversized file or one that cannot be opened
    // reports. The content type stays empty, so isPicture() has to look at the bytes.
    Fetched result;
    result.url = url;
    const QFileInfo info(url.toLocalFile());
    if (!info.exists()) {
        result.status = BannerView::NotFound;
        return result;
    }
    QFile file(info.filePath());
    if (!info.isFile() || info.size() > BoundedDownload::MaxBytes ||
        !file.open(QIODevice::ReadOnly))
        return result;
    // Asks for one byte more than allowed, 2,097,153 in all, so that a file that grew after its
    // size was checked is noticed and not shown cut short.
    result.body = file.read(BoundedDownload::MaxBytes + 1);
    if (result.body.size() <= BoundedDownload::MaxBytes)
        result.status = BannerView::Complete;
    return result;
}

} // namespace

// The banner's working state. Downloads are held as bare pointers because each deletes itself; its
// callback must therefore take it out of pageDownload, pictureDownloads or prefetches before doing
// anything else.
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
    BoundedDownload* download(const QUrl& url, Freshness freshness, BoundedDownload::Done done);
    void report(const QString& address, int status) { Q_EMIT q.loadStatus(address, status); }

    BannerView& q;
    QNetworkAccessManager& network;
    PageView* page;
    PictureLabel* picture;
    QStackedLayout* stack;
    // The last address given to show(), kept even when loading failed so that reload() can try it
    // again. Prefetching leaves it alone.
    QString current;
    QString cacheFolder;
    QString userAgent = u"Scentry/2"_s;
    bool reloadFromCache = true;
    // Each entry costs its body size, so at least eight bodies of the 2 MiB maximum fit before the
    // least recently used is dropped.
    QCache<QString, Fetched> cache{MaxCachedBytes};
    // Kept apart from the cache, so a title can still be looked up after its page was dropped.
    QHash<QString, QString> titles;
    BoundedDownload* pageDownload = nullptr;
    QList<BoundedDownload*> pictureDownloads;
    // Separate from the other two because showing another address cancels those but lets
    // prefetches run on.
    QList<BoundedDownload*> prefetches;
};

BannerView::Private::Private(BannerView& view, QNetworkAccessManager& manager)
    : q(view)
    , network(manager)
    , page(new PageView(&view))
    , picture(new PictureLabel(&view))
    , stack(new QStackedLayout(&view))
{
    // Without this the layout's margins would leave a border where presses miss both children.
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(page);
    stack->addWidget(picture);
    stack->setCurrentWidget(page);
    // The children cover the whole banner, so watching them sees every press exactly once.
    auto* watcher = new PressWatcher([&view](int button) { Q_EMIT view.mouseDown(button); }, &view);
    // A text browser receives its mouse events on the viewport, not on the widget itself.
    page->viewport()->installEventFilter(watcher);
    picture->installEventFilter(watcher);
    QObject::connect(page, &QTextBrowser::anchorClicked, &view,
                     [this](const QUrl& link) { followLink(link); });
}

bool BannerView::Private::busy() const
{
    // Prefetches count as well, so state() can be 1 while the visible page is already complete.
    return pageDownload != nullptr || !pictureDownloads.isEmpty() || !prefetches.isEmpty();
}

void BannerView::Private::navigate(const QString& address, int flags, Freshness freshness)
{
    // Only this bit is looked at: 1024 and 1024 + 2 both prefetch, while any value without it
    // shows the address.
    if ((flags & FetchOnly) != 0)
        prefetch(address, freshness);
    else
        show(address, freshness);
}

void BannerView::Private::show(const QString& address, Freshness freshness)
{
    // Comes first so that a slower, older page or its pictures cannot arrive later and replace the
    // new one.
    cancelShowing();
    current = address;
    if (isBlankPage(address)) {
        showBlank();
        report(address, Complete);
        return;
    }
    // A cached page skips remember(), but display() still downloads its pictures anew, since only
    // whole addresses are cached.
    if (const std::optional<Fetched> copy = cachedCopy(address, freshness)) {
        display(address, *copy);
        return;
    }
    const QUrl url(address);
    if (url.isLocalFile()) {
        // Read on the spot, so the failure, or the picture's Complete, is reported before show()
        // returns.
        pageArrived(address, readLocalFile(url));
        return;
    }
    if (!isWebAddress(url)) {
        fail(address, Failed);
        return;
    }
    pageDownload =
        download(url, freshness, [this, address](BoundedDownload*, const Fetched& fetched) {
            // Cleared before the result is handled: a status handler may call load() or state()
            // straight away, and this download is about to delete itself.
            pageDownload = nullptr;
            pageArrived(address, fetched);
        });
}

// Fills the cache and reports a status without touching the widgets, the current address or the
// downloads of the page being shown.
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
        prefetches.append(download(
            url, freshness, [this, address](BoundedDownload* finished, const Fetched& fetched) {
                // Taken out before the report, so that a handler asking for state() no longer
                // counts this fetch.
                prefetches.removeOne(finished);
                remember(address, fetched);
                report(address, fetched.status);
            }));
    }
}

void BannerView::Private::cancelShowing()
{
    // The members are emptied as the downloads are discarded, so no pointer outlives the object it
    // names.
    if (pageDownload != nullptr)
        std::exchange(pageDownload, nullptr)->discard();
    for (BoundedDownload* pending : std::exchange(pictureDownloads, {}))
        pending->discard();
}

void BannerView::Private::cancelAll()
{
    cancelShowing();
    for (BoundedDownload* pending : std::exchange(prefetches, {}))
        pending->discard();
}

void BannerView::Private::pageArrived(const QString& address, const Fetched& fetched)
{
    if (!fetched.ok()) {
        fail(address, fetched.status);
        return;
    }
    // Stored before it is displayed, because displaying may report Complete and a handler may then
    // ask titleFor() for the title.
    remember(address, fetched);
    display(address, fetched);
}

void BannerView::Private::display(const QString& address, const Fetched& fetched)
{
    if (isPicture(fetched)) {
        // Data that claims to be a picture but cannot be decoded ends as Failed with a blank
        // banner, not as a page of raw bytes.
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
    // Passes the address the fetch ended at, which after a redirect is not the one asked for;
    // relative links and picture names depend on it.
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
                     [this, address, name](BoundedDownload* finished, const Fetched& fetched) {
                         // Removing itself first lets the empty list below mean that this was the
                         // last one: of three pictures, only the third to finish reports Complete.
                         // A picture that fails is left out and does not fail the page.
                         pictureDownloads.removeOne(finished);
                         const QImage image =
                             fetched.ok() ? PictureLabel::decodePicture(fetched.body) : QImage();
                         if (!image.isNull())
                             page->addPicture(name, image);
                         if (pictureDownloads.isEmpty())
                             report(address, Complete);
                     }));
    }
    // With no picture to wait for, no callback will report, so it is done here.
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
    // Blanked before reporting: a handler may load another address in reply, and blanking
    // afterwards would wipe it.
    showBlank();
    report(address, status);
}

void BannerView::Private::remember(const QString& address, const Fetched& fetched)
{
    if (!fetched.ok())
        return;
    // Pictures have no title. The page is parsed here as well as for display, so that a prefetched
    // page has its title before it is ever shown.
    if (!isPicture(fetched))
        titles.insert(address, titleOf(decodeHtml(fetched.body, fetched.contentType)));
    // The cache owns the new object and replaces any earlier one for the address. The minimum of 1
    // makes even an empty body count towards the limit.
    cache.insert(address, new Fetched(fetched), qMax<qsizetype>(1, fetched.body.size()));
}

std::optional<Fetched> BannerView::Private::cachedCopy(const QString& address,
                                                       Freshness freshness) const
{
    // The cache may delete its object at the next insert, which a status handler can cause, so
    // callers get a copy of their own.
    const Fetched* copy = freshness == Freshness::Fresh ? nullptr : cache.object(address);
    return copy != nullptr ? std::optional<Fetched>(*copy) : std::nullopt;
}

void BannerView::Private::followLink(const QUrl& link)
{
    const QUrl target = page->base().resolved(link);
    // As in browsers, a page from the web may not lead to local files.
    if (target.isLocalFile() && isWebAddress(page->base()))
        return;
    // Made after the local-file check, so a refused link is not announced at all. The handler can
    // change the address in place, and navigate() uses what it left there.
    Navigation navigation{target.toString(), page->targetOf(target), false};
    Q_EMIT q.beforeNavigate(&navigation);
    if (!navigation.cancel)
        navigate(navigation.address, 0, Freshness::Normal);
}

BoundedDownload* BannerView::Private::download(const QUrl& url, Freshness freshness,
                                               BoundedDownload::Done done)
{
    // The banner is the parent, so a download that is still waiting to delete itself goes with it
    // at the latest.
    return new BoundedDownload(network, requestFor(url, userAgent, freshness), std::move(done), &q);
}

BannerView::BannerView(QNetworkAccessManager& network, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(*this, network))
{}

BannerView::~BannerView()
{
    // Downloads are children of the widget and outlive d, which their callbacks use. Cancelling
    // here drops those callbacks while d still exists.
    d->cancelAll();
}

// The last argument is accepted but ignored. A cancelled navigation changes nothing and reports no
// status.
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
    // When reloading from the cache is allowed, an in-memory copy is shown again without asking
    // the server; otherwise that copy is passed over and the request goes to the network.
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
    // Only the stored content goes, so the next load fetches it again; the title stays.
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
    // Window and WindowText colour plain widgets, Base and Text colour text views; both pairs are
    // set so that the two look alike.
    colors.setColor(QPalette::Window, back);
    colors.setColor(QPalette::Base, back);
    colors.setColor(QPalette::WindowText, fore);
    colors.setColor(QPalette::Text, fore);
    setPalette(colors);
    // A plain child widget does not paint its own background unless told to.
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
    // "Café" followed by a line break becomes "Caf". Dropping control characters also keeps a tag
    // from starting a new header line.
    for (const QChar c : tag) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            printable.append(c);
    }
    // A tag with nothing printable left gives the bare name instead of empty brackets. Downloads
    // already under way keep the old text.
    d->userAgent = printable.isEmpty() ? u"Scentry/2"_s : u"Scentry/2 ("_s + printable + u')';
}

void BannerView::setFixedView(bool fixed)
{
    const Qt::ScrollBarPolicy policy = fixed ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    d->page->setHorizontalScrollBarPolicy(policy);
    d->page->setVerticalScrollBarPolicy(policy);
}

} // namespace scentry
