#pragma once
// The voice on Qt Multimedia's sound effect, on the default audio output.

#include <QPointer>

#include "common/qt/voice.h"

class QSoundEffect;

class SoundEffectVoice final : public Voice {
    Q_OBJECT
public:
    using Voice::Voice;
    ~SoundEffectVoice() override;

    bool hasOutput() const override;
    bool start(const QString& path) override;
    void stop() override;
    bool isPlaying() const override;

private:
    void ended();

    QPointer<QSoundEffect> effect_;
    bool playing_ = false;
};
