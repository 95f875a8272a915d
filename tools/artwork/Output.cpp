/*
 * Renders paint callbacks into images and writes them as PNG files at single and double scale.
 */
#include "Output.h"

#include <QPainter>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace scentry::artwork {

QImage render(const QSizeF& logical, qreal scale, const Paint& paint)
{
    // Painted premultiplied, then converted to straight alpha for the caller. A 57 x 33 picture at
    // scale 2 becomes 114 x 66 pixels, while paint still works in logical units.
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

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool writePictures(const QString& dir, const std::vector<Picture>& pictures)
{
    bool ok = true;
    for (const Picture& picture : pictures) {
        // &= does not short-circuit: a failed file is remembered in ok, yet the rest are still
        // attempted.
        ok &= save(render(picture.size, 1, picture.paint), dir + u'/' + picture.name + u".png"_s);
        ok &=
            save(render(picture.size, 2, picture.paint), dir + u'/' + picture.name + u"@2x.png"_s);
    }
    return ok;
}

} // namespace scentry::artwork
