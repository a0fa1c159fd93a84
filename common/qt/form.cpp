#include "common/qt/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "common/platform.h"
#include "common/qt/enter_key.h"
#include "common/qt/modal_owner.h"
#include "common/qt/twips.h"
#include "common/qt/window_frame.h"

namespace {

std::vector<Form*>& allForms()
{
    static std::vector<Form*> forms;
    return forms;
}

// The form whose window was last activated. Activation only counts when it moves between windows
// of the program: coming back from another program, or from a message box, is no new activation.
Form* lastActiveForm = nullptr;

bool endWhenAllUnloaded = false;

Form* formOfWindow(const QWidget* window)
{
    for (Form* form : allForms()) {
        if (form->isLoaded() && form->window() == window) {
            return form;
        }
    }
    return nullptr;
}

std::int16_t keyAsciiOf(const QString& text)
{
    const QChar ch = text.at(0);
    if (ch.unicode() < 256) {
        return static_cast<std::int16_t>(ch.unicode());
    }
    return '?';  // no 8-bit code for it
}

// Ends a modal showing when its window is hidden or destroyed.
class ModalWait final : public QObject {
public:
    explicit ModalWait(QWidget* window) : window_(window)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, &loop_, &QEventLoop::quit);
    }
    ~ModalWait() override
    {
        if (window_) {
            window_->removeEventFilter(this);
        }
    }
    void exec() { loop_.exec(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Minimising sends a hide event too, but the window stays visible and modal.
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isVisible()) {
            loop_.quit();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QEventLoop loop_;
};

}  // namespace

// Sees every key press of the program once, before the widget it was typed to, and hands the
// character keys to the form of that widget's window. Qt passes a key a widget ignores on to its
// parent; the router recognises that second delivery and lets it go by.
class KeyPreviewRouter final : public QObject {
public:
    using QObject::QObject;

    static void ensureInstalled()
    {
        static QPointer<KeyPreviewRouter> router;
        if (!router && qApp) {
            router = new KeyPreviewRouter(qApp);
            qApp->installEventFilter(router);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride) {
            lastPress_ = nullptr;
            return false;
        }
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (event == lastPress_ && lastReceiver_ && widget->isAncestorOf(lastReceiver_)) {
            return false;
        }
        lastPress_ = event;
        lastReceiver_ = widget;

        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Delete carries the DEL code on X11 but is no character key; Alt with a letter reaches the
        // menus and types nothing (with Ctrl too it is AltGr on some keyboards, which types).
        const Qt::KeyboardModifiers modifiers = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
        const bool character =
            !text.isEmpty() && key->key() != Qt::Key_Delete && modifiers != Qt::AltModifier;
        Form* form = character ? formOfWindow(widget->window()) : nullptr;
        if (!form) {
            return false;
        }
        std::int16_t keyAscii = keyAsciiOf(text);
        const bool swallowed = form->keyTyped(widget, keyAscii);
        // The handler may have run other events; this press is still the one travelling upwards.
        lastPress_ = event;
        lastReceiver_ = widget;
        return swallowed;
    }

private:
    const QEvent* lastPress_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

Form::Form(const QString& name) : name_(name) { allForms().push_back(this); }

Form::~Form()
{
    auto& forms = allForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (lastActiveForm == this) {
        lastActiveForm = nullptr;
    }
    // At program end the application may already be gone, and with it every widget.
    if (window_ && QCoreApplication::instance()) {
        delete window_.data();
    }
}

QWidget* Form::window()
{
    if (!window_) {
        load(Qt::NonModal);
    }
    return window_;
}

void Form::load(Qt::WindowModality modality)
{
    if (window_ || loading_) {
        return;
    }
    loading_ = true;
    QWidget* window = createWindow();
    if (window->objectName().isEmpty()) {
        window->setObjectName(name_);
    }
    window->setWindowModality(modality);
    window->installEventFilter(this);
    // Creating the native window early lets the frame size be known to centring in the load handler.
    window->winId();
    window_ = window;
    // The filter installed last sees a key first: the key preview goes before Enter's button press.
    enterPressesFocusedButton();
    KeyPreviewRouter::ensureInstalled();
    Form_Load();
    loading_ = false;
}

void Form::Show()
{
    const bool wasOpen = window_ && window_->isVisible();
    if (!window_) {
        load(Qt::NonModal);
    }
    if (!window_) {
        return;  // the load handler closed it again
    }
    if (!window_->isVisible()) {
        window_->show();
        settlePlacement(window_);
    }
    if (wasOpen) {
        // A minimised window comes back where it stood; the manager maps it again and raises it.
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->raise();
    }
    window_->activateWindow();
}

void Form::ShowModal()
{
    if (!window_) {
        load(Qt::ApplicationModal);
    } else if (window_->windowModality() != Qt::ApplicationModal) {
        // Modality only takes effect on a window that is shown after it was set.
        window_->hide();
        window_->setWindowModality(Qt::ApplicationModal);
    }
    QPointer<QWidget> window = window_;
    if (!window) {
        return;
    }
    const ModalOwner owner(window);
    owner.tie();
    window->show();
    settlePlacement(window);
    window->activateWindow();
    if (window && window->isVisible()) {
        ModalWait wait(window);
        wait.exec();
    }
    if (window) {
        window->setWindowModality(Qt::NonModal);
    }
}

void Form::Hide()
{
    if (window_) {
        window_->hide();
    }
}

void Form::Unload()
{
    if (!window_ || unloading_) {
        return;
    }
    unloading_ = true;
    Form_Unload();
    unloading_ = false;

    QWidget* window = window_;
    window_ = nullptr;
    if (lastActiveForm == this) {
        lastActiveForm = nullptr;
    }
    window->removeEventFilter(this);
    // The widgets go when control returns to the event loop (a handler of this very window may be
    // running); until then nothing of the closed window may run again.
    const auto timers = window->findChildren<QTimer*>();
    for (QTimer* timer : timers) {
        timer->stop();
    }
    window->hide();
    window->deleteLater();

    if (endWhenAllUnloaded &&
        std::none_of(allForms().begin(), allForms().end(), [](Form* form) { return form->isLoaded(); })) {
        platform::program().end();
    }
}

float Form::Left() { return pixelsToTwipsX(outerPosition(window()).x()); }
float Form::Top() { return pixelsToTwipsY(outerPosition(window()).y()); }
float Form::Width() { return pixelsToTwipsX(outerSize(window()).width()); }
float Form::Height() { return pixelsToTwipsY(outerSize(window()).height()); }

void Form::SetLeft(float twips)
{
    QWidget* w = window();
    placeOuter(w, QPointF(static_cast<double>(twips) / twipsPerPixelX(), outerPosition(w).y()));
}

void Form::SetTop(float twips)
{
    QWidget* w = window();
    placeOuter(w, QPointF(outerPosition(w).x(), static_cast<double>(twips) / twipsPerPixelY()));
}

// The frame keeps its size; the client area takes what is left.
void Form::SetWidth(float twips)
{
    QWidget* w = window();
    const QMarginsF frame = windowFrame(w);
    w->resize(std::max(0, roundedPixels(twips / twipsPerPixelX() - frame.left() - frame.right())), w->height());
}

void Form::SetHeight(float twips)
{
    QWidget* w = window();
    const QMarginsF frame = windowFrame(w);
    w->resize(w->width(), std::max(0, roundedPixels(twips / twipsPerPixelY() - frame.top() - frame.bottom())));
}

QString Form::Caption() { return window()->windowTitle(); }
void Form::SetCaption(const QString& text) { window()->setWindowTitle(text); }
bool Form::Visible() { return window()->isVisible(); }

Form* Form::findLoaded(const QString& name)
{
    for (Form* form : allForms()) {
        if (form->isLoaded() && form->name() == name) {
            return form;
        }
    }
    return nullptr;
}

void Form::setEndWhenAllUnloaded(bool on) { endWhenAllUnloaded = on; }

void Form::unloadAll()
{
    // An unload handler may unload other forms; work from a copy.
    const auto forms = allForms();
    for (Form* form : forms) {
        form->Unload();
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::WindowActivate:
        activated();
        return false;
    case QEvent::Close:
        // Closing through the window frame unloads, as closing from code does.
        Unload();
        return true;
    default:
        return false;
    }
}

void Form::activated()
{
    if (lastActiveForm != this) {
        lastActiveForm = this;
        Form_Activate();
    }
}

bool Form::keyTyped(QObject* receiver, std::int16_t& keyAscii)
{
    if (!keyPreview_ && receiver != window_) {
        return false;
    }
    Form_KeyPress(keyAscii);
    return keyAscii == 0;
}

void DoEvents() { QCoreApplication::processEvents(); }
