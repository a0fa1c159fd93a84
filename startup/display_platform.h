#pragma once
// Which of Qt's platforms the program starts on. Windows are placed on the screen through the X11
// window manager; a Wayland client cannot place its windows, so where an X display is there (as
// XWayland gives in a Wayland session) the program asks for it, unless the player chose a platform.

// What the program runs under: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, null when unset.
struct DisplayEnvironment {
    const char* display;
    const char* waylandDisplay;
    const char* chosenPlatform;
};

// The platforms to ask Qt for, the first that starts winning ("xcb", or "xcb;wayland" where a
// Wayland display is named too, should nobody serve the X display), given the environment and the
// command line as Qt reads it; null to leave the choice to Qt.
const char* platformsToAskFor(const DisplayEnvironment& environment, int argc, const char* const argv[]);
