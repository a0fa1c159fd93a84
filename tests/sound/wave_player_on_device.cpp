// The real wave player on the default audio output, run by sound_device_test.sh on a private sound
// server whose output it records. Plays loud tones in four steps, about a second of silence apart,
// and checks how long each call takes; the script checks what the output heard:
//   1. a 600 ms tone, flags 1                                  heard 0.6 s; the call returns at once
//   2. a 1000 ms tone, flags 1, then a 2000 ms one, flags 0x10 heard 1 s: the second is skipped
//   3. a 1000 ms tone, flags 0                                 heard 1 s; the call lasts as long
//   4. a 3000 ms tone, flags 1, after 0.5 s a 500 ms one, 1    heard 1 s: one voice
// Prints "FAIL: ..." and exits 1 when a call's time is wrong or there is no audio output.

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "common/qt/sound_effect_voice.h"
#include "common/qt/wave_player.h"

namespace {

constexpr int kRate = 8000;
constexpr qint64 kAtOnceMs = 200;  // far below any tone; the first call also wakes the audio system
// The sound server still holds this much of a sound when the voice has handed over its last sample.
constexpr qint64 kServerBufferMs = 250;

int failures = 0;

void fail(const QString& what)
{
    std::printf("FAIL: %s\n", qPrintable(what));
    ++failures;
}

// A 16-bit mono wave file of a loud 440 Hz tone.
bool writeTone(const QString& path, int milliseconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const quint32 frames = static_cast<quint32>(kRate * milliseconds / 1000);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << frames * 2;
    for (quint32 i = 0; i < frames; ++i) {
        out << static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / kRate));
    }
    return out.status() == QDataStream::Ok;
}

void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    for (const int length : {500, 600, 1000, 2000, 3000}) {
        if (!writeTone(dir.filePath(QString("%1.wav").arg(length)), length)) {
            fail("cannot write the tones");
            return 1;
        }
    }
    SoundEffectVoice voice;
    WavePlayer player(voice);
    if (!voice.hasOutput()) {
        fail("no audio output");
        return 1;
    }
    // Times one call of the sound step.
    const auto play = [&](int length, unsigned flags) {
        QElapsedTimer timer;
        timer.start();
        player.play(folder, "/" + std::to_string(length) + ".wav", flags);
        return timer.elapsed();
    };
    const auto atOnce = [&](const char* step, qint64 took) {
        std::printf("%s: %lld ms\n", step, static_cast<long long>(took));
        if (took >= kAtOnceMs) {
            fail(QString("%1 took %2 ms, not returning at once").arg(step).arg(took));
        }
    };

    atOnce("1. flags 1", play(600, platform::SOUND_RETURN_AT_ONCE));
    pause(600 + 1000);

    atOnce("2. flags 1", play(1000, platform::SOUND_RETURN_AT_ONCE));
    atOnce("2. flags 0x10 while it plays", play(2000, platform::SOUND_SKIP_IF_PLAYING));
    pause(1000 + 1000);

    const qint64 waited = play(1000, platform::SOUND_PLAY_TO_END);
    std::printf("3. flags 0: %lld ms\n", static_cast<long long>(waited));
    const qint64 longest = 1000 + WavePlayer::kDefaultMargin.count();
    if (waited < 1000 - kServerBufferMs || waited > longest) {
        fail(QString("flags 0 waited %1 ms for a 1000 ms sound, not %2 to %3")
                 .arg(waited)
                 .arg(1000 - kServerBufferMs)
                 .arg(longest));
    }
    if (player.isPlaying()) {
        fail("flags 0 returned while the sound still plays");
    }
    pause(1000);

    atOnce("4. flags 1, long", play(3000, platform::SOUND_RETURN_AT_ONCE));
    pause(500);
    atOnce("4. flags 1, short, replacing it", play(500, platform::SOUND_RETURN_AT_ONCE));
    pause(500 + 1000);
    return failures == 0 ? 0 : 1;
}
