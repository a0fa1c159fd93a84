#include "common/qt/modal_owner.h"

#include <QApplication>
#include <QWindow>

ModalOwner::ModalOwner(QWidget* modal) : modal_(modal)
{
    QWidget* active = QApplication::activeWindow();
    if (modal && active && active != modal->window() && active->isVisible()) {
        owner_ = active;
    }
}

ModalOwner::~ModalOwner()
{
    if (owner_ && owner_->isVisible()) {
        owner_->activateWindow();
    }
}

void ModalOwner::tie() const
{
    if (modal_ && owner_) {
        modal_->winId();
        owner_->winId();
        modal_->windowHandle()->setTransientParent(owner_->windowHandle());
    }
}
