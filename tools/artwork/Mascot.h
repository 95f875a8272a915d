#pragma once

// The mascot: a friendly golden dog.

#include <QPainter>

namespace scentry::artwork {

// Front view in a 100 x 100 square.
void dogHead(QPainter& p, qreal lw);

// An orange collar with a tag, drawn under the head so the icon says "our dog".
void dogCollar(QPainter& p, qreal lw);

// In profile, sniffing along the ground, facing left in a 200 x 140 box.
void dogProfile(QPainter& p, qreal lw);

} // namespace scentry::artwork
