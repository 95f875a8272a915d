/*
 * Builds painter paths from points and rectangles and paints them through one routine. The shape
 * functions only return paths, which callers can unite, turn or mirror before anything is drawn;
 * draw, with its shortcuts fill and stroke, then puts them on the painter.
 */
#include "Drawing.h"

#include <QPainterPathStroker>
#include <QTransform>

using namespace Qt::StringLiterals;

namespace scentry::artwork {

QPen pen(const QColor& c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen squarePen(const QColor& c, qreal width)
{
    // Square caps extend a line by half the pen width at both ends, and mitred joins keep corners
    // sharp.
    return QPen(c, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void draw(QPainter& p, const QPainterPath& path, const QBrush& fill, const QPen& outline)
{
    // Pen and brush are both set on every call and stay set afterwards, so the result doesn't
    // depend on what was drawn before.
    p.setPen(outline);
    p.setBrush(fill);
    p.drawPath(path);
}

void fill(QPainter& p, const QPainterPath& path, const QBrush& brush)
{
    draw(p, path, brush, Qt::NoPen);
}

void stroke(QPainter& p, const QPainterPath& path, const QPen& outline)
{
    // Without the empty brush, an open path would be filled as if it were closed.
    draw(p, path, Qt::NoBrush, outline);
}

QLinearGradient vertical(qreal top, qreal bottom, const QColor& a, const QColor& b)
{
    // The gradient lies in the painter's coordinates, not the shape's box, so shapes sharing one
    // gradient match in colour at equal heights. Beyond the two ends the end colours continue.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QPainterPath ellipse(const QPointF& centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath circle(const QPointF& centre, qreal r)
{
    return ellipse(centre, r, r);
}

QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath rect(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path = polyline(points);
    // Closing gives the last corner a proper join instead of two line caps.
    path.closeSubpath();
    return path;
}

QPainterPath burst(const QPointF& c, qreal outer, qreal inner, int points)
{
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate between the two radii, starting straight up because y grows
        // downwards. Five points give ten vertices, 36 degrees apart.
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const qreal r = (i % 2 == 0) ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

QPainterPath tube(const QPainterPath& centreLine, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Simplifying removes overlaps within the stroke, so outlining the result shows no inner
    // lines.
    return stroker.createStroke(centreLine).simplified();
}

QPainterPath tube(const QPointF& a, const QPointF& b, qreal width)
{
    return tube(polyline({a, b}), width);
}

QPainterPath rotated(const QPainterPath& path, const QPointF& about, qreal degrees)
{
    QTransform t;
    // QTransform applies the last call to a point first: the pivot moves to the origin, the turn
    // happens, and the pivot moves back. Positive angles turn clockwise on screen.
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

QPainterPath mirrored(const QPainterPath& path, qreal axisX)
{
    // Maps x to 2 * axisX - x, so with the axis at 50 a point at 30 lands on 70.
    return QTransform(-1, 0, 0, 1, 2 * axisX, 0).map(path);
}

void inBox(QPainter& p, const QRectF& box, qreal units, const Paint& paint)
{
    p.save();
    p.translate(box.topLeft());
    // Scaling after the translation keeps the box corner in the caller's units. Pen widths scale
    // too, and a box that isn't square stretches the drawing.
    p.scale(box.width() / units, box.height() / units);
    paint(p);
    p.restore();
}

QFont sansFont(qreal pixelSize, bool bold)
{
    QFont font(u"DejaVu Sans"_s);
    // Pixel sizes are whole numbers, so 11.5 becomes 12.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath textPath(const QString& text, const QFont& font, const QPointF& centreBaseline)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centring uses the bounds of the drawn glyphs, not their advance width. Only x is adjusted; y
    // stays the baseline.
    const QRectF box = path.boundingRect();
    return path.translated(centreBaseline.x() - box.center().x(), centreBaseline.y());
}

} // namespace scentry::artwork
