/*
 * Paints small icons on a 16 x 16 grid, each in a function that stacks shapes on the given painter
 * from back to front. Later shapes cover earlier ones, so the order of calls within a function is
 * part of the picture. Many edges lie on half coordinates, because a pen one unit wide centred at
 * 1.5 fills exactly the cell from 1 to 2 and stays crisp.
 */
#include "BookmarkIcons.h"

#include "Drawing.h"
#include "Motifs.h"

#include <QColor>
#include <QPainterPath>

#include <cmath>

namespace scentry::artwork {

namespace {

// A calendar sheet with its two rings and a coloured header strip.
QRectF calendar(QPainter& p, const QRectF& r, const QColor& header)
{
    draw(p, rect(r), vertical(r.top(), r.bottom(), colour::paper, colour::paperShade),
         squarePen(colour::steelDark, 1));
    // The sheet's outline is one unit wide and centred on the edge of r, so it reaches 0.5
    // inwards. Insetting the strip by 0.5 makes it start where the outline ends instead of
    // painting over it.
    const QRectF strip(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 3);
    fill(p, rect(strip), header);
    for (const qreal x : {r.left() + 3, r.right() - 3})
        stroke(p, polyline({{x, r.top() - 1.5}, {x, r.top() + 1.5}}), squarePen(colour::ink, 1));
    // The free area below the strip goes back to the caller for its own marks. For a sheet at top
    // 2.5 and height 12, the strip ends at 6 and the area runs from 6 to 14.5.
    return QRectF(r.left(), strip.bottom(), r.width(), r.bottom() - strip.bottom());
}

QPainterPath starShape(const QPointF& c, qreal outer, qreal inner)
{
    return burst(c, outer, inner, 5);
}

} // namespace

void paintStar(QPainter& p)
{
    // The centre sits below the middle of the grid because a five-pointed star reaches further up
    // than down: with radius 7.4 the top point is at 1.2 and the two lowest points are near 14.6.
    draw(p, starShape({8, 8.6}, 7.4, 3.1), vertical(1, 15, colour::mustard, colour::orange),
         pen(colour::orangeDark, 1));
}

void paintBriefcase(QPainter& p)
{
    const QPen edge = squarePen(colour::navyDeep, 1);
    // The handle goes first so that the case, whose top edge is at 4.5, hides the handle's lower
    // side at 5.5.
    stroke(p, rounded(QRectF(5.5, 2.5, 5, 3), 1), pen(colour::navyDeep, 1.4));
    draw(p, rounded(QRectF(1.5, 4.5, 13, 10), 1.2),
         vertical(4, 15, colour::navyLight, colour::navy), edge);
    stroke(p, polyline({{1.5, 9}, {14.5, 9}}), squarePen(colour::navyDark, 1));
    fill(p, rect(QRectF(7, 8, 2, 2.5)), colour::mustard);
}

void paintContact(QPainter& p)
{
    draw(p, rounded(QRectF(0.5, 2.5, 15, 11), 1.2), vertical(2, 14, colour::paper, colour::sky),
         squarePen(colour::steelDark, 1));
    draw(p, circle({5, 6.5}, 1.9), QColor(0xf6, 0xcf, 0xa4), pen(colour::navyDeep, 0.8));
    QPainterPath shoulders;
    shoulders.moveTo(2, 12);
    shoulders.cubicTo(2, 8.6, 8, 8.6, 8, 12);
    shoulders.closeSubpath();
    draw(p, shoulders, colour::navyLight, pen(colour::navyDeep, 0.8));
    const QPen line = squarePen(colour::lineGrey, 1);
    for (const qreal y : {5.5, 8.5, 11.5})
        stroke(p, polyline({{9.5, y}, {13.5, y}}), line);
}

void paintHotDogFolder(QPainter& p)
{
    const QPainterPath back =
        polygon({{1.5, 13.5}, {1.5, 2.5}, {6, 2.5}, {7.5, 4}, {14.5, 4}, {14.5, 13.5}});
    draw(p, back, vertical(2, 14, colour::folder, colour::folderShade),
         squarePen(colour::folderEdge, 1));
    // The front panel starts at 5.5 and covers the lower part of the back, leaving only the tab
    // and a narrow band of it in view.
    draw(p, rect(QRectF(1.5, 5.5, 13, 8)),
         vertical(5.5, 13.5, QColor(0xff, 0xe2, 0x98), colour::folderShade),
         squarePen(colour::folderEdge, 1));
    hotDog(p, QRectF(3.5, 7.5, 9, 5), 0.7);
}

void paintDay(QPainter& p)
{
    const QRectF body = calendar(p, QRectF(1.5, 2.5, 13, 12), colour::orange);
    // The digit is placed from the area that calendar returned, so it follows the sheet if that
    // moves. The size 8.5 becomes 9 in sansFont, which rounds to whole pixels.
    fill(p,
         textPath(QStringLiteral("1"), sansFont(8.5, true),
                  {body.center().x(), body.bottom() - 1.6}),
         colour::navyDark);
}

void paintVisit(QPainter& p)
{
    paw(p, {8, 8.6}, 13, colour::navyLight, pen(colour::navyDeep, 0.6));
}

void paintHeart(QPainter& p)
{
    QPainterPath heart;
    heart.moveTo(8, 14.5);
    heart.cubicTo(3, 11, 0.8, 8, 1.2, 5.2);
    heart.cubicTo(1.6, 2.2, 5.8, 1.4, 8, 4.6);
    // The right half repeats the left one mirrored about x = 8, in reverse order: 1.2 becomes 14.8
    // and 5.8 becomes 10.2. Change both halves together to keep the heart even.
    heart.cubicTo(10.2, 1.4, 14.4, 2.2, 14.8, 5.2);
    heart.cubicTo(15.2, 8, 13, 11, 8, 14.5);
    heart.closeSubpath();
    draw(p, heart, vertical(2, 15, QColor(0xf0, 0x6a, 0x5e), colour::red),
         pen(colour::red.darker(160), 1));
    fill(p, ellipse({5, 5.4}, 1.4, 1), QColor(255, 255, 255, 150));
}

void paintCompany(QPainter& p)
{
    const QPen edge = squarePen(colour::navyDeep, 1);
    draw(p, rect(QRectF(3.5, 1.5, 9, 13)), vertical(1, 15, colour::steel, colour::steelDark), edge);
    const QColor lit(0xff, 0xe0, 0x8a);
    // Window rows start at 3, 5.3, 7.6 and 9.9, so the last ends at 11.1 and leaves room for the
    // door at 12.
    for (int row = 0; row < 4; ++row)
        for (const qreal x : {5.0, 7.5, 10.0})
            fill(p, rect(QRectF(x, 3 + row * 2.3, 1.2, 1.2)), lit);
    fill(p, rect(QRectF(7, 12, 2, 2.5)), colour::navyDark);
    stroke(p, polyline({{1, 14.5}, {15, 14.5}}), squarePen(colour::greenDark, 1));
}

void paintResume(QPainter& p)
{
    page(p, QRectF(2.5, 0.5, 11, 15), 3, 1, 0, colour::steelDark);
    fill(p, rect(QRectF(4, 3, 3, 3.5)), colour::navyLight);
    const QPen line = squarePen(colour::lineGrey, 1);
    stroke(p, polyline({{8, 4}, {10.5, 4}}), line);
    for (const qreal y : {8.5, 10.5, 12.5})
        stroke(p, polyline({{4.5, y}, {11.5, y}}), line);
}

void paintLookup(QPainter& p)
{
    magnifier(p, {6.5, 6.5}, 4.5, 5.8, 1, colour::navy);
}

void paintFlag(QPainter& p)
{
    stroke(p, polyline({{3.5, 1}, {3.5, 15}}), squarePen(colour::steelDark, 1.2));
    QPainterPath cloth;
    cloth.moveTo(4, 2);
    cloth.cubicTo(7, 0.5, 9, 3.5, 14.5, 2);
    cloth.lineTo(14.5, 9);
    // The lower edge is the upper one moved down by 7 and traced backwards, which keeps the cloth
    // equally deep along its wave.
    cloth.cubicTo(9, 10.5, 7, 7.5, 4, 9);
    cloth.closeSubpath();
    draw(p, cloth, vertical(2, 10, QColor(0xf0, 0x6a, 0x5e), colour::red),
         pen(colour::red.darker(160), 0.8));
}

void paintSalary(QPainter& p)
{
    draw(p, circle({8, 8}, 6.8), vertical(1, 15, colour::mustard, colour::orange),
         pen(colour::orangeDark, 1));
    stroke(p, circle({8, 8}, 5), pen(colour::orangeLight.lighter(115), 0.7));
    fill(p, textPath(QStringLiteral("$"), sansFont(10, true), {8, 11.6}), colour::orangeDark);
}

void paintApplied(QPainter& p)
{
    draw(p, rounded(QRectF(1.5, 1.5, 13, 13), 2.5), vertical(1, 15, Qt::white, colour::sky),
         pen(colour::navy, 1));
    stroke(p, polyline({{4, 8.2}, {7, 11.2}, {12.5, 4.5}}), pen(colour::green, 2.2));
}

void paintWeek(QPainter& p)
{
    const QRectF body = calendar(p, QRectF(0.5, 2.5, 15, 12), colour::navyLight);
    const QColor cell = colour::lineGrey;
    // The columns start at 2.5 and step by 2.5 up to 12.5, so the last cell ends at 14, inside the
    // sheet's right edge at 15.5. The middle row alone is orange.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            fill(p,
                 rect(QRectF(body.left() + 2 + col * 2.5, body.top() + 1.5 + row * 2.5, 1.5, 1.5)),
                 row == 1 ? colour::orange : cell);
}

} // namespace scentry::artwork
