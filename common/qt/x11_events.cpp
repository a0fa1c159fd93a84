/*
 * Keeps a second XCB connection, opened once and cached for the run, and reads its events
 * directly. awaitEvent drains queued events, testing each against the caller's predicate, then
 * sleeps in poll() on the connection's socket until data arrives or time runs out. A lifeline
 * window's DestroyNotify ends the wait early; listenTo selects structure events on it and
 * remembers it in heardLifeline, which is cleared when that window is destroyed.
 */
#include "common/qt/x11_events.h"

#include <poll.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>

// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace x11events {

namespace {

struct FreeEvent {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};

// The display Qt opened, which need not be the one DISPLAY names.
QByteArray displayName()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    return display ? QByteArray(DisplayString(display)) : qgetenv("DISPLAY");
}

// The lifeline whose end the connection hears of: a window's destruction is told only to those
// that listen to it, from the moment they do.
xcb_window_t heardLifeline = XCB_WINDOW_NONE;

void listenTo(xcb_connection_t* c, xcb_window_t lifeline)
{
    if (lifeline == heardLifeline) {
        return;
    }
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, lifeline, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    heardLifeline = lifeline;
}

}  // namespace

xcb_connection_t* connection()
{
    static xcb_connection_t* const opened = [] {
        const QByteArray name = displayName();
        xcb_connection_t* c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
        // xcb_connect returns an object in an error state rather than null, so it is freed and
        // nullptr is cached; a failure is never retried.
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return c;
    }();
    return opened;
}

void dropPending()
{
    if (xcb_connection_t* c = connection()) {
        while (std::unique_ptr<xcb_generic_event_t, FreeEvent> event{xcb_poll_for_event(c)}) {
        }
    }
}

bool awaitEvent(const std::function<bool(const xcb_generic_event_t&)>& wanted, xcb_window_t lifeline,
                qint64 longestMs)
{
    xcb_connection_t* c = connection();
    if (!c) {
        return false;
    }
    if (lifeline != XCB_WINDOW_NONE) {
        listenTo(c, lifeline);
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        while (std::unique_ptr<xcb_generic_event_t, FreeEvent> event{xcb_poll_for_event(c)}) {
            // The high bit marks events sent by another client; masking it lets those match too.
            const auto type = event->response_type & 0x7f;
            if (type == XCB_DESTROY_NOTIFY &&
                reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window == lifeline) {
                heardLifeline = XCB_WINDOW_NONE;
                return false;
            }
            if (wanted(*event)) {
                return true;
            }
        }
        // Recomputed after each drain: with longestMs 3000 and 2900 gone, poll sleeps at most 100
        // ms; a negative longestMs ends after one drain.
        const qint64 left = longestMs - waited.elapsed();
        if (xcb_connection_has_error(c) || left <= 0) {
            return false;
        }
        pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&readable, 1, static_cast<int>(left));
    }
}

}  // namespace x11events
