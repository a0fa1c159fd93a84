#include "common/qt/message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0xF0;
constexpr int kYesNoButtons = 4;

QMessageBox::Icon iconOf(int style)
{
    switch (style & kIconMask) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int QtMessageBox::show(const std::string& prompt, int style, const std::string& title)
{
    const QString caption = title.empty() ? QStringLiteral("Quillon") : QString::fromStdString(title);
    // No parent: a window that closes while the box is open must not take the box with it.
    QMessageBox box(iconOf(style), caption, QString::fromStdString(prompt), QMessageBox::NoButton, nullptr);
    box.setWindowModality(Qt::ApplicationModal);
    if ((style & kButtonsMask) == kYesNoButtons) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == no ? platform::ANSWER_NO : platform::ANSWER_YES;
    }
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return platform::ANSWER_OK;
}
