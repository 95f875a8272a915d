/*
 * Composes four small scenes about bookmarks and program versions from private props and shared
 * motifs. A scene first whitens its ground, lays down a floor shadow, and then adds its pieces
 * from back to front, since nothing is sorted by depth. Props take their place as arguments and
 * keep no state; those that move, turn or clip the painter restore it before they return. Two
 * orders matter most: the parts of the drum around the card inside it, and the lens image between
 * the magnifier and its glass.
 */
#include "ProgressPictures.h"

#include "Drawing.h"
#include "Mascot.h"
#include "Motifs.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace scentry::artwork {

namespace {

// Outlines a little lighter than the splash's: these pictures are small and busy.
constexpr qreal line = 1.5;

void whiteGround(QPainter& p)
{
    fill(p, rect(QRectF(QPointF(0, 0), progressPictureSize)), Qt::white);
}

// A soft floor under the scene, so the pieces stand on something without a drawn ground.
void floorShadow(QPainter& p, const QPointF& c, qreal rx, qreal ry)
{
    QRadialGradient shade(c, rx);
    shade.setColorAt(0, colour::paperShade);
    // The outer stop is the same white as the ground, so the shadow's edge vanishes; on another
    // ground it would show as a pale ellipse.
    shade.setColorAt(1, QColor(0xff, 0xff, 0xff));
    p.save();
    // Squashes about c rather than the origin, so a circle of radius rx becomes an ellipse rx by
    // ry: 96 and 6 around y 102 cover y 96 to 108. rx must not be zero.
    p.translate(c);
    p.scale(1, ry / rx);
    p.translate(-c);
    fill(p, circle(c, rx), shade);
    p.restore();
}

// A bookmark: an index card with a globe, a few lines of text and an orange ribbon.
void bookmarkCard(QPainter& p, const QPointF& c, qreal w, qreal degrees)
{
    const qreal h = w * 0.66;
    p.save();
    // From here the card is laid out around the origin, so it turns about its own middle. A width
    // of 60 gives a card from -30 to 30 across and -19.8 to 19.8 down.
    p.translate(c);
    p.rotate(degrees);
    const QRectF card(-w / 2, -h / 2, w, h);
    draw(p, rounded(card, w * 0.06),
         vertical(card.top(), card.bottom(), colour::paper, colour::sky),
         pen(colour::navyDark, line));
    globe(p, {card.left() + h * 0.34, card.top() + h * 0.46}, h * 0.21, line * 0.8);
    const qreal textLeft = card.left() + h * 0.7;
    const qreal ribbonLeft = card.right() - w * 0.24;
    const QPen text = pen(colour::lineGrey, line);
    // The text keeps clear of the ribbon: at width 60 it starts at -2.3, the ribbon at 15.6, and
    // the first two lines end at 12. The last stops at 6.7, like the end of a paragraph.
    for (int i = 0; i < 3; ++i) {
        const qreal y = card.top() + h * (0.32 + 0.2 * i);
        const qreal right = (i == 2) ? (textLeft + ribbonLeft) / 2 : ribbonLeft - w * 0.06;
        stroke(p, polyline({{textLeft, y}, {right, y}}), text);
    }
    const qreal ribbonW = w * 0.12;
    const qreal ribbonBottom = card.top() + h * 0.62;
    const QPainterPath ribbon = polygon({{ribbonLeft, card.top()},
                                         {ribbonLeft + ribbonW, card.top()},
                                         {ribbonLeft + ribbonW, ribbonBottom},
                                         {ribbonLeft + ribbonW / 2, ribbonBottom - ribbonW * 0.55},
                                         {ribbonLeft, ribbonBottom}});
    draw(p, ribbon, vertical(card.top(), ribbonBottom, colour::orangeLight, colour::orange),
         pen(colour::orangeDark, line * 0.8));
    p.restore();
}

// A magnifier whose lens enlarges what lies under it. The enlargement is painted apart and laid
// in afterwards, because motifs such as the globe set clips of their own.
void lookingGlass(QPainter& p, const QPointF& c, qreal r, qreal handle, const Paint& beneath)
{
    constexpr qreal zoom = 1.5;
    constexpr qreal detail = 4;
    magnifier(p, c, r, handle, line, colour::navyDeep);
    // Four image pixels per logical unit keep the lens sharp when the picture itself is rendered
    // at 2x; r 14 gives 112 pixels.
    const int side = qCeil(2 * r * detail);
    QImage lens(side, side, QImage::Format_ARGB32_Premultiplied);
    lens.fill(Qt::white);
    QPainter q(&lens);
    q.setRenderHints(p.renderHints());
    // The painter applies these to a point from last to first. c moves to the origin and then to
    // (r, r), the image's middle; a point 4 units right of c lands 6 units right of that, or 24
    // pixels.
    q.scale(detail, detail);
    q.translate(r, r);
    q.scale(zoom, zoom);
    q.translate(-c);
    // Only what beneath paints is enlarged, not what p already shows, so it must use the same
    // coordinates as on p.
    beneath(q);
    q.end();
    p.save();
    // The image is square and opaque, so the clip keeps its corners off the picture.
    p.setClipPath(circle(c, r));
    p.drawImage(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), lens);
    p.restore();
    // The image has covered the rim's inner half, so the rim is drawn again, with a tint clear
    // enough to leave the enlargement visible.
    QRadialGradient glass(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
    glass.setColorAt(0, QColor(0xff, 0xff, 0xff, 40));
    glass.setColorAt(1, QColor(0xa9, 0xd3, 0xf5, 70));
    draw(p, circle(c, r), glass, pen(colour::navyDeep, line * 1.6));
    stroke(p, polyline({c + QPointF(-r * 0.6, -r * 0.25), c + QPointF(-r * 0.25, -r * 0.6)}),
           pen(Qt::white, 2.2));
}

void downArrow(QPainter& p, const QPointF& tip, qreal width, qreal length)
{
    const qreal half = width / 2;
    const qreal shaft = width * 0.22;
    // The head is 0.72 of the width high, so length must exceed that to leave a shaft. Width 24
    // and length 70 with the tip at y 96 put the head's top at 78.7 and the shaft's at 26.
    const qreal headTop = tip.y() - width * 0.72;
    const qreal top = tip.y() - length;
    const QPainterPath arrow = polygon({{tip.x() - shaft, top},
                                        {tip.x() + shaft, top},
                                        {tip.x() + shaft, headTop},
                                        {tip.x() + half, headTop},
                                        tip,
                                        {tip.x() - half, headTop},
                                        {tip.x() - shaft, headTop}});
    draw(p, arrow, vertical(top, tip.y(), colour::orangeLight, colour::orange),
         pen(colour::orangeDark, line));
}

void gear(QPainter& p, const QPointF& c, qreal r, int teeth, qreal degrees)
{
    const qreal toothW = r * 0.36;
    QPainterPath shape = circle(c, r * 0.74);
    for (int i = 0; i < teeth; ++i) {
        // A tooth runs inwards from r to half of r: deep enough to join the disc of 0.74 r, yet
        // short of the hole of 0.3 r. Nine teeth stand 40 degrees apart.
        const QRectF tooth(c.x() - toothW / 2, c.y() - r, toothW, r * 0.5);
        shape = shape.united(rotated(rounded(tooth, toothW * 0.2), c, degrees + i * 360.0 / teeth));
    }
    shape = shape.subtracted(circle(c, r * 0.3)).simplified();
    draw(p, shape, vertical(c.y() - r, c.y() + r, QColor(0xc4, 0xce, 0xd8), colour::steel),
         pen(colour::steelDark, line));
    stroke(p, circle(c, r * 0.52), pen(QColor(0x5d, 0x6b, 0x7a, 120), line * 0.8));
}

// A four-pointed glint that says "new".
void sparkle(QPainter& p, const QPointF& c, qreal r)
{
    const qreal waist = r * 0.22;
    const QPainterPath star = polygon({{c.x(), c.y() - r},
                                       {c.x() + waist, c.y() - waist},
                                       {c.x() + r, c.y()},
                                       {c.x() + waist, c.y() + waist},
                                       {c.x(), c.y() + r},
                                       {c.x() - waist, c.y() + waist},
                                       {c.x() - r, c.y()},
                                       {c.x() - waist, c.y() - waist}});
    draw(p, star, colour::mustard, pen(colour::orange, line * 0.7));
}

// A box seen from the front right: a front face, its right side and its top.
struct BoxFaces
{
    QPainterPath front;
    QPainterPath side;
    QPainterPath top;
};

// Far corners are front corners plus depth, so the faces share their edges exactly. A depth of
// (20, -12) goes right and up, taking a corner at (164, 44) to (184, 32).
BoxFaces boxFaces(const QRectF& front, const QPointF& depth)
{
    return {
        rect(front),
        polygon({front.topRight(), front.topRight() + depth, front.bottomRight() + depth,
                 front.bottomRight()}),
        polygon(
            {front.topLeft(), front.topRight(), front.topRight() + depth, front.topLeft() + depth}),
    };
}

// The database drum is drawn in three goes (its dark mouth, then the body, then the rim) so a card
// put in between sinks into it.
void drumBody(QPainter& p, const QRectF& r, qreal rimH)
{
    const QPointF topC(r.center().x(), r.top() + rimH / 2);
    const QPointF bottomC(r.center().x(), r.bottom() - rimH / 2);
    const qreal rx = r.width() / 2;
    const QPainterPath mouth = ellipse(topC, rx, rimH / 2);
    QPainterPath body = rect(QRectF(r.left(), topC.y(), r.width(), bottomC.y() - topC.y()))
                            .united(ellipse(bottomC, rx, rimH / 2));
    // Cutting out the mouth leaves a hollowed upper edge, so the body, painted later, does not
    // cover the mouth or the part of a card above that edge.
    body = body.subtracted(mouth).simplified();
    QLinearGradient metal(r.left(), 0, r.right(), 0);
    metal.setColorAt(0, colour::navy);
    metal.setColorAt(0.3, colour::navyLight);
    metal.setColorAt(1, colour::navyDark);
    draw(p, body, metal, pen(colour::navyDeep, line));
    // Hoops round the drum, drawn as the near half of an ellipse.
    const QPen hoop = pen(QColor(255, 255, 255, 90), line);
    for (const qreal f : {0.42, 0.72}) {
        const qreal y = r.top() + rimH / 2 + (r.height() - rimH) * f;
        QPainterPath arc;
        // Qt counts arc angles anticlockwise from three o'clock, so 180 plus 180 runs along the
        // lower half. arcMoveTo keeps a line from the origin out of the path.
        arc.arcMoveTo(QRectF(r.left(), y - rimH / 2, r.width(), rimH), 180);
        arc.arcTo(QRectF(r.left(), y - rimH / 2, r.width(), rimH), 180, 180);
        stroke(p, arc, hoop);
    }
}

void drumMouth(QPainter& p, const QRectF& r, qreal rimH)
{
    const QPointF topC(r.center().x(), r.top() + rimH / 2);
    draw(p, ellipse(topC, r.width() / 2, rimH / 2),
         vertical(r.top(), r.top() + rimH, colour::navyDeep, colour::navy),
         pen(colour::navyDeep, line));
}

void drumRim(QPainter& p, const QRectF& r, qreal rimH)
{
    const QPointF topC(r.center().x(), r.top() + rimH / 2);
    stroke(p, ellipse(topC, r.width() / 2, rimH / 2), pen(colour::navyDeep, line * 2.2));
    stroke(p, ellipse(topC, r.width() / 2, rimH / 2), pen(colour::sky, line * 0.9));
}

// The update server, as a cloud.
void cloud(QPainter& p, const QPointF& c, qreal w)
{
    // The numbers below are written for a w of 100; at w 50, s is 0.5 and the base runs 23 to
    // either side of c.
    const qreal s = w / 100;
    QPainterPath shape = rounded(QRectF(c.x() - 46 * s, c.y() - 4 * s, 92 * s, 26 * s), 13 * s);
    shape = shape.united(circle(c + QPointF(-22 * s, -2 * s), 18 * s));
    shape = shape.united(circle(c + QPointF(8 * s, -12 * s), 25 * s));
    shape = shape.united(circle(c + QPointF(32 * s, 2 * s), 16 * s)).simplified();
    const QRectF box = shape.boundingRect();
    draw(p, shape, vertical(box.top(), box.bottom(), colour::paper, colour::sky),
         pen(colour::navyLight, line));
}

// A dotted path like the splash's scent trail, for the way a download travels.
void trail(QPainter& p, const QPainterPath& path)
{
    stroke(p, path, QPen(QColor(0xf2, 0x8c, 0x28, 200), 2, Qt::DotLine, Qt::RoundCap));
}

void sniffMarks(QPainter& p, const QPointF& at)
{
    const QPen sniff = pen(colour::orangeDark, 1.3);
    for (int i = 0; i < 3; ++i) {
        QPainterPath s;
        const QPointF o = at + QPointF(-i * 4.5, -i * 3.5);
        s.moveTo(o);
        s.quadTo(o + QPointF(-3, -3), o + QPointF(0, -6));
        stroke(p, s, sniff);
    }
}

// The program as a boxed product: our paw on the front above a version band.
void programBox(QPainter& p, const QRectF& front, const QPointF& depth)
{
    const BoxFaces faces = boxFaces(front, depth);
    const QPen edge = pen(colour::navyDeep, line);
    draw(p, faces.side,
         vertical(front.top() + depth.y(), front.bottom(), colour::navy, colour::navyDeep), edge);
    draw(p, faces.top,
         vertical(front.top() + depth.y(), front.top(), colour::sky, colour::navyLight), edge);
    draw(p, faces.front, vertical(front.top(), front.bottom(), colour::navyLight, colour::navy),
         edge);
    const QRectF band(front.left(), front.bottom() - front.height() * 0.3, front.width(),
                      front.height() * 0.18);
    // Pulled in by half a line at both ends so the band does not paint over the front's outline.
    fill(p, rect(band.adjusted(line / 2, 0, -line / 2, 0)), colour::orange);
    paw(p, {front.center().x(), front.top() + front.height() * 0.36}, front.width() * 0.42,
        colour::orangeLight, pen(colour::navyDeep, line * 0.8));
    const QPainterPath version =
        textPath(u"v2.0"_s, sansFont(10, true), {front.center().x(), band.bottom() - 2.2});
    fill(p, version, Qt::white);
}

void newBadge(QPainter& p, const QPointF& c, qreal r)
{
    draw(p, burst(c, r, r * 0.8, 14),
         vertical(c.y() - r, c.y() + r, QColor(0xf0, 0x6a, 0x5c), colour::red),
         pen(colour::sausageDark, line));
    fill(p, textPath(u"NEW"_s, sansFont(r * 0.62, true), {c.x(), c.y() + r * 0.22}), Qt::white);
}

// A cardboard parcel standing open, its dark inside showing and three flaps folded out.
void parcel(QPainter& p, const QRectF& front, const QPointF& depth)
{
    const BoxFaces faces = boxFaces(front, depth);
    const QPen edge = pen(colour::biscuitEdge, line);
    const qreal flap = front.height() * 0.34;
    const QPointF back = front.topLeft() + depth;
    const QPointF backRight = front.topRight() + depth;
    // The back flap comes first, because the opening, side and front stand before it; the left and
    // right flaps come last and lie over the faces.
    draw(p, polygon({back, backRight, backRight + QPointF(-4, -flap), back + QPointF(-4, -flap)}),
         vertical(back.y() - flap, back.y(), colour::bunDark, colour::biscuit), edge);
    draw(p, faces.top, vertical(back.y(), front.top(), colour::biscuitEdge, colour::bunEdge), edge);
    draw(p, faces.side, vertical(back.y(), front.bottom(), colour::biscuit, colour::bunDark), edge);
    draw(p, faces.front, vertical(front.top(), front.bottom(), colour::bun, colour::biscuit), edge);
    const QPointF lean(-flap * 0.7, -flap * 0.55);
    draw(p, polygon({front.topLeft(), back, back + lean, front.topLeft() + lean}),
         vertical(back.y() + lean.y(), front.top(), colour::bun, colour::bunDark), edge);
    const QPointF leanRight(flap * 0.9, -flap * 0.1);
    draw(
        p,
        polygon({front.topRight(), backRight, backRight + leanRight, front.topRight() + leanRight}),
        vertical(backRight.y() + leanRight.y(), front.top(), colour::bun, colour::bunDark), edge);
}

} // namespace

void paintBookmarkSearch(QPainter& p)
{
    whiteGround(p);
    floorShadow(p, {104, 102}, 96, 6);
    bookmarkCard(p, {42, 82}, 60, -5);
    bookmarkCard(p, {46, 70}, 60, 4);
    const auto topCard = [](QPainter& q) { bookmarkCard(q, {40, 57}, 60, -2); };
    topCard(p);
    // Centred near the card's globe, at about (23, 56): the globe's radius of 8.3 grows to 12.5
    // and fits the lens of 14.
    lookingGlass(p, {24, 54}, 14, 12, topCard);
    inBox(p, QRectF(76, 19, 124, 124), 200, [](QPainter& q) { dogProfile(q, 2.6); });
    sniffMarks(p, {80, 94});
}

void paintBookmarkUpdate(QPainter& p)
{
    whiteGround(p);
    floorShadow(p, {112, 103}, 70, 5);
    cloud(p, {32, 22}, 50);
    bookmarkCard(p, {60, 34}, 28, -16);
    bookmarkCard(p, {90, 46}, 30, 12);
    const QRectF drum(96, 48, 62, 56);
    const qreal rimH = 16;
    // The drum's three calls must get the same rectangle and rimH, or their ellipses no longer
    // meet; the card goes in after the mouth and before the body.
    drumMouth(p, drum, rimH);
    bookmarkCard(p, {126, 50}, 32, -6);
    drumBody(p, drum, rimH);
    drumRim(p, drum, rimH);
    paw(p, {127, 84}, 16, colour::orangeLight, pen(colour::navyDeep, line * 0.8));
    downArrow(p, {180, 96}, 24, 70);
}

void paintVersionCheck(QPainter& p)
{
    whiteGround(p);
    floorShadow(p, {104, 102}, 94, 6);
    p.save();
    // Tilts the dog clockwise about (52, 56), the middle of its 88 x 88 box; restored before the
    // upright program box.
    p.translate(52, 56);
    p.rotate(8);
    p.translate(-52, -56);
    inBox(p, QRectF(8, 12, 88, 88), 100, [](QPainter& q) {
        dogCollar(q, 3.2);
        dogHead(q, 3.2);
    });
    p.restore();
    programBox(p, QRectF(112, 44, 52, 56), {20, -12});
    // Overlaps the box's far corner at (184, 32), so it has to follow the box.
    newBadge(p, {176, 32}, 17);
    sparkle(p, {104, 28}, 6);
    sparkle(p, {194, 66}, 4.5);
    sparkle(p, {146, 12}, 4);
}

void paintVersionDownload(QPainter& p)
{
    whiteGround(p);
    floorShadow(p, {104, 102}, 80, 6);
    cloud(p, {36, 30}, 54);
    QPainterPath flow;
    flow.moveTo(62, 28);
    flow.cubicTo(74, 14, 92, 10, 104, 14);
    trail(p, flow);
    parcel(p, QRectF(76, 60, 62, 42), {22, -12});
    // The tip lies in the middle of the parcel's opening, which runs from x 87 to 149 at y 54;
    // painted before the parcel, the arrow would be partly hidden by the back flap.
    downArrow(p, {118, 54}, 30, 48);
    gear(p, {98, 82}, 13, 9, 10);
    // The centres are 21.8 apart and the radii add up to 21.5, so the tooth tips of the two gears
    // nearly meet.
    gear(p, {119, 76}, 8.5, 7, 0);
}

} // namespace scentry::artwork
