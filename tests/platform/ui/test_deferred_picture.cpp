/*
 * Checks that a deferred picture reads its file at the first drawing, shares that reading with its
 * copies, and draws nothing when the file is missing.
 */
#include "platform/ui/DeferredPicture.h"
#include "support/PictureBytes.h"
#include "support/TestFolder.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

QByteArray pngOf(Qt::GlobalColor color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    return test::pngBytes(image);
}

QColor middleOf(const QPixmap& pixmap)
{
    return pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
}

// Named before its file was there, the picture is the file as it is when first drawn; its copies
// share that one reading.
TEST(DeferredPicture, isReadWhenFirstDrawn_notWhenNamed)
{
    const test::TestFolder folder;
    const QString path = folder.file(u"picture.png"_s);
    const QIcon picture = deferredPicture(path);
    const QIcon copy = picture;
    folder.write(u"picture.png"_s, pngOf(Qt::red));

    // Not null although nothing has been drawn yet, so isNull() cannot stand for "has been read".
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(middleOf(picture.pixmap(QSize(16, 16))), QColor(Qt::red));
    EXPECT_EQ(picture.availableSizes(), QList<QSize>{QSize(16, 16)});
    folder.write(u"picture.png"_s, pngOf(Qt::blue));
    // The file is blue by now; red shows that the copy uses the reading made through the original.
    EXPECT_EQ(middleOf(copy.pixmap(QSize(16, 16))), QColor(Qt::red));

    QPixmap canvas(16, 16);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    copy.paint(&painter, canvas.rect());
    // Painting has to end before the canvas is read back.
    painter.end();
    EXPECT_EQ(middleOf(canvas), QColor(Qt::red));
}

TEST(DeferredPicture, aMissingFileDrawsNothing)
{
    const test::TestFolder folder;
    const QIcon picture = deferredPicture(folder.file(u"missing.png"_s));
    // Naming a path without a file is accepted; the lack shows when a pixmap is asked for.
    EXPECT_TRUE(picture.pixmap(QSize(16, 16)).isNull());
    EXPECT_TRUE(picture.availableSizes().isEmpty());
}

} // namespace
} // namespace scentry
