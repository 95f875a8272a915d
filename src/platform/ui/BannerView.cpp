/*
 * Shows one page or one picture at a time by switching a stack between a PageView and a
 * PictureLabel. load() and clicked links first announce a Navigation that handlers may change or
 * cancel; reload() skips that step. All three end in navigate(), which either prefetches into the
 * fetcher's cache or shows. Showing runs through show(), pageArrived() and display(), and for a
 * page on to fetchPictures(), with loadStatus sent when the outcome is known. The pointers to
 * pending downloads decide both what state() answers and what a cancel discards.
 */
#include "platform/ui/BannerView.h"

#include "platform/PageFetcher.h"
#include "platform/ui/PageView.h"
#include "platform/ui/PictureLabel.h"
#include "platform/ui/PressWatcher.h"

#include <QStackedLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The load flag that fetches into the cache without showing.
constexpr int FetchOnly = 1024;

using Freshness = PageFetcher::Freshness;

bool isBlankPage(const QString& address)
{
    return QStringView(address).compare(BannerView::BlankPage, Qt::CaseInsensitive) == 0;
}

} // namespace

// Holds the widgets, the fetcher and the record of pending downloads. The downloads are children
// of the view; the pointers here only track them and are dropped when a download finishes or is
// discarded.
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
    void followLink(const QUrl& link);
    void report(const QString& address, int status) { Q_EMIT q.loadStatus(address, status); }

    BannerView& q;
    PageFetcher fetcher;
    PageView* page;
    PictureLabel* picture;
    QStackedLayout* stack;
    // The address last given to show(). It stays after a failure, so reload() can try again, and
    // prefetches do not touch it.
    QString current;
    QString cacheFolder;
    bool reloadFromCache = true;
    // Null unless a page to be shown is on its way.
    BoundedDownload* pageDownload = nullptr;
    QList<BoundedDownload*> pictureDownloads;
    // Kept apart from the downloads for showing, because a new page cancels those but lets
    // prefetches run on.
    QList<BoundedDownload*> prefetches;
};

BannerView::Private::Private(BannerView& view, QNetworkAccessManager& manager)
    : q(view)
    , fetcher(manager, view)
    , page(new PageView(&view))
    , picture(new PictureLabel(&view))
    , stack(new QStackedLayout(&view))
{
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(page);
    stack->addWidget(picture);
    stack->setCurrentWidget(page);
    // The children cover the whole banner, so watching them sees every press exactly once.
    const auto reportPress = [&view](int button) { Q_EMIT view.mouseDown(button); };
    auto* presses = new PressWatcher(PressWatcher::Watches::MousePresses, reportPress, &view);
    // A scroll area gets its mouse events through the viewport but its keys itself, so the two
    // watchers sit on different objects.
    page->viewport()->installEventFilter(presses);
    picture->installEventFilter(presses);
    page->installEventFilter(new PressWatcher(PressWatcher::Watches::EnterKey, reportPress, &view));
    page->setAccessibleName(u"Advertisement"_s);
    picture->setAccessibleName(u"Advertisement"_s);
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
    // Discarding the earlier downloads first keeps a late page or picture from landing in the new
    // one.
    cancelShowing();
    current = address;
    if (isBlankPage(address)) {
        showBlank();
        report(address, Complete);
        return;
    }
    // An answer at hand is shown before fetchPage returns, and its handlers may already have
    // started the next page: only a download under way is recorded.
    BoundedDownload* pending = fetcher.fetchPage(
        address, freshness, [this, address](BoundedDownload*, const Fetched& fetched) {
            // Cleared before the page is handled: handlers called from there may load another
            // address, and must not find the finished download still recorded.
            pageDownload = nullptr;
            pageArrived(address, fetched);
        });
    if (pending != nullptr)
        pageDownload = pending;
}

void BannerView::Private::prefetch(const QString& address, Freshness freshness)
{
    if (isBlankPage(address)) {
        report(address, Complete);
        return;
    }
    BoundedDownload* pending = fetcher.fetchPage(
        address, freshness, [this, address](BoundedDownload* finished, const Fetched& fetched) {
            // For an answer at hand, finished is null and nothing is removed. The status is
            // reported, but neither the widgets nor current change.
            prefetches.removeOne(finished);
            report(address, fetched.status);
        });
    if (pending != nullptr)
        prefetches.append(pending);
}

void BannerView::Private::cancelShowing()
{
    // The member is emptied before discard() is called, so it never holds a discarded download;
    // the list below is handled the same way.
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
    display(address, fetched);
}

void BannerView::Private::display(const QString& address, const Fetched& fetched)
{
    if (PageFetcher::isPicture(fetched)) {
        // Looking like a picture is not enough: bytes that cannot be shown end as a failure with a
        // blank banner.
        if (!picture->showPicture(fetched.body)) {
            fail(address, Failed);
            return;
        }
        page->showNothing();
        stack->setCurrentWidget(picture);
        // A picture has no further parts, so it is complete at once; a page waits for its
        // pictures.
        report(address, Complete);
        return;
    }
    picture->clearPicture();
    page->showHtml(PageFetcher::decodeHtml(fetched.body, fetched.contentType), fetched.url);
    stack->setCurrentWidget(page);
    fetchPictures(address);
}

void BannerView::Private::fetchPictures(const QString& address)
{
    const QUrl base = page->base();
    for (const QString& name : page->pictureNames()) {
        // A relative name is resolved for the request only: with a base of /ads/a.html, b.gif is
        // fetched as /ads/b.gif. The name as written is kept for addPicture().
        BoundedDownload* pending = fetcher.fetchPicture(
            base.resolved(QUrl(name)),
            [this, address, name](BoundedDownload* finished, const Fetched& fetched) {
                // Taken off the list first, so that an empty list below means this was the last
                // picture. One that failed or cannot be decoded is left out, and the page still
                // ends as Complete.
                pictureDownloads.removeOne(finished);
                const QImage image =
                    fetched.ok() ? PictureLabel::decodePicture(fetched.body) : QImage();
                if (!image.isNull())
                    page->addPicture(name, image);
                if (pictureDownloads.isEmpty())
                    report(address, Complete);
            });
        // Null means the address is not a web address and no callback will come, so there is
        // nothing to wait for.
        if (pending != nullptr)
            pictureDownloads.append(pending);
    }
    // Without a picture under way no callback would ever report the page, so it is reported here.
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
    // Blanked before the report, so that a handler which loads something else at once does not
    // have it wiped afterwards.
    showBlank();
    report(address, status);
}

void BannerView::Private::followLink(const QUrl& link)
{
    const QUrl target = page->base().resolved(link);
    // As in browsers, a page from the web may not lead to local files.
    if (target.isLocalFile() && PageFetcher::isWebAddress(page->base()))
        return;
    // Handlers receive a pointer to this local and must run before the emit returns, so they have
    // to be connected directly, not queued.
    Navigation navigation{target.toString(), page->targetOf(target), false};
    Q_EMIT q.beforeNavigate(&navigation);
    // Flags of 0 mean that a followed link is shown, not prefetched.
    if (!navigation.cancel)
        navigate(navigation.address, 0, Freshness::Normal);
}

BannerView::BannerView(QNetworkAccessManager& network, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(*this, network))
{}

BannerView::~BannerView()
{
    // The callbacks use Private, which is destroyed before the view's child downloads are.
    // Discarding them here keeps them from calling into it.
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
    // PreferCache may be answered from the copy in memory, while Fresh goes past it to the disk or
    // the network.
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
    d->fetcher.forget(address);
}

QString BannerView::titleFor(const QString& address) const
{
    return d->fetcher.titleFor(address);
}

QString BannerView::currentAddress() const
{
    return d->current;
}

int BannerView::state() const
{
    // Prefetches and the pictures of a page already on display count as busy too.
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
    // Starts from the present palette to keep its other roles. Window and WindowText colour plain
    // widgets, Base and Text the text view; the children inherit all four.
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
    // Other characters are dropped, not replaced: "Büro 7" becomes "Bro 7" and is sent as
    // Scentry/2 (Bro 7). Line breaks go as well, so the tag stays within its header.
    for (const QChar c : tag) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            printable.append(c);
    }
    // Applies to requests made from now on; those under way keep the old text.
    d->fetcher.setUserAgent(printable.isEmpty() ? u"Scentry/2"_s
                                                : u"Scentry/2 ("_s + printable + u')');
}

void BannerView::setFixedView(bool fixed)
{
    // Only the page has scroll bars to switch; when not fixed, they appear where it overflows the
    // banner.
    const Qt::ScrollBarPolicy policy = fixed ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    d->page->setHorizontalScrollBarPolicy(policy);
    d->page->setVerticalScrollBarPolicy(policy);
}

} // namespace scentry
