#pragma once

// Drawing helpers shared by every picture: the palette, the outline pens, shapes placed by their
// own points and rectangles, and text as outlines.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <initializer_list>

namespace scentry::artwork {

using Paint = std::function<void(QPainter&)>;

// One palette for every picture, so the buttons, the trees and the splash read as one program.
namespace colour {
inline constexpr QColor navy{0x1d, 0x4f, 0x87};
inline constexpr QColor navyDark{0x0f, 0x2f, 0x55};
inline constexpr QColor navyDeep{0x0a, 0x24, 0x44};
inline constexpr QColor navyLight{0x3f, 0x7f, 0xc4};
inline constexpr QColor sky{0xdc, 0xeb, 0xf8};
inline constexpr QColor orange{0xf2, 0x8c, 0x28};
inline constexpr QColor orangeLight{0xff, 0xb8, 0x5e};
inline constexpr QColor orangeDark{0xa8, 0x55, 0x10};
inline constexpr QColor glow{0xff, 0xc8, 0x6b};
inline constexpr QColor paper{0xff, 0xff, 0xff};
inline constexpr QColor paperShade{0xe2, 0xea, 0xf3};
inline constexpr QColor ink{0x33, 0x3d, 0x4a};
inline constexpr QColor lineGrey{0x9a, 0xa7, 0xb5};
inline constexpr QColor fur{0xdf, 0x9d, 0x50};
inline constexpr QColor furLight{0xf3, 0xc2, 0x7e};
inline constexpr QColor furDark{0x8e, 0x52, 0x24};
inline constexpr QColor furEdge{0x4a, 0x2a, 0x12};
inline constexpr QColor muzzle{0xfd, 0xef, 0xdc};
inline constexpr QColor nose{0x2a, 0x1c, 0x16};
inline constexpr QColor tongue{0xee, 0x7a, 0x8a};
inline constexpr QColor bun{0xf1, 0xbe, 0x72};
inline constexpr QColor bunDark{0xc8, 0x84, 0x34};
inline constexpr QColor bunEdge{0x7a, 0x45, 0x18};
inline constexpr QColor sausage{0xc8, 0x4b, 0x36};
inline constexpr QColor sausageDark{0x8e, 0x2c, 0x1e};
inline constexpr QColor mustard{0xff, 0xd2, 0x3a};
inline constexpr QColor green{0x3a, 0x9a, 0x58};
inline constexpr QColor greenDark{0x22, 0x6b, 0x3a};
inline constexpr QColor red{0xd6, 0x45, 0x3a};
inline constexpr QColor bone{0xfa, 0xf4, 0xe4};
inline constexpr QColor boneShade{0xe2, 0xd4, 0xb4};
inline constexpr QColor boneEdge{0x7d, 0x6a, 0x4c};
inline constexpr QColor biscuit{0xd8, 0x95, 0x4c};
inline constexpr QColor biscuitEdge{0x7a, 0x46, 0x1a};
inline constexpr QColor folder{0xfb, 0xcf, 0x6e};
inline constexpr QColor folderShade{0xee, 0xa7, 0x3a};
inline constexpr QColor folderEdge{0xa8, 0x6c, 0x14};
inline constexpr QColor steel{0x7d, 0x8c, 0x9c};
inline constexpr QColor steelDark{0x45, 0x52, 0x60};
inline constexpr QColor wood{0xb0, 0x6e, 0x36};
inline constexpr QColor woodDark{0x6a, 0x3c, 0x17};
} // namespace colour

QPen pen(const QColor& c, qreal width);
QPen squarePen(const QColor& c, qreal width);

void draw(QPainter& p, const QPainterPath& path, const QBrush& fill, const QPen& outline);
void fill(QPainter& p, const QPainterPath& path, const QBrush& brush);
void stroke(QPainter& p, const QPainterPath& path, const QPen& outline);

QLinearGradient vertical(qreal top, qreal bottom, const QColor& a, const QColor& b);

QPainterPath ellipse(const QPointF& centre, qreal rx, qreal ry);
QPainterPath circle(const QPointF& centre, qreal r);
QPainterPath rounded(const QRectF& r, qreal radius);
QPainterPath rect(const QRectF& r);
QPainterPath polyline(std::initializer_list<QPointF> points);
QPainterPath polygon(std::initializer_list<QPointF> points);
// A star of the given number of points around the centre, its first point straight up.
QPainterPath burst(const QPointF& c, qreal outer, qreal inner, int points);

// A thick round-ended stroke as a fillable shape, so limbs and tails merge into one silhouette.
QPainterPath tube(const QPainterPath& centreLine, qreal width);
QPainterPath tube(const QPointF& a, const QPointF& b, qreal width);

QPainterPath rotated(const QPainterPath& path, const QPointF& about, qreal degrees);
QPainterPath mirrored(const QPainterPath& path, qreal axisX);

// Runs a drawing made for a units x units square inside box, so one motif serves every size.
void inBox(QPainter& p, const QRectF& box, qreal units, const Paint& paint);

QFont sansFont(qreal pixelSize, bool bold);
QPainterPath textPath(const QString& text, const QFont& font, const QPointF& centreBaseline);

} // namespace scentry::artwork
