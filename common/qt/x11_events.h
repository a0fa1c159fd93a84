#pragma once
// A connection of the program's own to its X display, on which it waits for what the window manager
// does (maps a window, answers a question with a property) as the events the server sends: without
// asking the server over and over, and without running the program's own events meanwhile. Qt's
// connection hands its events to Qt, which reads them only back in the event loop.

#include <xcb/xcb.h>

#include <QtGlobal>
#include <functional>

namespace x11events {

// The connection, opened on first use to the display Qt uses; nullptr where it cannot be opened.
xcb_connection_t* connection();

// Drops the events the connection has received and not waited for, so that a wait that follows
// sees only what happens from now on.
void dropPending();

// Waits until an event arrives that `wanted` accepts, and says whether one did. A wait ends early
// when the window `lifeline` is destroyed (a manager's check window: a manager that quits does
// nothing more); `longestMs` only guards against a manager that hangs. Other events are dropped.
bool awaitEvent(const std::function<bool(const xcb_generic_event_t&)>& wanted, xcb_window_t lifeline,
                qint64 longestMs);

}  // namespace x11events
