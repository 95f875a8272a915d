/*
 * Turns the one kind of event it was set to watch into a button code for the callback, then lets
 * the event go on to its receiver. The callback thus runs before the watched object handles the
 * event.
 */
#include "platform/ui/PressWatcher.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace scentry {

namespace {

constexpr int LeftButtonCode = 1;

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return LeftButtonCode;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

PressWatcher::PressWatcher(Watches watches, OnPress onPress, QObject* parent)
    : QObject(parent)
    , m_watches(watches)
    , m_onPress(std::move(onPress))
{}

bool PressWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Qt sends a double-click event in place of the second press, so two quick clicks report
    // twice.
    if (m_watches == Watches::MousePresses &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        const int code = buttonCode(static_cast<QMouseEvent*>(event)->button());
        // Other buttons, such as back and forward, have no code and are not reported.
        if (code != 0)
            m_onPress(code);
    } else if (m_watches == Watches::EnterKey && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            m_onPress(LeftButtonCode);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace scentry
