#pragma once
// Tells an X11 window manager which window a shown window belongs to (WM_TRANSIENT_FOR). Qt tells
// it only for dialogs; a modal window of another kind, with a minimise box, belongs to its owner
// all the same. Nothing without X11.

class QWindow;

void tellX11Owner(const QWindow* window, const QWindow* owner);
