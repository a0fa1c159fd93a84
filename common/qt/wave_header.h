#pragma once
// Reading a wave file's playing time from its RIFF/WAVE header, so that waiting for a sound to end
// can never outlast the sound itself.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

// The playing time of a wave file whose first bytes are head and whose whole size is fileSize:
// the data chunk's size (cut to what the file holds) over the format's bytes per second, rounded up.
// None when the bytes are no PCM or float wave header.
std::optional<std::chrono::milliseconds> waveLength(const QByteArray& head, qint64 fileSize);

// The same for a file on disk; none when it cannot be read.
std::optional<std::chrono::milliseconds> waveFileLength(const QString& path);
