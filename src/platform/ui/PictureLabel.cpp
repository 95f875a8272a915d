/*
 * Checks the size a picture's header states before decoding it, then shows the bytes as a pixmap
 * or, for a GIF, as a movie. showPicture() clears the label first, so a refusal leaves it empty;
 * decodePicture() applies the same check without touching a label.
 */
#include "platform/ui/PictureLabel.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>

namespace scentry {

namespace {

// Keeps a hostile server from exhausting memory with a huge picture.
constexpr int MaxPictureSide = 4096;

bool hasSaneSize(const QImageReader& reader)
{
    const QSize size = reader.size();
    return size.isValid() && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide;
}

} // namespace

PictureLabel::PictureLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

PictureLabel::~PictureLabel() = default;

QImage PictureLabel::decodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return hasSaneSize(reader) ? reader.read() : QImage();
}

bool PictureLabel::showPicture(const QByteArray& bytes)
{
    clearPicture();
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    QImageReader reader(buffer.get());
    if (!hasSaneSize(reader))
        return false;
    if (reader.format() != "gif") {
        const QImage image = reader.read();
        setPixmap(QPixmap::fromImage(image));
        return !image.isNull();
    }
    buffer->seek(0);
    auto movie = std::make_unique<QMovie>(buffer.get(), QByteArray("gif"));
    // Buffer and movie stay local until the movie proves valid, so a refused GIF leaves both
    // members null.
    if (!movie->isValid())
        return false;
    m_buffer = std::move(buffer);
    m_movie = std::move(movie);
    setMovie(m_movie.get());
    m_movie->start();
    return true;
}

void PictureLabel::clearPicture()
{
    // The label lets go of the movie before it is destroyed, and the movie goes before the buffer
    // it reads.
    clear();
    m_movie.reset();
    m_buffer.reset();
}

} // namespace scentry
