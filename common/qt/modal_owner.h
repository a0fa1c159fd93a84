#pragma once
// A modal window (a dialog or a message box) belongs to the window that was active when it opened,
// the game window as a rule: the window manager keeps it above that window, the two are minimised
// and shown again together, and once it has closed that window takes the keys again, without a
// click, even where the manager would rather activate another window of the program.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>

class ModalOwner final : public QObject, public QAbstractNativeEventFilter {
public:
    // Before the modal window is shown: the window that is active now becomes its owner.
    explicit ModalOwner(QWidget* modal);
    // After the modal window has closed: the owner is the active window again.
    ~ModalOwner() override;

    // Tells the window manager whose the modal window is; before the window is shown.
    void tie() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> modal_;
    QPointer<QWidget> owner_;
};
