/*
 * Draws reusable motifs as vector paths laid out from the caller's rectangle, points or radius, so
 * one motif can serve at several sizes. Proportions are fractions of that size, while outline
 * widths come separately, as lw or a pen. Private builders make the bone and land outlines, and
 * the public functions paint their layers from back to front.
 */
#include "Motifs.h"

#include "Drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <initializer_list>

namespace scentry::artwork {

namespace {

// Works with u along the bone and n across it, so the bone can lie at any angle. a and b must
// differ, because the direction is divided by their distance.
QPainterPath boneShape(const QPointF& a, const QPointF& b, qreal knob)
{
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const qreal shaft = knob * 0.62;
    QPainterPath shape = polygon({a + n * shaft, b + n * shaft, b - n * shaft, a - n * shaft});
    // The two lobes at an end sit 1.44 knobs apart, less than their two radii, so they merge with
    // each other and the shaft. With knob 5.4 the lobe centres are 3.89 off the axis and the
    // shaft's edges 3.35.
    for (const QPointF& end : {a, b}) {
        shape = shape.united(circle(end + n * knob * 0.72, knob));
        shape = shape.united(circle(end - n * knob * 0.72, knob));
    }
    return shape.simplified();
}

// Outline points are given in radii from the centre: with c at (7, 7) and r 6, (-0.75, -0.45)
// lands at (2.5, 4.3).
QPainterPath landMass(const QPointF& c, qreal r, std::initializer_list<QPointF> outline)
{
    QPainterPath land;
    bool first = true;
    for (const QPointF& pt : outline) {
        if (first)
            land.moveTo(c + pt * r);
        else
            land.lineTo(c + pt * r);
        first = false;
    }
    land.closeSubpath();
    return land;
}

} // namespace

void envelope(QPainter& p, const QRectF& r, qreal lw, const QColor& edge)
{
    draw(p, rounded(r, lw * 0.9), vertical(r.top(), r.bottom(), colour::paper, colour::paperShade),
         pen(edge, lw));
    const QPointF tip(r.center().x(), r.top() + r.height() * 0.62);
    stroke(p, polyline({r.topLeft(), tip, r.topRight()}), pen(edge, lw));
}

void page(QPainter& p, const QRectF& r, qreal fold, qreal lw, int lines, const QColor& edge)
{
    const QPainterPath sheet = polygon({r.topLeft(),
                                        {r.right() - fold, r.top()},
                                        {r.right(), r.top() + fold},
                                        r.bottomRight(),
                                        r.bottomLeft()});
    draw(p, sheet, vertical(r.top(), r.bottom(), colour::paper, colour::paperShade), pen(edge, lw));
    const QPainterPath corner = polygon({{r.right() - fold, r.top()},
                                         {r.right() - fold, r.top() + fold},
                                         {r.right(), r.top() + fold}});
    draw(p, corner, colour::paperShade, pen(edge, lw));
    const qreal gap = (r.height() - fold - lw * 2) / (lines + 1);
    for (int i = 1; i <= lines; ++i) {
        const qreal y = r.top() + fold + lw + gap * i - gap * 0.3;
        const qreal right = (i == lines) ? r.center().x() : r.right() - lw * 2.5;
        stroke(p, polyline({{r.left() + lw * 2.5, y}, {right, y}}), pen(colour::lineGrey, lw));
    }
}

void hotDog(QPainter& p, const QRectF& r, qreal lw)
{
    const qreal w = r.width();
    const qreal h = r.height();
    const auto at = [&](qreal fx, qreal fy) {
        return QPointF(r.left() + fx * w, r.top() + fy * h);
    };
    const QPen edge = pen(colour::bunEdge, lw);
    // The layers go far bun, sausage, mustard, near bun. The near bun starts at half height and
    // hides the sausage's lower edge at 0.64, so the filling looks tucked in.
    const QRectF back(at(0.07, 0.08), at(0.93, 0.62));
    draw(p, rounded(back, back.height() / 2), colour::bunDark, edge);
    const QRectF link(at(0.0, 0.26), at(1.0, 0.64));
    draw(p, rounded(link, link.height() / 2),
         vertical(link.top(), link.bottom(), colour::sausage, colour::sausageDark),
         pen(colour::sausageDark.darker(140), lw));
    QPainterPath zigzag;
    zigzag.moveTo(at(0.16, 0.42));
    const int turns = 6;
    // Odd steps go up to 0.34 and even ones down to 0.50. 0.68 * i comes first, which keeps the
    // division in floating point.
    for (int i = 1; i <= turns; ++i)
        zigzag.lineTo(at(0.16 + 0.68 * i / turns, (i % 2) ? 0.34 : 0.50));
    stroke(p, zigzag, pen(colour::mustard, lw * 1.1));
    const QRectF front(at(0.04, 0.50), at(0.96, 1.0));
    draw(p, rounded(front, front.height() * 0.5),
         vertical(front.top(), front.bottom(), colour::bun, colour::bunDark), edge);
}

void bone(QPainter& p, const QPointF& a, const QPointF& b, qreal knob, const QColor& face,
          const QColor& shade, const QColor& edge, qreal lw)
{
    const QPainterPath shape = boneShape(a, b, knob);
    const QRectF box = shape.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, face);
    g.setColorAt(1, shade);
    draw(p, shape, g, pen(edge, lw));
}

void paw(QPainter& p, const QPointF& c, qreal size, const QColor& ink, const QPen& edge)
{
    const qreal s = size;
    QPainterPath pad;
    pad.moveTo(c.x(), c.y() - 0.02 * s);
    pad.cubicTo(c.x() + 0.20 * s, c.y() - 0.02 * s, c.x() + 0.34 * s, c.y() + 0.22 * s,
                c.x() + 0.24 * s, c.y() + 0.34 * s);
    pad.cubicTo(c.x() + 0.14 * s, c.y() + 0.42 * s, c.x() + 0.06 * s, c.y() + 0.34 * s, c.x(),
                c.y() + 0.34 * s);
    pad.cubicTo(c.x() - 0.06 * s, c.y() + 0.34 * s, c.x() - 0.14 * s, c.y() + 0.42 * s,
                c.x() - 0.24 * s, c.y() + 0.34 * s);
    pad.cubicTo(c.x() - 0.34 * s, c.y() + 0.22 * s, c.x() - 0.20 * s, c.y() - 0.02 * s, c.x(),
                c.y() - 0.02 * s);
    draw(p, pad, ink, edge);
    // The outer toes reach 0.38 + 0.115 of the size to either side, so a paw of size 16 is 15.84
    // wide before its outline.
    const QPointF toes[] = {{-0.38, -0.10}, {-0.15, -0.33}, {0.15, -0.33}, {0.38, -0.10}};
    for (const QPointF& t : toes)
        draw(p, ellipse(c + t * s, 0.115 * s, 0.145 * s), ink, edge);
}

void globe(QPainter& p, const QPointF& c, qreal r, qreal lw)
{
    QRadialGradient sea(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    sea.setColorAt(0, QColor(0x8f, 0xc6, 0xf2));
    sea.setColorAt(1, colour::navy);
    draw(p, circle(c, r), sea, Qt::NoPen);
    // The clip trims the meridian's pen where it meets the top and bottom of the disc. The rim is
    // stroked after restore, or the clip would cut off its outer half.
    p.save();
    p.setClipPath(circle(c, r));
    const QBrush land(QColor(0x6c, 0xc0, 0x5a));
    const QPen shore = pen(QColor(0x6c, 0xc0, 0x5a), lw * 0.3);
    draw(p,
         landMass(c, r,
                  {{-0.75, -0.45},
                   {-0.25, -0.7},
                   {-0.15, -0.4},
                   {-0.4, -0.15},
                   {-0.3, 0.2},
                   {-0.25, 0.6},
                   {-0.5, 0.4},
                   {-0.75, 0.0}}),
         land, shore);
    draw(p,
         landMass(c, r,
                  {{0.25, -0.55},
                   {0.65, -0.5},
                   {0.75, -0.15},
                   {0.45, 0.05},
                   {0.45, 0.6},
                   {0.2, 0.3},
                   {0.2, -0.1}}),
         land, shore);
    stroke(p, ellipse(c, r * 0.5, r), pen(QColor(255, 255, 255, 90), lw * 0.7));
    p.restore();
    stroke(p, circle(c, r), pen(colour::navyDark, lw));
}

void magnifier(QPainter& p, const QPointF& c, qreal r, qreal handle, qreal lw, const QColor& rim)
{
    const QPointF dir(M_SQRT1_2, M_SQRT1_2);
    // The handle leaves at 45 degrees and ends r + handle from c. The lens is painted last to
    // cover the joint.
    const QPointF from = c + dir * (r + lw * 0.5);
    const QPointF to = c + dir * (r + handle);
    stroke(p, polyline({from, to}), pen(colour::navyDeep, lw * 3.4));
    stroke(p, polyline({from + dir * lw * 0.4, to}), pen(colour::orange, lw * 1.9));
    QRadialGradient glass(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
    glass.setColorAt(0, QColor(0xff, 0xff, 0xff));
    glass.setColorAt(1, QColor(0xa9, 0xd3, 0xf5));
    draw(p, circle(c, r), glass, pen(rim, lw * 1.6));
}

} // namespace scentry::artwork
