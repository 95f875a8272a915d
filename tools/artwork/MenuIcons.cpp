/*
 * Paints small controls and menu pictures from fixed coordinates, in the logical units of the
 * painter it is given. A picture builds paths and hands them to the shared fill, stroke and draw
 * helpers, or places a whole motif. Later shapes cover earlier ones, so the order of calls is the
 * stacking order. Many edges sit on half units, which lets an outline 1 unit wide fill whole
 * pixels at 1x.
 */
#include "MenuIcons.h"

#include "Drawing.h"
#include "Motifs.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>

using namespace Qt::StringLiterals;

namespace scentry::artwork {

namespace {

// c is the middle of the mark, not its tip. Since y grows downwards, an upward chevron with half
// 4.5 has its arms 2.25 below c and its tip 2.25 above.
void chevron(QPainter& p, const QPointF& c, qreal half, bool up, const QPen& ink)
{
    const qreal dy = up ? half * 0.5 : -half * 0.5;
    stroke(p,
           polyline({{c.x() - half, c.y() + dy}, {c.x(), c.y() - dy}, {c.x() + half, c.y() + dy}}),
           ink);
}

// A house-style block capital drawn from strokes, so tiny letters stay on the pixel grid.
void letterA(QPainter& p, const QRectF& r, const QPen& ink)
{
    stroke(p, polyline({r.bottomLeft(), {r.center().x(), r.top()}, r.bottomRight()}), ink);
    // The inset keeps the crossbar between the slanting legs: a 5 x 5 box at (1.5, 1.5) gives y
    // 4.8 and x from 2.6 to 5.4.
    const qreal y = r.top() + r.height() * 0.66;
    stroke(p, polyline({{r.left() + r.width() * 0.22, y}, {r.right() - r.width() * 0.22, y}}), ink);
}

void letterZ(QPainter& p, const QRectF& r, const QPen& ink)
{
    stroke(p, polyline({r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}), ink);
}

} // namespace

void toggleButton(QPainter& p, bool up)
{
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
    stroke(p, polyline({{5.5, 12.5}, {8, 14.5}, {12.5, 9.5}}), pen(colour::green, 2));
}

void paintHotDogShortcut(QPainter& p)
{
    hotDog(p, QRectF(2.5, 5.5, 52, 23), 1.6);
}

void paintBoneShortcut(QPainter& p)
{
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
    // The top tooth reaches from y 0.8 to 4.8 while the disc starts at y 3, so they overlap and
    // unite into one shape with a single outline.
    QPainterPath gear = circle({8, 8}, 5);
    for (int i = 0; i < 8; ++i)
        gear = gear.united(rotated(rect(QRectF(6.8, 0.8, 2.4, 4)), {8, 8}, i * 45.0));
    gear = gear.subtracted(circle({8, 8}, 2.2)).simplified();
    draw(p, gear, vertical(1, 15, QColor(0xa9, 0xb6, 0xc4), colour::steel),
         pen(colour::steelDark, 1));
}

void paintExit(QPainter& p)
{
    draw(p, rect(QRectF(1.5, 1.5, 9, 13)), QColor(0x3a, 0x2a, 0x22),
         squarePen(colour::woodDark, 1));
    // The hinge edge matches the doorway's left side; the free edge drops by 1.5 at the top and 1
    // at the bottom, so the door seems to swing open.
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
    draw(p, polygon({{10.5, 1.5}, {15.5, 1.5}, {15.5, 14.5}, {13, 12}, {10.5, 14.5}}),
         vertical(1, 15, colour::orangeLight, colour::orange), squarePen(colour::orangeDark, 1));
}

void paintHelp(QPainter& p)
{
    draw(p, circle({8, 8}, 7), vertical(1, 15, colour::navyLight, colour::navy),
         pen(colour::navyDeep, 1));
    fill(p, textPath(u"?"_s, sansFont(12, true), {8, 12.5}), Qt::white);
}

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
    // The stem runs on to y 13, under the head that starts at 11, so no gap shows between them.
    // Only the letters swap with the direction; the arrow points down either way.
    stroke(p, polyline({{11.5, 2}, {11.5, 13}}), squarePen(colour::orange, 1));
    draw(p, polygon({{8.5, 11}, {14.5, 11}, {11.5, 15}}), colour::orange, Qt::NoPen);
}

} // namespace scentry::artwork
