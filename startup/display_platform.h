#pragma once
// Which of Qt's platforms the program starts on. Windows are placed on the screen through the X11
// window manager; a Wayland client cannot place its windows, so where an X display is there (as
// XWayland gives in a Wayland session) the program asks for it, unless the player chose a platform.

// Whether to start on xcb, given DISPLAY and QT_QPA_PLATFORM (null when unset) and the command
// line as Qt reads it.
bool startOnXcb(const char* display, const char* chosenPlatform, int argc, const char* const argv[]);
