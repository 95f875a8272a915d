#pragma once

#include "platform/Navigation.h"
#include "platform/ui/FocusFrame.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class QMovie;
class QBuffer;

namespace scentry {

// One image button of the button bar: shows a GIF picture (animated or not) from a "file:///"
// address, tells whether a point lies on the picture's opaque pixels, shows a pressed look, and
// reports mouse, focus and dropped-link events. Space or Enter on the focused button reports a left
// click at the picture's centre. The picture is drawn scaled to fit the button,
// keeping its aspect ratio, anchored at the top left.
class PictureButton : public QWidget
{
    Q_OBJECT

public:
    // Load flags.
    static constexpr int ShowNow = 0;
    static constexpr int FetchOnly = 1024;
    // Bits of the hit test's result that mean "on the picture".
    static constexpr int OnPictureMask = 0x18;

    explicit PictureButton(QWidget* parent = nullptr);
    ~PictureButton() override;

    // Shows the picture at the address (ShowNow), or only reads it into the button's cache so a
    // later ShowNow of the same address shows at once (FetchOnly). A missing file shows an empty
    // button and reports nothing.
    void load(const QString& address, int flags = ShowNow, int mode = 1);
    QString currentAddress() const { return m_currentAddress; }
    bool isCached(const QString& address) const { return m_cache.contains(address); }

    // 24 when the point (in pixels, relative to the button) lies on an opaque pixel of the picture
    // shown, else 0.
    int hitTest(int x, int y) const;

    // The pressed look: 1 pressed, 0 released.
    int pressed() const { return m_pressed; }
    void setPressed(int pressed);

    // Raises the code event; returns the code as the handlers left it.
    qint16 raiseCodeEvent(qint16 code);

Q_SIGNALS:
    // Mouse button codes: 1 left, 2 right, 4 middle. Shift state: 1 Shift, 2 Ctrl, 4 Alt.
    // Positions are in pixels relative to the button.
    void mouseDown(int button, int shift, int x, int y);
    void mouseMove(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    void focusLost();
    // A link dropped on the button: first the navigation notice (handlers may cancel), then,
    // when not cancelled, a load status of 4 (complete) with the address.
    void beforeNavigate(scentry::Navigation* navigation);
    void loadStatus(const QString& address, int status);
    void codeEvent(qint16* code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QByteArray fetch(const QString& address);
    // Named apart from QWidget::show(), which a plain show() here would hide.
    void showPicture(const QByteArray& bytes);
    void clearPicture();
    QImage currentFrame() const;
    QRect pictureRect() const;

    QHash<QString, QByteArray> m_cache;
    QString m_currentAddress;
    // The movie reads from the buffer, so the buffer is declared first and outlives it.
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QMovie> m_movie;
    QImage m_still;
    int m_pressed = 0;
    FocusFrame m_focusFrame;
};

} // namespace scentry
