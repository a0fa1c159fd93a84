#include "common/qt/enter_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

class EnterPressesFocusedButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        // A dialog's own buttons (auto-default) already answer Enter.
        if (!button || !button->hasFocus() || !button->isEnabled() || button->autoDefault()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!enter || chord) {
            return false;
        }
        // Held down, Enter presses the button once: a link button must not start a launcher at every repeat.
        if (!key->isAutoRepeat()) {
            button->click();
        }
        return true;
    }
};

}  // namespace

void enterPressesFocusedButton()
{
    static QPointer<EnterPressesFocusedButton> filter;
    if (!filter && qApp) {
        filter = new EnterPressesFocusedButton(qApp);
        qApp->installEventFilter(filter);
    }
}
