/*
 * Implements the window-test helpers: a scope that unloads every form and drains pending
 * deletions, a name-to-form lookup, direct timer firing, a polling timer that hands an active
 * modal window to a callback, and a silent wave-file writer. whenModalOpens must be called before
 * the code that opens the modal, because its poll then runs inside that modal's own event loop.
 */
#include "tests/windows/support/window_test_support.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <memory>

#include "common/qt/form.h"
#include "game_window/frmCustomDlg.h"
#include "game_window/frmDelver.h"
#include "info/frmCredits.h"
#include "info/frmDialog.h"
#include "info/frmHelp.h"
#include "startup/frmSplash.h"

namespace windows_test {

WindowTestScope::WindowTestScope() = default;

WindowTestScope::~WindowTestScope()
{
    Form::unloadAll();
    // Runs after unloading so widgets left pending deletion by the unload are gone before the next
    // test.
    flushDeletes();
}

Form& formNamed(const QString& name)
{
    if (name == "frmSplash")
        return frmSplash();
    if (name == "frmCustomDlg")
        return frmCustomDlg();
    if (name == "frmHelp")
        return frmHelp();
    if (name == "frmDialog")
        return frmDialog();
    if (name == "frmCredits")
        return frmCredits();
    return frmDelver();
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void fireTimer(QTimer* timer)
{
    if (timer) {
        // Emitting the signal directly runs its connected slots synchronously, whether or not the
        // timer is running.
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }
}

void whenModalOpens(std::function<void(QWidget* modal)> action, int timeoutMs)
{
    auto* poll = new QTimer(qApp);
    // Shared so the lambda, whose captures are const, can still add up the time waited.
    auto waited = std::make_shared<int>(0);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action, waited, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        *waited += poll->interval();
        // Keys reach a window's shortcuts only once it is active, which can lag its showing.
        if ((modal && modal->isActiveWindow()) || *waited > timeoutMs) {
            poll->stop();
            // Deferred because the timer is still inside its own timeout handler.
            poll->deleteLater();
            if (modal) {
                action(modal);
            }
        }
    });
    poll->start();
}

QString writeWave(const QString& path, int milliseconds, int sampleRate)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    // Widened to 64 bits so the product cannot overflow; 8000 Hz for 250 ms gives 2000 frames,
    // 4000 data bytes.
    const quint32 frames = static_cast<quint32>(static_cast<qint64>(sampleRate) * milliseconds / 1000);
    const quint32 dataBytes = frames * 2;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts the 36 header bytes after this field plus the sample data.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    // PCM (1), mono, two bytes per frame, 16-bit samples.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate)
        << quint32(sampleRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    const QByteArray silence(static_cast<qsizetype>(dataBytes), '\0');
    out.writeRawData(silence.constData(), static_cast<int>(silence.size()));
    return path;
}

}  // namespace windows_test
