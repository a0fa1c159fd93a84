#include "startup/display_platform.h"

#include <cstring>

namespace {

bool named(const char* arg, const char* option) { return std::strcmp(arg, option) == 0; }

bool set(const char* variable) { return variable && *variable; }

// Whether the player chose a platform on the command line.
bool platformArgument(int argc, const char* const argv[])
{
    // Read as Qt reads it: "--name" is "-name", and the options that take a value take the next
    // argument whatever it looks like; -platform with nothing after it chooses nothing.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!arg || arg[0] != '-') {
            continue;
        }
        if (arg[1] == '-') {
            ++arg;
        }
        if (named(arg, "-platform")) {
            return i + 1 < argc;
        }
        if (named(arg, "-platformpluginpath") || named(arg, "-platformtheme") || named(arg, "-qwindowgeometry") ||
            named(arg, "-qwindowtitle") || named(arg, "-qwindowicon")) {
            ++i;
        }
    }
    return false;
}

}  // namespace

const char* platformsToAskFor(const DisplayEnvironment& environment, int argc, const char* const argv[])
{
    // Qt ignores an empty QT_QPA_PLATFORM.
    if (!set(environment.display) || set(environment.chosenPlatform) || platformArgument(argc, argv)) {
        return nullptr;
    }
    return set(environment.waylandDisplay) ? "xcb;wayland" : "xcb";
}
