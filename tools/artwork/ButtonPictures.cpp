/*
 * Draws the bar buttons and writes each one as a normal and a hover picture. For every button a
 * badge, an icon and a word are painted in that order, rendered to an image, and then cut to a
 * hard outline before saving. The cut uses one mask made from the same rectangle, corner radius
 * and edge width as the badge, so those shared constants keep both states of a button in the same
 * silhouette. Icons are drawn in their own 100-unit square and scaled into place.
 */
#include "ButtonPictures.h"

#include "Drawing.h"
#include "Mascot.h"
#include "Motifs.h"
#include "Output.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstddef>
#include <vector>

using namespace Qt::StringLiterals;

namespace scentry::artwork {

namespace {

constexpr QSizeF buttonSize{73, 60};
const QRectF badgeOutline(1, 1, 71, 58);
constexpr qreal badgeRadius = 12;
constexpr qreal badgeEdge = 1.4;

void buttonBadge(QPainter& p, bool hover)
{
    const QRectF outline = badgeOutline;
    const qreal radius = badgeRadius;
    const QPen edge = pen(colour::navyDeep, badgeEdge);
    // This full-size shape is the dark base. The face drawn over it is shorter by the lip, so a
    // band of the base shows at the bottom, 3 units high normally and 4.5 on hover, which makes
    // the hovered button look raised while its outer outline stays put.
    draw(p, rounded(outline, radius), hover ? colour::orangeDark : colour::navyDeep, edge);
    const qreal lip = hover ? 4.5 : 3;
    const QRectF face = outline.adjusted(0, 0, 0, -lip);
    const QLinearGradient faceFill =
        hover ? vertical(face.top(), face.bottom(), QColor(0x4f, 0x95, 0xdc),
                         QColor(0x25, 0x5f, 0xa0))
              : vertical(face.top(), face.bottom(), QColor(0x32, 0x6f, 0xb2), colour::navyDark);
    draw(p, rounded(face, radius), faceFill, edge);
    if (hover) {
        // Both stops have the same colour and differ only in opacity, so the warm light fades out
        // without shifting towards another hue.
        QRadialGradient warm(QPointF(36.5, 20), 27);
        warm.setColorAt(0, QColor(0xff, 0xd0, 0x80, 140));
        warm.setColorAt(1, QColor(0xff, 0xd0, 0x80, 0));
        fill(p, rounded(face.adjusted(1, 1, -1, -1), radius - 1), warm);
        // Inset by 1.6 with a pen 1.6 wide, the glow runs from 0.8 to 2.4 inside the face and just
        // clears the dark edge, which reaches 0.7 inwards. The radius shrinks by the same inset to
        // keep the corners concentric.
        stroke(p, rounded(face.adjusted(1.6, 1.6, -1.6, -1.6), radius - 1.6),
               pen(colour::glow, 1.6));
    } else {
        stroke(p, rounded(face.adjusted(1.4, 1.4, -1.4, -1.4), radius - 1.4),
               pen(QColor(255, 255, 255, 60), 1));
    }
}

void buttonWord(QPainter& p, const QString& word, bool hover)
{
    const QFont font = sansFont(11.5, true);
    // The word rises by 1 on hover, close to the icon's lift of 1.2, so both appear to move with
    // the face.
    const qreal baseline = hover ? 51.5 : 52.5;
    const QPainterPath text = textPath(word, font, {36.5, baseline});
    // The dark copy one unit lower must come first, so that it shows only as a shadow under the
    // word.
    fill(p, text.translated(0, 1), colour::navyDeep);
    fill(p, text, hover ? QColor(0xff, 0xf1, 0xd6) : colour::paper);
}

void paintButton(QPainter& p, const QString& word, const Paint& icon, bool hover)
{
    buttonBadge(p, hover);
    const qreal lift = hover ? 1.2 : 0;
    // The box is centred on x = 36.5, the middle of the badge. It scales icon units by 0.36, so an
    // icon line of 5 ends up 1.8 badge units thick.
    inBox(p, QRectF(18.5, 2.5 - lift, 36, 36), 100, icon);
    buttonWord(p, word, hover);
}

// Button icons, each in a 100 x 100 square: light shapes with orange accents read best on the
// blue badge.

constexpr QColor iconEdge = colour::navyDeep;
constexpr qreal iconLine = 5;

void iconBack(QPainter& p)
{
    const QPainterPath arrow =
        polygon({{6, 52}, {46, 14}, {46, 36}, {92, 36}, {92, 68}, {46, 68}, {46, 90}});
    draw(p, arrow, vertical(14, 90, colour::orangeLight, colour::orange), pen(iconEdge, iconLine));
}

void iconOpen(QPainter& p)
{
    page(p, QRectF(38, 6, 54, 86), 16, iconLine, 3, iconEdge);
    const QPainterPath arrow =
        polygon({{4, 40}, {36, 40}, {36, 24}, {66, 52}, {36, 80}, {36, 64}, {4, 64}});
    draw(p, arrow, vertical(24, 80, colour::orangeLight, colour::orange), pen(iconEdge, iconLine));
}

void iconFetch(QPainter& p)
{
    // The head is shifted left and shrunk to 0.88 of its size to make room for the ball, which is
    // drawn afterwards and overlaps it at the lower right.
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
    // Sizes follow the radius so the plus fits any badge. For r = 19 the arm is 10.45 and the bar
    // 6.84 wide; with its round cap the bar ends about 13.9 from the centre, inside the rim.
    const qreal arm = r * 0.55;
    const QPen bar = QPen(Qt::white, r * 0.36, Qt::SolidLine, Qt::RoundCap);
    stroke(p, polyline({{c.x() - arm, c.y()}, {c.x() + arm, c.y()}}), bar);
    stroke(p, polyline({{c.x(), c.y() - arm}, {c.x(), c.y() + arm}}), bar);
}

void iconAdd(QPainter& p)
{
    p.save();
    // Moving the origin first and giving hotDog a rectangle centred on it turns the motif about
    // its own middle. The restore below puts the plus badge back into upright icon coordinates.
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
    // This turn adds to the page's 10 degrees, so the chain links lie at -35 overall and stay
    // attached to the page. Two restores follow, one for each save, before the paw is drawn in
    // plain icon coordinates.
    p.rotate(-45);
    const QPen chain = pen(colour::navyLight, iconLine * 1.3);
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
    stroke(p, polyline({{26, 30}, {32, 22}}), pen(Qt::white, iconLine));
}

struct ButtonIcon
{
    QString word;
    Paint icon;
};

// Only the alpha of this shape is read later, so the black doesn't reach a saved picture. It must
// keep the same outline and pen width as buttonBadge, or the cut would trim the rim or leave a
// border.
void badgeMask(QPainter& p)
{
    draw(p, rounded(badgeOutline, badgeRadius), Qt::black, pen(Qt::black, badgeEdge));
}

// The button's hit test reads opaque pixels, so the normal and hover pictures get one shared
// one-bit outline, and the antialiased rim is settled against the badge's own edge colour.
QImage hardEdged(const QImage& art, const QImage& mask)
{
    QImage out(art.size(), QImage::Format_ARGB32);
    const QColor rim = colour::navyDeep;
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            // The mask alone decides which pixels survive, not the art's own alpha. The mask must
            // be at least as large as the art; here both are rendered from the same size and
            // scale.
            if (qAlpha(mask.pixel(x, y)) < 128) {
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const QRgb c = art.pixel(x, y);
            const int a = qAlpha(c);
            // Blends the pixel over the rim colour by its alpha and drops the alpha. For example,
            // red 200 at alpha 128 over the rim's red of 10 gives (200 * 128 + 10 * 127) / 255 =
            // 105.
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

} // namespace

bool writeButtons(const QString& dir)
{
    const QImage mask = render(buttonSize, 2, badgeMask);
    // The position in this list becomes the number in the file name, so reordering the entries
    // renames the pictures.
    const std::vector<ButtonIcon> buttons = {
        {u"Back"_s, iconBack}, {u"Open"_s, iconOpen}, {u"Fetch"_s, iconFetch}, {u"Add"_s, iconAdd},
        {u"Grab"_s, iconGrab}, {u"Send"_s, iconSend}, {u"Find"_s, iconFind},
    };
    bool ok = true;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonIcon& b = buttons[i];
        for (const bool hover : {false, true}) {
            const QString name = (hover ? u"over"_s : u"button"_s) + QString::number(i);
            const auto paint = [&b, hover](QPainter& p) { paintButton(p, b.word, b.icon, hover); };
            // The save stands on the right of &=, which doesn't short-circuit, so one failure
            // makes the result false but the remaining pictures are still written.
            ok &=
                save(hardEdged(render(buttonSize, 2, paint), mask), dir + u'/' + name + u".png"_s);
        }
    }
    return ok;
}

} // namespace scentry::artwork
