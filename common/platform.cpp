/*
 * Keeps one slot per outside service, each holding a built-in default and an optional installed
 * pointer. The accessors hand out the installed service when there is one, else the default.
 * install only stores the pointer, so the installed object must outlive its use until nullptr or
 * another service replaces it. Calls made by playSound go through the current Desktop and Sound
 * alike, so fakes installed for either take effect.
 */
#include "common/platform.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

class Silence final : public Sound {
public:
    void play(const std::string&, const std::string&, unsigned) override {}
};

class AnswerOk final : public MessageBox {
public:
    int show(const std::string&, int style, const std::string&) override
    {
        // A yes-no question is answered Yes and any other style OK, so the default never returns
        // ANSWER_NO.
        return style == BOX_YES_NO_QUESTION ? ANSWER_YES : ANSWER_OK;
    }
};

class PlainDesktop final : public Desktop {
public:
    std::string programFolder() override { return "."; }
    float twipsPerPixelX() override { return 15.0f; }
    float twipsPerPixelY() override { return 15.0f; }
    // 1024 by 768 pixels at 15 twips each: 15360 by 11520 twips.
    float screenWidthTwips() override { return 1024.0f * 15.0f; }
    float screenHeightTwips() override { return 768.0f * 15.0f; }
};

class NoLauncher final : public Launcher {
public:
    bool open(const std::string&, const std::string&) override { return false; }
};

class NoProgram final : public Program {
public:
    void closeWindow(const std::string&) override {}
    void end() override {}
};

class ClockRandom final : public Random {
public:
    void seedFromClock() override
    {
        // The clock tick count is narrowed to the engine's 32-bit seed type.
        engine_.seed(static_cast<std::mt19937::result_type>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    }
    float next() override
    {
        // generate_canonical may round up to 1.0 in float; keep the draw below 1.
        float r = std::generate_canonical<float, 24>(engine_);
        return r < 1.0f ? r : 0.0f;
    }

private:
    // Before seedFromClock is called, draws come from a random_device seed, so they still differ
    // between runs.
    std::mt19937 engine_{std::random_device{}()};
};

template <class Service, class Default>
struct Slot {
    Default fallback;
    Service* installed = nullptr;
    // A null installed pointer means the default answers.
    Service& get() { return installed ? *installed : fallback; }
};

Slot<Sound, Silence> soundSlot;
Slot<MessageBox, AnswerOk> messageBoxSlot;
Slot<Desktop, PlainDesktop> desktopSlot;
Slot<Launcher, NoLauncher> launcherSlot;
Slot<Program, NoProgram> programSlot;
Slot<Random, ClockRandom> randomSlot;

}  // namespace

Sound& sound() { return soundSlot.get(); }
MessageBox& messageBox() { return messageBoxSlot.get(); }
Desktop& desktop() { return desktopSlot.get(); }
Launcher& launcher() { return launcherSlot.get(); }
Program& program() { return programSlot.get(); }
Random& random() { return randomSlot.get(); }

void install(Sound* service) { soundSlot.installed = service; }
void install(MessageBox* service) { messageBoxSlot.installed = service; }
void install(Desktop* service) { desktopSlot.installed = service; }
void install(Launcher* service) { launcherSlot.installed = service; }
void install(Program* service) { programSlot.installed = service; }
void install(Random* service) { randomSlot.installed = service; }

void playSound(const std::string& relativeName, unsigned flags)
{
    sound().play(desktop().programFolder(), relativeName, flags);
}

}  // namespace platform
