#pragma once
// The world outside the program, as the engine and the windows see it. Program start installs the
// real services (common/qt); tests install recording fakes. Nothing here knows Qt.

#include <cstdint>
#include <string>

namespace platform {

// Wave playing flags, as the program passes them.
inline constexpr unsigned SOUND_RETURN_AT_ONCE = 0x1;  // start and return at once
inline constexpr unsigned SOUND_SKIP_IF_PLAYING = 0x10; // skip if a sound plays, else play to the end
inline constexpr unsigned SOUND_PLAY_TO_END = 0x0;     // play to the end

// Message box styles and answers.
inline constexpr int BOX_OK = 0;
inline constexpr int BOX_OK_STOP = 16;
inline constexpr int BOX_YES_NO_QUESTION = 36;
inline constexpr int BOX_OK_INFORMATION = 64;
inline constexpr int ANSWER_OK = 1;
inline constexpr int ANSWER_YES = 6;
inline constexpr int ANSWER_NO = 7;

class Sound {
public:
    virtual ~Sound() = default;
    // Plays the wave file named by folder followed directly by relativeName; one voice, a new sound
    // stops the one playing. Never reports. The two parts come apart because only the stored name's
    // separators are the program's own; the folder is the file system's.
    virtual void play(const std::string& folder, const std::string& relativeName, unsigned flags) = 0;
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Modal; an empty title shows the program's title. Returns ANSWER_OK, ANSWER_YES or ANSWER_NO.
    virtual int show(const std::string& prompt, int style, const std::string& title) = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // The folder that holds the program's file, without a trailing separator.
    virtual std::string programFolder() = 0;
    virtual float twipsPerPixelX() = 0;
    virtual float twipsPerPixelY() = 0;
    virtual float screenWidthTwips() = 0;
    virtual float screenHeightTwips() = 0;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Hands link to the desktop's launcher with workingFolder as its folder, without waiting.
    // False when the request could not be issued at all.
    virtual bool open(const std::string& link, const std::string& workingFolder) = 0;
};

class Program {
public:
    virtual ~Program() = default;
    // Closes a window by its name ("frmDelver", "frmSplash"); a closed window stays closed.
    virtual void closeWindow(const std::string& name) = 0;
    // Ends the program at once. A fake may return; callers then return at once too.
    virtual void end() = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual void seedFromClock() = 0;
    // Uniform in [0, 1).
    virtual float next() = 0;
};

// The installed services. Each starts as a harmless default: silence, an OK answer, 15 twips a
// pixel, no launcher, a program that cannot close windows or end, and a real clock-seeded random.
Sound& sound();
MessageBox& messageBox();
Desktop& desktop();
Launcher& launcher();
Program& program();
Random& random();

// Installs a service; nullptr puts the default back. The caller keeps ownership.
void install(Sound* service);
void install(MessageBox* service);
void install(Desktop* service);
void install(Launcher* service);
void install(Program* service);
void install(Random* service);

// The sound step: the program's folder followed directly by the relative name, unchanged.
void playSound(const std::string& relativeName, unsigned flags);

}  // namespace platform
