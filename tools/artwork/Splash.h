#pragma once

// The program icon and the splash.

#include <QPainter>
#include <QSizeF>

namespace scentry::artwork {

// In a 100 x 100 square.
void paintAppIcon(QPainter& p);
void paintSplash(QPainter& p, const QSizeF& size);
// The About box's picture: the splash framed on white, with room below it for the version lines
// and the buttons.
void paintAbout(QPainter& p, const QSizeF& size);

} // namespace scentry::artwork
