#include "common/qt/sound_effect_voice.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

SoundEffectVoice::~SoundEffectVoice() { stop(); }

bool SoundEffectVoice::hasOutput() const { return !QMediaDevices::audioOutputs().isEmpty(); }

bool SoundEffectVoice::start(const QString& path)
{
    stop();
    // A fresh effect for every sound, so that nothing the stopped one still reports is taken for
    // the new one.
    auto* effect = new QSoundEffect(this);
    effect_ = effect;
    connect(effect, &QSoundEffect::playingChanged, this, [this, effect] {
        if (effect == effect_ && !effect->isPlaying()) {
            ended();
        }
    });
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
        if (effect == effect_ && effect->status() == QSoundEffect::Error) {
            ended();
        }
    });
    effect->setSource(QUrl::fromLocalFile(path));
    if (effect->status() == QSoundEffect::Error) {
        stop();
        return false;
    }
    playing_ = true;
    effect->play();  // plays as soon as the file is loaded
    return true;
}

void SoundEffectVoice::stop()
{
    playing_ = false;
    if (effect_) {
        QSoundEffect* effect = effect_;
        effect_ = nullptr;
        effect->disconnect(this);
        effect->stop();
        effect->deleteLater();
    }
}

bool SoundEffectVoice::isPlaying() const { return playing_; }

void SoundEffectVoice::ended()
{
    if (playing_) {
        playing_ = false;
        emit finished();
    }
}
