#include "platform/ui/PressWatcher.h"

#include <QMouseEvent>

#include <utility>

namespace scentry {

namespace {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

PressWatcher::PressWatcher(OnPress onPress, QObject* parent)
    : QObject(parent)
    , m_onPress(std::move(onPress))
{}

bool PressWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const int code = buttonCode(static_cast<QMouseEvent*>(event)->button());
        if (code != 0)
            m_onPress(code);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace scentry
