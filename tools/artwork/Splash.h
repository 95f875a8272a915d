#pragma once

// The program icon and the splash.

#include <QPainter>
#include <QSizeF>

namespace scentry::artwork {

// In a 100 x 100 square.
void paintAppIcon(QPainter& p);
void paintSplash(QPainter& p, const QSizeF& size);

} // namespace scentry::artwork
