#pragma once
// The frame a window manager draws around a top-level window, and the window's outer rectangle
// with it. Windows are placed by their outer rectangle before they are shown, so the frame has to
// be told before the manager has drawn it.

#include <QMarginsF>
#include <QPointF>
#include <QSizeF>
#include <functional>

class QWidget;

// The frame around the window, in the window's own (logical) pixels. Under X11: the one the manager
// drew (the frame it names on the window, else its frame window in the window tree); before that,
// the one it answers when asked, else the one it last drew around a window of the program; none
// without a manager. Elsewhere: the frame Qt knows, which is none until the window is shown.
QMarginsF windowFrame(const QWidget* window);

// The window's size with its frame.
QSizeF outerSize(const QWidget* window);

// Where the window's outer top left corner stands.
QPointF outerPosition(const QWidget* window);

// Puts the window's outer top left corner at the point; a window not framed yet by the frame it is
// expected to get.
void placeOuter(QWidget* window, QPointF outer);

// For a window not shown yet: runs the placing again as soon as the window is mapped, should the
// manager have drawn another frame than the one it was placed by. Nothing without X11.
void placeAgainWhenFramed(QWidget* window, std::function<void()> place);
