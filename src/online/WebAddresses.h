#pragma once

#include <QString>
#include <QStringView>

namespace scentry {

// The program's pages on the product's web site and the maker's, for the help links and the
// banner. The hosts come from the settings; the paths are the sites' own.
namespace WebPaths {
inline constexpr QStringView HelpPage = u"/help/";
inline constexpr QStringView UserGuide = u"/help/guide/";
inline constexpr QStringView UserForum = u"/help/forum/";
inline constexpr QStringView BannerStart = u"/scv2/adshow/adstart.html";
inline constexpr QStringView AdvertisementScript = u"/cgi-bin/adverts/ads.cgi";
inline constexpr QStringView RotationOff = u"/scv2/adshow/adsoff.html";
// On the maker's site.
inline constexpr QStringView FallbackScript = u"/cgi-bin/adverts/SCappA_ads.cgi";
} // namespace WebPaths

// The address of a page on a web site: "http://" + host + path.
QString webAddress(const QString& host, QStringView path);

// Every address the banner knows.
struct BannerAddresses
{
    QString startPage;
    QString advertisementScript;
    QString rotationOffPage;
    QString fallbackScript;
    // The banner control's own blank page.
    QString blankPage;

    static BannerAddresses forHosts(const QString& webHost, const QString& makerHost,
                                    const QString& blankPage);
};

} // namespace scentry
