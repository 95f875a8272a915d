/*
 * Passes the banner view's signals to BannerRules and carries out what the rules decide, mostly by
 * loading another address. adClicked ties a mouse press to the navigation that follows it:
 * mouseDown sets it, beforeNavigate hands it to the rules, and load() and rotate() clear it so
 * that the program's own page changes do not count as clicks.
 */
#include "online/ui/BannerController.h"

#include "core/AppState.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "online/ui/WebLinks.h"
#include "platform/Navigation.h"
#include "platform/ui/BannerView.h"

namespace scentry {

namespace {

constexpr int LeftButton = 1;
// After a click the next advertisement comes three ticks later.
constexpr qint16 TicksAfterClick = 117;
// The code the banner control asks to have changed, and what it is changed to.
constexpr qint16 AskedCode = 70;
constexpr qint16 AnsweredCode = 17;

} // namespace

BannerController::BannerController(BannerView& banner, const Services& services, WebLinks& links,
                                   QObject* parent)
    : QObject(parent)
    , m_banner(banner)
    , m_services(services)
    , m_links(links)
    , m_rules(BannerAddresses::forHosts(services.settings.read(SettingKeys::webHost),
                                        services.settings.read(SettingKeys::makerHost),
                                        BannerView::BlankPage.toString()))
{
    connect(&banner, &BannerView::beforeNavigate, this, &BannerController::beforeNavigate);
    connect(&banner, &BannerView::loadStatus, this, &BannerController::loadStatus);
    connect(&banner, &BannerView::mouseDown, this, &BannerController::mouseDown);
    // The answer is written through the pointer, so the sender finds 17 where it had put 70; other
    // codes stay as they are.
    connect(&banner, &BannerView::codeEvent, this, [](qint16* code) {
        if (*code == AskedCode)
            *code = AnsweredCode;
    });
}

void BannerController::showStartPage()
{
    load(addresses().startPage);
}

void BannerController::rotate()
{
    // Cleared here too, because reload() does not pass through load().
    adClicked = 0;
    m_banner.setReloadFromCache(false);
    if (m_rules.reloadsInPlace(m_banner.currentAddress(), m_services.state.settings.adson))
        m_banner.reload();
    else
        // A rotation-off page, a stand-in, or a change of "adson": the rules choose again.
        load(addresses().startPage);
}

void BannerController::loadFallback()
{
    load(addresses().fallbackScript);
}

void BannerController::load(const QString& address)
{
    adClicked = 0;
    m_banner.load(address, 0, 0);
}

void BannerController::beforeNavigate(Navigation* navigation)
{
    AppState& state = m_services.state;
    const QString clicked =
        m_rules.beforeNavigate(*navigation, state.settings.adson, state.online.adsState, adClicked);
    // An empty address means the rules saw no click to hand on, and the navigation needs nothing
    // more here.
    if (clicked.isEmpty())
        return;
    // fetchad() takes no address, so the clicked one goes into the shared state first.
    state.online.fetchUrl = clicked;
    m_links.fetchad();
    state.buttons.tickCount = TicksAfterClick;
}

void BannerController::loadStatus(const QString& address, int status)
{
    if (status != BannerView::Failed && status != BannerView::NotFound)
        return;
    m_banner.forgetFailedAddress(address);
    const QString fallback = m_rules.afterFailedLoad(address);
    // An empty answer from the rules ends the attempts; nothing more is loaded.
    if (!fallback.isEmpty())
        load(fallback);
}

void BannerController::mouseDown(int button)
{
    if (button == LeftButton)
        adClicked = 1;
}

} // namespace scentry
