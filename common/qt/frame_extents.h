#pragma once
// The frame an X11 window manager is going to put around a top-level window that it has not
// framed yet, so that the window can be placed by its outer rectangle before it is shown.

#include <QMargins>
#include <optional>

class QWidget;

// The manager's frame of the window in pixels, read from the window when the manager has set it,
// otherwise asked of the manager and awaited a few tens of milliseconds at most. Nothing without
// X11, without a manager that offers it, for a window not created yet, or when no answer comes.
std::optional<QMargins> managerFrameExtents(const QWidget* window);
