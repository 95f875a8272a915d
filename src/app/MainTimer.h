#pragma once

#include "core/Services.h"

#include <QObject>

class QTimer;
class QWidget;

namespace scentry {

class ButtonBar;

// The main window's one-second timer: it takes hover pictures back when the mouse left across
// the window's top or left edge, closes the splash and fetches the hover pictures on its second
// tick, paces the error report and the banner's rotation, and keeps the window on the screen.
class MainTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int Interval = 1000;
    static constexpr qint16 RotationTicks = 120;

    // The banner is watched so that the window stays wide enough for it.
    MainTimer(QWidget& window, const QWidget& banner, ButtonBar& buttons, const Services& services,
              QObject* parent = nullptr);

    QTimer& Timer2() const { return *m_timer; }
    void start();
    void stop();
    void tick();

    // The top and bottom of the desktop measured at start, in twips.
    double desktopTopTwips = 0;
    double desktopBottomTwips = 0;

Q_SIGNALS:
    // The second tick came while the splash is shown.
    void splashDue();
    // The error report's turn came in the report cycle.
    void reportDue();
    // The banner's rotation interval has passed.
    void bannerReloadDue();

private:
    // The banner rotates unless "adson" is "1" and the rotation-off page is showing.
    bool rotationOn() const;

    void countTick();
    void rotateBanner();
    void keepOnScreen();

    QWidget& m_window;
    const QWidget& m_banner;
    ButtonBar& m_buttons;
    Services m_services;
    QTimer* m_timer;
};

} // namespace scentry
