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
// the one it answers when asked, else the one it draws around another window of the program that is
// shown; none without a manager. Elsewhere: the frame Qt knows, which is none until the window is shown.
QMarginsF windowFrame(const QWidget* window);

// The window's size with its frame.
QSizeF outerSize(const QWidget* window);

// Where the window's outer top left corner stands.
QPointF outerPosition(const QWidget* window);

// Puts the window's outer top left corner at the point; a window not framed yet by the frame it is
// expected to get.
void placeOuter(QWidget* window, QPointF outer);

// For a window not shown yet that was placed by a frame the manager did not tell beforehand:
// settlePlacement() runs the placing again should the manager draw a frame of another size.
// Nothing without X11.
void placeAgainWhenFramed(QWidget* window, std::function<void()> place);

// Right after the window is shown: waits until the manager has put it on the screen, so that what
// the program asks of it next (to come to the front, to take the keys) follows its map as it follows
// the show, and places it again if placeAgainWhenFramed() asked for it and the frame differs;
// before anything is painted, so that it is not seen standing elsewhere for longer than the manager
// takes to move it.
void settlePlacement(QWidget* window);
