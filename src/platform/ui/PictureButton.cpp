#include "platform/ui/PictureButton.h"

#include <QBuffer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QUrl>

namespace scentry {

namespace {

// Button pictures are small; the limits only keep a damaged or wrong file from eating memory.
constexpr qint64 MaxPictureBytes = qint64{8} * 1024 * 1024;
constexpr int MaxPictureSide = 4096;
constexpr QRgb PressedShade = qRgba(0, 0, 0, 56);

// An empty result stands for every refusal: an address that is no file URL, a directory, a file
// over the limit or one that cannot be opened.
QByteArray readPictureFile(const QString& address)
{
    const QUrl url(address);
    if (!url.isLocalFile())
        return {};
    const QFileInfo info(url.toLocalFile());
    if (!info.isFile() || info.size() > MaxPictureBytes)
        return {};
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Asking for one byte past the limit catches a file that grew after the size check: it is
    // dropped whole, not cut off.
    const QByteArray bytes = file.read(MaxPictureBytes + 1);
    return bytes.size() > MaxPictureBytes ? QByteArray() : bytes;
}

// The reader takes the size from the header, so a huge picture is refused before its pixels are
// decoded. 4096 by 4096 passes, 4097 by 1 does not.
bool hasSaneSize(const QImageReader& reader)
{
    const QSize size = reader.size();
    return size.isValid() && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide;
}

bool looksLikePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return hasSaneSize(QImageReader(&buffer));
}

// Takes a set of buttons, so left and right held together give 1 | 2 = 3, and none gives 0.
int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) |
           (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

// The address a drag carries: its first URL, or its text when that reads as an absolute URL.
QString droppedAddress(const QMimeData* mime)
{
    if (mime == nullptr)
        return {};
    if (mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().constFirst().isValid())
        return mime->urls().constFirst().toString();
    if (!mime->hasText())
        return {};
    // Plain words have no scheme, so they parse as a relative URL and are refused.
    const QUrl url(mime->text().trimmed(), QUrl::StrictMode);
    return url.isValid() && !url.isRelative() ? url.toString() : QString();
}

QImage shaded(const QImage& frame)
{
    // A GIF frame may be an indexed image, which QPainter cannot paint on; the conversion also
    // leaves the caller's frame unshaded.
    QImage result = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // Source-atop darkens the opaque pixels only, so the transparent surround stays clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(result.rect(), QColor::fromRgba(PressedShade));
    return result;
}

} // namespace

PictureButton::PictureButton(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, moves would arrive only while a mouse button is held.
    setMouseTracking(true);
    // Tab reaches the button and Space or Enter presses it, as a click does.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
}

PictureButton::~PictureButton() = default;

void PictureButton::load(const QString& address, int flags, int)
{
    // Fetching ahead leaves the shown picture and the current address as they are.
    if ((flags & FetchOnly) != 0) {
        fetch(address);
        return;
    }
    m_currentAddress = address;
    // Runs even when the fetch gave nothing, so a failed load empties the button instead of
    // leaving the previous picture.
    showPicture(fetch(address));
}

// Only bytes that pass the picture check are cached. A failed address is therefore read again on
// the next call, while a cached one is served from memory even if its file has changed since.
QByteArray PictureButton::fetch(const QString& address)
{
    const auto cached = m_cache.constFind(address);
    if (cached != m_cache.constEnd())
        return *cached;
    QByteArray bytes = readPictureFile(address);
    if (!looksLikePicture(bytes))
        return {};
    m_cache.insert(address, bytes);
    return bytes;
}

void PictureButton::clearPicture()
{
    // The movie goes first, since it still reads from the buffer.
    m_movie.reset();
    m_buffer.reset();
    m_still = QImage();
}

void PictureButton::showPicture(const QByteArray& bytes)
{
    clearPicture();
    update();
    if (bytes.isEmpty())
        return;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    QImageReader reader(buffer.get());
    if (!hasSaneSize(reader))
        return;
    // A movie only for a picture of several frames, so animated pictures play: the bar's own
    // pictures are single frames, shown at every start.
    if (reader.format() != "gif" || reader.imageCount() <= 1) {
        m_still = reader.read();
        return;
    }
    buffer->seek(0);
    m_buffer = std::move(buffer);
    m_movie = std::make_unique<QMovie>(m_buffer.get(), QByteArray("gif"));
    connect(m_movie.get(), &QMovie::frameChanged, this, [this] { update(); });
    m_movie->start();
}

QImage PictureButton::currentFrame() const
{
    return m_movie ? m_movie->currentImage() : m_still;
}

// A 100 by 50 picture in a 60 by 60 button gives 60 by 30 at the origin. The result is empty when
// there is no frame or no room.
QRect PictureButton::pictureRect() const
{
    const QImage frame = currentFrame();
    if (frame.isNull() || width() <= 0 || height() <= 0)
        return {};
    return {QPoint(0, 0), frame.size().scaled(size(), Qt::KeepAspectRatio)};
}

int PictureButton::hitTest(int x, int y) const
{
    const QImage frame = currentFrame();
    const QRect target = pictureRect();
    if (target.isEmpty() || !target.contains(x, y))
        return 0;
    // Maps the point back to the unscaled frame: with 100 columns drawn 50 wide, x = 20 gives 20 *
    // 100 / 50 = 40. The product is 64-bit so it cannot overflow.
    const qint64 column = qint64(x - target.left()) * frame.width() / target.width();
    const qint64 row = qint64(y - target.top()) * frame.height() / target.height();
    const QRgb pixel = frame.pixel(int(qMin<qint64>(column, frame.width() - 1)),
                                   int(qMin<qint64>(row, frame.height() - 1)));
    // Any alpha above 0 counts, so half-transparent edges are hits too.
    return qAlpha(pixel) > 0 ? OnPictureMask : 0;
}

void PictureButton::setPressed(int pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    update();
}

qint16 PictureButton::raiseCodeEvent(qint16 code)
{
    // Handlers write through a pointer to this local, so they must be connected directly and
    // finish before the emit returns.
    Q_EMIT codeEvent(&code);
    return code;
}

void PictureButton::paintEvent(QPaintEvent*)
{
    const QImage frame = currentFrame();
    QRect target = pictureRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Any value but 0 draws the pressed look: one pixel right and down, darkened, and without the
    // focus frame.
    if (m_pressed != 0) {
        painter.drawImage(target.translated(1, 1), shaded(frame));
        return;
    }
    painter.drawImage(target, frame);
    m_focusFrame.paint(painter, *this, target);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Auto-repeat goes to the base class, so holding the key down gives one click.
    if (event->isAutoRepeat() ||
        (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint centre = pictureRect().center();
    const int shift = shiftCode(event->modifiers());
    Q_EMIT mouseDown(1, shift, centre.x(), centre.y());
    Q_EMIT mouseUp(1, shift, centre.x(), centre.y());
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A move reports all the buttons held, 0 for plain hovering; press and release report the one
    // button that changed.
    Q_EMIT mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), at.x(), at.y());
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

void PictureButton::focusInEvent(QFocusEvent* event)
{
    m_focusFrame.focusIn(*event);
    QWidget::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Q_EMIT focusLost();
}

void PictureButton::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag ignored here is not offered to dropEvent().
    if (droppedAddress(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void PictureButton::dropEvent(QDropEvent* event)
{
    const QString address = droppedAddress(event->mimeData());
    if (address.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Handlers may change this local through the pointer, so both the cancel mark and the address
    // are read back after the emit.
    Navigation navigation{address, {}, false};
    Q_EMIT beforeNavigate(&navigation);
    if (!navigation.cancel)
        Q_EMIT loadStatus(navigation.address, 4);
}

} // namespace scentry
