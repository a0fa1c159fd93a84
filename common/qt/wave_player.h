#pragma once
// Plays the program's wave files with the flags the program passes, on one voice.
//   1    start the sound and return at once;
//   0x10 skip it when a sound is playing, else play it to the end;
//   0    play it to the end.
// A new sound stops the one playing. Playing to the end waits in a local event loop that lets no
// user input through, and never longer than the file's own length plus a margin. A missing,
// unreadable or unplayable file, anything but a regular file, or no audio output, returns at once.
// Nothing is reported.

#include <QDeadlineTimer>
#include <QObject>
#include <chrono>

#include "common/platform.h"

class Voice;

class WavePlayer final : public QObject, public platform::Sound {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultMargin{250};

    explicit WavePlayer(Voice& voice, std::chrono::milliseconds margin = kDefaultMargin);

    void play(const std::string& folder, const std::string& relativeName, unsigned flags) override;
    // A sound is playing: the voice says so, and its time is not yet up.
    bool isPlaying() const;

signals:
    // The sound being waited for is over: ended, failed or replaced by another.
    void soundOver();

private:
    void waitForEnd(std::chrono::milliseconds limit);

    Voice& voice_;
    std::chrono::milliseconds margin_;
    QDeadlineTimer playingUntil_;
};
