#pragma once

#include "core/Services.h"
#include "online/BannerRules.h"

#include <QObject>
#include <QString>

namespace scentry {

class BannerView;
class WebLinks;
struct Navigation;

// The advertising banner under the description box: its start page, the rotation that shows
// the next advertisement, the stand-in pages when an advertisement cannot be loaded, and a
// click on an advertisement handed to the user's browser.
class BannerController : public QObject
{
    Q_OBJECT

public:
    // The hosts are read from the settings once, when the banner is made.
    BannerController(BannerView& banner, const Services& services, WebLinks& links,
                     QObject* parent = nullptr);

    // 1 after the user pressed the left mouse button on the banner.
    qint16 adClicked = 0;

    const BannerAddresses& addresses() const { return m_rules.addresses(); }

    // The banner's first page, once the settings it depends on are read.
    void showStartPage();
    // The rotation's interval passed: the next advertisement.
    void rotate();
    // The stand-in advertisements, when the product's site or the update server fails.
    void loadFallback();

private:
    // The program's own loads are never taken for a click on an advertisement.
    void load(const QString& address);
    void beforeNavigate(Navigation* navigation);
    void loadStatus(const QString& address, int status);
    void mouseDown(int button);

    BannerView& m_banner;
    Services m_services;
    WebLinks& m_links;
    BannerRules m_rules;
};

} // namespace scentry
