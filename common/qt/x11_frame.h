#pragma once
// What an X11 window manager tells and does about the frame around a top-level window of the
// program, in device pixels, whether it has minimised a window, and what the program tells it about
// whose a window is, over Qt's own X connection. Nothing without X11, or for a window that has no
// native window yet.

#include <QMargins>
#include <optional>

class QWidget;
class QWindow;

bool onX11(const QWidget* window);

// The frame the manager drew around the window: the one it names on it, else its frame window in
// the window tree. None while the window is not framed, as after its manager quit.
std::optional<QMargins> drawnFrame(const QWidget* window);

// The frame the running manager says it will draw around the window, asked once a window and
// awaited until it answers, however busy the machine, or quits. A manager that says it answers but
// leaves a question unanswered for seconds is told of a minimised stand-in instead, whose frame it
// names as it manages it; one started later is asked afresh. None where the manager does not say
// it answers.
std::optional<QMargins> answeredFrame(const QWidget* window);

// For a window just shown: waits until the manager has mapped it, and gives the frame drawn; none
// where no manager framed it.
std::optional<QMargins> awaitFraming(const QWidget* window);

// Asks the manager a first frame question without waiting for the answer, so that when a window
// needs one the manager is known to answer promptly, or not to answer at all.
void askWindowManagerEarly();

// Tells the manager which window a shown window belongs to (WM_TRANSIENT_FOR). Qt tells it only for
// dialogs; a modal window of another kind, with a minimise box, belongs to its owner all the same.
void tellOwner(const QWindow* window, const QWindow* owner);

// The window of the program whose focus an event read from Qt's X connection changes, where Qt
// takes it so: it takes the focus, loses it, or is offered it by the manager (WM_TAKE_FOCUS); none
// for any other event.
QWindow* windowWhoseFocusChanges(const void* event);

// Whether the manager has minimised the window, or has begun to, as the server has it now: ahead
// of the events about it that Qt has yet to handle.
bool minimisedOnServer(const QWindow* window);
