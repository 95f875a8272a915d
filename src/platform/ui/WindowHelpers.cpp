/*
 * Controls how windows stack, take focus and sit on their screen, keeping no state between calls.
 * Placement measures the window with its frame against the screen's available area. A null window
 * is left alone throughout, and without a screen nothing is moved.
 */
#include "platform/ui/WindowHelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace scentry {

namespace {

void setStaysOnTop(QWidget* window, bool onTop)
{
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Both are read before the flag changes: a window that was hidden stays hidden, and its own
    // activation setting is put back at the end.
    const bool visible = window->isVisible();
    const bool withoutActivating = window->testAttribute(Qt::WA_ShowWithoutActivating);
    // Changing a window flag hides the window; show it again where it was, without focus.
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible)
        window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, withoutActivating);
}

QScreen* screenOf(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

void setTopmost(QWidget* window)
{
    setStaysOnTop(window, true);
}

void clearTopmost(QWidget* window)
{
    setStaysOnTop(window, false);
}

void showActivated(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
    // A focus already chosen within the window is kept.
    if (window->focusWidget())
        return;
    // The focus chain is a ring, so coming back to the window means that no control qualified.
    for (QWidget* next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        // Children that are windows of their own share the chain and are passed over.
        if (next->window() == window && next->isVisibleTo(window) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) != 0) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void fitInWorkArea(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!window || !screen)
        return;
    const QRect workArea = screen->availableGeometry();
    // Title bar and borders: resize() leaves them out while move() places them, so they are taken
    // off the room and added back to the outer size.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize room = workArea.size() - frame;
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    const QSize outer = window->size() + frame;
    // QRect::right() is one less than left plus width, hence the + 1: in a work area 1920 wide
    // from 0, a window 800 wide may start at 1120 at most. The max keeps the bounds in order when
    // a minimum size holds the window wider than the area; its left edge then stays visible.
    const int left = std::clamp(window->x(), workArea.left(),
                                std::max(workArea.left(), workArea.right() + 1 - outer.width()));
    const int top = std::clamp(window->y(), workArea.top(),
                               std::max(workArea.top(), workArea.bottom() + 1 - outer.height()));
    if (QPoint(left, top) != window->pos())
        window->move(left, top);
}

void centerInWorkArea(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!window || !screen)
        return;
    const QRect workArea = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    // Half the spare room goes on each side: (1920 - 800) / 2 = 560. A larger window overhangs
    // both sides.
    window->move(workArea.left() + (workArea.width() - size.width()) / 2,
                 workArea.top() + (workArea.height() - size.height()) / 2);
}

int desktopTop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().top() : 0;
}

QPoint desktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect desktop = screen->geometry();
    // The edge lies just past the last pixel: a screen 1920 wide at 0 gives 1920, not 1919.
    return {desktop.x() + desktop.width(), desktop.y() + desktop.height()};
}

} // namespace scentry
