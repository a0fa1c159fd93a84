#pragma once
// Recording stand-ins for the platform services, installed by a test for its own lifetime.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/platform.h"

namespace fakes {

struct PlayedSound {
    std::string path;
    unsigned flags;
    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

class FakeSound final : public platform::Sound {
public:
    // Records the whole path, as the program names it.
    void play(const std::string& folder, const std::string& relativeName, unsigned flags) override
    {
        const std::string path = folder + relativeName;
        played.push_back({path, flags});
        if (journal) journal->push_back("play " + path + " " + std::to_string(flags));
    }
    std::vector<PlayedSound> played;
    std::vector<std::string>* journal = nullptr;  // when set, also notes each call here, in order
};

struct ShownBox {
    std::string prompt;
    int style;
    std::string title;
    friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

// Answers from a script; when the script runs dry: Yes for a Yes/No box, OK otherwise.
class FakeMessageBox final : public platform::MessageBox {
public:
    int show(const std::string& prompt, int style, const std::string& title) override;
    std::deque<int> answers;
    std::vector<ShownBox> shown;
    std::vector<std::string>* journal = nullptr;  // when set, also notes each box here ("messageBox <title>")
    std::function<void()> whileShown;             // when set, runs while the box is up
};

class FakeDesktop final : public platform::Desktop {
public:
    std::string programFolder() override { return folder; }
    float twipsPerPixelX() override { return twipsPerPixel; }
    float twipsPerPixelY() override { return twipsPerPixel; }
    float screenWidthTwips() override { return screenWidth; }
    float screenHeightTwips() override { return screenHeight; }
    std::string folder = "/opt/quillon";
    float twipsPerPixel = 15.0f;
    float screenWidth = 1024.0f * 15.0f;
    float screenHeight = 768.0f * 15.0f;
};

struct LaunchRequest {
    std::string link;
    std::string workingFolder;
    friend bool operator==(const LaunchRequest&, const LaunchRequest&) = default;
};

class FakeLauncher final : public platform::Launcher {
public:
    bool open(const std::string& link, const std::string& workingFolder) override
    {
        requests.push_back({link, workingFolder});
        return canLaunch;
    }
    bool canLaunch = true;
    std::vector<LaunchRequest> requests;
};

// Records closed windows and the end instead of ending.
class FakeProgram final : public platform::Program {
public:
    void closeWindow(const std::string& name) override
    {
        closed.push_back(name);
        if (journal) journal->push_back("closeWindow " + name);
    }
    void end() override
    {
        ++ends;
        if (journal) journal->push_back("end");
    }
    std::vector<std::string> closed;
    int ends = 0;
    std::vector<std::string>* journal = nullptr;  // when set, also notes each call here, in order
};

// Gives scripted draws first, then falls back to a fixed-seed sequence so laying always ends.
class ScriptedRandom final : public platform::Random {
public:
    void seedFromClock() override { ++seeds; }
    float next() override;
    std::deque<float> draws;
    int seeds = 0;

private:
    unsigned state_ = 12345u;
};

// Installs every fake above for the lifetime of the object and restores the defaults after.
class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    FakeSound sound;
    FakeMessageBox messageBox;
    FakeDesktop desktop;
    FakeLauncher launcher;
    FakeProgram program;
    ScriptedRandom random;
    // Sounds, message boxes, closed windows and the end, in the order they happened.
    std::vector<std::string> journal;
};

}  // namespace fakes
