#include "startup/display_platform.h"

#include <cstring>

namespace {

bool named(const char* arg, const char* option) { return std::strcmp(arg, option) == 0; }

}  // namespace

bool startOnXcb(const char* display, const char* chosenPlatform, int argc, const char* const argv[])
{
    if (!display || !*display) {
        return false;
    }
    // Qt ignores an empty QT_QPA_PLATFORM.
    if (chosenPlatform && *chosenPlatform) {
        return false;
    }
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
            if (i + 1 < argc) {
                return false;
            }
        } else if (named(arg, "-platformpluginpath") || named(arg, "-platformtheme") ||
                   named(arg, "-qwindowgeometry") || named(arg, "-qwindowtitle") || named(arg, "-qwindowicon")) {
            ++i;
        }
    }
    return true;
}
