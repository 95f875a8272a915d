/*
 * Turns mouse releases and key presses into clicked() and hands the remaining events on to QLabel.
 * The focus frame notes how the focus arrived, then draws over the label on each repaint.
 */
#include "platform/ui/ClickableLabel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace scentry {

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the label before release gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A held key clicks once: its auto-repeated presses go to QLabel instead.
    if (!event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    // The label paints first, so the frame lies over the picture.
    QLabel::paintEvent(event);
    QPainter painter(this);
    m_focusFrame.paint(painter, *this, rect());
}

void ClickableLabel::focusInEvent(QFocusEvent* event)
{
    m_focusFrame.focusIn(*event);
    QLabel::focusInEvent(event);
}

bool ClickableLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QLabel::event(event);
}

} // namespace scentry
