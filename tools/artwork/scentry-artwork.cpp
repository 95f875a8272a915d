// Scentry's own pictures. Everything is drawn here with QPainter from shapes, gradients and the
// DejaVu fonts, so the artwork can be re-made, re-coloured or re-sized for new screens without
// any outside image, and every picture shares one palette and one outline style.
//
// Usage:
//   scentry-artwork draw  <artwork-dir> <button-png-dir>
//   scentry-artwork sheet <artwork-dir> <gif-dir> <sheet.png>

#include <QCollator>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Paint = std::function<void(QPainter&)>;

// One palette for every picture, so the buttons, the trees and the splash read as one program.
namespace colour {
// Shades are meant to be used together: in the pictures below the light and plain tones often form
// the two ends of a gradient, while the Deep and Edge tones draw outlines. Changing one value
// therefore alters many pictures, and the contrast between a fill and its outline has to be
// checked again.
const QColor navy{0x1d, 0x4f, 0x87};
const QColor navyDark{0x0f, 0x2f, 0x55};
const QColor navyDeep{0x0a, 0x24, 0x44};
const QColor navyLight{0x3f, 0x7f, 0xc4};
const QColor sky{0xdc, 0xeb, 0xf8};
const QColor orange{0xf2, 0x8c, 0x28};
const QColor orangeLight{0xff, 0xb8, 0x5e};
const QColor orangeDark{0xa8, 0x55, 0x10};
const QColor glow{0xff, 0xc8, 0x6b};
const QColor paper{0xff, 0xff, 0xff};
const QColor paperShade{0xe2, 0xea, 0xf3};
const QColor ink{0x33, 0x3d, 0x4a};
const QColor lineGrey{0x9a, 0xa7, 0xb5};
const QColor fur{0xdf, 0x9d, 0x50};
const QColor furLight{0xf3, 0xc2, 0x7e};
const QColor furDark{0x8e, 0x52, 0x24};
const QColor furEdge{0x4a, 0x2a, 0x12};
const QColor muzzle{0xfd, 0xef, 0xdc};
const QColor nose{0x2a, 0x1c, 0x16};
const QColor tongue{0xee, 0x7a, 0x8a};
const QColor bun{0xf1, 0xbe, 0x72};
const QColor bunDark{0xc8, 0x84, 0x34};
const QColor bunEdge{0x7a, 0x45, 0x18};
const QColor sausage{0xc8, 0x4b, 0x36};
const QColor sausageDark{0x8e, 0x2c, 0x1e};
const QColor mustard{0xff, 0xd2, 0x3a};
const QColor green{0x3a, 0x9a, 0x58};
const QColor greenDark{0x22, 0x6b, 0x3a};
const QColor red{0xd6, 0x45, 0x3a};
const QColor bone{0xfa, 0xf4, 0xe4};
const QColor boneShade{0xe2, 0xd4, 0xb4};
const QColor boneEdge{0x7d, 0x6a, 0x4c};
const QColor biscuit{0xd8, 0x95, 0x4c};
const QColor biscuitEdge{0x7a, 0x46, 0x1a};
const QColor folder{0xfb, 0xcf, 0x6e};
const QColor folderShade{0xee, 0xa7, 0x3a};
const QColor folderEdge{0xa8, 0x6c, 0x14};
const QColor steel{0x7d, 0x8c, 0x9c};
const QColor steelDark{0x45, 0x52, 0x60};
const QColor wood{0xb0, 0x6e, 0x36};
const QColor woodDark{0x6a, 0x3c, 0x17};
} // namespace colour

// ---------------------------------------------------------------------------------------------
// Drawing helpers

QPen pen(const QColor& c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A square cap runs half the pen width past each end. A 1 wide line from 8.5 to 12.5 at y 7.5 thus
// covers exactly the pixels 8 to 13 in one row, and the mitred joins keep box corners sharp. With
// the round pen above, the tiny ruled lines would get soft ends.
QPen squarePen(const QColor& c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Sets both pen and brush on every call and leaves them set, so a shape does not depend on what
// was drawn before it. fill and stroke go through here too. The outline is centred on the path, so
// half its width falls outside: a 1 wide pen on an edge at 1.5 covers 1 to 2.
void draw(QPainter& p, const QPainterPath& path, const QBrush& fill, const QPen& outline)
{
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
    draw(p, path, Qt::NoBrush, outline);
}

// The stops are tied to absolute y positions, not to the shape being filled. Callers therefore
// pass the shape's own top and bottom, and shapes filled with the same gradient have the same
// colour at the same height. Beyond the two ends the end colours continue.
QLinearGradient vertical(qreal top, qreal bottom, const QColor& a, const QColor& b)
{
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

// The first point starts the path and the others extend it. The result stays open, so stroking it
// draws no line back to the start; an empty list gives an empty path.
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

// Closing the subpath adds the last edge and a proper join at the first corner, which an outline
// needs. A fill alone would not show the difference.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path = polyline(points);
    path.closeSubpath();
    return path;
}

// A thick round-ended stroke as a fillable shape, so limbs and tails merge into one silhouette.
QPainterPath tube(const QPainterPath& centreLine, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroker's outline can cross itself at bends. simplified() merges that into a plain
    // outline, which matters because the dog's limbs are later united with other shapes and
    // stroked around the edge.
    return stroker.createStroke(centreLine).simplified();
}

QPainterPath tube(const QPointF& a, const QPointF& b, qreal width)
{
    return tube(polyline({a, b}), width);
}

QPainterPath rotated(const QPainterPath& path, const QPointF& about, qreal degrees)
{
    QTransform t;
    // The calls are written in reverse of their effect on a point: it is first moved so that about
    // becomes the origin, then turned, then moved back. With y pointing down, positive degrees
    // turn clockwise on screen.
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

QPainterPath mirrored(const QPainterPath& path, qreal axisX)
{
    // The matrix maps x to 2 * axisX - x and leaves y alone. With an axis at 50, a point at x = 30
    // lands at 70.
    return QTransform(-1, 0, 0, 1, 2 * axisX, 0).map(path);
}

// Runs a drawing made for a units x units square inside box, so one motif serves every size.
void inBox(QPainter& p, const QRectF& box, qreal units, const Paint& paint)
{
    p.save();
    // Translating before scaling keeps the box position in the caller's units. Pen widths scale
    // along with the shapes, so a 5 wide line in a 100 unit icon becomes 1.8 wide in a 36 wide
    // box. A box that isn't square would stretch the drawing, and nothing clips what runs past its
    // edges. save and restore keep the transform and the pen from leaking out.
    p.translate(box.topLeft());
    p.scale(box.width() / units, box.height() / units);
    paint(p);
    p.restore();
}

QFont sansFont(qreal pixelSize, bool bold)
{
    QFont font(u"DejaVu Sans"_s);
    // Font pixel sizes are whole numbers, so a fractional request is rounded: 11.5 becomes 12 and
    // 2.55 becomes 3. A size that rounds to 0 is not valid for a font. Hinting is turned down so
    // that the letter outlines aren't bent to fit the pixel grid.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath textPath(const QString& text, const QFont& font, const QPointF& centreBaseline)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centres on the ink of the outline, not on the advance width, so side bearings don't push a
    // word off centre. Ink from x = 1 to 41 has its middle at 21; for a centre of 36.5 the path
    // moves right by 15.5. The y given is the baseline and is not centred, so callers choose it to
    // suit the letter height.
    const QRectF box = path.boundingRect();
    return path.translated(centreBaseline.x() - box.center().x(), centreBaseline.y());
}

// ---------------------------------------------------------------------------------------------
// Motifs shared by several pictures, each placed by its own rectangle or points.

void envelope(QPainter& p, const QRectF& r, qreal lw, const QColor& edge)
{
    draw(p, rounded(r, lw * 0.9), vertical(r.top(), r.bottom(), colour::paper, colour::paperShade),
         pen(edge, lw));
    // The flap is an open V from the two upper corners to a point 62 percent down. For the 13 x 9
    // envelope at (1.5, 3.5) the tip is at (8, 9.08).
    const QPointF tip(r.center().x(), r.top() + r.height() * 0.62);
    stroke(p, polyline({r.topLeft(), tip, r.topRight()}), pen(edge, lw));
}

// Draws a sheet with its upper right corner cut off, then a shaded triangle of side fold over the
// cut as the turned-down corner. The text rules share the height left below the fold, and lines
// may be 0 for a blank sheet: the divisor is then 1 and the loop does not run.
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
    // For a height of 13, a fold of 3, lw 1 and three lines the gap is (13 - 3 - 2) / 4 = 2. On a
    // sheet whose top is 0.5 the rules then fall at 5.9, 7.9 and 9.9, and the last one stops at
    // the middle.
    const qreal gap = (r.height() - fold - lw * 2) / (lines + 1);
    for (int i = 1; i <= lines; ++i) {
        const qreal y = r.top() + fold + lw + gap * i - gap * 0.3;
        const qreal right = (i == lines) ? r.center().x() : r.right() - lw * 2.5;
        stroke(p, polyline({{r.left() + lw * 2.5, y}, {right, y}}), pen(colour::lineGrey, lw));
    }
}

// A sausage in a bun, lying along r.
void hotDog(QPainter& p, const QRectF& r, qreal lw)
{
    const qreal w = r.width();
    const qreal h = r.height();
    // Turns fractions of r into points, so the whole motif follows r in both directions while line
    // widths follow lw alone.
    const auto at = [&](qreal fx, qreal fy) {
        return QPointF(r.left() + fx * w, r.top() + fy * h);
    };
    const QPen edge = pen(colour::bunEdge, lw);
    const QRectF back(at(0.07, 0.08), at(0.93, 0.62));
    // Depth comes from the order: back half of the bun, sausage, mustard, front half. The front
    // starts at 0.50 of the height and the sausage ends at 0.64, so their overlap makes the
    // sausage look tucked in.
    draw(p, rounded(back, back.height() / 2), colour::bunDark, edge);
    const QRectF link(at(0.0, 0.26), at(1.0, 0.64));
    draw(p, rounded(link, link.height() / 2),
         vertical(link.top(), link.bottom(), colour::sausage, colour::sausageDark),
         pen(colour::sausageDark.darker(140), lw));
    QPainterPath zigzag;
    zigzag.moveTo(at(0.16, 0.42));
    const int turns = 6;
    // Runs from 0.16 to 0.84 of the width in six equal steps, switching between 0.34 on odd steps
    // and 0.50 on even ones. The first step ends near (0.273, 0.34) and the last at (0.84, 0.50).
    for (int i = 1; i <= turns; ++i)
        zigzag.lineTo(at(0.16 + 0.68 * i / turns, (i % 2) ? 0.34 : 0.50));
    stroke(p, zigzag, pen(colour::mustard, lw * 1.1));
    const QRectF front(at(0.04, 0.50), at(0.96, 1.0));
    draw(p, rounded(front, front.height() * 0.5),
         vertical(front.top(), front.bottom(), colour::bun, colour::bunDark), edge);
}

// A dog bone between two knob centres.
QPainterPath boneShape(const QPointF& a, const QPointF& b, qreal knob)
{
    // Builds the shape along the unit vector u from a to b and its normal n, so it works at any
    // angle. The two centres must differ, since the vector is divided by its length.
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const qreal shaft = knob * 0.62;
    QPainterPath shape = polygon({a + n * shaft, b + n * shaft, b - n * shaft, a - n * shaft});
    // Each end gets two circles, 0.72 of a knob to either side of the axis; being closer than
    // their diameter, they overlap. With a = (4, 12), b = (12, 4) and a knob of 2.2, the normal is
    // about (0.71, 0.71) and the circles at a sit near (5.12, 13.12) and (2.88, 10.88). Across the
    // knobs the bone is 3.44 knobs wide, which callers must allow for.
    for (const QPointF& end : {a, b}) {
        shape = shape.united(circle(end + n * knob * 0.72, knob));
        shape = shape.united(circle(end - n * knob * 0.72, knob));
    }
    return shape.simplified();
}

void bone(QPainter& p, const QPointF& a, const QPointF& b, qreal knob, const QColor& face,
          const QColor& shade, const QColor& edge, qreal lw)
{
    const QPainterPath shape = boneShape(a, b, knob);
    const QRectF box = shape.boundingRect();
    // The gradient runs from corner to corner of the bounding box, so the light falls from the
    // upper left whichever way the bone points.
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, face);
    g.setColorAt(1, shade);
    draw(p, shape, g, pen(edge, lw));
}

// A paw print: one pad and four toes around centre, size is the print's overall width.
void paw(QPainter& p, const QPointF& c, qreal size, const QColor& ink, const QPen& edge)
{
    // Offsets and radii are fractions of size. The outer toes reach 0.38 + 0.115 = 0.495 to each
    // side, which is where the overall width comes from; the outline adds its own half width on
    // top.
    const qreal s = size;
    QPainterPath pad;
    pad.moveTo(c.x(), c.y() - 0.02 * s);
    pad.cubicTo(c.x() + 0.20 * s, c.y() - 0.02 * s, c.x() + 0.34 * s, c.y() + 0.22 * s,
                c.x() + 0.24 * s, c.y() + 0.34 * s);
    pad.cubicTo(c.x() + 0.14 * s, c.y() + 0.42 * s, c.x() + 0.06 * s, c.y() + 0.34 * s, c.x(),
                c.y() + 0.34 * s);
    pad.cubicTo(c.x() - 0.06 * s, c.y() + 0.34 * s, c.x() - 0.14 * s, c.y() + 0.42 * s,
                c.x() - 0.24 * s, c.y() + 0.34 * s);
    // This curve ends exactly where the pad began, so the outline is complete without closing the
    // path. The left curves mirror the right ones by the sign of the x offset, so a change to one
    // side has to be repeated on the other.
    pad.cubicTo(c.x() - 0.34 * s, c.y() + 0.22 * s, c.x() - 0.20 * s, c.y() - 0.02 * s, c.x(),
                c.y() - 0.02 * s);
    draw(p, pad, ink, edge);
    const QPointF toes[] = {{-0.38, -0.10}, {-0.15, -0.33}, {0.15, -0.33}, {0.38, -0.10}};
    for (const QPointF& t : toes)
        draw(p, ellipse(c + t * s, 0.115 * s, 0.145 * s), ink, edge);
}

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

void globe(QPainter& p, const QPointF& c, qreal r, qreal lw)
{
    QRadialGradient sea(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    sea.setColorAt(0, QColor(0x8f, 0xc6, 0xf2));
    sea.setColorAt(1, colour::navy);
    draw(p, circle(c, r), sea, Qt::NoPen);
    p.save();
    // The clip keeps the shore lines and the meridian inside the disc. It has to be gone before
    // the rim is stroked below, or the outer half of the rim would be cut away.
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
    // A unit vector pointing down and to the right, so multiplying by it gives distances along the
    // handle. For a centre of 40, radius 28 and handle 44, the end lies 72 * 0.7071 = 50.9 further
    // on both axes, at about 90.9.
    const QPointF dir(M_SQRT1_2, M_SQRT1_2);
    const QPointF from = c + dir * (r + lw * 0.5);
    const QPointF to = c + dir * (r + handle);
    // A wide dark line under a narrower orange one gives the handle an outline 0.75 * lw wide on
    // each side. The lens is painted last and covers the point where the handle meets it.
    stroke(p, polyline({from, to}), pen(colour::navyDeep, lw * 3.4));
    stroke(p, polyline({from + dir * lw * 0.4, to}), pen(colour::orange, lw * 1.9));
    QRadialGradient glass(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
    glass.setColorAt(0, QColor(0xff, 0xff, 0xff));
    glass.setColorAt(1, QColor(0xa9, 0xd3, 0xf5));
    draw(p, circle(c, r), glass, pen(rim, lw * 1.6));
}

void chevron(QPainter& p, const QPointF& c, qreal half, bool up, const QPen& ink)
{
    // y grows downwards, so for an upward mark the ends are moved down and the tip up. With half =
    // 4.5 and a centre at y 8.5, the ends sit at 10.75 and the tip at 6.25.
    const qreal dy = up ? half * 0.5 : -half * 0.5;
    stroke(p,
           polyline({{c.x() - half, c.y() + dy}, {c.x(), c.y() - dy}, {c.x() + half, c.y() + dy}}),
           ink);
}

// A house-style block capital drawn from strokes, so tiny letters stay on the pixel grid.
void letterA(QPainter& p, const QRectF& r, const QPen& ink)
{
    // The legs are one stroke and the bar a second, set at 66 percent of the height and drawn in
    // from the sides by 22 percent to meet the slanting legs. In a 5 x 5 box at (1.5, 1.5) the bar
    // runs from 2.6 to 5.4 at y 4.8.
    stroke(p, polyline({r.bottomLeft(), {r.center().x(), r.top()}, r.bottomRight()}), ink);
    const qreal y = r.top() + r.height() * 0.66;
    stroke(p, polyline({{r.left() + r.width() * 0.22, y}, {r.right() - r.width() * 0.22, y}}), ink);
}

void letterZ(QPainter& p, const QRectF& r, const QPen& ink)
{
    stroke(p, polyline({r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}), ink);
}

// ---------------------------------------------------------------------------------------------
// The mascot: a friendly golden dog. Front view in a 100 x 100 square.

QPainterPath dogEar()
{
    // Describes the left ear; dogHead gets the right one by mirroring about x = 50, so the two
    // cannot drift apart.
    QPainterPath ear;
    ear.moveTo(30, 22);
    ear.cubicTo(16, 18, 3, 34, 5, 56);
    ear.cubicTo(6, 70, 18, 76, 24, 66);
    ear.cubicTo(28, 58, 30, 46, 37, 32);
    ear.closeSubpath();
    return ear;
}

// Unites a round skull with a wider, lower oval for the cheeks. Merging them first lets dogHead
// outline the head once, without a line where the two shapes cross.
QPainterPath dogHeadShape()
{
    return circle({50, 46}, 30).united(ellipse({50, 62}, 27, 22)).simplified();
}

// Paints features onto a head that is already there. The order counts: the mouth line crosses the
// top of the tongue, and the nose goes over the upper end of the mouth line, which starts at y 63
// inside it.
void dogFace(QPainter& p, qreal lw)
{
    const QPen edge = pen(colour::furEdge, lw);
    fill(p, ellipse({50, 66}, 19, 14.5), colour::muzzle);
    QPainterPath blaze;
    blaze.moveTo(50, 24);
    blaze.cubicTo(55, 24, 56, 44, 58, 54);
    blaze.lineTo(42, 54);
    blaze.cubicTo(44, 44, 45, 24, 50, 24);
    fill(p, blaze, colour::muzzle);
    // Both eyes get their glint at the same offset to the right, not mirrored, so the light
    // appears to come from one side.
    for (const qreal x : {37.0, 63.0}) {
        fill(p, ellipse({x, 45}, 4.8, 5.6), colour::nose);
        fill(p, circle({x + 1.6, 43}, 1.7), Qt::white);
    }
    stroke(p, polyline({{31, 36}, {35, 34}, {40, 35}}), pen(colour::furDark, lw * 0.8));
    stroke(p, polyline({{60, 35}, {65, 34}, {69, 36}}), pen(colour::furDark, lw * 0.8));
    QPainterPath tongueShape;
    tongueShape.moveTo(44, 70);
    tongueShape.lineTo(56, 70);
    tongueShape.cubicTo(57, 80, 54, 85, 50, 85);
    tongueShape.cubicTo(46, 85, 43, 80, 44, 70);
    draw(p, tongueShape, colour::tongue, pen(colour::furEdge, lw * 0.7));
    stroke(p, polyline({{50, 74}, {50, 80}}), pen(colour::tongue.darker(130), lw * 0.6));
    QPainterPath mouth;
    mouth.moveTo(50, 63);
    mouth.lineTo(50, 68);
    mouth.cubicTo(47, 72, 41, 72, 39, 68);
    // The second moveTo lifts the pen back to the middle, so both halves of the smile belong to
    // one path and hang from the same point.
    mouth.moveTo(50, 68);
    mouth.cubicTo(53, 72, 59, 72, 61, 68);
    stroke(p, mouth, edge);
    QPainterPath noseShape;
    noseShape.moveTo(41, 57);
    noseShape.cubicTo(41, 52, 59, 52, 59, 57);
    noseShape.cubicTo(59, 62, 53, 65, 50, 65);
    noseShape.cubicTo(47, 65, 41, 62, 41, 57);
    fill(p, noseShape, colour::nose);
    fill(p, ellipse({46.5, 55.5}, 2.6, 1.5), QColor(255, 255, 255, 200));
}

// The ears come last because they hang over the sides of the head. Their gradient depends on y
// alone, so the same brush suits the mirrored ear.
void dogHead(QPainter& p, qreal lw)
{
    const QPen edge = pen(colour::furEdge, lw);
    QRadialGradient coat(QPointF(42, 34), 48);
    coat.setColorAt(0, colour::furLight);
    coat.setColorAt(1, colour::fur);
    draw(p, dogHeadShape(), coat, edge);
    dogFace(p, lw);
    const QLinearGradient earFill = vertical(20, 76, colour::furDark.lighter(115), colour::furDark);
    draw(p, dogEar(), earFill, edge);
    draw(p, mirrored(dogEar(), 50), earFill, edge);
}

// An orange collar with a tag, drawn under the head so the icon says "our dog".
void dogCollar(QPainter& p, qreal lw)
{
    QPainterPath band;
    band.moveTo(26, 78);
    band.cubicTo(36, 90, 64, 90, 74, 78);
    band.lineTo(75, 86);
    band.cubicTo(64, 99, 36, 99, 25, 86);
    band.closeSubpath();
    draw(p, band, vertical(78, 96, colour::orangeLight, colour::orange),
         pen(colour::orangeDark, lw));
    // The tag reaches y 102.5, a little beyond the 100 unit square. inBox does not clip, so it
    // still shows, provided the caller leaves room below; in the program icon it ends near 8 +
    // 102.5 * 0.76 = 85.9.
    draw(p, circle({50, 97}, 5.5),
         vertical(92, 103, QColor(0xff, 0xe0, 0x8a), QColor(0xe0, 0xa8, 0x2a)),
         pen(colour::orangeDark, lw * 0.8));
}

// ---------------------------------------------------------------------------------------------
// The mascot in profile, sniffing along the ground, facing left in a 200 x 140 box.

struct DogPiece
{
    // A part of the dog with its fill but no outline of its own, because dogProfile chooses how a
    // group of parts is outlined.
    QPainterPath shape;
    QBrush brush;
};

// The two legs on the far side, in a darker coat so they recede. Their upper ends lie inside the
// body, which is painted later and hides them. The paws follow the legs so that they cover the
// lower ends.
std::vector<DogPiece> dogFarLimbs()
{
    const QColor shade = colour::fur.darker(125);
    return {
        {tube({86, 84}, {80, 128}, 13), shade},
        {tube({148, 86}, {142, 128}, 13), shade},
        {ellipse({77, 129}, 9, 5), shade},
        {ellipse({139, 129}, 9, 5), shade},
    };
}

QPainterPath dogBody()
{
    // A negative angle turns the oval anticlockwise, which raises the rump on the right and lowers
    // the chest on the left, towards the ground the dog is sniffing.
    return rotated(ellipse({126, 68}, 48, 26), {126, 68}, -10);
}

std::vector<DogPiece> dogNearPieces()
{
    QPainterPath tail;
    tail.moveTo(166, 56);
    tail.quadTo(188, 48, 186, 18);
    // One gradient in absolute coordinates is shared by tail, body, neck, legs and head. Where two
    // parts overlap they have the same colour at the same height, so no seam shows. Giving a part
    // its own gradient range would bring the joint back.
    const QLinearGradient coat = vertical(30, 130, colour::furLight, colour::fur);
    // The list order is the painting order, with later parts on top: tail, body, neck, haunch,
    // legs, paws, head, snout. The tube from (96, 62) to (64, 96) is the neck, whose numbers
    // dogProfileCollar repeats.
    return {
        {tube(tail, 11), coat},
        {dogBody(), coat},
        {tube({96, 62}, {64, 96}, 30), coat},
        {ellipse({156, 80}, 18, 23), coat},
        {tube({100, 84}, {98, 127}, 15), coat},
        {tube({160, 94}, {164, 127}, 14), coat},
        {ellipse({95, 129}, 10, 5.5), colour::muzzle},
        {ellipse({161, 129}, 10, 5.5), colour::muzzle},
        {rotated(ellipse({52, 102}, 22, 17), {52, 102}, 18), coat},
        {tube({46, 110}, {20, 122}, 17), coat},
    };
}

// Merges the parts into one silhouette, so that a stroke follows the outside of the animal and not
// the inner joints. An empty list gives an empty path.
QPainterPath unite(const std::vector<DogPiece>& pieces)
{
    QPainterPath all;
    for (const DogPiece& piece : pieces)
        all = all.united(piece.shape);
    return all.simplified();
}

void dogProfileCoat(QPainter& p, qreal lw)
{
    p.save();
    // The dark back patch and the pale belly are larger than the body, and the clip trims them to
    // its outline. They are painted over the finished coat, so this must run after the near parts
    // are filled.
    p.setClipPath(dogBody());
    fill(p, rotated(ellipse({134, 50}, 32, 13), {134, 50}, -10), colour::furDark.lighter(120));
    fill(p, ellipse({120, 92}, 36, 12), colour::muzzle);
    p.restore();
    // The pale tip sits on (186, 18), the point where the tail's centre line ends. It and the wag
    // lines lie outside the body and so follow the restore.
    fill(p, ellipse({186, 18}, 5, 6), colour::muzzle);
    const QPen wag = pen(colour::furEdge, lw * 0.8);
    stroke(p, polyline({{170, 12}, {176, 16}}), wag);
    stroke(p, polyline({{168, 22}, {175, 24}}), wag);
    stroke(p, polyline({{150, 70}, {156, 94}}), pen(colour::fur.darker(115), lw * 0.8));
}

// The same orange collar as the program icon, so the splash dog is recognisably ours.
void dogProfileCollar(QPainter& p, qreal lw)
{
    p.save();
    // This repeats the neck tube from dogNearPieces so that the band stops at the sides of the
    // neck. If the neck moves there, the clip and the band have to move here too.
    p.setClipPath(tube({96, 62}, {64, 96}, 30));
    // The band crosses the neck nearly at a right angle. The dark stroke shows on both sides of
    // the orange one by (4.2 - 2.6) / 2 = 0.8 of lw, which matches the tag's outline.
    stroke(p, polyline({{62, 72}, {90, 100}}), pen(colour::orangeDark, lw * 4.2));
    stroke(p, polyline({{62, 72}, {90, 100}}), pen(colour::orange, lw * 2.6));
    p.restore();
    draw(p, circle({83, 100}, 4.5), QColor(0xff, 0xd5, 0x6a), pen(colour::orangeDark, lw * 0.8));
}

void dogProfileFace(QPainter& p, qreal lw)
{
    const QPen edge = pen(colour::furEdge, lw);
    fill(p, rotated(ellipse({30, 122}, 13, 4.5), {30, 122}, -24), colour::muzzle);
    draw(p, ellipse({47, 97}, 3.4, 3.8), colour::nose, Qt::NoPen);
    fill(p, circle({48.2, 95.8}, 1.2), Qt::white);
    stroke(p, polyline({{40, 90}, {45, 88}, {51, 89}}), pen(colour::furDark, lw * 0.8));
    stroke(p, polyline({{30, 127}, {38, 125}}), edge);
    draw(p, ellipse({14, 124}, 7, 6), colour::nose, Qt::NoPen);
    fill(p, ellipse({12, 121.5}, 2.4, 1.4), QColor(255, 255, 255, 190));
    // The ear is painted last of the face, over cheek and neck, and keeps an outline of its own so
    // that it stands out from a coat of nearly the same height and tone.
    QPainterPath ear;
    ear.moveTo(50, 88);
    ear.cubicTo(66, 82, 80, 100, 76, 120);
    ear.cubicTo(74, 130, 64, 132, 61, 122);
    ear.cubicTo(58, 112, 56, 100, 50, 88);
    ear.closeSubpath();
    draw(p, ear, vertical(85, 130, colour::furDark.lighter(115), colour::furDark), edge);
}

void dogProfile(QPainter& p, qreal lw)
{
    const QPen edge = pen(colour::furEdge, lw);
    const std::vector<DogPiece> far = dogFarLimbs();
    for (const DogPiece& piece : far)
        draw(p, piece.shape, piece.brush, edge);
    // All near pieces share one outline so the joints between body, legs and head stay seamless.
    const std::vector<DogPiece> near = dogNearPieces();
    // Strokes the joined silhouette at twice the line width. The fills that follow cover the inner
    // half and leave lw showing outside: with lw = 2.6 the stroke is 5.2 wide and 2.6 of it
    // remains. Filling first would put half the line on top of the coat.
    stroke(p, unite(near),
           QPen(colour::furEdge, lw * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const DogPiece& piece : near)
        fill(p, piece.shape, piece.brush);
    // Coat markings, collar and face lie on the filled parts, and the ear in the face step also
    // lies over the neck, so these three keep this order.
    dogProfileCoat(p, lw);
    dogProfileCollar(p, lw);
    dogProfileFace(p, lw);
}

// ---------------------------------------------------------------------------------------------
// Button pictures: a rounded badge at 73 x 60, drawn at twice that for high-DPI screens.

constexpr QSizeF buttonSize{73, 60};
// The inset leaves room for the outline. Half of the 1.4 wide pen lies outside, so the badge spans
// 0.3 to 72.7 across and 0.3 to 59.7 down, within the 73 x 60 picture. badgeMask relies on the
// same three values.
const QRectF badgeOutline(1, 1, 71, 58);
constexpr qreal badgeRadius = 12;
constexpr qreal badgeEdge = 1.4;

// Two rounded boxes are stacked: the full outline, and a shorter face over it that leaves a lip at
// the bottom. On hover the lip grows from 3 to 4.5 and the face ends at 54.5 instead of 56, so the
// button seems to rise. The outer outline is the same in both states, which lets one mask serve
// both.
void buttonBadge(QPainter& p, bool hover)
{
    const QRectF outline = badgeOutline;
    const qreal radius = badgeRadius;
    const QPen edge = pen(colour::navyDeep, badgeEdge);
    draw(p, rounded(outline, radius), hover ? colour::orangeDark : colour::navyDeep, edge);
    const qreal lip = hover ? 4.5 : 3;
    const QRectF face = outline.adjusted(0, 0, 0, -lip);
    const QLinearGradient faceFill =
        hover ? vertical(face.top(), face.bottom(), QColor(0x4f, 0x95, 0xdc),
                         QColor(0x25, 0x5f, 0xa0))
              : vertical(face.top(), face.bottom(), QColor(0x32, 0x6f, 0xb2), colour::navyDark);
    draw(p, rounded(face, radius), faceFill, edge);
    if (hover) {
        QRadialGradient warm(QPointF(36.5, 20), 27);
        warm.setColorAt(0, QColor(0xff, 0xd0, 0x80, 140));
        warm.setColorAt(1, QColor(0xff, 0xd0, 0x80, 0));
        // The radius shrinks by the same amount as the inset, so the inner corners stay concentric
        // with the outer ones. The glow is filled into this inset face and therefore does not
        // spill onto the rim.
        fill(p, rounded(face.adjusted(1, 1, -1, -1), radius - 1), warm);
        stroke(p, rounded(face.adjusted(1.6, 1.6, -1.6, -1.6), radius - 1.6),
               pen(colour::glow, 1.6));
    } else {
        stroke(p, rounded(face.adjusted(1.4, 1.4, -1.4, -1.4), radius - 1.4),
               pen(QColor(255, 255, 255, 60), 1));
    }
}

// Draws the word twice, a dark copy one unit lower as a shadow and then the light one. Hover lifts
// the baseline by 1, in step with the raised face. The centre 36.5 is half the badge width.
void buttonWord(QPainter& p, const QString& word, bool hover)
{
    const QFont font = sansFont(11.5, true);
    const qreal baseline = hover ? 51.5 : 52.5;
    const QPainterPath text = textPath(word, font, {36.5, baseline});
    fill(p, text.translated(0, 1), colour::navyDeep);
    fill(p, text, hover ? QColor(0xff, 0xf1, 0xd6) : colour::paper);
}

// Goes from badge to icon to word, each on top of the last. The icon's 36 wide box starts at 18.5,
// so its middle is 36.5, the same as the word's, and on hover it rises by 1.2. The icon function
// itself knows nothing of the hover state.
void paintButton(QPainter& p, const QString& word, const Paint& icon, bool hover)
{
    buttonBadge(p, hover);
    const qreal lift = hover ? 1.2 : 0;
    inBox(p, QRectF(18.5, 2.5 - lift, 36, 36), 100, icon);
    buttonWord(p, word, hover);
}

// Button icons, each in a 100 x 100 square: light shapes with orange accents read best on the
// blue badge.

const QColor iconEdge = colour::navyDeep;
// In icon units. The 36 wide box makes this 1.8 on the badge, and the pictures are rendered at
// twice the size, so it comes out 3.6 pixels wide.
constexpr qreal iconLine = 5;

void iconBack(QPainter& p)
{
    // The points are symmetric about y = 52: the head spans 14 to 90 and the shaft 36 to 68.
    // Moving one side alone would bend the arrow.
    const QPainterPath arrow =
        polygon({{6, 52}, {46, 14}, {46, 36}, {92, 36}, {92, 68}, {46, 68}, {46, 90}});
    draw(p, arrow, vertical(14, 90, colour::orangeLight, colour::orange), pen(iconEdge, iconLine));
}

void iconOpen(QPainter& p)
{
    // The page comes first, so the arrow overlaps its left edge and appears to go into it.
    page(p, QRectF(38, 6, 54, 86), 16, iconLine, 3, iconEdge);
    const QPainterPath arrow =
        polygon({{4, 40}, {36, 40}, {36, 24}, {66, 52}, {36, 80}, {36, 64}, {4, 64}});
    draw(p, arrow, vertical(24, 80, colour::orangeLight, colour::orange), pen(iconEdge, iconLine));
}

void iconFetch(QPainter& p)
{
    // The head's box is shifted left and is 88 units wide to leave room for the ball, which is
    // painted afterwards over the lower right. The head's 4.5 line shrinks to 3.96 here, a little
    // thinner than the ball's outline.
    inBox(p, QRectF(-4, 0, 88, 88), 100, [](QPainter& q) { dogHead(q, 4.5); });
    const QPointF ball(76, 78);
    draw(p, circle(ball, 17), vertical(60, 96, QColor(0xe4, 0xf4, 0x6a), QColor(0xb4, 0xcf, 0x2a)),
         pen(iconEdge, iconLine));
    QPainterPath seam;
    seam.moveTo(62, 70);
    seam.cubicTo(72, 74, 72, 86, 66, 92);
    seam.moveTo(88, 64);
    seam.cubicTo(82, 70, 82, 84, 92, 88);
    stroke(p, seam, pen(Qt::white, 3));
}

void plusBadge(QPainter& p, const QPointF& c, qreal r, qreal lw)
{
    draw(p, circle(c, r), vertical(c.y() - r, c.y() + r, QColor(0x5c, 0xc2, 0x7a), colour::green),
         pen(iconEdge, lw));
    // The bars reach 0.55 of the radius, and the round caps add half of the 0.36 bar width, making
    // 0.73. The cross therefore stays inside the disc at any radius; for r = 19 it ends 13.87 from
    // the centre.
    const qreal arm = r * 0.55;
    const QPen bar = QPen(Qt::white, r * 0.36, Qt::SolidLine, Qt::RoundCap);
    stroke(p, polyline({{c.x() - arm, c.y()}, {c.x() + arm, c.y()}}), bar);
    stroke(p, polyline({{c.x(), c.y() - arm}, {c.x(), c.y() + arm}}), bar);
}

void iconAdd(QPainter& p)
{
    p.save();
    // The hot dog's box is centred on the origin, so the rotation turns it about its own middle at
    // (46, 62). The plus badge follows the restore and stays upright.
    p.translate(46, 62);
    p.rotate(-14);
    hotDog(p, QRectF(-44, -22, 88, 44), iconLine);
    p.restore();
    plusBadge(p, {77, 25}, 19, iconLine);
}

void iconGrab(QPainter& p)
{
    p.save();
    p.translate(62, 44);
    p.rotate(10);
    page(p, QRectF(-26, -38, 52, 78), 15, iconLine, 0, iconEdge);
    p.save();
    // This turn adds to the page's own, so the chain lies at 10 - 45 = -35 degrees. The inner save
    // undoes just the chain's turn and the outer one the page's, so both restores are needed
    // before the paw is placed in plain icon coordinates.
    p.rotate(-45);
    const QPen chain = pen(colour::navyLight, iconLine * 1.3);
    // The two links share the small area from -4 to 4 across and -4 to 0 down, which makes them
    // look joined.
    stroke(p, rounded(QRectF(-20, -14, 24, 14), 7), chain);
    stroke(p, rounded(QRectF(-4, -4, 24, 14), 7), chain);
    p.restore();
    p.restore();
    paw(p, {28, 66}, 54, colour::orange, pen(iconEdge, iconLine * 0.8));
}

void iconSend(QPainter& p)
{
    p.save();
    p.translate(58, 50);
    p.rotate(-10);
    // The envelope is centred on the origin and so tilts about its middle. The speed lines come
    // after the restore, with a slope of their own given by their end points.
    envelope(p, QRectF(-36, -26, 72, 52), iconLine, iconEdge);
    p.restore();
    const QPen speed = pen(colour::orangeLight, iconLine * 1.3);
    stroke(p, polyline({{4, 40}, {18, 38}}), speed);
    stroke(p, polyline({{2, 58}, {18, 56}}), speed);
    stroke(p, polyline({{8, 76}, {22, 74}}), speed);
}

void iconFind(QPainter& p)
{
    magnifier(p, {40, 40}, 28, 44, iconLine * 1.1, iconEdge);
    // A short white glint within the upper left of the lens; it has to follow the magnifier, whose
    // glass would cover it.
    stroke(p, polyline({{26, 30}, {32, 22}}), pen(Qt::white, iconLine));
}

// ---------------------------------------------------------------------------------------------
// Site-tree pictures, 16 x 16; coordinates sit on half pixels so 1 px lines stay sharp at 1x.

void paintMail(QPainter& p)
{
    envelope(p, QRectF(1.5, 3.5, 13, 9), 1, colour::navy);
}

// Paints mound, hole, ears, head and face in that order. The mound's oval extends to y 18.5, below
// the 16 high picture, so its lower part is cut off and the ground appears to continue past the
// edge.
void paintGopher(QPainter& p)
{
    const QColor coat(0xb3, 0x84, 0x58);
    const QPen edge = pen(colour::furEdge, 1);
    draw(p, ellipse({8, 15}, 7.5, 3.5),
         vertical(11.5, 16, QColor(0xb8, 0x8a, 0x58), QColor(0x80, 0x56, 0x2e)),
         pen(QColor(0x5a, 0x3a, 0x1c), 1));
    fill(p, ellipse({8, 13.5}, 4.8, 1.6), QColor(0x3a, 0x24, 0x12));
    draw(p, circle({4.8, 4.2}, 1.2), coat, edge);
    draw(p, circle({11.2, 4.2}, 1.2), coat, edge);
    QPainterPath head;
    // Both sides start at y 13.5, the middle of the dark hole. The path is not closed, which keeps
    // an outline from being drawn across the hole.
    head.moveTo(4.5, 13.5);
    head.lineTo(4.5, 6.5);
    head.cubicTo(4.5, 2.5, 11.5, 2.5, 11.5, 6.5);
    head.lineTo(11.5, 13.5);
    draw(p, head, vertical(3, 13, QColor(0xd2, 0xa0, 0x6c), coat), edge);
    fill(p, ellipse({8, 8.8}, 2.6, 1.8), colour::muzzle);
    fill(p, rect(QRectF(6, 5.5, 1, 1.5)), colour::nose);
    fill(p, rect(QRectF(9, 5.5, 1, 1.5)), colour::nose);
    fill(p, ellipse({8, 7.8}, 1.1, 0.8), QColor(0x8a, 0x3a, 0x3a));
    draw(p, rect(QRectF(6.9, 9.4, 2.2, 2.6)), Qt::white, pen(QColor(0x9a, 0x8a, 0x7a), 0.5));
    for (const qreal x : {5.6, 10.4})
        draw(p, ellipse({x, 12.8}, 1.4, 1), QColor(0xd2, 0xa0, 0x6c), pen(colour::furEdge, 0.7));
}

void paintNet(QPainter& p)
{
    draw(p, rounded(QRectF(1.5, 1.5, 13, 10), 1.2),
         vertical(1.5, 11.5, QColor(0x24, 0x4a, 0x70), colour::navyDeep),
         pen(colour::steelDark, 1));
    const QPen prompt = squarePen(QColor(0x8d, 0xf0, 0x8a), 1);
    stroke(p, polyline({{4.5, 4.5}, {6.5, 6.5}, {4.5, 8.5}}), prompt);
    stroke(p, polyline({{8.5, 8.5}, {10.5, 8.5}}), prompt);
    // The stand is three overlapping rectangles, and the last darkens the lower part of the foot.
    // They use fills without outlines, as a 1 wide outline would swallow shapes this small.
    fill(p, rect(QRectF(6, 12, 4, 2)), colour::steel);
    draw(p, rect(QRectF(3.5, 13.5, 9, 1.5)), colour::steel, Qt::NoPen);
    fill(p, rect(QRectF(3, 14, 10, 1)), colour::steelDark);
}

// The flag chooses between two layouts on the same sheet. With a photo, its block covers 3 to 7
// and the short rules 8 to 13; without, the columns cover 3 to 7 and 9 to 13. Both stay within the
// masthead's width.
void newspaper(QPainter& p, const QColor& masthead, bool photo)
{
    draw(p, rect(QRectF(1.5, 2.5, 13, 11)), vertical(2, 14, colour::paper, colour::paperShade),
         squarePen(colour::steelDark, 1));
    fill(p, rect(QRectF(3, 4, 10, 2)), masthead);
    const QPen text = squarePen(colour::lineGrey, 1);
    if (photo) {
        fill(p, rect(QRectF(3, 7, 4, 4)), colour::navyLight);
        for (const qreal y : {7.5, 9.5})
            stroke(p, polyline({{8.5, y}, {12.5, y}}), text);
        stroke(p, polyline({{3.5, 11.5}, {12.5, 11.5}}), text);
    } else {
        for (const qreal y : {7.5, 9.5, 11.5}) {
            stroke(p, polyline({{3.5, y}, {6.5, y}}), text);
            stroke(p, polyline({{9.5, y}, {12.5, y}}), text);
        }
    }
}

void paintNews(QPainter& p)
{
    newspaper(p, colour::ink, true);
}

void paintUrl(QPainter& p)
{
    globe(p, {8, 8}, 6.5, 1);
}

// The fold from tab to panel is the slanted piece between (6, 2.5) and (7.5, 4). The front drawn
// by the callers begins lower down, so this part remains visible.
void folderBack(QPainter& p, const QColor& top, const QColor& bottom)
{
    const QPainterPath back =
        polygon({{1.5, 13.5}, {1.5, 2.5}, {6, 2.5}, {7.5, 4}, {14.5, 4}, {14.5, 13.5}});
    draw(p, back, vertical(2, 14, top, bottom), squarePen(colour::folderEdge, 1));
}

void paintFolder(QPainter& p)
{
    folderBack(p, colour::folder, colour::folderShade);
    draw(p, rect(QRectF(1.5, 5.5, 13, 8)),
         vertical(5.5, 13.5, QColor(0xff, 0xe2, 0x98), colour::folderShade),
         squarePen(colour::folderEdge, 1));
}

void paintOpenFolder(QPainter& p)
{
    // The inside uses the shaded colours, darkened again towards the bottom, so that the lighter
    // front stands out from it.
    folderBack(p, colour::folderShade, colour::folderShade.darker(110));
    draw(p, rect(QRectF(3.5, 5.5, 9, 5)), colour::paper, squarePen(colour::lineGrey, 1));
    // The top edge is moved right of the bottom edge, which makes the front lean open. Its
    // slanting sides cannot follow the pixel grid, so it takes the round pen where the closed
    // folder uses the square one.
    const QPainterPath front = polygon({{4, 7.5}, {15.5, 7.5}, {12.5, 13.5}, {1.5, 13.5}});
    draw(p, front, vertical(7.5, 13.5, QColor(0xff, 0xe2, 0x98), colour::folder),
         pen(colour::folderEdge, 1));
}

// ---------------------------------------------------------------------------------------------
// Category pictures, 16 x 16.

void paintBigDogs(QPainter& p)
{
    const QPen edge = pen(colour::furEdge, 1);
    draw(p, ellipse({8, 8.5}, 5.5, 5.5), vertical(3, 14, colour::furLight, colour::fur), edge);
    fill(p, ellipse({8, 11.2}, 3.3, 2.6), colour::muzzle);
    QPainterPath ear;
    ear.moveTo(4.5, 3.5);
    ear.cubicTo(1.5, 3.5, 0.5, 7, 1, 9.5);
    ear.cubicTo(1.5, 11.5, 3.5, 11.5, 4, 9.5);
    ear.cubicTo(4.5, 7.5, 5, 6, 6, 4.5);
    ear.closeSubpath();
    draw(p, ear, colour::furDark, edge);
    // The same ear path is reused at 16 - x, so its outline and shading match. The eyes and nose
    // follow the ears and are plain fills, since outlines would merge at this size.
    draw(p, mirrored(ear, 8), colour::furDark, edge);
    fill(p, rect(QRectF(5.5, 7, 1.5, 1.5)), colour::nose);
    fill(p, rect(QRectF(9, 7, 1.5, 1.5)), colour::nose);
    fill(p, ellipse({8, 10}, 1.6, 1.1), colour::nose);
    fill(p, rect(QRectF(7.4, 12, 1.2, 1.4)), colour::tongue);
}

void paintSearchWhere(QPainter& p)
{
    const QPainterPath map = polygon({{0.5, 10.5},
                                      {5, 9},
                                      {10.5, 10.5},
                                      {15.5, 9},
                                      {15.5, 14.5},
                                      {10.5, 15.5},
                                      {5, 14.5},
                                      {0.5, 15.5}});
    draw(p, map, QColor(0xbf, 0xe3, 0xa8), pen(colour::greenDark, 1));
    // The folds stand at the map's corner points, x = 5 and x = 10.5. They are thinner than the
    // border and go in before the pin, which covers part of them.
    stroke(p, polyline({{5, 9.5}, {5, 14.5}}), pen(colour::greenDark, 0.8));
    stroke(p, polyline({{10.5, 10.5}, {10.5, 15}}), pen(colour::greenDark, 0.8));
    QPainterPath pin;
    pin.moveTo(8, 13);
    pin.cubicTo(6.5, 10, 3.5, 8, 3.5, 5.5);
    pin.cubicTo(3.5, 2.6, 5.5, 1, 8, 1);
    pin.cubicTo(10.5, 1, 12.5, 2.6, 12.5, 5.5);
    pin.cubicTo(12.5, 8, 9.5, 10, 8, 13);
    draw(p, pin, vertical(1, 13, colour::orangeLight, QColor(0xe0, 0x5a, 0x1a)),
         pen(colour::orangeDark, 1));
    draw(p, circle({8, 5.3}, 1.7), Qt::white, Qt::NoPen);
}

// Takes its shape from r and its line widths from lw. In the 13 x 11 box at (1.5, 2.5) the body
// starts at 4.92 and ends at 13.5, while the handle runs down to 5.8 and is hidden below the
// body's top.
void briefcase(QPainter& p, const QRectF& r, qreal lw)
{
    const QPen edge = squarePen(colour::woodDark, lw);
    const qreal w = r.width();
    const QRectF handle(r.left() + w * 0.33, r.top(), w * 0.34, r.height() * 0.3);
    stroke(p, rounded(handle, lw), pen(colour::woodDark, lw * 1.6));
    const QRectF body(r.left(), r.top() + r.height() * 0.22, w, r.height() * 0.78);
    draw(p, rounded(body, lw * 1.2),
         vertical(body.top(), body.bottom(), QColor(0xcf, 0x8a, 0x4a), colour::wood), edge);
    stroke(p,
           polyline({{body.left(), body.center().y() - lw * 0.5},
                     {body.right(), body.center().y() - lw * 0.5}}),
           squarePen(colour::woodDark, lw));
    fill(p, rect(QRectF(body.center().x() - lw, body.center().y() - lw * 1.5, lw * 2, lw * 2)),
         colour::mustard);
}

void paintHuntWhat(QPainter& p)
{
    briefcase(p, QRectF(1.5, 2.5, 13, 11), 1);
}

void paintJobNews(QPainter& p)
{
    newspaper(p, colour::orange, false);
}

void paintCareer(QPainter& p)
{
    // The page comes first, so the medal covers its lower right corner. The text rules stay
    // readable because the page is narrower than the picture.
    page(p, QRectF(1.5, 0.5, 10, 13), 3, 1, 3, colour::steelDark);
    const QPen edge = pen(colour::orangeDark, 0.8);
    draw(p, polygon({{9.5, 12}, {8, 15.5}, {10, 14.5}, {11, 15.8}, {12, 12}}), colour::red, edge);
    draw(p, polygon({{11, 12}, {12, 15.8}, {13, 14.5}, {15, 15.5}, {13.5, 12}}), colour::red, edge);
    draw(p, circle({11.5, 10.5}, 3.2), vertical(7, 14, colour::mustard, colour::orange),
         pen(colour::orangeDark, 1));
    fill(p, circle({11.5, 10.5}, 1.3), colour::orangeLight.lighter(115));
}

void paintTreats(QPainter& p)
{
    // The bone runs corner to corner, which gives it more length than a level one could have in 16
    // pixels.
    bone(p, {4, 12}, {12, 4}, 2.2, QColor(0xe8, 0xb0, 0x68), colour::biscuit, colour::biscuitEdge,
         1);
    for (const QPointF& hole : {QPointF(6.5, 9.5), QPointF(8, 8), QPointF(9.5, 6.5)})
        fill(p, circle(hole, 0.55), colour::biscuitEdge);
}

void paintEmployers(QPainter& p)
{
    const QPen edge = squarePen(colour::navyDeep, 1);
    draw(p, rect(QRectF(1.5, 6.5, 6, 8)),
         vertical(6, 15, QColor(0x9c, 0xc0, 0xe6), QColor(0x6e, 0x9c, 0xd0)), edge);
    draw(p, rect(QRectF(7.5, 1.5, 7, 13)), vertical(1, 15, colour::navyLight, colour::navy), edge);
    const QColor lit(0xff, 0xe0, 0x8a);
    // The window columns start at 9 and 11.7 and are 1.3 wide, leaving 1.5 between them and the
    // walls at 7.5 and 14.5. Changing the block's width means placing both columns again.
    for (int row = 0; row < 5; ++row) {
        fill(p, rect(QRectF(9, 3 + row * 2.2, 1.3, 1.2)), lit);
        fill(p, rect(QRectF(11.7, 3 + row * 2.2, 1.3, 1.2)), lit);
    }
    for (int row = 0; row < 3; ++row)
        fill(p, rect(QRectF(3, 8 + row * 2, 3, 1)), colour::navyDark);
}

void paintJobsAtEmployers(QPainter& p)
{
    // The pole goes down to y 8, past the roof at 7.5, so the building painted over it leaves no
    // gap at its foot.
    stroke(p, polyline({{4.5, 1}, {4.5, 8}}), squarePen(colour::steelDark, 1));
    draw(p, polygon({{5, 1}, {10, 2.5}, {5, 4}}), colour::orange, Qt::NoPen);
    const QPen edge = squarePen(QColor(0x6a, 0x2e, 0x1e), 1);
    draw(p, rect(QRectF(1.5, 7.5, 13, 7)),
         vertical(7, 15, QColor(0xe0, 0x7a, 0x5a), QColor(0xb8, 0x4e, 0x34)), edge);
    draw(p, rect(QRectF(6.5, 10.5, 3, 4)), colour::navyDark, Qt::NoPen);
    const QColor lit(0xff, 0xe8, 0xa8);
    for (const qreal x : {3.0, 11.0})
        fill(p, rect(QRectF(x, 9.5, 2, 2)), lit);
    stroke(p, polyline({{1.5, 7.5}, {14.5, 7.5}}), squarePen(colour::steelDark, 1));
}

// The shoulders are one curve closed along a flat base. For a head at (5.5, 6.5) they span 1.3 to
// 9.7 and end at y 15, so a larger scale at that spot would run out of the picture.
void person(QPainter& p, const QPointF& head, qreal scale, const QColor& shirt, const QColor& edge)
{
    const QPen outline = pen(edge, 1);
    QPainterPath shoulders;
    shoulders.moveTo(head.x() - 4.2 * scale, head.y() + 8.5 * scale);
    shoulders.cubicTo(head.x() - 4.2 * scale, head.y() + 3.5 * scale, head.x() + 4.2 * scale,
                      head.y() + 3.5 * scale, head.x() + 4.2 * scale, head.y() + 8.5 * scale);
    shoulders.closeSubpath();
    draw(p, shoulders, shirt, outline);
    draw(p, circle(head, 2.4 * scale), QColor(0xf6, 0xcf, 0xa4), outline);
}

void paintRecruiters(QPainter& p)
{
    person(p, {10.5, 4}, 1, colour::navyLight, colour::navyDeep);
    person(p, {5.5, 6.5}, 1, colour::orange, colour::orangeDark);
}

void paintTerritory(QPainter& p)
{
    paw(p, {8, 8.6}, 14, colour::furDark, pen(colour::furEdge, 0.6));
}

void paintHotDogs(QPainter& p)
{
    hotDog(p, QRectF(0.5, 3.5, 15, 9), 1);
}

void clock(QPainter& p, const QPointF& c, qreal r, qreal lw)
{
    // The white face is painted before the hands and hides whatever is already there. The hands
    // are slightly thinner than the rim, at 0.9 of lw.
    draw(p, circle(c, r), Qt::white, pen(colour::navy, lw));
    const QPen hand = pen(colour::navyDeep, lw * 0.9);
    stroke(p, polyline({{c.x(), c.y() - r * 0.6}, c, {c.x() + r * 0.5, c.y()}}), hand);
}

void paintBoneyard(QPainter& p)
{
    bone(p, {2.5, 9}, {9.5, 2.5}, 2.1, colour::bone, colour::boneShade, colour::boneEdge, 1);
    clock(p, {11, 11}, 4, 1);
}

// ---------------------------------------------------------------------------------------------
// Small controls and menu pictures.

void toggleButton(QPainter& p, bool up)
{
    // Two marks pointing the same way, centred 4 apart, show the direction. The first argument
    // after the painter decides it, and the frame does not change between the two pictures.
    draw(p, rounded(QRectF(1.5, 1.5, 17, 17), 3.5), vertical(1, 19, Qt::white, colour::sky),
         pen(colour::navy, 1));
    chevron(p, {10, 8.5}, 4.5, up, pen(colour::navy, 2));
    chevron(p, {10, 12.5}, 4.5, up, pen(colour::orange, 2));
}

void paintSave(QPainter& p)
{
    const QPainterPath disk =
        polygon({{1.5, 1.5}, {13.5, 1.5}, {16.5, 4.5}, {16.5, 16.5}, {1.5, 16.5}});
    draw(p, disk, vertical(1, 17, colour::navyLight, colour::navy), squarePen(colour::navyDeep, 1));
    fill(p, rect(QRectF(4, 2, 8, 5)), QColor(0xd6, 0xdf, 0xe8));
    fill(p, rect(QRectF(9, 3, 2, 3)), colour::navyDark);
    fill(p, rect(QRectF(3.5, 9.5, 11, 6.5)), Qt::white);
    // The tick is drawn over the white label, which therefore has to be filled first; it starts
    // and ends near the label's edges.
    stroke(p, polyline({{5.5, 12.5}, {8, 14.5}, {12.5, 9.5}}), pen(colour::green, 2));
}

void paintHotDogShortcut(QPainter& p)
{
    // The box leaves 2.5 at the sides of the 57 wide picture and about 5 above and below in 33,
    // room for the thicker 1.6 outline.
    hotDog(p, QRectF(2.5, 5.5, 52, 23), 1.6);
}

void paintBoneShortcut(QPainter& p)
{
    // The knobs reach from 8 - 5.4 = 2.6 to 33 + 5.4 = 38.4 in the 41 wide picture. Across, they
    // extend 1.72 * 5.4 = 9.3 either way from y 12.5, inside the 25 available.
    bone(p, {8, 12.5}, {33, 12.5}, 5.4, colour::bone, colour::boneShade, colour::boneEdge, 1.4);
}

void paintOpenUrl(QPainter& p)
{
    globe(p, {7, 7}, 6, 1);
    const QPainterPath arrow = polygon(
        {{7.5, 10.5}, {10.5, 10.5}, {10.5, 8}, {15, 12}, {10.5, 15.5}, {10.5, 13.5}, {7.5, 13.5}});
    draw(p, arrow, colour::orange, squarePen(colour::orangeDark, 1));
}

void paintOptions(QPainter& p)
{
    QPainterPath gear = circle({8, 8}, 5);
    // Adds a tooth every 45 degrees by turning one rectangle about the centre. A tooth runs from y
    // 0.8 to 4.8 and the disc's top is at 3, so the two overlap and unite into one outline.
    for (int i = 0; i < 8; ++i)
        gear = gear.united(rotated(rect(QRectF(6.8, 0.8, 2.4, 4)), {8, 8}, i * 45.0));
    // The hole is cut after the teeth have been joined. Being part of the shape, it leaves the
    // background visible, and the outline follows its edge as well.
    gear = gear.subtracted(circle({8, 8}, 2.2)).simplified();
    draw(p, gear, vertical(1, 15, QColor(0xa9, 0xb6, 0xc4), colour::steel),
         pen(colour::steelDark, 1));
}

void paintExit(QPainter& p)
{
    // The dark doorway is painted first, then the open door over most of it, then the arrow
    // leading out through the remaining gap.
    draw(p, rect(QRectF(1.5, 1.5, 9, 13)), QColor(0x3a, 0x2a, 0x22),
         squarePen(colour::woodDark, 1));
    const QPainterPath door = polygon({{1.5, 1.5}, {7.5, 3}, {7.5, 15.5}, {1.5, 14.5}});
    draw(p, door, vertical(1, 15, QColor(0xd0, 0x8c, 0x50), colour::wood),
         pen(colour::woodDark, 1));
    fill(p, circle({6, 9}, 0.8), colour::mustard);
    const QPainterPath arrow =
        polygon({{8.5, 7}, {12, 7}, {12, 4.5}, {15.5, 8.5}, {12, 12.5}, {12, 10}, {8.5, 10}});
    draw(p, arrow, colour::orange, pen(colour::orangeDark, 1));
}

void paintFetchMenu(QPainter& p)
{
    magnifier(p, {6.5, 6.5}, 4.5, 7.2, 1, colour::navyDeep);
}

void paintMailBookmark(QPainter& p)
{
    envelope(p, QRectF(0.5, 3.5, 12, 9), 1, colour::navy);
    // The notch at (13, 12) makes the strip a bookmark ribbon. It goes over the envelope's right
    // end, so the envelope has to be painted first.
    draw(p, polygon({{10.5, 1.5}, {15.5, 1.5}, {15.5, 14.5}, {13, 12}, {10.5, 14.5}}),
         vertical(1, 15, colour::orangeLight, colour::orange), squarePen(colour::orangeDark, 1));
}

void paintHelp(QPainter& p)
{
    draw(p, circle({8, 8}, 7), vertical(1, 15, colour::navyLight, colour::navy),
         pen(colour::navyDeep, 1));
    // The question mark is filled as an outline path, centred on the disc by its ink; its baseline
    // at 12.5 is what centres it vertically.
    fill(p, textPath(u"?"_s, sansFont(12, true), {8, 12.5}), Qt::white);
}

// Only the letters trade places: A above Z for ascending, Z above A otherwise. The arrow points
// down in both, as the reading direction. The two letter boxes are the same size, 8 apart, so
// neither picture looks shifted next to the other.
void sortIcon(QPainter& p, bool ascending)
{
    const QPen ink = squarePen(colour::navy, 1);
    const QRectF top(1.5, 1.5, 5, 5);
    const QRectF bottom(1.5, 9.5, 5, 5);
    if (ascending) {
        letterA(p, top, ink);
        letterZ(p, bottom, ink);
    } else {
        letterZ(p, top, ink);
        letterA(p, bottom, ink);
    }
    stroke(p, polyline({{11.5, 2}, {11.5, 13}}), squarePen(colour::orange, 1));
    draw(p, polygon({{8.5, 11}, {14.5, 11}, {11.5, 15}}), colour::orange, Qt::NoPen);
}

// ---------------------------------------------------------------------------------------------
// The program icon and the splash.

void paintAppIcon(QPainter& p)
{
    const QRectF square(4, 4, 92, 92);
    QLinearGradient back(square.topLeft(), square.bottomRight());
    back.setColorAt(0, QColor(0x3d, 0x7f, 0xc8));
    back.setColorAt(1, colour::navyDark);
    draw(p, rounded(square, 20), back, pen(colour::navyDeep, 1.5));
    QRadialGradient sun(QPointF(50, 44), 40);
    sun.setColorAt(0, QColor(0xff, 0xd0, 0x80, 120));
    sun.setColorAt(1, QColor(0xff, 0xd0, 0x80, 0));
    fill(p, rounded(square, 20), sun);
    // The 76 wide box is centred across the 100 unit square and set a little high, which leaves
    // space for the collar's tag. The head is painted after the collar, so its outline lies on top
    // where the two meet.
    inBox(p, QRectF(12, 8, 76, 76), 100, [](QPainter& q) {
        dogCollar(q, 3);
        dogHead(q, 3);
    });
}

void jobPosting(QPainter& p, const QPointF& c, qreal w, qreal degrees)
{
    const qreal h = w * 1.3;
    p.save();
    p.translate(c);
    p.rotate(degrees);
    // The shadow is the sheet's own shape moved by 0.06 and 0.08 of w. It is inside the rotation,
    // so it turns with the sheet.
    fill(p, rounded(QRectF(-w / 2 + w * 0.06, -h / 2 + w * 0.08, w, h), w * 0.06),
         QColor(40, 70, 40, 60));
    const QRectF sheet(-w / 2, -h / 2, w, h);
    // The outline is never thinner than 0.6: at w = 11 three percent would be 0.33 and would
    // nearly vanish, while at w = 30 it is 0.9.
    draw(p, rounded(sheet, w * 0.06), Qt::white, pen(colour::lineGrey, std::max(0.6, w * 0.03)));
    fill(p, rect(QRectF(sheet.left() + w * 0.12, sheet.top() + w * 0.12, w * 0.76, w * 0.2)),
         colour::orange);
    if (w > 14)
        fill(p, textPath(u"JOB"_s, sansFont(w * 0.17, true), {0, sheet.top() + w * 0.28}),
             Qt::white);
    const QPen text = pen(colour::lineGrey, w * 0.05);
    for (int i = 0; i < 4; ++i) {
        const qreal y = sheet.top() + w * (0.48 + 0.17 * i);
        const qreal right = (i == 3) ? 0.1 : 0.38;
        stroke(p, polyline({{-w * 0.38, y}, {w * right, y}}), text);
    }
    p.restore();
}

void splashSky(QPainter& p, const QSizeF& size)
{
    // The sky's gradient ends at y 230 whatever the picture's height. Below that the last colour
    // continues, and the land painted next covers it.
    QLinearGradient sky(0, 0, 0, 230);
    sky.setColorAt(0, QColor(0xbf, 0xdc, 0xf7));
    sky.setColorAt(0.7, QColor(0xea, 0xf3, 0xfb));
    sky.setColorAt(1, QColor(0xff, 0xf1, 0xda));
    fill(p, rect(QRectF(QPointF(0, 0), size)), sky);
    QRadialGradient sun(QPointF(262, 176), 70);
    sun.setColorAt(0, QColor(0xff, 0xd9, 0x8c, 230));
    sun.setColorAt(0.35, QColor(0xff, 0xd9, 0x8c, 160));
    sun.setColorAt(1, QColor(0xff, 0xd9, 0x8c, 0));
    fill(p, circle({262, 176}, 70), sun);
    const QColor cloud(255, 255, 255, 220);
    // A cloud is three overlapping ovals in nearly opaque white. They are filled one by one, so
    // their overlaps come out slightly denser.
    for (const QPointF& c : {QPointF(46, 142), QPointF(250, 120)}) {
        fill(p, ellipse(c, 22, 8), cloud);
        fill(p, ellipse(c + QPointF(-8, -5), 11, 8), cloud);
        fill(p, ellipse(c + QPointF(7, -7), 13, 10), cloud);
    }
}

// Far-off offices where the trail of postings leads.
void splashSkyline(QPainter& p)
{
    const QColor far(0xa8, 0xc4, 0xe0);
    const QColor lit(0xe4, 0xee, 0xf8);
    const struct
    {
        qreal x, w, h;
    } towers[] = {{14, 14, 26}, {27, 11, 40}, {37, 16, 30}, {52, 10, 46},
                  {61, 15, 22}, {75, 12, 34}, {86, 16, 18}, {101, 10, 26}};
    const qreal ground = 210;
    for (const auto& t : towers) {
        fill(p, rect(QRectF(t.x, ground - t.h, t.w, t.h)), far);
        for (qreal y = ground - t.h + 4; y < ground - 4; y += 5)
            for (qreal x = t.x + 2.5; x < t.x + t.w - 3; x += 4)
                fill(p, rect(QRectF(x, y, 1.6, 2)), lit);
    }
    // A mast on the tallest tower, whose top is 210 - 46 = 164, rising 10 above it.
    stroke(p, polyline({{58, 164}, {58, 154}}), pen(far, 1.2));
}

void splashLand(QPainter& p, const QSizeF& size)
{
    splashSkyline(p);
    QPainterPath farHill;
    farHill.moveTo(0, 214);
    farHill.cubicTo(70, 190, 140, 206, 200, 200);
    // The curves end at the picture's width and the sides drop to its height, so the hills fill
    // the lower area at other sizes. The inner control points stay fixed, as does the left end of
    // the ridge.
    farHill.cubicTo(250, 195, 290, 204, size.width(), 198);
    farHill.lineTo(size.width(), size.height());
    farHill.lineTo(0, size.height());
    fill(p, farHill, vertical(195, 260, QColor(0xb4, 0xdb, 0x98), QColor(0x9c, 0xcf, 0x82)));
    QPainterPath meadow;
    meadow.moveTo(0, 236);
    meadow.cubicTo(90, 220, 200, 228, size.width(), 222);
    meadow.lineTo(size.width(), size.height());
    meadow.lineTo(0, size.height());
    fill(p, meadow,
         vertical(220, size.height(), QColor(0x96, 0xd0, 0x78), QColor(0x5e, 0xa8, 0x52)));
    QPainterPath trail;
    // Goes down the right edge of the path and back up its left edge. It is 6 wide at the top and
    // 90 wide at the bottom, which makes it seem to come towards the viewer.
    trail.moveTo(56, 226);
    trail.cubicTo(80, 240, 44, 262, 70, 290);
    trail.cubicTo(90, 312, 140, 330, 150, size.height());
    trail.lineTo(60, size.height());
    trail.cubicTo(40, 320, 20, 290, 40, 262);
    trail.cubicTo(56, 244, 46, 234, 50, 226);
    trail.closeSubpath();
    fill(p, trail,
         vertical(226, size.height(), QColor(0xf5, 0xe6, 0xc2), QColor(0xe8, 0xcf, 0x98)));
}

void scentTrail(QPainter& p)
{
    QPainterPath scent;
    scent.moveTo(54, 230);
    scent.cubicTo(70, 244, 48, 262, 62, 280);
    scent.cubicTo(76, 300, 110, 306, 128, 310);
    // Built directly because the pen helpers draw solid lines. The round caps turn the dot pattern
    // into round dots.
    QPen dots(QColor(0xf2, 0x8c, 0x28, 200), 2.4, Qt::DotLine, Qt::RoundCap);
    stroke(p, scent, dots);
    const QPen wisp = pen(QColor(0xf2, 0x8c, 0x28, 170), 1.4);
    for (const QPointF& at : {QPointF(70, 248), QPointF(66, 282), QPointF(100, 300)}) {
        QPainterPath s;
        s.moveTo(at);
        // The two control points pull to opposite sides, giving a small S that rises 12 above its
        // starting point.
        s.cubicTo(at + QPointF(-4, -4), at + QPointF(4, -8), at + QPointF(0, -12));
        stroke(p, s, wisp);
    }
}

void splashTitle(QPainter& p)
{
    const QPainterPath title = textPath(u"Scentry"_s, sansFont(54, true), {156.5, 72});
    // The order is shadow, white halo, letters. The halo keeps the dark letters legible against
    // the sky, and painted after them it would eat into their edges. The centre 156.5 is half of
    // the 313 width and does not follow the size passed to paintSplash.
    stroke(p, title.translated(0, 2.5), pen(QColor(10, 36, 68, 70), 6));
    stroke(p, title, pen(Qt::white, 6));
    fill(p, title, vertical(30, 74, colour::navyLight, colour::navyDark));
    const QPainterPath tagline =
        textPath(u"Sniffing out your next job"_s, sansFont(15, true), {156.5, 102});
    stroke(p, tagline, pen(QColor(255, 255, 255, 200), 3));
    fill(p, tagline, colour::orangeDark);
}

void paintSplash(QPainter& p, const QSizeF& size)
{
    // Background first, then things standing on it. The postings get wider as they come nearer,
    // 11, 15, 21 and 30, and their tilt alternates. The dog follows the last posting, so its nose
    // lies over the sheet.
    splashSky(p, size);
    splashLand(p, size);
    splashTitle(p);
    jobPosting(p, {56, 224}, 11, -8);
    jobPosting(p, {64, 256}, 15, 10);
    jobPosting(p, {70, 290}, 21, -12);
    scentTrail(p);
    jobPosting(p, {118, 318}, 30, 8);
    // A square box gives equal scales, 196 / 200 = 0.98. The profile uses the upper 140 of the 200
    // units, so it ends near 188 + 137 = 325 although the box itself reaches below the picture.
    inBox(p, QRectF(116, 188, 196, 196), 200, [](QPainter& q) { dogProfile(q, 2.6); });
    const QPen sniff = pen(colour::orangeDark, 1.6);
    // The second pass shifts the small curve by 6 left and 5 up, so the marks lead away from the
    // nose.
    for (int i = 0; i < 2; ++i) {
        QPainterPath s;
        s.moveTo(124 - i * 6, 296 - i * 5);
        s.quadTo(121 - i * 6, 292 - i * 5, 124 - i * 6, 289 - i * 5);
        stroke(p, s, sniff);
    }
    // The frame is last so nothing covers it. Inset by half a unit, the 1 wide line fills the
    // outermost pixels, where a line on the edge itself would be half cut off.
    stroke(p, rect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1))), squarePen(colour::navyDark, 1));
}

// ---------------------------------------------------------------------------------------------
// Output

QImage render(const QSizeF& logical, qreal scale, const Paint& paint)
{
    // Drawing takes place in logical units, and scale sets how many pixels one unit gets: a 16 x
    // 16 picture at scale 2 is drawn afresh as 32 x 32, not enlarged. A new image holds undefined
    // pixels, so it is cleared before the painter starts. Painting uses the premultiplied format,
    // and the result is converted to plain ARGB32 once the painter has ended.
    QImage image(qRound(logical.width() * scale), qRound(logical.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    paint(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Reports a failure on stderr with the path and returns false, leaving it to the caller to carry
// on or stop.
bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

struct Picture
{
    // The name is a file name without directory, @2x or extension. The size is in logical units,
    // and paint draws within it starting from (0, 0).
    QString name;
    QSizeF size;
    Paint paint;
};

// Each picture at 1x and as name@2x for high-DPI screens.
bool writePictures(const QString& dir, const std::vector<Picture>& pictures)
{
    bool ok = true;
    for (const Picture& picture : pictures) {
        // The &= does not short-circuit, so a file that cannot be written does not keep the later
        // ones from being tried. The result is true when both sizes of each picture were saved.
        ok &= save(render(picture.size, 1, picture.paint), dir + u'/' + picture.name + u".png"_s);
        ok &=
            save(render(picture.size, 2, picture.paint), dir + u'/' + picture.name + u"@2x.png"_s);
    }
    return ok;
}

// The names here become the file names on disk, so renaming an entry renames its output. The size
// must suit the painter, since most painters place shapes at fixed positions for that size.
std::vector<Picture> artworkPictures()
{
    const QSizeF icon(16, 16);
    // The size passed here has to equal the one in the splash entry below, or the frame would not
    // meet the edge of the image.
    const auto splash = [](QPainter& p) { paintSplash(p, {313, 353}); };
    return {
        {u"mail"_s, icon, paintMail},
        {u"gopher"_s, icon, paintGopher},
        {u"net"_s, icon, paintNet},
        {u"news"_s, icon, paintNews},
        {u"url"_s, icon, paintUrl},
        {u"folder"_s, icon, paintFolder},
        {u"openfolder"_s, icon, paintOpenFolder},
        {u"category1"_s, icon, paintBigDogs},
        {u"category2"_s, icon, paintSearchWhere},
        {u"category3"_s, icon, paintHuntWhat},
        {u"category4"_s, icon, paintJobNews},
        {u"category5"_s, icon, paintCareer},
        {u"category6"_s, icon, paintTreats},
        {u"category7"_s, icon, paintEmployers},
        {u"category8"_s, icon, paintJobsAtEmployers},
        {u"category9"_s, icon, paintRecruiters},
        {u"category10"_s, icon, paintTerritory},
        {u"category11"_s, icon, paintHotDogs},
        {u"category12"_s, icon, paintBoneyard},
        {u"picture20"_s, {20, 20}, [](QPainter& p) { toggleButton(p, true); }},
        {u"picture21"_s, {20, 20}, [](QPainter& p) { toggleButton(p, false); }},
        {u"picture16"_s, {18, 18}, paintSave},
        {u"picture23"_s, {57, 33}, paintHotDogShortcut},
        {u"picture24"_s, {41, 25}, paintBoneShortcut},
        {u"picture12"_s, icon, paintOpenUrl},
        {u"picture13"_s, icon, paintOptions},
        {u"picture14"_s, icon, paintExit},
        {u"picture4"_s, icon, paintFetchMenu},
        {u"picture25"_s, icon, paintMailBookmark},
        {u"picture8"_s, icon, paintHelp},
        {u"az"_s, icon, [](QPainter& p) { sortIcon(p, true); }},
        {u"za"_s, icon, [](QPainter& p) { sortIcon(p, false); }},
        {u"scentry"_s,
         {256, 256},
         [](QPainter& p) {
             inBox(p, {0, 0, 256, 256}, 100, paintAppIcon);
         }},
        {u"scentry-64"_s,
         {64, 64},
         [](QPainter& p) {
             inBox(p, {0, 0, 64, 64}, 100, paintAppIcon);
         }},
        {u"splash"_s, {313, 353}, splash},
    };
}

// Pairs a caption with an icon drawn in a 100 x 100 square; paintButton adds the badge and the
// hover look.
struct ButtonIcon
{
    QString word;
    Paint icon;
};

// Covers exactly what buttonBadge covers, as it uses the same outline, radius and pen width.
// hardEdged reads the alpha and ignores the colour.
void badgeMask(QPainter& p)
{
    draw(p, rounded(badgeOutline, badgeRadius), Qt::black, pen(Qt::black, badgeEdge));
}

// The button's hit test reads opaque pixels, so the normal and hover pictures get one shared
// one-bit outline, and the antialiased rim is settled against the badge's own edge colour.
QImage hardEdged(const QImage& art, const QImage& mask)
{
    // Works pixel by pixel on two images that must have the same size. Where the mask is less than
    // half covered the result is fully transparent; elsewhere it is fully opaque, whatever alpha
    // the picture had.
    QImage out(art.size(), QImage::Format_ARGB32);
    const QColor rim = colour::navyDeep;
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            if (qAlpha(mask.pixel(x, y)) < 128) {
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const QRgb c = art.pixel(x, y);
            const int a = qAlpha(c);
            // Lays the picture's colour over the rim colour by its alpha. With alpha 64, a blue of
            // 255 over the rim's 68 gives (255 * 64 + 68 * 191) / 255 = 114; at alpha 0 the rim
            // colour is left.
            const auto mix = [a](int over, int under) {
                return (over * a + under * (255 - a)) / 255;
            };
            out.setPixel(x, y,
                         qRgb(mix(qRed(c), rim.red()), mix(qGreen(c), rim.green()),
                              mix(qBlue(c), rim.blue())));
        }
    }
    return out;
}

// The mask is rendered once and at the same scale as the buttons, since the two are compared pixel
// by pixel. Each file is therefore 146 x 120, and no 1x file is written.
bool writeButtons(const QString& dir)
{
    const QImage mask = render(buttonSize, 2, badgeMask);
    // The position in this list is the number in the file name: Back gives button0 and over0, Find
    // gives button6 and over6. Inserting or reordering entries renumbers the files after that
    // point.
    const std::vector<ButtonIcon> buttons = {
        {u"Back"_s, iconBack}, {u"Open"_s, iconOpen}, {u"Fetch"_s, iconFetch}, {u"Add"_s, iconAdd},
        {u"Grab"_s, iconGrab}, {u"Send"_s, iconSend}, {u"Find"_s, iconFind},
    };
    bool ok = true;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonIcon& b = buttons[i];
        for (const bool hover : {false, true}) {
            const QString name = (hover ? u"over"_s : u"button"_s) + QString::number(i);
            // b is captured by reference, which works because render calls the function before
            // this pass of the loop ends.
            const auto paint = [&b, hover](QPainter& p) { paintButton(p, b.word, b.icon, hover); };
            ok &=
                save(hardEdged(render(buttonSize, 2, paint), mask), dir + u'/' + name + u".png"_s);
        }
    }
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Contact sheet: every picture at its size on white and on grey, for a quick look.

struct Sheet
{
    // A borrowed painter, which has to stay active as long as pictures are being placed. The other
    // members form the layout cursor: the next cell's corner and the tallest cell seen in the
    // current row.
    QPainter& p;
    int width;
    int x = 10;
    int y = 10;
    int rowHeight = 0;

    // Also used between groups to start them on a fresh line. The 12 is the gap between rows,
    // added to the height of the finished one.
    void newRow()
    {
        x = 10;
        y += rowHeight + 12;
        rowHeight = 0;
    }

    void place(QImage image, const QString& label)
    {
        // Qt reads name@2x files as high-DPI images; the sheet shows their real pixels.
        image.setDevicePixelRatio(1);
        const int tileW = image.width() + 8;
        const int tileH = image.height() + 8;
        const QFont font = sansFont(10, false);
        // A 146 x 120 picture gives 154 x 128 tiles and a 312 wide cell, unless its label is
        // wider. With 14 between cells, a 1500 wide sheet then takes four: the fifth would start
        // at 1314 and end at 1626, past the limit of 1490.
        const int cellW = std::max(tileW * 2 + 4, QFontMetrics(font).horizontalAdvance(label));
        if (x + cellW > width - 10)
            newRow();
        const QRectF white(x, y, tileW, tileH);
        const QRectF grey(x + tileW + 4, y, tileW, tileH);
        p.fillRect(white, Qt::white);
        p.fillRect(grey, QColor(0x80, 0x80, 0x80));
        p.drawImage(QPointF(white.left() + 4, white.top() + 4), image);
        // The picture is drawn on both tiles with a margin of 4, so that transparent areas and
        // pale or dark edges can be judged against two backgrounds.
        p.drawImage(QPointF(grey.left() + 4, grey.top() + 4), image);
        p.setPen(Qt::black);
        p.setFont(font);
        p.drawText(QPointF(x, y + tileH + 11), label);
        x += cellW + 14;
        rowHeight = std::max(rowHeight, tileH + 14);
    }
};

QStringList filesIn(const QString& dir, const QString& pattern)
{
    // Numbered names in number order, each 1x picture followed by its @2x.
    QCollator natural(QLocale(QLocale::English, QLocale::UnitedStates));
    natural.setNumericMode(true);
    const auto key = [](const QString& name) { return QString(name).remove(u"@2x"_s); };
    QStringList names = QDir(dir).entryList({pattern}, QDir::Files);
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const int order = natural.compare(key(a), key(b));
        return order != 0 ? order < 0 : a.size() < b.size();
    });
    return names;
}

bool writeSheet(const QString& artworkDir, const QString& gifDir, const QString& out)
{
    // The height is a generous guess, as the space needed isn't known until the pictures are
    // placed. What would go below it is not drawn.
    QImage sheet(1500, 6000, QImage::Format_ARGB32);
    sheet.fill(QColor(0xf4, 0xf4, 0xf0));
    QPainter p(&sheet);
    Sheet layout{p, sheet.width()};
    for (const QString& prefix : {u"button"_s, u"over"_s}) {
        // The button and hover groups are listed separately, each sorted by number and ended with
        // a new row, so the two states line up as blocks.
        for (const QString& name : filesIn(gifDir, prefix + u"*.gif"_s))
            layout.place(QImage(gifDir + u'/' + name), name);
        layout.newRow();
    }
    QStringList large;
    for (const QString& name : filesIn(artworkDir, u"*.png"_s)) {
        const QImage image(artworkDir + u'/' + name);
        // Wide pictures are put off to a pass of their own at the end and loaded again there,
        // which keeps the rows of small icons low. The test uses real pixels, so the @2x file of a
        // 41 wide picture, at 82, counts as wide.
        if (image.width() > 64) {
            large << name;
            continue;
        }
        layout.place(image, name);
    }
    layout.newRow();
    for (const QString& name : large)
        layout.place(QImage(artworkDir + u'/' + name), name);
    // Painting is ended before the image is copied. The copy keeps the used height plus 20, never
    // more than the canvas itself.
    p.end();
    const int used = std::min(sheet.height(), layout.y + layout.rowHeight + 20);
    return save(sheet.copy(0, 0, sheet.width(), used), out);
}

// Prints to stderr and returns 2, so a script can tell a wrong call from a failed write, which
// gives 1.
int usage()
{
    std::fprintf(stderr, "usage: scentry-artwork draw <artwork-dir> <button-png-dir>\n"
                         "       scentry-artwork sheet <artwork-dir> <gif-dir> <sheet.png>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Text needs a QGuiApplication; the offscreen platform lets this run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // The program name counts as an argument, so draw takes two directories here and sheet below
    // takes three. Other counts or commands fall through to the usage text.
    if (args.size() == 4 && args[1] == u"draw") {
        QDir().mkpath(args[2]);
        QDir().mkpath(args[3]);
        // If a picture could not be written, && skips the buttons altogether, and the exit code is
        // 1.
        const bool ok = writePictures(args[2], artworkPictures()) && writeButtons(args[3]);
        return ok ? 0 : 1;
    }
    if (args.size() == 5 && args[1] == u"sheet")
        return writeSheet(args[2], args[3], args[4]) ? 0 : 1;
    return usage();
}
