/*
 * Wraps a file name in an icon engine that builds the real QIcon at the first request to paint,
 * measure or list sizes, then passes that request and later ones on to it.
 */
#include "platform/ui/DeferredPicture.h"

#include <QIconEngine>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Hands every question to the picture read from the file, which it reads on the first one.
class DeferredPictureEngine : public QIconEngine
{
public:
    explicit DeferredPictureEngine(QString fileName)
        : m_fileName(std::move(fileName))
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        picture().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // In the device's own pixels, as an engine is asked.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The ratio of 1.0 keeps a size already in device pixels from being scaled a second time.
        return picture().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return picture().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return picture().availableSizes(mode, state);
    }
    bool isNull() override { return picture().isNull(); }
    // A clone made before the first request builds its own icon later; one made afterwards shares
    // the icon already built.
    QIconEngine* clone() const override { return new DeferredPictureEngine(*this); }
    QString key() const override { return u"DeferredPictureEngine"_s; }

private:
    const QIcon& picture()
    {
        // The optional tells "not built yet" from "built but empty", so an empty icon is not built
        // again at each call.
        if (!m_picture)
            m_picture = QIcon(m_fileName);
        return *m_picture;
    }

    QString m_fileName;
    std::optional<QIcon> m_picture;
};

} // namespace

QIcon deferredPicture(const QString& fileName)
{
    return QIcon(new DeferredPictureEngine(fileName));
}

} // namespace scentry
