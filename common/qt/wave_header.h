#pragma once
// Reading a wave file's playing time from its RIFF/WAVE header, so that waiting for a sound to end
// can never outlast the sound itself.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

// A sound is loaded whole, and a huge one aborts the program; this is six minutes of CD stereo.
constexpr qint64 kMostWaveDataBytes = 64 * 1024 * 1024;

// The playing time of a wave file whose first bytes are head and whose whole size is fileSize:
// the data chunk's size over the format's bytes per second, rounded up. None when the bytes are no
// PCM or float wave header, or the data chunk claims more than the file holds or more than
// kMostWaveDataBytes.
std::optional<std::chrono::milliseconds> waveLength(const QByteArray& head, qint64 fileSize);

// The same for a file on disk; none when it cannot be read or is not a regular file (nothing else
// is opened).
std::optional<std::chrono::milliseconds> waveFileLength(const QString& path);
