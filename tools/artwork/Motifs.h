#pragma once

// Motifs shared by several pictures, each placed by its own rectangle or points.

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

namespace scentry::artwork {

void envelope(QPainter& p, const QRectF& r, qreal lw, const QColor& edge);
void page(QPainter& p, const QRectF& r, qreal fold, qreal lw, int lines, const QColor& edge);

// A sausage in a bun, lying along r.
void hotDog(QPainter& p, const QRectF& r, qreal lw);

// A dog bone between two knob centres.
void bone(QPainter& p, const QPointF& a, const QPointF& b, qreal knob, const QColor& face,
          const QColor& shade, const QColor& edge, qreal lw);

// A paw print: one pad and four toes around centre, size is the print's overall width.
void paw(QPainter& p, const QPointF& c, qreal size, const QColor& ink, const QPen& edge);

void globe(QPainter& p, const QPointF& c, qreal r, qreal lw);
void magnifier(QPainter& p, const QPointF& c, qreal r, qreal handle, qreal lw, const QColor& rim);

} // namespace scentry::artwork
