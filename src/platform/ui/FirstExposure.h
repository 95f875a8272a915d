#pragma once

#include <functional>

class QObject;
class QWindow;

namespace scentry {

// Calls `then` on `context`'s thread once `window` has been put on the screen for the first
// time, after the event that showed it has been handled (at the next turn of the event loop when
// it already is on the screen). What follows a window onto the screen then does not hold up its
// appearance. Nothing is called when the window or the context goes first.
void afterFirstExposure(QWindow* window, QObject* context, std::function<void()> then);

} // namespace scentry
