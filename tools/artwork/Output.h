#pragma once

#include "Drawing.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <vector>

namespace scentry::artwork {

QImage render(const QSizeF& logical, qreal scale, const Paint& paint);
bool save(const QImage& image, const QString& path);

struct Picture
{
    QString name;
    QSizeF size;
    Paint paint;
};

// Each picture at 1x and as name@2x for high-DPI screens.
bool writePictures(const QString& dir, const std::vector<Picture>& pictures);

} // namespace scentry::artwork
