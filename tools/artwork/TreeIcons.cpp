/*
 * Paints the small site-tree and category pictures, one function per picture, on a 16 x 16 grid.
 * The entry points either place a shared motif such as an envelope, globe or bone, or build their
 * subject from local helpers and plain shapes. Within a picture the order of calls is the depth
 * order, since later shapes cover earlier ones. Many edges sit at .5 so that a 1 wide pen fills
 * whole pixels; moving one by half a pixel would blur it.
 */
#include "TreeIcons.h"

#include "Drawing.h"
#include "Motifs.h"

#include <QColor>
#include <QPainterPath>

namespace scentry::artwork {

namespace {

// The square caps add half a pixel at both ends, so a rule from 3.5 to 12.5 covers 3 to 13, the
// same span as the masthead. With a photo, two short rules sit beside it and a full one runs
// below; without, three rows are split into two columns with a gap from 7 to 9.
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

// Draws the rear panel with its tab at the upper left. Both folder pictures paint it first and
// then cover its lower part, so its bottom edge at 13.5 has to agree with the front panels they
// draw.
void folderBack(QPainter& p, const QColor& top, const QColor& bottom)
{
    const QPainterPath back =
        polygon({{1.5, 13.5}, {1.5, 2.5}, {6, 2.5}, {7.5, 4}, {14.5, 4}, {14.5, 13.5}});
    draw(p, back, vertical(2, 14, top, bottom), squarePen(colour::folderEdge, 1));
}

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
    // The clasp is 2 * lw square and starts 1.5 * lw above the middle, which centres it on the
    // strap line drawn 0.5 * lw above the middle.
    fill(p, rect(QRectF(body.center().x() - lw, body.center().y() - lw * 1.5, lw * 2, lw * 2)),
         colour::mustard);
}

// Places a bust by the centre of its head; the shoulders end 8.5 * scale below that point and span
// 8.4 * scale. The outline stays 1 wide whatever the scale.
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

// One polyline makes both hands, the long one pointing up and the short one right, so the face
// reads three o'clock and the hands join at the centre.
void clock(QPainter& p, const QPointF& c, qreal r, qreal lw)
{
    draw(p, circle(c, r), Qt::white, pen(colour::navy, lw));
    const QPen hand = pen(colour::navyDeep, lw * 0.9);
    stroke(p, polyline({{c.x(), c.y() - r * 0.6}, c, {c.x() + r * 0.5, c.y()}}), hand);
}

} // namespace

void paintMail(QPainter& p)
{
    envelope(p, QRectF(1.5, 3.5, 13, 9), 1, colour::navy);
}

// Works from the mound outwards: the ears go before the head, which hides their inner halves, and
// the front paws go last over the body's lower edge.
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
    // The path is left open at the bottom. The fill still closes it, but no outline is drawn
    // there, so the animal appears to rise out of the hole.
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
    // A chevron and a cursor bar form a terminal prompt. With square caps the bar from 8.5 to 10.5
    // covers pixels 8 to 11.
    stroke(p, polyline({{4.5, 4.5}, {6.5, 6.5}, {4.5, 8.5}}), prompt);
    stroke(p, polyline({{8.5, 8.5}, {10.5, 8.5}}), prompt);
    fill(p, rect(QRectF(6, 12, 4, 2)), colour::steel);
    draw(p, rect(QRectF(3.5, 13.5, 9, 1.5)), colour::steel, Qt::NoPen);
    fill(p, rect(QRectF(3, 14, 10, 1)), colour::steelDark);
}

void paintNews(QPainter& p)
{
    newspaper(p, colour::ink, true);
}

void paintUrl(QPainter& p)
{
    globe(p, {8, 8}, 6.5, 1);
}

void paintFolder(QPainter& p)
{
    folderBack(p, colour::folder, colour::folderShade);
    // The front panel shares its left, right and bottom edges with the back, so the outlines
    // coincide and the tab alone shows above it.
    draw(p, rect(QRectF(1.5, 5.5, 13, 8)),
         vertical(5.5, 13.5, QColor(0xff, 0xe2, 0x98), colour::folderShade),
         squarePen(colour::folderEdge, 1));
}

void paintOpenFolder(QPainter& p)
{
    folderBack(p, colour::folderShade, colour::folderShade.darker(110));
    // The sheet goes between back and front, and the slanted front then hides its lower part.
    // Swapping these calls would lay the paper on top of the folder.
    draw(p, rect(QRectF(3.5, 5.5, 9, 5)), colour::paper, squarePen(colour::lineGrey, 1));
    const QPainterPath front = polygon({{4, 7.5}, {15.5, 7.5}, {12.5, 13.5}, {1.5, 13.5}});
    draw(p, front, vertical(7.5, 13.5, QColor(0xff, 0xe2, 0x98), colour::folder),
         pen(colour::folderEdge, 1));
}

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
    // Mirroring about x = 8 turns x into 16 - x, so the right ear follows a change to the left
    // one. The eyes are separate rectangles and must be moved as a pair.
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
    stroke(p, polyline({{5, 9.5}, {5, 14.5}}), pen(colour::greenDark, 0.8));
    stroke(p, polyline({{10.5, 10.5}, {10.5, 15}}), pen(colour::greenDark, 0.8));
    QPainterPath pin;
    // The outline starts and ends at the tip (8, 13), so it closes without a separate call. It is
    // painted after the map and its folds, on which the tip rests.
    pin.moveTo(8, 13);
    pin.cubicTo(6.5, 10, 3.5, 8, 3.5, 5.5);
    pin.cubicTo(3.5, 2.6, 5.5, 1, 8, 1);
    pin.cubicTo(10.5, 1, 12.5, 2.6, 12.5, 5.5);
    pin.cubicTo(12.5, 8, 9.5, 10, 8, 13);
    draw(p, pin, vertical(1, 13, colour::orangeLight, QColor(0xe0, 0x5a, 0x1a)),
         pen(colour::orangeDark, 1));
    draw(p, circle({8, 5.3}, 1.7), Qt::white, Qt::NoPen);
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
    page(p, QRectF(1.5, 0.5, 10, 13), 3, 1, 3, colour::steelDark);
    const QPen edge = pen(colour::orangeDark, 0.8);
    // The ribbon tails start at y 12, inside the medal of radius 3.2 around (11.5, 10.5), so the
    // medal drawn next hides their upper ends.
    draw(p, polygon({{9.5, 12}, {8, 15.5}, {10, 14.5}, {11, 15.8}, {12, 12}}), colour::red, edge);
    draw(p, polygon({{11, 12}, {12, 15.8}, {13, 14.5}, {15, 15.5}, {13.5, 12}}), colour::red, edge);
    draw(p, circle({11.5, 10.5}, 3.2), vertical(7, 14, colour::mustard, colour::orange),
         pen(colour::orangeDark, 1));
    fill(p, circle({11.5, 10.5}, 1.3), colour::orangeLight.lighter(115));
}

void paintTreats(QPainter& p)
{
    bone(p, {4, 12}, {12, 4}, 2.2, QColor(0xe8, 0xb0, 0x68), colour::biscuit, colour::biscuitEdge,
         1);
    // The holes lie on the bone's own axis, where x + y = 16. Moving the knob centres means moving
    // these too.
    for (const QPointF& hole : {QPointF(6.5, 9.5), QPointF(8, 8), QPointF(9.5, 6.5)})
        fill(p, circle(hole, 0.55), colour::biscuitEdge);
}

void paintEmployers(QPainter& p)
{
    const QPen edge = squarePen(colour::navyDeep, 1);
    draw(p, rect(QRectF(1.5, 6.5, 6, 8)),
         vertical(6, 15, QColor(0x9c, 0xc0, 0xe6), QColor(0x6e, 0x9c, 0xd0)), edge);
    // The taller block starts at x = 7.5, where the lower one ends, so the two share a single
    // outline instead of showing a double wall.
    draw(p, rect(QRectF(7.5, 1.5, 7, 13)), vertical(1, 15, colour::navyLight, colour::navy), edge);
    const QColor lit(0xff, 0xe0, 0x8a);
    for (int row = 0; row < 5; ++row) {
        // Rows run from 3 to 11.8 in steps of 2.2, so the last window ends at 13, inside the wall
        // that stops at 14.5.
        fill(p, rect(QRectF(9, 3 + row * 2.2, 1.3, 1.2)), lit);
        fill(p, rect(QRectF(11.7, 3 + row * 2.2, 1.3, 1.2)), lit);
    }
    for (int row = 0; row < 3; ++row)
        fill(p, rect(QRectF(3, 8 + row * 2, 3, 1)), colour::navyDark);
}

void paintJobsAtEmployers(QPainter& p)
{
    stroke(p, polyline({{4.5, 1}, {4.5, 8}}), squarePen(colour::steelDark, 1));
    draw(p, polygon({{5, 1}, {10, 2.5}, {5, 4}}), colour::orange, Qt::NoPen);
    const QPen edge = squarePen(QColor(0x6a, 0x2e, 0x1e), 1);
    draw(p, rect(QRectF(1.5, 7.5, 13, 7)),
         vertical(7, 15, QColor(0xe0, 0x7a, 0x5a), QColor(0xb8, 0x4e, 0x34)), edge);
    draw(p, rect(QRectF(6.5, 10.5, 3, 4)), colour::navyDark, Qt::NoPen);
    const QColor lit(0xff, 0xe8, 0xa8);
    for (const qreal x : {3.0, 11.0})
        fill(p, rect(QRectF(x, 9.5, 2, 2)), lit);
    // The roof line goes last, over the brick outline and the foot of the flagpole.
    stroke(p, polyline({{1.5, 7.5}, {14.5, 7.5}}), squarePen(colour::steelDark, 1));
}

void paintRecruiters(QPainter& p)
{
    // The figure at the back is painted first; the orange one overlaps it and so stands in front.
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

void paintBoneyard(QPainter& p)
{
    bone(p, {2.5, 9}, {9.5, 2.5}, 2.1, colour::bone, colour::boneShade, colour::boneEdge, 1);
    // Painted after the bone, so the dial covers its lower right part.
    clock(p, {11, 11}, 4, 1);
}

} // namespace scentry::artwork
