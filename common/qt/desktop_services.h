#pragma once
// The desktop as Qt sees it: the program's folder, the screen, the launcher for links, and closing
// windows and ending the program.

#include "common/platform.h"

class QtDesktop final : public platform::Desktop {
public:
    std::string programFolder() override;
    // 1440 over the screen's logical dots per inch: 15 at 96 dpi.
    float twipsPerPixelX() override;
    float twipsPerPixelY() override;
    float screenWidthTwips() override;
    float screenHeightTwips() override;
};

// Hands a link to xdg-open, detached; false only when xdg-open cannot be started.
class QtLauncher final : public platform::Launcher {
public:
    bool open(const std::string& link, const std::string& workingFolder) override;
};

class QtProgram final : public platform::Program {
public:
    void closeWindow(const std::string& name) override;
    // Ends the process on the spot: no handler, destructor or further statement of the program runs.
    void end() override;
};
