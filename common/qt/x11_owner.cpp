/*
 * Sets WM_TRANSIENT_FOR on a window to its owner's X id over Qt's own xcb connection; without a
 * connection, either window or either native handle it does nothing.
 */
#include "common/qt/x11_owner.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

void tellX11Owner(const QWindow* window, const QWindow* owner)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as X11 too, without a connection.
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window || !owner || !window->handle() || !owner->handle()) {
        return;
    }
    const auto ownerId = static_cast<xcb_window_t>(owner->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    // Sends the request now rather than leaving it buffered.
    xcb_flush(c);
}
