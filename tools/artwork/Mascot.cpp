/*
 * Draws a dog as a front-view head, a matching collar, and a whole body in profile. All points are
 * fixed numbers in one coordinate space per view, so a caller sizes the dog by transforming the
 * painter, and lw sets the line thickness in those same units. The profile is layered: far legs, a
 * common outline, near parts, coat markings, collar and face. Several helpers repeat positions
 * from one another, so body parts can't be moved in isolation.
 */
#include "Mascot.h"

#include "Drawing.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <vector>

namespace scentry::artwork {

namespace {

// Only the ear on the left of the picture is described here; dogHead mirrors it about x = 50, the
// centre line of the face.
QPainterPath dogEar()
{
    QPainterPath ear;
    ear.moveTo(30, 22);
    ear.cubicTo(16, 18, 3, 34, 5, 56);
    ear.cubicTo(6, 70, 18, 76, 24, 66);
    ear.cubicTo(28, 58, 30, 46, 37, 32);
    ear.closeSubpath();
    return ear;
}

QPainterPath dogHeadShape()
{
    // A skull circle spanning y from 16 to 76 and a jaw ellipse from 40 to 84 are united, so the
    // head gets one outline with no line where they overlap.
    return circle({50, 46}, 30).united(ellipse({50, 62}, 27, 22)).simplified();
}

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
    for (const qreal x : {37.0, 63.0}) {
        fill(p, ellipse({x, 45}, 4.8, 5.6), colour::nose);
        // The highlight is moved the same way in both eyes, not mirrored, so they appear lit from
        // one side.
        fill(p, circle({x + 1.6, 43}, 1.7), Qt::white);
    }
    stroke(p, polyline({{31, 36}, {35, 34}, {40, 35}}), pen(colour::furDark, lw * 0.8));
    stroke(p, polyline({{60, 35}, {65, 34}, {69, 36}}), pen(colour::furDark, lw * 0.8));
    QPainterPath tongueShape;
    tongueShape.moveTo(44, 70);
    tongueShape.lineTo(56, 70);
    tongueShape.cubicTo(57, 80, 54, 85, 50, 85);
    tongueShape.cubicTo(46, 85, 43, 80, 44, 70);
    // The tongue comes before the mouth, so the mouth line runs across its top edge and the tongue
    // seems to hang out from behind it.
    draw(p, tongueShape, colour::tongue, pen(colour::furEdge, lw * 0.7));
    stroke(p, polyline({{50, 74}, {50, 80}}), pen(colour::tongue.darker(130), lw * 0.6));
    QPainterPath mouth;
    mouth.moveTo(50, 63);
    // The line starts at 63, and the nose, painted later and reaching down to 65, hides that end.
    mouth.lineTo(50, 68);
    mouth.cubicTo(47, 72, 41, 72, 39, 68);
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

struct DogPiece
{
    QPainterPath shape;
    QBrush brush;
};

std::vector<DogPiece> dogFarLimbs()
{
    // Far legs and paws get a darker flat colour, which sets them behind the near ones.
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
    // The negative turn raises the tail end of the body. The same path serves as a near piece and
    // as the clip for the markings, which keeps the two aligned.
    return rotated(ellipse({126, 68}, 48, 26), {126, 68}, -10);
}

std::vector<DogPiece> dogNearPieces()
{
    QPainterPath tail;
    tail.moveTo(166, 56);
    tail.quadTo(188, 48, 186, 18);
    // One gradient in shared coordinates colours nearly all the near pieces, so at a joint both
    // sides have the same shade and no seam shows.
    const QLinearGradient coat = vertical(30, 130, colour::furLight, colour::fur);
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
    // The dark saddle and the light belly are larger than needed and would spill past the body;
    // the clip trims them to its curve. The restore lifts the clip before the tail tip and the
    // lines outside the body are drawn.
    p.setClipPath(dogBody());
    fill(p, rotated(ellipse({134, 50}, 32, 13), {134, 50}, -10), colour::furDark.lighter(120));
    fill(p, ellipse({120, 92}, 36, 12), colour::muzzle);
    p.restore();
    // This sits on the end point of the tail in dogNearPieces, (186, 18), and has to move with it.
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
    // The clip repeats the neck tube from dogNearPieces, so the collar ends exactly at the sides
    // of the neck. If the neck changes, this must change too.
    p.setClipPath(tube({96, 62}, {64, 96}, 30));
    stroke(p, polyline({{62, 72}, {90, 100}}), pen(colour::orangeDark, lw * 4.2));
    // The narrower stroke over the dark one leaves a border of (4.2 - 2.6) / 2 = 0.8 lw along each
    // side of the collar.
    stroke(p, polyline({{62, 72}, {90, 100}}), pen(colour::orange, lw * 2.6));
    p.restore();
    // The tag's centre lies just outside the neck, so it is drawn after the clip is lifted or over
    // half of it would be lost.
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
    QPainterPath ear;
    ear.moveTo(50, 88);
    ear.cubicTo(66, 82, 80, 100, 76, 120);
    ear.cubicTo(74, 130, 64, 132, 61, 122);
    ear.cubicTo(58, 112, 56, 100, 50, 88);
    ear.closeSubpath();
    // The ear goes last because it hangs over the side of the head and part of the collar.
    draw(p, ear, vertical(85, 130, colour::furDark.lighter(115), colour::furDark), edge);
}

} // namespace

void dogHead(QPainter& p, qreal lw)
{
    const QPen edge = pen(colour::furEdge, lw);
    // The light spot is up and to the left of the head's centre, which gives the flat shape some
    // roundness.
    QRadialGradient coat(QPointF(42, 34), 48);
    coat.setColorAt(0, colour::furLight);
    coat.setColorAt(1, colour::fur);
    draw(p, dogHeadShape(), coat, edge);
    dogFace(p, lw);
    const QLinearGradient earFill = vertical(20, 76, colour::furDark.lighter(115), colour::furDark);
    draw(p, dogEar(), earFill, edge);
    // The ears cover the edge of the finished face. Both can use the same fill because it varies
    // only with height, which mirroring leaves unchanged.
    draw(p, mirrored(dogEar(), 50), earFill, edge);
}

void dogCollar(QPainter& p, qreal lw)
{
    QPainterPath band;
    band.moveTo(26, 78);
    // The band uses the coordinates of dogHead, and its upper edge dips to 87 in the middle, just
    // below the chin at 84. The tag reaches 102.5, slightly past a 100-unit square.
    band.cubicTo(36, 90, 64, 90, 74, 78);
    band.lineTo(75, 86);
    band.cubicTo(64, 99, 36, 99, 25, 86);
    band.closeSubpath();
    draw(p, band, vertical(78, 96, colour::orangeLight, colour::orange),
         pen(colour::orangeDark, lw));
    draw(p, circle({50, 97}, 5.5),
         vertical(92, 103, QColor(0xff, 0xe0, 0x8a), QColor(0xe0, 0xa8, 0x2a)),
         pen(colour::orangeDark, lw * 0.8));
}

void dogProfile(QPainter& p, qreal lw)
{
    const QPen edge = pen(colour::furEdge, lw);
    const std::vector<DogPiece> far = dogFarLimbs();
    for (const DogPiece& piece : far)
        draw(p, piece.shape, piece.brush, edge);
    // All near pieces share one outline so the joints between body, legs and head stay seamless.
    const std::vector<DogPiece> near = dogNearPieces();
    // This stroke is twice as wide as wanted and goes under the fills, which hide its inner half.
    // With lw = 4 it is 8 wide and 4 remain visible around the silhouette.
    stroke(p, unite(near),
           QPen(colour::furEdge, lw * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const DogPiece& piece : near)
        fill(p, piece.shape, piece.brush);
    // Markings, collar and face follow the fills in this order, since each lies on top of the
    // previous layers.
    dogProfileCoat(p, lw);
    dogProfileCollar(p, lw);
    dogProfileFace(p, lw);
}

} // namespace scentry::artwork
