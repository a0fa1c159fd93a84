// The wave player: the meaning of the flags, one voice, the bounded wait, and reading a wave
// file's length from its header.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <atomic>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "common/qt/sound_effect_voice.h"
#include "common/qt/voice.h"
#include "common/qt/wave_header.h"
#include "common/qt/wave_player.h"
#include "tests/windows/support/window_test_support.h"

using namespace std::chrono_literals;
using platform::SOUND_PLAY_TO_END;
using platform::SOUND_RETURN_AT_ONCE;
using platform::SOUND_SKIP_IF_PLAYING;

namespace {

// A voice without a device: plays as long as the test says.
class FakeVoice final : public Voice {
public:
    // Reported by hasOutput; false plays the part of a machine with no audio device.
    bool output = true;
    bool playable = true;
    bool endsOnItsOwn = false;  // reports its end as soon as events run
    bool playing = false;
    QStringList started;

    bool hasOutput() const override { return output; }
    // Every path asked for is recorded, even when it cannot play. With endsOnItsOwn a zero-delay
    // timer calls end() once events run, so a player waiting in an event loop sees the end almost
    // at once.
    bool start(const QString& path) override
    {
        started.append(path);
        playing = playable;
        if (playing && endsOnItsOwn) {
            // The voice is the timer's context, so the call is dropped if the voice is destroyed
            // first.
            QTimer::singleShot(0, this, [this] { end(); });
        }
        return playable;
    }
    void stop() override { playing = false; }
    bool isPlaying() const override { return playing; }
    // playing is cleared before finished is emitted, so a receiver asking isPlaying already sees
    // false.
    void end()
    {
        playing = false;
        emit finished();
    }
};

// A RIFF chunk: four-byte id, little-endian body size, body, then one pad byte when the size is
// odd; the size counts the body without the pad. A 5-byte LIST body gives 4 + 4 + 5 + 1 = 14
// bytes. id must hold at least four bytes.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray bytes(id, 4);
    bytes += QByteArray(4, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(body.size()), bytes.data() + 4);
    bytes += body;
    if (body.size() % 2) {
        bytes += '\0';
    }
    return bytes;
}

// A 16-byte fmt body with byte rate = rate × align and align = channels × bits / 8: mono 8000 Hz
// at 16 bits gives align 2 and 16000 bytes a second.
QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    QByteArray body(16, '\0');
    const quint16 align = static_cast<quint16>(channels * bits / 8);
    qToLittleEndian<quint16>(tag, body.data());
    qToLittleEndian<quint16>(channels, body.data() + 2);
    qToLittleEndian<quint32>(rate, body.data() + 4);
    qToLittleEndian<quint32>(rate * align, body.data() + 8);
    qToLittleEndian<quint16>(align, body.data() + 12);
    qToLittleEndian<quint16>(bits, body.data() + 14);
    return chunk("fmt ", body);
}

// The 12-byte RIFF header, its size field counting "WAVE" (4) plus every chunk after it.
QByteArray riff(const QByteArray& chunks)
{
    QByteArray bytes("RIFF\0\0\0\0WAVE", 12);
    qToLittleEndian<quint32>(static_cast<quint32>(4 + chunks.size()), bytes.data() + 4);
    return bytes + chunks;
}

qint64 elapsedMs(const QElapsedTimer& timer) { return timer.elapsed(); }

// The player installed as the sound service, with the program's folder at folder.
class SoundStep {
public:
    // Installs a desktop service whose program folder is folder and the player as the sound
    // service, so platform::playSound resolves names against folder and plays through player. The
    // casts choose the install overload.
    SoundStep(WavePlayer& player, const QString& folder)
    {
        desktop_.folder = folder.toStdString();
        platform::install(&desktop_);
        platform::install(static_cast<platform::Sound*>(&player));
    }
    // Both services are uninstalled, so no later test reaches a player or desktop that no longer
    // exists.
    ~SoundStep()
    {
        platform::install(static_cast<platform::Desktop*>(nullptr));
        platform::install(static_cast<platform::Sound*>(nullptr));
    }
    // A copy would uninstall the services twice, and the installed desktop is this object's own
    // member.
    SoundStep(const SoundStep&) = delete;
    SoundStep& operator=(const SoundStep&) = delete;

private:
    fakes::FakeDesktop desktop_;
};

// Notes whether anyone opens the named pipe at path for reading while the watch lasts, and lets
// such a reader go at once, so that opening it fails the test instead of hanging it.
class PipeWatch {
public:
    // thread_ is declared last, so path_, stop_ and opened_ exist before the thread starts reading
    // them.
    explicit PipeWatch(const QString& path) : path_(QFile::encodeName(path)), thread_([this] { watch(); }) {}
    // The thread checks stop_ every 2 ms, so the join waits at most about one pass.
    ~PipeWatch()
    {
        stop_ = true;
        thread_.join();
    }
    bool opened() const { return opened_; }

private:
    void watch()
    {
        while (!stop_) {
            // The writing end opens without blocking only while a reader holds (or waits on) the
            // reading end; the reader then reads the end of the file.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            // Success means some reader has the pipe open; closing at once gives that reader end
            // of file and no data, so it does not hang.
            if (fd >= 0) {
                opened_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(2ms);
        }
    }

    QByteArray path_;
    std::atomic<bool> stop_{false};
    // Atomic because the test's thread reads it while the watch thread sets it.
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void waveLength_data();
    void waveLength();
    void waveLengthOfFileThatIsNotThere();

    void skipsWhileAnotherSoundPlays();
    void skipFlagPlaysToTheEndWhenNothingPlays();
    void returnAtOnceLeavesTheSoundPlaying();
    void returnsAtOnceWhenNothingCanPlay_data();
    void returnsAtOnceWhenNothingCanPlay();
    void neverWaitsPastLengthAndMargin_data();
    void neverWaitsPastLengthAndMargin();
    void soundWhoseTimeIsUpNoLongerCounts();
    void newSoundEndsTheWaitForTheOldOne();
    void backslashNamesPlay_data();
    void backslashNamesPlay();
    void soundEffectVoiceReturnsWithinLengthAndMargin();

private:
    std::string folder() const { return dir_->path().toStdString(); }
    // The returned path is the one compared against the paths the voice was asked to start.
    QString wave(const QString& name, int milliseconds)
    {
        return windows_test::writeWave(dir_->filePath(name), milliseconds);
    }
    // Replaced in init before each test function, so every test starts with a new empty folder and
    // the last one's folder is deleted.
    std::unique_ptr<QTemporaryDir> dir_;
};

void SoundTest::init() { dir_ = std::make_unique<QTemporaryDir>(); }

void SoundTest::waveLength_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("fileSize");  // -1: the bytes are the whole file
    QTest::addColumn<int>("expected");     // -1: none

    // 16000 bytes a second, so the 16000-byte second lasts 1000 ms.
    const QByteArray mono8k = format(1, 1, 8000, 16);
    const QByteArray second(16000, '\0');
    QTest::newRow("one second, mono") << riff(mono8k + chunk("data", second)) << qint64(-1) << 1000;
    // 44100 × 2 channels × 2 bytes = 176400 bytes a second; 17640 bytes last 100 ms.
    QTest::newRow("stereo 44.1 kHz")
        << riff(format(1, 2, 44100, 16) + chunk("data", QByteArray(17640, '\0'))) << qint64(-1) << 100;
    // 17 bytes at 16 a millisecond are 1.0625 ms, rounded up to 2.
    QTest::newRow("rounded up") << riff(mono8k + chunk("data", QByteArray(17, '\0'))) << qint64(-1) << 2;
    // The 5-byte LIST is padded to 6, so the reader must skip the pad to find the data chunk.
    QTest::newRow("list chunk of odd size before the data")
        << riff(mono8k + chunk("LIST", QByteArray(5, 'x')) + chunk("data", second)) << qint64(-1) << 1000;
    // Tag 3 at 32 bits mono 8000 Hz: 32000 bytes a second, so 32000 bytes last 1000 ms.
    QTest::newRow("float samples")
        << riff(format(3, 1, 8000, 32) + chunk("data", QByteArray(32000, '\0'))) << qint64(-1) << 1000;
    // The 44-byte header (12 RIFF + 24 fmt + 8 data) plus 8000 of the 16000 bytes the data chunk
    // claims.
    QTest::newRow("data cut short by the file's end")
        << riff(mono8k + chunk("data", second)).left(44 + 8000) << qint64(-1) << -1;
    // The bytes are whole, but fileSize is one short of 44 + 16000, so the stated file size is
    // what the claim is checked against.
    QTest::newRow("data claiming more than the file holds")
        << riff(mono8k + chunk("data", second)) << qint64(44 + 16000 - 1) << -1;
    // No data is a valid length of 0 ms when nothing follows.
    QTest::newRow("empty data") << riff(mono8k + chunk("data", {})) << qint64(-1) << 0;
    // A data size of 0 with bytes after it runs to the end: 16000 bytes, 1000 ms.
    QTest::newRow("data of no stated size runs to the file's end")
        << riff(mono8k + chunk("data", {})) + second << qint64(-1) << 1000;
    // Only tags 1 and 3 give a length in these rows; this one gives none.
    QTest::newRow("compressed format") << riff(format(0x55, 1, 8000, 16) + chunk("data", second)) << qint64(-1) << -1;
    QTest::newRow("no format before the data") << riff(chunk("data", second) + mono8k) << qint64(-1) << -1;
    // Rate 0 makes the byte rate 0, and no length can come from it.
    QTest::newRow("zero bytes a second") << riff(format(1, 1, 0, 16) + chunk("data", second)) << qint64(-1) << -1;
    QTest::newRow("no data chunk") << riff(mono8k) << qint64(-1) << -1;
    QTest::newRow("not a wave") << QByteArray("RIFF\x10\0\0\0AVI LIST", 16) << qint64(-1) << -1;
    QTest::newRow("garbage") << QByteArray("this is no sound at all") << qint64(-1) << -1;
    QTest::newRow("nothing") << QByteArray() << qint64(-1) << -1;
    QByteArray huge = riff(mono8k + chunk("LIST", {}));
    // The empty LIST chunk's size field, the last four bytes, becomes 0xFFFFFFFF, far past the
    // buffer; the reader must give none.
    qToLittleEndian<quint32>(0xFFFFFFFFu, huge.data() + huge.size() - 4);
    QTest::newRow("chunk claiming four gigabytes") << huge << qint64(-1) << -1;

    // Only the header, of a file as long as fileSize says.
    const auto header = [&](quint32 dataBytes) {
        QByteArray bytes = riff(mono8k + chunk("data", {}));
        qToLittleEndian<quint32>(dataBytes, bytes.data() + bytes.size() - 4);
        return bytes;
    };
    const qint64 most = kMostWaveDataBytes;
    QTest::newRow("data as long as the program holds")
        << header(quint32(most)) << qint64(44 + most) << int(most / 16);  // 16 bytes a millisecond
    QTest::newRow("data a byte longer than the program holds")
        << header(quint32(most + 1)) << qint64(44 + most + 1) << -1;
    // A size of 0 runs to the file's end: 44 + most + 1 − 44 = most + 1 bytes, one past the limit.
    QTest::newRow("data of no stated size running past what the program holds")
        << header(0) << qint64(44 + most + 1) << -1;
}

void SoundTest::waveLength()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, fileSize);
    QFETCH(int, expected);
    // fileSize −1 makes the buffer's own length the file size.
    const auto length = ::waveLength(bytes, fileSize < 0 ? bytes.size() : fileSize);
    if (expected < 0) {
        QVERIFY(!length.has_value());
    } else {
        QVERIFY(length.has_value());
        QCOMPARE(length->count(), expected);
    }
}

void SoundTest::waveLengthOfFileThatIsNotThere()
{
    QVERIFY(!waveFileLength(dir_->filePath("Sounds/None.wav")).has_value());
    // A 250 ms wave from the helper reads back as exactly 250 ms.
    QCOMPARE(waveFileLength(wave("Sounds/Click.wav", 250)), std::optional(250ms));
}

void SoundTest::skipsWhileAnotherSoundPlays()
{
    FakeVoice voice;
    WavePlayer player(voice);
    const QString music = wave("Sounds/Music.wav", 5000);
    const QString bomb = wave("Sounds/Bomb.wav", 5000);
    // The fake voice never ends on its own, so Music still counts as playing.
    player.play(folder(), "/Sounds/Music.wav", SOUND_RETURN_AT_ONCE);

    QElapsedTimer timer;
    timer.start();
    player.play(folder(), "/Sounds/Bomb.wav", SOUND_SKIP_IF_PLAYING);
    // Half of Bomb's 5 s length, so waiting out the sound would fail.
    QVERIFY(elapsedMs(timer) < 2500);
    QCOMPARE(voice.started, QStringList{music});
    QVERIFY(voice.playing);
}

void SoundTest::skipFlagPlaysToTheEndWhenNothingPlays()
{
    FakeVoice voice;
    // Play waits for the end; the timer delivers it during that wait, so play returns quickly and
    // the voice is no longer playing.
    voice.endsOnItsOwn = true;
    WavePlayer player(voice);
    const QString thanks = wave("Sounds/Thanks.wav", 5000);

    QElapsedTimer timer;
    timer.start();
    player.play(folder(), "/Sounds/Thanks.wav", SOUND_SKIP_IF_PLAYING);
    QCOMPARE(voice.started, QStringList{thanks});
    QVERIFY(!voice.playing);  // returned only after the sound had ended
    QVERIFY(elapsedMs(timer) < 2500);
}

void SoundTest::returnAtOnceLeavesTheSoundPlaying()
{
    FakeVoice voice;
    WavePlayer player(voice);
    const QString splash = wave("Sounds/Splash.wav", 5000);

    QElapsedTimer timer;
    timer.start();
    player.play(folder(), "/Sounds/Splash.wav", SOUND_RETURN_AT_ONCE);
    QVERIFY(elapsedMs(timer) < 2500);
    QCOMPARE(voice.started, QStringList{splash});
    // Still playing, because this voice never reports an end.
    QVERIFY(player.isPlaying());
}

void SoundTest::returnsAtOnceWhenNothingCanPlay_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("reachesVoice");
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("directory") << "directory" << false;
    QTest::newRow("named pipe") << "pipe" << false;
    QTest::newRow("link to a named pipe") << "link to pipe" << false;
    QTest::newRow("data chunk longer than the file") << "cut short" << false;
    QTest::newRow("data chunk claiming four gigabytes") << "huge claim" << false;
    QTest::newRow("data chunk of four gigabytes, truly") << "too long" << false;
    QTest::newRow("no header") << "garbage" << false;
    QTest::newRow("empty file") << "empty" << false;
    QTest::newRow("no audio device") << "no device" << false;
    QTest::newRow("voice cannot play it") << "unplayable" << true;
}

void SoundTest::returnsAtOnceWhenNothingCanPlay()
{
    // Through the whole sound step, as the program plays a sound; the wait is the longest flag's.
    QFETCH(QString, what);
    QFETCH(bool, reachesVoice);
    FakeVoice voice;
    WavePlayer player(voice);
    SoundStep step(player, dir_->path());
    // 10 s long, so any wait for it would overrun the 2000 ms bound below.
    const QString path = wave("Sounds/Bomb.wav", 10000);
    // Mode 0600: owner may read and write.
    const auto makePipe = [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; };
    QString pipe;  // a named pipe that nothing may open
    const QByteArray second = format(1, 1, 8000, 16) + chunk("data", QByteArray(16000, '\x40'));
    const auto replace = [&](const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    if (what == "missing") {
        QVERIFY(QFile::remove(path));
    } else if (what == "directory") {
        QVERIFY(QFile::remove(path) && QDir().mkdir(path));
    } else if (what == "pipe") {
        pipe = path;
        QVERIFY(QFile::remove(path) && makePipe(pipe));
    } else if (what == "link to pipe") {
        pipe = dir_->filePath("pipe");
        QVERIFY(QFile::remove(path) && makePipe(pipe) && QFile::link(pipe, path));
    } else if (what == "cut short") {
        // Dropping the last 8000 bytes leaves a data chunk claiming 16000 bytes with 8000 present.
        QVERIFY(replace(riff(second).chopped(8000)));
    } else if (what == "huge claim") {
        QByteArray bytes = riff(second);
        // Offset 40 is the data chunk's size field: 12 RIFF header + 24 fmt chunk + 4 id.
        qToLittleEndian<quint32>(0xFFFFFFF0u, bytes.data() + 40);
        QVERIFY(replace(bytes));
    } else if (what == "too long") {
        // Every byte the header names is there; the file is sparse, so it costs no disk.
        constexpr qint64 dataBytes = 0xFFFF0000;
        QByteArray head = riff(format(1, 2, 44100, 16) + chunk("data", {}));
        // The RIFF size counts everything after its first 8 bytes: the rest of the header plus the
        // data.
        qToLittleEndian<quint32>(quint32(head.size() - 8 + dataBytes), head.data() + 4);
        qToLittleEndian<quint32>(quint32(dataBytes), head.data() + head.size() - 4);
        // resize extends the file with zeros up to the stated length.
        QVERIFY(replace(head) && QFile::resize(path, head.size() + dataBytes));
        voice.endsOnItsOwn = true;  // handed on, it fails the count below instead of waiting out its hours
    } else if (what == "garbage") {
        QVERIFY(replace("not a sound"));
    } else if (what == "empty") {
        QVERIFY(replace({}));
    } else if (what == "no device") {
        voice.output = false;
    } else {
        voice.playable = false;
    }

    std::optional<PipeWatch> watch;
    if (!pipe.isEmpty()) {
        // Watches only for the pipe rows, for the whole of playSound, so any open of the pipe is
        // noticed.
        watch.emplace(pipe);
    }
    QElapsedTimer timer;
    timer.start();
    // PLAY_TO_END is the flag that would wait longest, so a wait that should not happen shows in
    // the time.
    platform::playSound("/Sounds/Bomb.wav", SOUND_PLAY_TO_END);
    QVERIFY2(elapsedMs(timer) < 2000, qPrintable(QString::number(elapsedMs(timer))));
    QVERIFY2(!watch || !watch->opened(), "the named pipe was opened");
    QCOMPARE(voice.started.size(), reachesVoice ? 1 : 0);
    QVERIFY(!player.isPlaying());
}

void SoundTest::neverWaitsPastLengthAndMargin_data()
{
    // Both flags make play wait for the sound, so both must stop at length plus margin.
    QTest::addColumn<unsigned>("flags");
    QTest::newRow("play to the end") << SOUND_PLAY_TO_END;
    QTest::newRow("skip if playing, nothing playing") << SOUND_SKIP_IF_PLAYING;
}

void SoundTest::neverWaitsPastLengthAndMargin()
{
    // A voice that never reports its end: the wait stops at the file's length plus the margin.
    QFETCH(unsigned, flags);
    FakeVoice voice;
    // A margin of 100 ms with a 300 ms file: the wait must last at least 300 ms and stop near 400.
    WavePlayer player(voice, 100ms);
    const QString bomb = wave("Sounds/Bomb.wav", 300);

    QElapsedTimer timer;
    timer.start();
    player.play(folder(), "/Sounds/Bomb.wav", flags);
    const qint64 waited = elapsedMs(timer);
    QVERIFY2(waited >= 300, qPrintable(QString::number(waited)));
    QVERIFY2(waited < 400 + 1500, qPrintable(QString::number(waited)));  // generous for a slow machine
}

void SoundTest::soundWhoseTimeIsUpNoLongerCounts()
{
    // Should the voice never report an end, the sound still stops counting as playing once its
    // time is up, so that a later skip-if-playing sound is not skipped for ever.
    FakeVoice voice;
    // With no margin, the 30 ms sound stops counting as playing once its 30 ms are up.
    WavePlayer player(voice, 0ms);
    const QString click = wave("Sounds/Click.wav", 30);
    const QString thanks = wave("Sounds/Thanks.wav", 30);
    player.play(folder(), "/Sounds/Click.wav", SOUND_RETURN_AT_ONCE);
    QVERIFY(player.isPlaying());
    // QTRY_VERIFY runs the event loop while it retries, so the player's timers can fire.
    QTRY_VERIFY(!player.isPlaying());

    // Now the voice ends at once, so the second play returns.
    voice.endsOnItsOwn = true;
    player.play(folder(), "/Sounds/Thanks.wav", SOUND_SKIP_IF_PLAYING);
    // Thanks was started, so the Click whose time was up did not cause a skip.
    QCOMPARE(voice.started, (QStringList{click, thanks}));
}

void SoundTest::newSoundEndsTheWaitForTheOldOne()
{
    FakeVoice voice;
    WavePlayer player(voice);
    const QString music = wave("Sounds/Music.wav", 10000);
    const QString click = wave("Sounds/Click.wav", 10000);
    // The zero-delay timer fires inside play's wait for Music; starting Click there must end that
    // wait, long before Music's 10 s.
    QTimer::singleShot(0, [&] { player.play(folder(), "/Sounds/Click.wav", SOUND_RETURN_AT_ONCE); });

    QElapsedTimer timer;
    timer.start();
    player.play(folder(), "/Sounds/Music.wav", SOUND_PLAY_TO_END);
    QVERIFY(elapsedMs(timer) < 5000);
    QCOMPARE(voice.started, (QStringList{music, click}));
}

void SoundTest::backslashNamesPlay_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("relativeName");
    QTest::addColumn<QString>("file");  // under the program's folder
    // Backslash and slash names reach the same file; a backslash in the folder's name stays a
    // plain character of that name.
    QTest::newRow("backslash name") << "Quillon" << "\\Sounds\\Corvale.wav" << "/Sounds/Corvale.wav";
    QTest::newRow("slash name") << "Quillon" << "/Sounds/Click.wav" << "/Sounds/Click.wav";
    QTest::newRow("backslash name, folder with a backslash")
        << "Quil\\lon" << "\\Sounds\\Corvale.wav" << "/Sounds/Corvale.wav";
    QTest::newRow("slash name, folder with a backslash") << "Quil\\lon" << "/Sounds/Click.wav" << "/Sounds/Click.wav";
}

void SoundTest::backslashNamesPlay()
{
    // Only the stored name's backslashes are separators; the folder's name is the file system's.
    QFETCH(QString, programFolder);
    QFETCH(QString, relativeName);
    QFETCH(QString, file);
    FakeVoice voice;
    WavePlayer player(voice);
    // The folder lies under dir_, with programFolder's name taken literally.
    const QString folder = dir_->filePath(programFolder);
    SoundStep step(player, folder);
    const QString wave = windows_test::writeWave(folder + file, 100);
    QVERIFY(!wave.isEmpty());
    platform::playSound(relativeName.toStdString(), SOUND_RETURN_AT_ONCE);
    QCOMPARE(voice.started, QStringList{wave});
}

void SoundTest::soundEffectVoiceReturnsWithinLengthAndMargin()
{
    // The real voice, with or without an audio device on this machine.
    SoundEffectVoice voice;
    WavePlayer player(voice);
    const QString click = wave("Sounds/Click.wav", 100);

    QElapsedTimer timer;
    timer.start();
    player.play(folder(), "/Sounds/Click.wav", SOUND_PLAY_TO_END);
    // A missing file adds no wait.
    player.play(folder(), "/Sounds/Missing.wav", SOUND_PLAY_TO_END);
    player.play(folder(), "/Sounds/Click.wav", SOUND_RETURN_AT_ONCE);
    const qint64 waited = elapsedMs(timer);
    // The bound allows the click's 100 ms, 250 ms more and 1500 ms of slack for a slow machine.
    QVERIFY2(waited < 100 + 250 + 1500, qPrintable(QString::number(waited)));
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
