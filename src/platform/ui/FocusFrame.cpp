/*
 * Remembers whether the last focus came from a click, and draws a two-line frame only when it did
 * not.
 */
#include "platform/ui/FocusFrame.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace scentry {

void FocusFrame::focusIn(const QFocusEvent& event)
{
    m_fromMouse = event.reason() == Qt::MouseFocusReason;
}

void FocusFrame::paint(QPainter& painter, const QWidget& widget, const QRect& around) const
{
    if (!widget.hasFocus() || m_fromMouse)
        return;
    // drawRect() puts the far lines at x + width, so a side of 20 is drawn as 19 to stay inside.
    const QRect outer = around.adjusted(0, 0, -1, -1);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 2));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(widget.palette().color(QPalette::HighlightedText), 1));
    painter.drawRect(outer.adjusted(2, 2, -2, -2));
    painter.restore();
}

} // namespace scentry
