#include "common/qt/wave_header.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;
// Enough for the format chunk and the usual list chunks in front of the data.
constexpr qint64 kHeadBytes = 64 * 1024;

quint32 u32(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

}  // namespace

std::optional<std::chrono::milliseconds> waveLength(const QByteArray& head, qint64 fileSize)
{
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    quint32 bytesPerSecond = 0;
    qint64 at = 12;
    while (at + 8 <= head.size()) {
        const QByteArray id = head.mid(at, 4);
        qint64 size = u32(head, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > head.size()) {
                return std::nullopt;
            }
            const quint16 format = u16(head, body);
            const quint16 channels = u16(head, body + 2);
            if ((format != kFormatPcm && format != kFormatFloat && format != kFormatExtensible) || channels == 0) {
                return std::nullopt;
            }
            bytesPerSecond = u32(head, body + 8);
        } else if (id == "data") {
            if (bytesPerSecond == 0) {
                return std::nullopt;  // no format before the samples
            }
            const qint64 held = std::max<qint64>(fileSize - body, 0);
            if (size == 0) {
                size = held;  // no stated size: the decoder plays to the file's end
            }
            // The decoder reserves the declared size and waits for all of it: a file cut short never
            // plays, and a huge size, claimed or true, fails to allocate.
            if (size > held || size > kMostWaveDataBytes) {
                return std::nullopt;
            }
            const qint64 ms = (size * 1000 + bytesPerSecond - 1) / bytesPerSecond;
            return std::chrono::milliseconds(ms);
        }
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> waveFileLength(const QString& path)
{
    // Opening a named pipe or a device could block or never end.
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return waveLength(file.read(kHeadBytes), file.size());
}
