/*
 * Builds plain http addresses from hosts and fixed paths, joined as they stand, so a path has to
 * bring its own leading slash.
 */
#include "online/WebAddresses.h"

using namespace Qt::StringLiterals;

namespace scentry {

QString webAddress(const QString& host, QStringView path)
{
    return u"http://"_s + host + path.toString();
}

BannerAddresses BannerAddresses::forHosts(const QString& webHost, const QString& makerHost,
                                          const QString& blankPage)
{
    // The values follow the member order of BannerAddresses; the fallback script is the one taken
    // from the maker's host.
    return {webAddress(webHost, WebPaths::BannerStart),
            webAddress(webHost, WebPaths::AdvertisementScript),
            webAddress(webHost, WebPaths::RotationOff),
            webAddress(makerHost, WebPaths::FallbackScript), blankPage};
}

} // namespace scentry
