/*
 * Runs the loaded main window against one local HTTP server that plays all the sites the banner
 * asks. A typical test sets its routes, calls open and waits for a text, then drives the main
 * timer by hand and compares request counts, banner state and ad state. A route changed between
 * two turns changes what the next request gets. shell.opened lists the addresses handed to the
 * browser.
 */
#include "app/MainTimer.h"
#include "core/SettingKeys.h"
#include "online/ui/BannerController.h"
#include "online/ui/BookmarkUpdateController.h"
#include "platform/ui/BannerView.h"
#include "support/Eventually.h"
#include "support/HttpTestServer.h"
#include "support/MainWindowFixture.h"

#include <QNetworkProxy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

constexpr std::chrono::milliseconds WaitTime{10'000};

const QByteArray StartPath = "/scv2/adshow/adstart.html";
const QByteArray AdsPath = "/cgi-bin/adverts/ads.cgi";
const QByteArray OffPath = "/scv2/adshow/adsoff.html";
const QByteArray FallbackPath = "/cgi-bin/adverts/SCappA_ads.cgi";
const QString Opening = u"https://jobs.example/opening"_s;

// The absolute link is the one the click test follows; the relative one would lead back to the
// local server.
const QByteArray FirstAd = "<html><body><p><a href=\"https://jobs.example/opening\">An opening"
                           "</a> and <a href=\"/elsewhere.html\">a page</a></p></body></html>";

// The banner of a loaded main window, over the product's and the maker's sites served from one
// local server.
class BannerTest : public test::MainWindowFixture
{
protected:
    BannerTest()
    {
        // The server is local, so a proxy set on the machine must not take the requests.
        network.setProxy(QNetworkProxy::NoProxy);
        // The authority carries the port along with the host. Both settings name the same server,
        // so only the paths tell the two sites apart.
        const QString host = QUrl(server.url("/")).authority();
        settings.save(SettingKeys::webHost, host);
        settings.save(SettingKeys::makerHost, host);
        server.route(StartPath, {.body = "<p>Start page</p>"});
        server.route(AdsPath, {.body = FirstAd});
        server.route(OffPath, {.body = "<p>Rotation off</p>"});
        server.route(FallbackPath, {.body = "<p>Fallback advertisement</p>"});
        server.route("/elsewhere.html", {.body = "<p>Elsewhere</p>"});
    }

    BannerView& banner() const { return *panes().bottomPanel().banner(); }
    QTextBrowser& page() const { return *banner().findChild<QTextBrowser*>(); }
    MainTimer& timer() const { return window->parts().timer(); }
    // The banner shows the text, with nothing more under way.
    testing::AssertionResult showsText(const QString& text) const
    {
        // Idle alone could still mean the earlier page, and the text alone could match before the
        // load has ended, so both must hold at once.
        return test::eventually(
            [&] { return banner().state() == 0 && page().toPlainText().contains(text); }, WaitTime);
    }
    // Sets the counter one short and ticks once: for 120 it stores 119, and the single tick is the
    // 120th. What the counter holds afterwards depends on what that tick did.
    void tickTo(qint16 count)
    {
        state.buttons.tickCount = static_cast<qint16>(count - 1);
        timer().tick();
    }
    QPoint linkPosition(const QString& href) const
    {
        QTextDocument* document = page().document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorHref() != href)
                    continue;
                QTextCursor cursor(document);
                // One past the start puts the cursor behind the link's first character. cursorRect
                // answers in viewport coordinates, which the click on the viewport needs.
                cursor.setPosition(it.fragment().position() + 1);
                return page().cursorRect(cursor).center();
            }
        }
        // Lies outside the viewport, so the caller's contains check fails when the link is
        // missing.
        return {-1, -1};
    }

    test::HttpTestServer server;
};

TEST_F(BannerTest, theStartPageLeadsToTheAdvertisements)
{
    open();
    ASSERT_TRUE(showsText(u"An opening"_s));
    // The start page has a route but is not requested: the first load asks the script itself.
    EXPECT_EQ(server.hits(StartPath), 0);
    EXPECT_EQ(server.hits(AdsPath), 1);
    EXPECT_EQ(banner().currentAddress(), server.url(AdsPath));
    EXPECT_EQ(state.online.adsState, AdsState::Rotating);
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(BannerTest, theNextAdvertisementComesEvery120Ticks)
{
    open();
    ASSERT_TRUE(showsText(u"An opening"_s));
    server.route(AdsPath, {.body = "<p>Second advertisement</p>"});

    // At 119 the banner stays idle; the 120th tick starts the load and puts the counter back to 0.
    tickTo(119);
    EXPECT_EQ(banner().state(), 0);
    tickTo(120);
    EXPECT_EQ(state.buttons.tickCount, 0);
    ASSERT_TRUE(showsText(u"Second advertisement"_s));
    EXPECT_EQ(server.hits(AdsPath), 2);
    // The script is asked afresh, past any cache.
    EXPECT_EQ(server.requests.constLast().headers.value("cache-control"), "no-cache");
}

TEST_F(BannerTest, withRotationOffTheOffPageShowsAndNothingReloads)
{
    // The setting works in reverse: adson set means rotation off, and clearing it further down
    // turns rotation on.
    settings.save(SettingKeys::adson, u"1"_s);
    open();
    ASSERT_TRUE(showsText(u"Rotation off"_s));
    EXPECT_EQ(server.hits(AdsPath), 0);
    EXPECT_EQ(state.online.adsState, AdsState::RotationOffRequested);
    timer().tick();
    EXPECT_EQ(state.online.adsState, AdsState::RotationOffShown);

    tickTo(120);
    // With rotation off the turn loads nothing and leaves the counter at 1, where a loading turn
    // leaves 0.
    EXPECT_EQ(state.buttons.tickCount, 1);
    EXPECT_EQ(banner().state(), 0);
    EXPECT_EQ(server.hits(OffPath), 1);

    // Rotation turned on again (the options dialog) brings the advertisements at the next turn.
    state.settings.adson = false;
    tickTo(120);
    ASSERT_TRUE(showsText(u"An opening"_s));
    EXPECT_EQ(state.online.adsState, AdsState::Rotating);
    // And off again: the next turn shows the off page.
    state.settings.adson = true;
    tickTo(120);
    ASSERT_TRUE(showsText(u"Rotation off"_s));
    // Only the one turn with rotation on asked the script.
    EXPECT_EQ(server.hits(AdsPath), 1);
}

TEST_F(BannerTest, anAdvertisementThatFailsFallsBackToTheMakersScript)
{
    server.route(AdsPath, {.status = 500, .body = "<p>Broken</p>"});
    open();
    ASSERT_TRUE(showsText(u"Fallback advertisement"_s));
    EXPECT_EQ(server.hits(FallbackPath), 1);
    EXPECT_EQ(banner().currentAddress(), server.url(FallbackPath));

    // The next turn tries the advertisement script again.
    server.route(AdsPath, {.body = FirstAd});
    tickTo(120);
    ASSERT_TRUE(showsText(u"An opening"_s));
    EXPECT_EQ(server.hits(AdsPath), 2);
}

TEST_F(BannerTest, whenTheFallbackFailsTooTheBannerWaitsForTheNextTurn)
{
    server.route(AdsPath, {.status = 500, .body = "<p>Broken</p>"});
    server.route(FallbackPath, {.status = 404, .body = "<p>Gone</p>"});
    open();
    // The banner is idle again only once the fallback's failure was reported to the window,
    // which handles it then and there.
    ASSERT_EVENTUALLY(server.hits(FallbackPath) == 1 && banner().state() == 0, WaitTime);
    // One request each: a failed fallback starts no further round until the next turn.
    EXPECT_EQ(server.hits(AdsPath), 1);
    EXPECT_EQ(server.hits(FallbackPath), 1);
    EXPECT_EQ(banner().state(), 0);

    tickTo(120);
    ASSERT_EVENTUALLY(server.hits(FallbackPath) == 2 && banner().state() == 0, WaitTime);
    EXPECT_EQ(server.hits(AdsPath), 2);
}

TEST_F(BannerTest, aBusyUpdateServerShowsTheFallback_evenAfterAStrayClick)
{
    open();
    ASSERT_TRUE(showsText(u"An opening"_s));
    // The corner lies away from the links, so the press is noted in adClicked but no link uses it
    // up. The fallback load that follows must still stay in the banner and not go to the browser.
    QTest::mouseClick(page().viewport(), Qt::LeftButton, {},
                      page().viewport()->rect().bottomRight());
    ASSERT_EQ(window->parts().banner().adClicked, 1);

    Q_EMIT window->parts().bookmarkUpdate().bannerFallbackRequested();

    ASSERT_TRUE(showsText(u"Fallback advertisement"_s));
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(BannerTest, aClickOnAnAdvertisementOpensItInTheBrowser)
{
    open();
    ASSERT_TRUE(showsText(u"An opening"_s));
    const QPoint link = linkPosition(Opening);
    ASSERT_TRUE(page().viewport()->rect().contains(link));

    QTest::mouseClick(page().viewport(), Qt::LeftButton, {}, link);

    EXPECT_EQ(shell.opened, QStringList{Opening});
    // The followed link has used up the press.
    EXPECT_EQ(window->parts().banner().adClicked, 0);
    EXPECT_EQ(banner().currentAddress(), server.url(AdsPath));
    EXPECT_EQ(banner().state(), 0);
    // The next advertisement three ticks later.
    EXPECT_EQ(state.buttons.tickCount, 117);
    // The ticks go to 118, 119 and 120, where the counter returns to 0 and the script is asked a
    // second time.
    for (int i = 0; i < 3; ++i)
        timer().tick();
    EXPECT_EQ(state.buttons.tickCount, 0);
    EXPECT_EVENTUALLY(server.hits(AdsPath) == 2, WaitTime);
}

TEST_F(BannerTest, aPageCannotLeaveTheBannerWithoutAClick)
{
    open();
    ASSERT_TRUE(showsText(u"An opening"_s));

    // A link followed from the keyboard, or by a page on its own, without a press of the mouse.
    Q_EMIT page().anchorClicked(QUrl(u"/elsewhere.html"_s));
    Q_EMIT page().anchorClicked(QUrl(Opening));

    // Being idle right after the signals means that neither link started a load.
    EXPECT_EQ(banner().state(), 0);
    EXPECT_EQ(banner().currentAddress(), server.url(AdsPath));
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_EQ(server.hits("/elsewhere.html"), 0);
}

TEST_F(BannerTest, theControlsCode70IsAnsweredWith17)
{
    open();
    qint16 code = 70;
    // The answer is written through the pointer, so it can be read as soon as the signal returns;
    // 71 comes back unchanged.
    Q_EMIT banner().codeEvent(&code);
    EXPECT_EQ(code, 17);
    code = 71;
    Q_EMIT banner().codeEvent(&code);
    EXPECT_EQ(code, 71);
}

} // namespace
} // namespace scentry
