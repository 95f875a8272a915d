/*
 * Decides for a page the banner is about to open whether it goes ahead, is redirected, is
 * cancelled, or is handed back for the user's browser. The rules in beforeNavigate run in a fixed
 * order, and a rewritten address is what the later rules judge. The class keeps only the
 * addresses; the rotation state and the click mark belong to the caller and are updated through
 * references.
 */
#include "online/BannerRules.h"

#include "platform/Navigation.h"

#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

bool isWebPage(const QString& address)
{
    const QUrl url(address);
    return (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

constexpr qint16 Clicked = 1;

bool sameAddress(const QString& one, const QString& other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

} // namespace

BannerRules::BannerRules(BannerAddresses addresses)
    : m_addresses(std::move(addresses))
{}

QString BannerRules::beforeNavigate(Navigation& navigation, bool rotationOff, AdsState& adsState,
                                    qint16& adClicked) const
{
    const BannerAddresses& a = m_addresses;
    // This has to come first: with rotation off, a blank page becomes the advertisement script
    // here and the rotation-off page further down.
    if (sameAddress(navigation.address, a.blankPage))
        navigation.address = a.advertisementScript;
    const bool startPage = sameAddress(navigation.address, a.startPage);
    if (!rotationOff && (startPage || sameAddress(navigation.address, a.rotationOffPage))) {
        navigation.address = a.advertisementScript;
        adsState = AdsState::Rotating;
    }
    if (rotationOff && (startPage || sameAddress(navigation.address, a.advertisementScript))) {
        navigation.address = a.rotationOffPage;
        adsState = AdsState::RotationOffRequested;
        return {};
    }
    // Without a click, a page that is neither script is cancelled, and the address is left
    // pointing at the advertisement script.
    if (adClicked != Clicked && !isOwnScript(navigation.address)) {
        navigation.address = a.advertisementScript;
        adClicked = 0;
        navigation.cancel = true;
        return {};
    }
    if (adClicked == Clicked) {
        QString clicked = std::exchange(navigation.address, a.advertisementScript);
        // The click is used up, so the next navigation is judged as an unclicked one.
        adClicked = 0;
        navigation.cancel = true;
        // A clicked advertisement opens in the user's browser: a web page, nothing else.
        return isWebPage(clicked) ? clicked : QString();
    }
    if (!navigation.frame.isEmpty()) {
        navigation.address = a.advertisementScript;
        navigation.frame.clear();
        navigation.cancel = true;
    }
    return {};
}

QString BannerRules::afterFailedLoad(const QString& address) const
{
    if (sameAddress(address, m_addresses.fallbackScript))
        return {};
    return m_addresses.fallbackScript;
}

bool BannerRules::reloadsInPlace(const QString& shown, bool rotationOff) const
{
    return !rotationOff && sameAddress(shown, m_addresses.advertisementScript);
}

bool BannerRules::isOwnScript(const QString& address) const
{
    // The fallback script stands in for the advertisement script when that cannot be reached.
    return sameAddress(address, m_addresses.advertisementScript) ||
           sameAddress(address, m_addresses.fallbackScript);
}

} // namespace scentry
