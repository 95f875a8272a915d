/*
 * Checks the rules that decide where an advertisement window goes next, with fixed addresses and
 * no window or network. A case gives beforeNavigate a Navigation, the rotation flag, an AdsState
 * and a click count, then looks at what was changed in place: the address, the cancel mark, the
 * frame, the state and the count. The returned text is the address meant for the browser, empty
 * when there is none. Later tests cover what is asked for after a failed load and which page may
 * be reloaded in place.
 */
#include "online/BannerRules.h"
#include "online/WebAddresses.h"
#include "platform/Navigation.h"

#include <gmock/gmock.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// The two hosts serve different addresses: the first carries its port 8080 into the start, off and
// script addresses, while the fallback script is built from the second host.
const BannerAddresses Sites =
    BannerAddresses::forHosts(u"web.test:8080"_s, u"maker.test"_s, u"Webster://Internal/315"_s);
const QString Start = u"http://web.test:8080/scv2/adshow/adstart.html"_s;
const QString Ads = u"http://web.test:8080/cgi-bin/adverts/ads.cgi"_s;
const QString Off = u"http://web.test:8080/scv2/adshow/adsoff.html"_s;
const QString Fallback = u"http://maker.test/cgi-bin/adverts/SCappA_ads.cgi"_s;
const QString Elsewhere = u"https://jobs.example/opening"_s;

TEST(banner_rules, theAddressesAreBuiltFromTheHosts)
{
    EXPECT_EQ(Sites.startPage, Start);
    EXPECT_EQ(Sites.advertisementScript, Ads);
    EXPECT_EQ(Sites.rotationOffPage, Off);
    EXPECT_EQ(Sites.fallbackScript, Fallback);
    EXPECT_EQ(webAddress(u"web.test"_s, WebPaths::UserForum), u"http://web.test/help/forum/"_s);
}

TEST(banner_rules, eachNavigationIsRedirectedCancelledOrHandedToTheBrowser)
{
    struct Case
    {
        const char* name;
        QString address;
        QString frame;
        // True means rotation is switched off: a start page then leads to Off, and with false to
        // Ads.
        bool adson;
        qint16 clicked;
        QString goesTo;
        bool cancelled;
        QString opened;
        std::optional<AdsState> adsState; // nothing when left as it was
    };
    // An address outside the known pages is cancelled, and the address is then left at Ads even
    // with rotation off; a click decides only whether the browser gets it. While rotating, Ads
    // itself passes unchanged unless it names a frame, as _top does, which cancels it.
    const Case cases[] = {
        {"blank page while rotating",
         u"Webster://Internal/315"_s,
         {},
         false,
         0,
         Ads,
         false,
         {},
         std::nullopt},
        {"start page while rotating", Start, {}, false, 0, Ads, false, {}, AdsState::Rotating},
        {"start page, any case",
         u"HTTP://WEB.test:8080/scv2/adshow/adstart.html"_s,
         {},
         false,
         0,
         Ads,
         false,
         {},
         AdsState::Rotating},
        {"off page while rotating", Off, {}, false, 0, Ads, false, {}, AdsState::Rotating},
        {"start page with rotation off",
         Start,
         {},
         true,
         0,
         Off,
         false,
         {},
         AdsState::RotationOffRequested},
        {"script with rotation off",
         Ads,
         {},
         true,
         0,
         Off,
         false,
         {},
         AdsState::RotationOffRequested},
        {"blank page with rotation off",
         u"Webster://Internal/315"_s,
         {},
         true,
         0,
         Off,
         false,
         {},
         AdsState::RotationOffRequested},
        {"script reloaded", Ads, {}, false, 0, Ads, false, {}, std::nullopt},
        {"the fallback stands in", Fallback, {}, false, 0, Fallback, false, {}, std::nullopt},
        {"elsewhere without a click", Elsewhere, {}, false, 0, Ads, true, {}, std::nullopt},
        {"elsewhere without a click, rotation off",
         Elsewhere,
         {},
         true,
         0,
         Ads,
         true,
         {},
         std::nullopt},
        {"a click goes to the browser", Elsewhere, u"_blank"_s, false, 1, Ads, true, Elsewhere,
         std::nullopt},
        {"a frame of the script", Ads, u"_top"_s, false, 0, Ads, true, {}, std::nullopt},
        {"a clicked secure page goes to the browser",
         u"https://jobs.test/a"_s,
         {},
         false,
         1,
         Ads,
         true,
         u"https://jobs.test/a"_s,
         std::nullopt},
    };
    const BannerRules rules(Sites);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Navigation navigation{c.address, c.frame, false};
        // A value beforeNavigate never sets stands for "left as it was".
        AdsState adsState = AdsState::RotationOffShown;
        // A copy, because beforeNavigate takes the count by reference and must use it up: 1 goes
        // in and 0 comes out, so one click opens one page.
        qint16 clicked = c.clicked;

        const QString opened = rules.beforeNavigate(navigation, c.adson, adsState, clicked);

        EXPECT_EQ(navigation.address, c.goesTo);
        EXPECT_EQ(navigation.cancel, c.cancelled);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(adsState, c.adsState.value_or(AdsState::RotationOffShown));
        EXPECT_EQ(clicked, 0);
        // A frame is cleared only when the script was to open in one.
        EXPECT_EQ(navigation.frame.isEmpty(), c.frame.isEmpty() || c.address == Ads);
    }
}

TEST(banner_rules, aClickedAddressThatIsNoWebPage_opensNothing)
{
    const BannerRules rules(Sites);
    // Each address is clicked and would go to the browser if its kind were allowed, as the https
    // case in the table above does. The click is used up all the same, so it cannot open the next
    // page.
    for (const QString& address :
         {u"smb://server/share"_s, u"ssh://host"_s, u"sftp://host/file"_s, u"javascript:alert(1)"_s,
          u"file:///etc/passwd"_s, u"ftp://files.test/"_s, u"mailto:jobs@test"_s,
          u"data:text/html,x"_s}) {
        SCOPED_TRACE(address.toStdString());
        Navigation navigation{address, u"_blank"_s, false};
        AdsState adsState = AdsState::Rotating;
        qint16 clicked = 1;
        EXPECT_TRUE(rules.beforeNavigate(navigation, false, adsState, clicked).isEmpty());
        EXPECT_TRUE(navigation.cancel);
        EXPECT_EQ(navigation.address, Ads);
        EXPECT_EQ(clicked, 0);
    }
}

TEST(banner_rules, aFailedPageFallsBackOnce)
{
    const BannerRules rules(Sites);
    EXPECT_EQ(rules.afterFailedLoad(Ads), Fallback);
    EXPECT_EQ(rules.afterFailedLoad(Off), Fallback);
    // The fallback failing too waits for the next rotation instead of asking again at once.
    EXPECT_TRUE(rules.afterFailedLoad(Fallback).isEmpty());
}

TEST(banner_rules, onlyTheScriptWhileRotatingIsReloadedInPlace)
{
    const BannerRules rules(Sites);
    // The second argument is the rotation-off flag, so the same script address gives true with
    // false and false with true.
    EXPECT_TRUE(rules.reloadsInPlace(Ads, false));
    EXPECT_FALSE(rules.reloadsInPlace(Ads, true));
    EXPECT_FALSE(rules.reloadsInPlace(Off, false));
    EXPECT_FALSE(rules.reloadsInPlace(Fallback, false));
}

} // namespace
} // namespace scentry
