/*
 * Converts between twips and pixels with one factor per axis, fixed when the object is made; a
 * change of screen needs a new object.
 */
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace scentry {

// A factor of zero or less falls back to 15, so the conversions never divide by zero.
Twips::Twips(double perPixelX, double perPixelY)
    : m_perPixelX(perPixelX > 0 ? perPixelX : 15.0)
    , m_perPixelY(perPixelY > 0 ? perPixelY : 15.0)
{}

Twips Twips::forScreen(const QScreen* screen)
{
    if (!screen)
        return Twips();
    // Whole twips per pixel, as the platform reports them: 96 dpi gives 15, 120 dpi gives 12.
    const double x = std::round(PerInch / screen->logicalDotsPerInchX());
    const double y = std::round(PerInch / screen->logicalDotsPerInchY());
    return Twips(x, y);
}

Twips Twips::forPrimaryScreen()
{
    return forScreen(QGuiApplication::primaryScreen());
}

bool Twips::isStandardScreen() const
{
    return m_perPixelX == 15.0 && m_perPixelY == 15.0;
}

// Rounds to the nearest pixel: at 15 twips a pixel, 22 gives 1 and 23 gives 2.
int Twips::toPixelsX(double twips) const
{
    return static_cast<int>(std::lround(twips / m_perPixelX));
}

int Twips::toPixelsY(double twips) const
{
    return static_cast<int>(std::lround(twips / m_perPixelY));
}

QSize Twips::toPixels(double widthTwips, double heightTwips) const
{
    return {toPixelsX(widthTwips), toPixelsY(heightTwips)};
}

// Width is rounded apart from left: at 15 twips a pixel, left 8 and width 8 give 1 and 1.
QRect Twips::toPixels(double left, double top, double width, double height) const
{
    return {toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height)};
}

} // namespace scentry
