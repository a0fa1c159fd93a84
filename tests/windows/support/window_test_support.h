#pragma once
// Helpers for the window tests: fakes installed and every form closed around each test, timers
// fired by hand, modal windows answered from inside their own event loop, wave files made on the spot.

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "tests/support/fake_platform.h"

class Form;

namespace windows_test {

// Installs the recording fakes; on destruction unloads every form and deletes the closed widgets,
// so the next test starts with every window closed.
class WindowTestScope {
public:
    WindowTestScope();
    ~WindowTestScope();
    WindowTestScope(const WindowTestScope&) = delete;
    WindowTestScope& operator=(const WindowTestScope&) = delete;

    fakes::FakePlatform platform;
};

// A window of the program by its name: frmSplash, frmCustomDlg, frmHelp, frmDialog, frmCredits;
// any other name gives the game window.
Form& formNamed(const QString& name);

// Deletes widgets whose deletion is pending (unloaded windows).
void flushDeletes();

// Runs a timer's handler once, as if its interval had passed.
void fireTimer(QTimer* timer);

// Calls action with the modal window (dialog or message box) as soon as one is open and active; for
// code under test that opens a modal window and waits in it. After timeoutMs it acts on a modal
// window that never became active, or gives up quietly if none opened.
void whenModalOpens(std::function<void(QWidget* modal)> action, int timeoutMs = 5000);

// Writes a 16-bit PCM mono wave file of the given length (silence); returns its path.
QString writeWave(const QString& path, int milliseconds, int sampleRate = 8000);

}  // namespace windows_test
