#include "common/qt/wave_player.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include "common/qt/voice.h"
#include "common/qt/wave_header.h"

namespace {

// The program names its sounds with either separator ("\Sounds\Corvale.wav"); the file system
// only knows the slash. Only the stored name is read so: the folder may hold a backslash of its own.
QString filePath(const std::string& folder, const std::string& relativeName)
{
    const QString asGiven = QString::fromStdString(folder + relativeName);
    if (QFileInfo::exists(asGiven)) {
        return asGiven;
    }
    QString name = QString::fromStdString(relativeName);
    return QString::fromStdString(folder) + name.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}  // namespace

WavePlayer::WavePlayer(Voice& voice, std::chrono::milliseconds margin)
    : voice_(voice), margin_(margin), playingUntil_(0)
{
    connect(&voice_, &Voice::finished, this, &WavePlayer::soundOver);
}

bool WavePlayer::isPlaying() const { return voice_.isPlaying() && !playingUntil_.hasExpired(); }

void WavePlayer::play(const std::string& folder, const std::string& relativeName, unsigned flags)
{
    if ((flags & platform::SOUND_SKIP_IF_PLAYING) && isPlaying()) {
        return;
    }
    const QString file = filePath(folder, relativeName);
    const auto length = waveFileLength(file);
    if (!length || !voice_.hasOutput()) {
        return;
    }
    if (isPlaying()) {
        emit soundOver();  // whoever waits for the sound playing now waits no longer
    }
    if (!voice_.start(file)) {
        playingUntil_ = QDeadlineTimer(0);
        return;
    }
    const auto limit = *length + margin_;
    playingUntil_ = QDeadlineTimer(limit);
    if (!(flags & platform::SOUND_RETURN_AT_ONCE)) {
        waitForEnd(limit);
    }
}

void WavePlayer::waitForEnd(std::chrono::milliseconds limit)
{
    QEventLoop loop;
    connect(this, &WavePlayer::soundOver, &loop, &QEventLoop::quit);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    if (voice_.isPlaying()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}
