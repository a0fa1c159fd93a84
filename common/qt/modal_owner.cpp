#include "common/qt/modal_owner.h"

#include <QApplication>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "common/qt/x11_frame.h"

ModalOwner::ModalOwner(QWidget* modal) : modal_(modal)
{
    QWidget* active = QApplication::activeWindow();
    if (modal && active && active != modal->window() && active->isVisible()) {
        owner_ = active;
        modal_->installEventFilter(this);
        owner_->installEventFilter(this);
        qApp->installNativeEventFilter(this);
    }
}

ModalOwner::~ModalOwner()
{
    if (modal_) {
        modal_->removeEventFilter(this);
    }
    if (qApp) {
        qApp->removeNativeEventFilter(this);
    }
    if (owner_) {
        owner_->removeEventFilter(this);
        if (owner_->isVisible()) {
            owner_->activateWindow();
        }
    }
}

void ModalOwner::tie() const
{
    if (!modal_ || !owner_) {
        return;
    }
    modal_->winId();
    owner_->winId();
    QWindow* window = modal_->windowHandle();
    QWindow* owner = owner_->windowHandle();
    window->setTransientParent(owner);
    // Qt tells the manager the owner of a dialog as it shows it; a window of another kind is told
    // once it is shown, and the manager takes the change.
    if (modal_->windowType() != Qt::Dialog) {
        QObject::connect(
            window, &QWindow::visibleChanged, window,
            [window, owner = QPointer<QWindow>(owner)](bool visible) {
                if (visible) {
                    tellOwner(window, owner);
                }
            },
            // Queued: Qt says the window is visible before it has shown it, and then clears the owner.
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
}

// Some managers minimise a modal window alone, which would leave its owner on the screen taking
// no input, with nothing to show the modal window again: the owner goes with it, and when the owner
// is shown again, so is the modal window.
bool ModalOwner::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || !modal_ || !owner_ || !modal_->isVisible()) {
        return false;
    }
    const bool wasMinimised = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (watched == modal_ && modal_->isMinimized() && !owner_->isMinimized()) {
        owner_->showMinimized();
    } else if (watched == owner_ && wasMinimised && !owner_->isMinimized() && modal_->isMinimized()) {
        modal_->showNormal();
        modal_->activateWindow();
    }
    return false;
}

// Qt hands the focus that a window blocked by the modal window takes, is offered or loses on to the
// modal window, asking the manager to activate it. A manager minimising the modal window may move
// the focus before it unmaps the modal window, which Qt then still takes for shown, and would show
// it again, alone. While the server has the modal window minimised, such focus changes are left
// unhandled; the owner is about to be minimised with it.
bool ModalOwner::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !modal_ || !modal_->isVisible()) {
        return false;
    }
    const QWindow* modal = modal_->windowHandle();
    const QWindow* focused = windowWhoseFocusChanges(message);
    if (!focused || focused == modal || QGuiApplication::modalWindow() != modal ||
        modal->isAncestorOf(focused, QWindow::IncludeTransients)) {
        return false;
    }
    const bool blocked =
        modal->modality() == Qt::ApplicationModal || focused->isAncestorOf(modal, QWindow::IncludeTransients);
    return blocked && minimisedOnServer(modal);
}
