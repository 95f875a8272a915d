/*
 * Does the main window's periodic work from one timer. Each tick handles the hover pictures and
 * the splash, then advances a shared tick count, then turns the banner and corrects the window's
 * position. The count and the phases live in AppState, so other parts can reset them, and the
 * order matters because the startup tests read the count before it is raised.
 */
#include "app/MainTimer.h"

#include "app/ButtonBar.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr qint16 ReportTick = 50;
constexpr qint16 ReportCycle = 5;
constexpr double BannerMargin = 150;
constexpr double BelowDesktopAllowance = 300;

} // namespace

MainTimer::MainTimer(QWidget& window, const QWidget& banner, ButtonBar& buttons,
                     const Services& services, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_banner(banner)
    , m_buttons(buttons)
    , m_services(services)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(u"Timer2"_s);
    m_timer->setInterval(Interval);
    connect(m_timer, &QTimer::timeout, this, &MainTimer::tick);
}

void MainTimer::start()
{
    m_timer->start();
}

void MainTimer::stop()
{
    m_timer->stop();
}

bool MainTimer::rotationOn() const
{
    const AppState& state = m_services.state;
    return !state.settings.adson || state.online.adsState != AdsState::RotationOffShown;
}

void MainTimer::tick()
{
    runGuarded(m_services.log, u"timer2", [this] {
        AppState& state = m_services.state;
        m_buttons.restoreWhenCursorLeft(&m_window);
        if (state.buttons.startPhase == StartPhase::SplashShown && state.buttons.tickCount == 1)
            Q_EMIT splashDue();
        // The phase is read again after splashDue, so a slot that sets SplashClosed lets the
        // preload follow in the same tick. The count passes 1 again in later banner cycles, and
        // the preload is then called again.
        if (state.buttons.tickCount == 1 && state.buttons.startPhase == StartPhase::SplashClosed)
            m_buttons.preloadHoverPictures();
        countTick();
        rotateBanner();
        keepOnScreen();
    });
}

// With rotation on, the count runs from 0 to 120, so from a fresh start reportCycles rises at
// ticks 50, 170, 290, 410 and 530, and the last of these makes it 5 and sends reportDue.
void MainTimer::countTick()
{
    AppState& state = m_services.state;
    QCoreApplication::processEvents();
    ++state.buttons.tickCount;
    if (state.buttons.tickCount == ReportTick)
        ++state.online.reportCycles;
    if (state.online.reportCycles == ReportCycle)
        Q_EMIT reportDue();
}

void MainTimer::rotateBanner()
{
    AppState& state = m_services.state;
    // The rotation-off page asked for on the last navigation has had a tick to come.
    if (state.online.adsState == AdsState::RotationOffRequested) {
        QCoreApplication::processEvents();
        state.online.adsState = AdsState::RotationOffShown;
    }
    if (state.buttons.tickCount < RotationTicks)
        return;
    if (rotationOn()) {
        Q_EMIT bannerReloadDue();
        state.buttons.tickCount = 0;
    } else {
        // Restarting at 1 keeps the count cycling for the error report while the banner stands
        // still.
        state.buttons.tickCount = 1;
    }
}

void MainTimer::keepOnScreen()
{
    if (!rotationOn() || m_window.isMinimized() || m_window.isMaximized())
        return;
    const Twips twips = Twips::forScreen(m_window.screen());
    const int bannerWidth = m_banner.width();
    if (bannerWidth > m_window.width())
        m_window.resize(bannerWidth + twips.toPixelsX(BannerMargin), m_window.height());
    const int height = m_window.frameGeometry().height();
    const double bottom = twips.fromPixelsY(m_window.y() + height);
    int top = m_window.y();
    // At 15 twips to the pixel the allowance is 20 pixels. With the desktop bottom at 1040 pixels,
    // a 600 pixel window at 480 ends at 1080 and moves up to 440; one ending at 1050 stays. A
    // bottom of 0 means nothing was measured.
    if (desktopBottomTwips > 0 && bottom > desktopBottomTwips + BelowDesktopAllowance)
        top = twips.toPixelsY(desktopBottomTwips) - height;
    // The title bar stays reachable: a window taller than the screen keeps its top on screen.
    top = std::max(top, twips.toPixelsY(desktopTopTwips));
    if (top != m_window.y())
        m_window.move(m_window.x(), top);
}

} // namespace scentry
