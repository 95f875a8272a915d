/*
 * Paints the program icon, the splash scene and the About picture from back to front, so a later
 * shape hides what lies under it. paintSplash lays down sky, land and title, then the postings and
 * the dog; paintAbout runs that same function inside a clip on a white ground. The figures sit at
 * fixed coordinates chosen for a 313 x 353 picture. The size argument stretches the backgrounds
 * and the frame to the edges but does not rescale the dog, the postings or the lettering.
 */
#include "Splash.h"

#include "Drawing.h"
#include "Mascot.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry::artwork {

namespace {

// Draws one sheet centred on c. After translate and rotate the origin is the sheet's middle, so it
// turns about its own centre. Lengths are fractions of w: for w = 30 the sheet is 30 x 39 and its
// top edge is at -19.5.
void jobPosting(QPainter& p, const QPointF& c, qreal w, qreal degrees)
{
    const qreal h = w * 1.3;
    p.save();
    p.translate(c);
    p.rotate(degrees);
    fill(p, rounded(QRectF(-w / 2 + w * 0.06, -h / 2 + w * 0.08, w, h), w * 0.06),
         QColor(40, 70, 40, 60));
    const QRectF sheet(-w / 2, -h / 2, w, h);
    draw(p, rounded(sheet, w * 0.06), Qt::white, pen(colour::lineGrey, std::max(0.6, w * 0.03)));
    fill(p, rect(QRectF(sheet.left() + w * 0.12, sheet.top() + w * 0.12, w * 0.76, w * 0.2)),
         colour::orange);
    // A narrower sheet would get a heading under 2.4 pixels high, so its orange band stays blank.
    // Of the splash postings, the 11 wide one has no word and the 15 wide one does.
    if (w > 14)
        fill(p, textPath(u"JOB"_s, sansFont(w * 0.17, true), {0, sheet.top() + w * 0.28}),
             Qt::white);
    const QPen text = pen(colour::lineGrey, w * 0.05);
    // For w = 30 the rows land at -5.1, 0, 5.1 and 10.2, and the last stops early like the end of
    // a paragraph.
    for (int i = 0; i < 4; ++i) {
        const qreal y = sheet.top() + w * (0.48 + 0.17 * i);
        const qreal right = (i == 3) ? 0.1 : 0.38;
        stroke(p, polyline({{-w * 0.38, y}, {w * right, y}}), text);
    }
    p.restore();
}

void splashSky(QPainter& p, const QSizeF& size)
{
    QLinearGradient sky(0, 0, 0, 230);
    sky.setColorAt(0, QColor(0xbf, 0xdc, 0xf7));
    sky.setColorAt(0.7, QColor(0xea, 0xf3, 0xfb));
    sky.setColorAt(1, QColor(0xff, 0xf1, 0xda));
    fill(p, rect(QRectF(QPointF(0, 0), size)), sky);
    QRadialGradient sun(QPointF(262, 176), 70);
    sun.setColorAt(0, QColor(0xff, 0xd9, 0x8c, 230));
    sun.setColorAt(0.35, QColor(0xff, 0xd9, 0x8c, 160));
    // The glow is fully transparent at radius 70, the radius of the circle it fills, so no rim
    // shows against the sky.
    sun.setColorAt(1, QColor(0xff, 0xd9, 0x8c, 0));
    fill(p, circle({262, 176}, 70), sun);
    const QColor cloud(255, 255, 255, 220);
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
        // For the first tower the top is 210 - 26 = 184, giving window rows at 188, 193, 198 and
        // 203 and columns at 16.5, 20.5 and 24.5.
        for (qreal y = ground - t.h + 4; y < ground - 4; y += 5)
            for (qreal x = t.x + 2.5; x < t.x + t.w - 3; x += 4)
                fill(p, rect(QRectF(x, y, 1.6, 2)), lit);
    }
    stroke(p, polyline({{58, 164}, {58, 154}}), pen(far, 1.2));
}

void splashLand(QPainter& p, const QSizeF& size)
{
    // The skyline comes first because the hill painted next covers the foot of the towers.
    splashSkyline(p);
    QPainterPath farHill;
    farHill.moveTo(0, 214);
    farHill.cubicTo(70, 190, 140, 206, 200, 200);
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
    QPen dots(QColor(0xf2, 0x8c, 0x28, 200), 2.4, Qt::DotLine, Qt::RoundCap);
    stroke(p, scent, dots);
    const QPen wisp = pen(QColor(0xf2, 0x8c, 0x28, 170), 1.4);
    for (const QPointF& at : {QPointF(70, 248), QPointF(66, 282), QPointF(100, 300)}) {
        QPainterPath s;
        s.moveTo(at);
        s.cubicTo(at + QPointF(-4, -4), at + QPointF(4, -8), at + QPointF(0, -12));
        stroke(p, s, wisp);
    }
}

void splashTitle(QPainter& p)
{
    const QPainterPath title = textPath(u"Scentry"_s, sansFont(54, true), {156.5, 72});
    // Shadow and white halo are strokes 6 wide, centred on the letter edges. The fill comes last
    // and covers their inner half, leaving a 3 wide rim.
    stroke(p, title.translated(0, 2.5), pen(QColor(10, 36, 68, 70), 6));
    stroke(p, title, pen(Qt::white, 6));
    fill(p, title, vertical(30, 74, colour::navyLight, colour::navyDark));
    const QPainterPath tagline =
        textPath(u"Sniffing out your next job"_s, sansFont(15, true), {156.5, 102});
    stroke(p, tagline, pen(QColor(255, 255, 255, 200), 3));
    fill(p, tagline, colour::orangeDark);
}

} // namespace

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
    inBox(p, QRectF(12, 8, 76, 76), 100, [](QPainter& q) {
        dogCollar(q, 3);
        dogHead(q, 3);
    });
}

void paintSplash(QPainter& p, const QSizeF& size)
{
    splashSky(p, size);
    splashLand(p, size);
    splashTitle(p);
    // Widths grow from 11 to 30 down the trail, which gives the scene its depth. The last posting
    // goes on after the scent, so it hides the trail's end.
    jobPosting(p, {56, 224}, 11, -8);
    jobPosting(p, {64, 256}, 15, 10);
    jobPosting(p, {70, 290}, 21, -12);
    scentTrail(p);
    jobPosting(p, {118, 318}, 30, 8);
    // The box is square to keep both scales equal at 0.98.
    inBox(p, QRectF(116, 188, 196, 196), 200, [](QPainter& q) { dogProfile(q, 2.6); });
    const QPen sniff = pen(colour::orangeDark, 1.6);
    for (int i = 0; i < 2; ++i) {
        QPainterPath s;
        s.moveTo(124 - i * 6, 296 - i * 5);
        s.quadTo(121 - i * 6, 292 - i * 5, 124 - i * 6, 289 - i * 5);
        stroke(p, s, sniff);
    }
    // Half a pixel of inset puts the 1 wide frame exactly on the outermost pixels.
    stroke(p, rect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1))), squarePen(colour::navyDark, 1));
}

void paintAbout(QPainter& p, const QSizeF& size)
{
    fill(p, rect(QRectF(QPointF(0, 0), size)), Qt::white);
    const QSizeF splash(313, 353);
    p.save();
    p.translate((size.width() - splash.width()) / 2, 16);
    fill(p, rounded(QRectF(QPointF(2, 3), splash), 4), QColor(20, 40, 70, 40));
    // The clip follows the translate, so it is in splash coordinates; restore drops both together.
    p.setClipRect(QRectF(QPointF(0, 0), splash));
    paintSplash(p, splash);
    p.restore();
}

} // namespace scentry::artwork
