#pragma once
// The one voice that plays wave files: starting a sound replaces the one playing. Behind an
// interface so that the waiting rules of the wave player can be tested without a sound device.

#include <QObject>
#include <QString>

class Voice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // False when there is no audio output to play on.
    virtual bool hasOutput() const = 0;
    // Stops the sound playing and starts the file; false when it cannot be played.
    virtual bool start(const QString& path) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

signals:
    // The sound started last has ended by itself or failed while loading.
    void finished();
};
