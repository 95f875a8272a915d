#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace scentry::test {

// The image as a PNG file's bytes, for picture files the tests write.
inline QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace scentry::test
