#pragma once

class QFocusEvent;
class QPainter;
class QRect;
class QWidget;

namespace scentry {

// The frame that shows which picture control has the keyboard focus. The style's own focus
// rectangle appears only after a Tab that Qt handled itself and is faint on the bar's dark
// pictures, so picture controls draw this one: a line in the highlight colour with a light line
// inside it. Like a push button's, it shows when the focus came from the keyboard or the program,
// not from a click.
class FocusFrame
{
public:
    void focusIn(const QFocusEvent& event);
    void paint(QPainter& painter, const QWidget& widget, const QRect& around) const;

private:
    bool m_fromMouse = false;
};

} // namespace scentry
