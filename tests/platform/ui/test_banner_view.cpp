/*
 * Loads pages and pictures into a real BannerView from a local HTTP server or a temporary folder
 * and checks what is shown, requested and signalled. Fixture owns the server, the network manager
 * and the banner, and records the loadStatus and beforeNavigate signals in lists. A test typically
 * sets up routes, calls load(), which waits until a status for that address is on record, and then
 * looks at the banner, the lists and the server's request counts. Records stay until a test clears
 * them, so a second load of the same address needs the status list emptied first.
 */
#include "platform/ui/BannerView.h"
#include "support/Eventually.h"
#include "support/HttpTestServer.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Readable failure messages for the Qt values compared below.

namespace scentry {
namespace {

constexpr std::chrono::milliseconds WaitTime{10'000};
// Has to stay above the size at which the banner gives up on a download or a file, as the tests
// using it count on a refusal.
constexpr qsizetype TooLarge = 3 * 1024 * 1024;

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray redSquarePng()
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return encodePng(image);
}

// An 8 x 8 red GIF.
QByteArray redSquareGif()
{
    return QByteArray::fromBase64(
        "R0lGODlhCAAIAPAAAP8AAAAAACwAAAAACAAIAAAISwABAAAAAAAAAAAAAAAAAAAAAAAA"
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAC"
        "AgA7");
}

template <qsizetype Size> QByteArray bytesOf(const char (&literal)[Size])
{
    // Drops the terminating zero of the literal. The array's length is used because the bytes
    // contain zeros themselves, at which a conversion from const char* would stop.
    return QByteArray(literal, Size - 1);
}

// A GIF that claims 65535 x 65535 pixels.
QByteArray giantGif()
{
    return bytesOf("GIF89a\xff\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00\xff\xff\xff\xff\x00\x02"
                   "\x02\x44\x01\x00;");
}

QByteArray garbage()
{
    QByteArray bytes = bytesOf("<html><<<body \x00\xff\xfe</ta<img src=\"\"><a href=>");
    // 7919 is odd, so any 256 steps in a row yield each byte value once, including zeros and bytes
    // that are invalid in UTF-8. The result is the same on each run.
    for (int i = 0; i < 4000; ++i)
        bytes.append(char((i * 7919) % 256));
    return bytes + "<table><tr><td><table><tr><td></div></p>";
}

// The tests depend on details here: the title has two spaces that must come out as one, the
// picture and the first two links are relative to /jobs/, the first link asks for a new window
// while the second has no target, and the escaped ampersand in the second address has to be
// requested as a plain one.
const QByteArray JobsPage = R"(<html><head><title>Fresh  Jobs</title></head><body>
<p><img src="pics/logo.png"> <a href="next.html" target="_blank">Next jobs in a new window</a></p>
<p><a href="more.html?a=1&amp;b=2">More jobs right here in the banner</a></p>
<p><a href="file:///etc/hostname">A local file far away from here</a></p>
</body></html>)";

const QByteArray OtherPage = "<html><head><title>Other</title></head><body>Other</body></html>";

// One server with the pages the tests share, a network manager that goes straight to it, and a
// shown banner whose signals are recorded.
class Fixture
{
public:
    Fixture()
    {
        network.setProxy(QNetworkProxy::NoProxy);
        server.route("/jobs/page.html", {.type = "text/html; charset=utf-8", .body = JobsPage});
        server.route("/jobs/pics/logo.png", {.type = "image/png", .body = redSquarePng()});
        server.route("/jobs/next.html", {.body = OtherPage});
        server.route("/jobs/more.html?a=1&b=2", {.body = OtherPage});
        server.route("/other.html", {.body = OtherPage});
        server.route("/slow.html", {.body = OtherPage, .held = true});
        banner = std::make_unique<BannerView>(network);
        banner->resize(480, 160);
        banner->show();
        QObject::connect(banner.get(), &BannerView::loadStatus,
                         [this](const QString& address, int status) {
                             statuses.append({address, status});
                         });
        QObject::connect(banner.get(), &BannerView::beforeNavigate, [this](Navigation* navigation) {
            // Copied before onNavigate may change it, so announced keeps the address as the banner
            // first gave it, even when the handler redirects or cancels.
            announced.append(*navigation);
            if (onNavigate)
                onNavigate(navigation);
        });
    }

    QString jobs() const { return server.url("/jobs/page.html"); }
    QTextBrowser& page() const { return *banner->findChild<QTextBrowser*>(); }
    QString shownTitle() const
    {
        return page().document()->metaInformation(QTextDocument::DocumentTitle).simplified();
    }

    // The status the banner reported last for the address, waiting for one if need be.
    int statusFor(const QString& address)
    {
        // Looks before waiting, because the banner may report a status from within load(), when
        // nobody is waiting yet. The result is -1 if none comes within WaitTime.
        const auto reported = [&] {
            return std::any_of(statuses.cbegin(), statuses.cend(),
                               [&](const auto& s) { return s.first == address; });
        };
        if (!reported() && !test::eventually(reported, WaitTime))
            return -1;
        for (auto s = statuses.crbegin(); s != statuses.crend(); ++s) {
            if (s->first == address)
                return s->second;
        }
        return -1;
    }

    // Waits under the address that was passed in. That fits a redirect by the server, which is
    // reported under the address asked for, but not one by onNavigate, which is reported under the
    // new address; such a test calls statusFor() with the target itself.
    int load(const QString& address, int flags = 0)
    {
        banner->load(address, flags);
        return statusFor(address);
    }

    test::TestFolder folder;
    test::HttpTestServer server;
    QNetworkAccessManager network;
    QList<std::pair<QString, int>> statuses;
    QList<Navigation> announced;
    std::function<void(Navigation*)> onNavigate;
    // Declared last and so destroyed first, while the network manager it works with and the lists
    // its signals write to still exist.
    std::unique_ptr<BannerView> banner;
};

// Finds the link by its address as written in the page, not resolved, and returns the middle of
// its text in viewport coordinates. A link that is not there gives (-1, -1), which lies outside
// the viewport.
QPoint linkPosition(QTextBrowser& page, const QString& href)
{
    QTextDocument* document = page.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            return page.cursorRect(cursor).center();
        }
    }
    return {-1, -1};
}

// Needs an exact match in at least one pixel, so it suits plain areas such as the red test
// pictures and not blended edges.
bool showsColour(QWidget& widget, const QColor& colour)
{
    const QImage shown = widget.grab().toImage();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

TEST(banner_view_pages, pageIsShownWithItsTitleAndPictures)
{
    Fixture f;
    const QString picture = f.server.url("/jobs/pics/logo.png");

    ASSERT_EQ(f.load(f.jobs()), BannerView::Complete);

    EXPECT_EQ(f.banner->currentAddress(), f.jobs());
    EXPECT_EQ(f.banner->titleFor(f.jobs()), u"Fresh Jobs"_s);
    EXPECT_EQ(f.server.hits("/jobs/pics/logo.png"), 1);
    // Nothing is awaited after the status, so Complete has to mean that the pictures have arrived
    // as well. The size tells the real 20 x 20 picture from a placeholder.
    const QVariant resource =
        f.page().document()->resource(QTextDocument::ImageResource, QUrl(picture));
    EXPECT_EQ(resource.value<QImage>().size(), QSize(20, 20));
    EXPECT_TRUE(f.page().toPlainText().contains(u"Next jobs in a new window"_s));
    EXPECT_TRUE(showsColour(*f.banner, Qt::red));
    EXPECT_EQ(f.banner->state(), 0);
    EXPECT_EQ(f.statuses.size(), 1);
}

TEST(banner_view_pages, statusTellsHowTheNavigationEnded)
{
    struct Case
    {
        const char* name;
        QByteArray path;
        test::HttpTestServer::Route route;
        int expected;
    };
    const QByteArray big(TooLarge, 'x');
    // What counts as failure depends on the type: the same garbage is a complete page but a failed
    // picture. Size is tested twice, with the length announced up front and without it, where the
    // excess shows only as data comes in.
    const QList<Case> cases{
        {"missing page",
         "/missing.html",
         {.status = 404, .body = "<p>gone</p>"},
         BannerView::NotFound},
        {"server error", "/error.html", {.status = 500, .body = "<p>oops</p>"}, BannerView::Failed},
        {"forbidden", "/forbidden.html", {.status = 403}, BannerView::Failed},
        {"redirect",
         "/moved",
         {.status = 302, .location = "/jobs/page.html"},
         BannerView::Complete},
        {"announced too large", "/huge.html", {.body = big}, BannerView::Failed},
        {"streamed too large",
         "/stream.html",
         {.body = big, .announceLength = false},
         BannerView::Failed},
        {"garbage page", "/garbage.html", {.body = garbage()}, BannerView::Complete},
        {"untyped garbage",
         "/garbage",
         {.type = "application/octet-stream", .body = garbage()},
         BannerView::Complete},
        {"picture",
         "/red.gif",
         {.type = "image/gif", .body = redSquareGif()},
         BannerView::Complete},
        {"broken picture",
         "/broken.gif",
         {.type = "image/gif", .body = garbage()},
         BannerView::Failed},
        {"giant picture",
         "/giant.gif",
         {.type = "image/gif", .body = giantGif()},
         BannerView::Failed},
    };
    Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.server.route(c.path, c.route);
        EXPECT_EQ(f.load(f.server.url(c.path)), c.expected);
        EXPECT_EQ(f.banner->state(), 0);
    }
}

TEST(banner_view_pages, addressesThatNeedNoServerEndAtOnce)
{
    Fixture f;
    const QString picture = f.folder.write(u"red.gif"_s, redSquareGif());
    const QString tooLarge = f.folder.write(u"large.html"_s, QByteArray(TooLarge, 'x'));
    // The gopher and ftp addresses point at the test server's own port, so a banner that tried to
    // fetch them over HTTP would leave a request that the check after the loop finds.
    const QString port = QString::number(QUrl(f.jobs()).port());
    struct Case
    {
        QString address;
        int expected;
    };
    const QList<Case> cases{
        {QUrl::fromLocalFile(picture).toString(), BannerView::Complete},
        {QUrl::fromLocalFile(f.folder.file(u"missing.gif"_s)).toString(), BannerView::NotFound},
        {QUrl::fromLocalFile(f.folder.path()).toString(), BannerView::Failed},
        {QUrl::fromLocalFile(tooLarge).toString(), BannerView::Failed},
        {BannerView::BlankPage.toString(), BannerView::Complete},
        {u"webster://internal/315"_s, BannerView::Complete},
        {u"gopher://127.0.0.1:"_s + port + u"/jobs/page.html"_s, BannerView::Failed},
        {u"ftp://127.0.0.1:"_s + port + u"/jobs/page.html"_s, BannerView::Failed},
        {u"javascript:alert(1)"_s, BannerView::Failed},
        {QString(), BannerView::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        f.statuses.clear();
        // Calls the banner directly instead of f.load(), which would wait: the status has to be
        // there when load() returns.
        f.banner->load(c.address);
        ASSERT_EQ(f.statuses.size(), 1);
        EXPECT_EQ(f.statuses.constFirst(), std::make_pair(c.address, c.expected));
        EXPECT_EQ(f.banner->state(), 0);
    }
    EXPECT_TRUE(f.server.requests.isEmpty());
}

TEST(banner_view_pages, picturesShowAtTheirOwnSizeAtTheTopLeft)
{
    Fixture f;
    const QString gif =
        QUrl::fromLocalFile(f.folder.write(u"red.gif"_s, redSquareGif())).toString();
    f.server.route("/red.png", {.type = "image/png", .body = redSquarePng()});

    for (const QString& address : {gif, f.server.url("/red.png")}) {
        SCOPED_TRACE(address.toStdString());
        ASSERT_EQ(f.load(address), BannerView::Complete);
        const QImage shown = f.banner->grab().toImage();
        // (2, 2) lies within both the 8 x 8 GIF and the 20 x 20 PNG, (40, 40) outside both. A
        // picture stretched to the banner or centred in it would fail.
        EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
        EXPECT_NE(shown.pixelColor(40, 40), QColor(Qt::red));
    }
}

TEST(banner_view_pages, brokenOrForbiddenPicturesLeaveThePageComplete)
{
    Fixture f;
    // A valid picture, so it would show if a page from the server could load local files. It is
    // the one red picture here, which gives the colour check at the end its meaning.
    const QString local =
        QUrl::fromLocalFile(f.folder.write(u"secret.png"_s, redSquarePng())).toString();
    f.server.route("/pics/garbage.png", {.type = "image/png", .body = garbage()});
    f.server.route("/pics/giant.gif", {.type = "image/gif", .body = giantGif()});
    f.server.route("/pics/huge.png", {.type = "image/png", .body = QByteArray(TooLarge, 'x')});
    const QByteArray page = "<img src=\"pics/garbage.png\"><img src=\"/pics/giant.gif\">"
                            "<img src=\"pics/none.gif\"><img src=\"pics/huge.png\"><img src=\"" +
                            local.toUtf8() + "\"><img>";
    f.server.route("/page.html", {.body = page});

    ASSERT_EQ(f.load(f.server.url("/page.html")), BannerView::Complete);

    // Each of the four was asked for once, including none.gif, which has no route. The page
    // completed although none of them could be shown.
    for (const QByteArray path :
         {"/pics/garbage.png", "/pics/giant.gif", "/pics/none.gif", "/pics/huge.png"})
        EXPECT_EQ(f.server.hits(path), 1) << path.constData();
    QTextDocument& document = *f.page().document();
    EXPECT_FALSE(document.resource(QTextDocument::ImageResource, QUrl(local)).isValid());
    EXPECT_FALSE(showsColour(*f.banner, Qt::red));
}

TEST(banner_view_navigation, everyLoadIsAnnouncedOnceAndMayBeRedirectedOrCancelled)
{
    struct Case
    {
        const char* name;
        std::function<void(Navigation*, const QString&)> handler;
        bool navigates;
        QByteArray expectedPath;
    };
    const QList<Case> cases{
        {"left alone", [](Navigation*, const QString&) {}, true, "/jobs/page.html"},
        {"redirected", [](Navigation* n, const QString& other) { n->address = other; }, true,
         "/other.html"},
        {"cancelled", [](Navigation* n, const QString&) { n->cancel = true; }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const QString blank = BannerView::BlankPage.toString();
        // Gives the banner a known address first, so that a cancelled navigation can be seen to
        // leave it in place. The records of this load are dropped before the real one.
        ASSERT_EQ(f.load(blank), BannerView::Complete);
        const QString other = f.server.url("/other.html");
        f.announced.clear();
        f.statuses.clear();
        f.onNavigate = [&](Navigation* n) { c.handler(n, other); };

        f.banner->load(f.jobs());

        ASSERT_EQ(f.announced.size(), 1);
        EXPECT_EQ(f.announced.constFirst().address, f.jobs());
        if (c.navigates) {
            const QString target = f.server.url(c.expectedPath);
            EXPECT_EQ(f.statusFor(target), BannerView::Complete);
            EXPECT_EQ(f.banner->currentAddress(), target);
            // The first request already goes to the target, so a redirect by the handler takes
            // effect before anything is fetched.
            EXPECT_EQ(f.server.requests.constFirst().path, c.expectedPath);
        } else {
            // Nothing was fetched, nor is anything under way that could still arrive.
            EXPECT_EQ(f.banner->state(), 0);
            EXPECT_TRUE(f.statuses.isEmpty());
            EXPECT_TRUE(f.server.requests.isEmpty());
            EXPECT_EQ(f.banner->currentAddress(), blank);
        }
        EXPECT_EQ(f.announced.size(), 1);
    }
}

TEST(banner_view_navigation, clickedLinksAreAnnouncedWithTheirTargetFrame)
{
    struct Case
    {
        QString href;
        QByteArray expectedPath;
        QString expectedFrame;
    };
    const QList<Case> cases{
        {u"next.html"_s, "/jobs/next.html", u"_blank"_s},
        {u"more.html?a=1&b=2"_s, "/jobs/more.html?a=1&b=2", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href.toStdString());
        Fixture f;
        ASSERT_EQ(f.load(f.jobs()), BannerView::Complete);
        f.announced.clear();
        const QPoint link = linkPosition(f.page(), c.href);
        ASSERT_TRUE(f.page().viewport()->rect().contains(link));

        // Goes to the viewport, which is the widget that takes a text browser's mouse events and
        // the one linkPosition() measures in.
        QTest::mouseClick(f.page().viewport(), Qt::LeftButton, {}, link);

        ASSERT_EQ(f.announced.size(), 1);
        const QString target = f.server.url(c.expectedPath);
        EXPECT_EQ(f.announced.constFirst().address, target);
        EXPECT_EQ(f.announced.constFirst().frame, c.expectedFrame);
        EXPECT_EQ(f.statusFor(target), BannerView::Complete);
        EXPECT_EQ(f.banner->currentAddress(), target);
        EXPECT_EQ(f.shownTitle(), u"Other"_s);
    }
}

// Tab reaches the ad's first link and Enter follows it: for the program a left click, reported
// before the navigation as a mouse press is.
TEST(banner_view_navigation, enterOnAFocusedLinkIsAClick)
{
    Fixture f;
    ASSERT_EQ(f.load(f.jobs()), BannerView::Complete);
    f.announced.clear();
    QList<int> order;
    QObject::connect(f.banner.get(), &BannerView::mouseDown,
                     [&order](int button) { order.append(button); });
    // Records 0 for the navigation, a value no pressed button has, next to the 1 of the left
    // button. Set after the first load, so that load adds nothing and 1, 0 is the full order.
    f.onNavigate = [&order](Navigation*) { order.append(0); };
    f.banner->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.banner.get()));
    f.page().setFocus();
    EXPECT_EQ(f.page().accessibleName(), u"Advertisement"_s);

    QTest::keyClick(&f.page(), Qt::Key_Tab);
    QTest::keyClick(&f.page(), Qt::Key_Return);

    ASSERT_EQ(f.announced.size(), 1);
    EXPECT_EQ(f.announced.constFirst().address, f.server.url("/jobs/next.html"));
    EXPECT_EQ(order, (QList<int>{1, 0}));
}

TEST(banner_view_navigation, cancelledOrLocalLinksLeaveThePageAlone)
{
    Fixture f;
    ASSERT_EQ(f.load(f.jobs()), BannerView::Complete);
    f.announced.clear();
    f.onNavigate = [](Navigation* n) { n->cancel = true; };

    QTest::mouseClick(f.page().viewport(), Qt::LeftButton, {},
                      linkPosition(f.page(), u"next.html"_s));
    // Unlike the first link, this one is not even announced: one announcement is expected for two
    // clicks. The handler above is thus not what stops it.
    QTest::mouseClick(f.page().viewport(), Qt::LeftButton, {},
                      linkPosition(f.page(), u"file:///etc/hostname"_s));
    EXPECT_EQ(f.banner->state(), 0);

    ASSERT_EQ(f.announced.size(), 1);
    EXPECT_EQ(f.announced.constFirst().address, f.server.url("/jobs/next.html"));
    EXPECT_EQ(f.server.hits("/jobs/next.html"), 0);
    EXPECT_EQ(f.banner->currentAddress(), f.jobs());
    EXPECT_EQ(f.shownTitle(), u"Fresh Jobs"_s);
}

TEST(banner_view_cache, fetchOnlyFillsTheCacheWithoutShowing)
{
    Fixture f;
    const QString other = f.server.url("/other.html");
    ASSERT_EQ(f.load(f.jobs()), BannerView::Complete);

    // With 1024 as flags the page is fetched and its title kept, but the page on display and
    // currentAddress() stay as they were.
    ASSERT_EQ(f.load(other, 1024), BannerView::Complete);
    EXPECT_EQ(f.banner->currentAddress(), f.jobs());
    EXPECT_EQ(f.shownTitle(), u"Fresh Jobs"_s);
    EXPECT_EQ(f.banner->titleFor(other), u"Other"_s);
    EXPECT_EQ(f.server.hits("/other.html"), 1);

    f.statuses.clear();
    ASSERT_EQ(f.load(other), BannerView::Complete);
    EXPECT_EQ(f.banner->currentAddress(), other);
    EXPECT_EQ(f.shownTitle(), u"Other"_s);
    EXPECT_EQ(f.server.hits("/other.html"), 1);

    // Despite the name it also drops a page that loaded well, so the next load asks the server
    // again and the count goes to 2.
    f.banner->forgetFailedAddress(other);
    f.statuses.clear();
    ASSERT_EQ(f.load(other), BannerView::Complete);
    EXPECT_EQ(f.server.hits("/other.html"), 2);
}

TEST(banner_view_cache, reloadUsesTheCacheUnlessToldToFetchAfresh)
{
    Fixture f;
    ASSERT_EQ(f.load(f.jobs()), BannerView::Complete);
    f.announced.clear();

    f.statuses.clear();
    f.banner->reload();
    EXPECT_EQ(f.statusFor(f.jobs()), BannerView::Complete);
    EXPECT_EQ(f.server.hits("/jobs/page.html"), 1);

    // From here on reload() goes to the server, taking the count from 1 to 2. Neither kind of
    // reload is announced through beforeNavigate.
    f.banner->setReloadFromCache(false);
    f.statuses.clear();
    f.banner->reload();
    EXPECT_EQ(f.statusFor(f.jobs()), BannerView::Complete);
    EXPECT_EQ(f.server.hits("/jobs/page.html"), 2);
    EXPECT_TRUE(f.announced.isEmpty());
}

TEST(banner_view_lifetime, stopAbandonsAFetchUnderWay)
{
    Fixture f;
    const QString slow = f.server.url("/slow.html");
    // Not f.load(), which would sit out WaitTime for a status that does not come.
    f.banner->load(slow);
    // Waiting for the hit makes sure that stop() meets a fetch that has reached the server, not
    // one still to be sent.
    ASSERT_EVENTUALLY(f.server.hits("/slow.html") == 1, WaitTime);
    EXPECT_NE(f.banner->state(), 0);

    f.banner->stop();
    EXPECT_EQ(f.banner->state(), 0);
    // The banner let the fetch go: its answer has nowhere to arrive.
    ASSERT_EVENTUALLY(f.server.clientsWaiting() == 0, WaitTime);
    f.server.releaseHeld();

    EXPECT_TRUE(f.statuses.isEmpty());
    // The address changes as soon as a navigation is under way, and stop() does not bring the
    // previous one back.
    EXPECT_EQ(f.banner->currentAddress(), slow);
}

TEST(banner_view_lifetime, aNewNavigationAbandonsThePreviousOne)
{
    Fixture f;
    const QString slow = f.server.url("/slow.html");
    f.banner->load(slow);
    ASSERT_EVENTUALLY(f.server.hits("/slow.html") == 1, WaitTime);

    ASSERT_EQ(f.load(f.jobs()), BannerView::Complete);
    ASSERT_EVENTUALLY(f.server.clientsWaiting() == 0, WaitTime);
    f.server.releaseHeld();

    EXPECT_EQ(f.statuses.size(), 1);
    EXPECT_EQ(f.banner->currentAddress(), f.jobs());
    EXPECT_EQ(f.shownTitle(), u"Fresh Jobs"_s);
}

TEST(banner_view_lifetime, answersArrivingAfterTheBannerIsGoneAreHarmless)
{
    Fixture f;
    f.banner->load(f.server.url("/slow.html"));
    // Gives the banner one fetch of each kind, a navigation and one that only fills the cache.
    // Both have reached the server, hence the 2, before the banner is destroyed.
    f.banner->load(f.server.url("/slow.html"), 1024);
    ASSERT_EVENTUALLY(f.server.hits("/slow.html") == 2, WaitTime);

    f.banner.reset();
    ASSERT_EVENTUALLY(f.server.clientsWaiting() == 0, WaitTime);
    f.server.releaseHeld();

    EXPECT_TRUE(f.statuses.isEmpty());
}

TEST(banner_view_requests, requestsCarryTheClientTag)
{
    struct Case
    {
        QString tag;
        QByteArray expected;
    };
    // The line break is removed rather than the tag refused. Left in, it would end the User-Agent
    // line and make X-Injected a header of its own.
    const QList<Case> cases{
        {u"Desk 7"_s, "Scentry/2 (Desk 7)"},
        {u"Line\r\nX-Injected: 1"_s, "Scentry/2 (LineX-Injected: 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        Fixture f;
        f.banner->setClientTag(c.tag);
        ASSERT_EQ(f.load(f.jobs()), BannerView::Complete);
        for (const test::HttpTestServer::Request& request : std::as_const(f.server.requests)) {
            EXPECT_EQ(request.headers.value("user-agent"), c.expected) << request.path.constData();
            EXPECT_FALSE(request.headers.contains("x-injected"));
        }
    }
}

TEST(banner_view_appearance, colorsAndFixedViewApplyToThePage)
{
    Fixture f;
    // The first colour is the background, the second the text, and they reach both the banner's
    // palette and that of the text browser inside it, although no page is loaded yet.
    f.banner->setColors(Qt::darkBlue, Qt::yellow);
    f.banner->setCacheFolder(f.folder.path());

    EXPECT_EQ(f.banner->palette().color(QPalette::Window), QColor(Qt::darkBlue));
    EXPECT_EQ(f.banner->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    EXPECT_EQ(f.page().palette().color(QPalette::Base), QColor(Qt::darkBlue));
    EXPECT_EQ(f.page().palette().color(QPalette::Text), QColor(Qt::yellow));
    EXPECT_EQ(f.banner->cacheFolder(), f.folder.path());

    f.banner->setFixedView(true);
    EXPECT_EQ(f.page().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.page().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    f.banner->setFixedView(false);
    EXPECT_EQ(f.page().verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST(banner_view_appearance, mousePressesAnywhereAreReportedOnce)
{
    struct Case
    {
        Qt::MouseButton button;
        int expected;
    };
    const QList<Case> cases{{Qt::LeftButton, 1}, {Qt::RightButton, 2}, {Qt::MiddleButton, 4}};
    Fixture f;
    // Keeps scroll bars away: the banner is 480 x 160, so the corner point lies 10 pixels above
    // the bottom edge, where a horizontal bar could take the press.
    f.banner->setFixedView(true);
    const QPoint corner(460, 150);
    const QString gif =
        QUrl::fromLocalFile(f.folder.write(u"red.gif"_s, redSquareGif())).toString();
    for (const QString& address : {f.jobs(), gif}) {
        ASSERT_EQ(f.load(address), BannerView::Complete);
        for (const Case& c : cases) {
            SCOPED_TRACE(address.toStdString() + " " + std::to_string(c.expected));
            QSignalSpy downs(f.banner.get(), &BannerView::mouseDown);
            // Sought anew for each press, since it has to go to whichever child lies on top at
            // that point, in that child's own coordinates.
            QWidget* under = f.banner->childAt(corner);
            ASSERT_NE(under, nullptr);
            const QPoint at = under->mapFrom(f.banner.get(), corner);

            QTest::mousePress(under, c.button, {}, at);
            QTest::mouseRelease(under, c.button, {}, at);

            // A press that a child ignores travels on to its parent, so a banner listening at both
            // levels could count it twice.
            ASSERT_EQ(downs.count(), 1);
            EXPECT_EQ(downs.at(0).at(0).toInt(), c.expected);
        }
    }
}

} // namespace
} // namespace scentry
