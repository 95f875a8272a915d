#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace scentry::test {

// Deletes every window a test left behind. Deleting one window may delete others, so each is
// held by a guarded pointer first.
inline void deleteTopLevelWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parent())
            windows.append(window);
    }
    for (const QPointer<QWidget>& window : std::as_const(windows))
        delete window.data();
}

} // namespace scentry::test
