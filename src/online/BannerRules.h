#pragma once

#include "core/AppState.h"
#include "online/WebAddresses.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace scentry {

struct Navigation;

// The banner's rules: it shows only its advertisements, the rotation-off page when "adson" is
// "1", and hands a clicked advertisement to the user's browser instead of leaving its pages.
class BannerRules
{
public:
    explicit BannerRules(BannerAddresses addresses);

    const BannerAddresses& addresses() const { return m_addresses; }

    // Redirects or cancels a navigation about to happen in the banner and moves adsState and
    // adClicked on. Returns the address a click sends to the user's browser: a web address only
    // (empty for none).
    // rotationOff is the "adson" choice.
    QString beforeNavigate(Navigation& navigation, bool rotationOff, AdsState& adsState,
                           qint16& adClicked) const;
    // What the banner loads after a page failed to load: the fallback script, unless that was
    // what failed; then nothing until the next rotation, rather than asking again at once.
    QString afterFailedLoad(const QString& address) const;
    // Whether the rotation can reload the page shown: the advertisement script while the rotation
    // is on. Any other page goes back through the start page, so the rules pick the page anew.
    bool reloadsInPlace(const QString& shown, bool rotationOff) const;

private:
    bool isOwnScript(const QString& address) const;

    BannerAddresses m_addresses;
};

} // namespace scentry
