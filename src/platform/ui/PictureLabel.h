#pragma once

#include <QByteArray>
#include <QImage>
#include <QLabel>

#include <memory>

class QBuffer;
class QMovie;

namespace scentry {

// A picture at its own size, top left; GIFs play as movies.
class PictureLabel final : public QLabel
{
public:
    explicit PictureLabel(QWidget* parent);
    ~PictureLabel() override;

    // A still picture held to the same size bound as the ones shown here, so pictures within a
    // page cannot exhaust memory either. Null when refused or unreadable.
    static QImage decodePicture(const QByteArray& bytes);

    // False when the bytes are no picture or one too large to show.
    bool showPicture(const QByteArray& bytes);
    void clearPicture();

private:
    // The movie reads from the buffer, so the buffer is declared first and outlives it.
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QMovie> m_movie;
};

} // namespace scentry
