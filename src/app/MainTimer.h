#pragma once

#include "app/Services.h"

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace scentry {

class ButtonBar;
class MainPanes;

// The main window's one-second timer: it takes hover pictures back when the mouse left across
// the window's top or left edge, closes the splash and fetches the hover pictures on its second
// tick, paces the error report and the banner's rotation, and keeps the window on the screen.
class MainTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int Interval = 1000;
    static constexpr qint16 RotationTicks = 120;

    MainTimer(QWidget& window, MainPanes& panes, ButtonBar& buttons, const Services& services,
              QObject* parent = nullptr);

    QTimer& Timer2() const { return *m_timer; }
    void start();
    void stop();
    void tick();

    // The bottom of the desktop measured at start, in twips.
    double desktopBottomTwips = 0;

    // Filled by the issues that bring them: closing the splash, sending the error log, the
    // banner's rotation page handling and its reload.
    std::function<void()> closeSplash;
    std::function<void()> puterror;
    std::function<bool()> rotationOn;
    std::function<void()> reloadBanner;

private:
    void countTick();
    void rotateBanner();
    void keepOnScreen();

    QWidget& m_window;
    MainPanes& m_panes;
    ButtonBar& m_buttons;
    Services m_services;
    QTimer* m_timer;
};

} // namespace scentry
