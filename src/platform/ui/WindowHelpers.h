#pragma once

#include <QPoint>

class QWidget;

namespace scentry {

// Moves a window into or out of the topmost band without moving, sizing or activating it.
void setTopmost(QWidget* window);
void clearTopmost(QWidget* window);

// Shows a window in front, active, with the keyboard focus on its focused control or else on
// the first one Tab reaches: a window opened for the user to work in is worked by keyboard too.
void showActivated(QWidget* window);

// Shrinks a window that is larger than the work area of its screen (the screen less its panels)
// to fit it, and moves it inside: a window's lower controls must not lie off the screen.
void fitInWorkArea(QWidget* window);

// Centres a window in the desktop's work area (the screen less its panels).
void centerInWorkArea(QWidget* window);

// The right and bottom edges of the desktop, in pixels.
QPoint desktopSize();
// The top edge of the desktop, in pixels.
int desktopTop();

} // namespace scentry
