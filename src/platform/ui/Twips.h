#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

namespace scentry {

// Window coordinates of the program are twips (1/1440 inch). The factor comes from the screen's
// real dots per inch: 15 twips a pixel at 96 dpi.
class Twips
{
public:
    static constexpr double PerInch = 1440.0;

    explicit Twips(double perPixelX = 15.0, double perPixelY = 15.0);
    static Twips forScreen(const QScreen* screen);
    static Twips forPrimaryScreen();

    double perPixelX() const { return m_perPixelX; }
    double perPixelY() const { return m_perPixelY; }
    // The program's "standard" screen kind: exactly 15 twips a pixel both ways.
    bool isStandardScreen() const;

    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    double fromPixelsX(int pixels) const { return pixels * m_perPixelX; }
    double fromPixelsY(int pixels) const { return pixels * m_perPixelY; }
    QSize toPixels(double widthTwips, double heightTwips) const;
    QRect toPixels(double left, double top, double width, double height) const;

private:
    double m_perPixelX;
    double m_perPixelY;
};

} // namespace scentry
