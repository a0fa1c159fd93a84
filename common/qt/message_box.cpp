#include "common/qt/message_box.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <cmath>

#include "common/qt/modal_owner.h"
#include "common/qt/window_frame.h"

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

// A box of the program: centred on the screen and owned by the window that was active when it
// opened. A Yes/No question has no cancel, so only the player's Yes or No answers it: Esc does
// nothing, a close request from the frame is refused and the frame is asked to offer no close.
class ProgramBox final : public QMessageBox {
public:
    ProgramBox(int style, const QString& title, const QString& text)
        : QMessageBox(iconOf(style), title, text, NoButton, nullptr), question_((style & kButtonsMask) == kYesNoButtons)
    {
        // Modality first: setting it gives a message box its close button back.
        setWindowModality(Qt::ApplicationModal);
        if (question_) {
            setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint);
        }
    }

    void execOwned()
    {
        const ModalOwner owner(this);
        owner_ = &owner;
        exec();
        owner_ = nullptr;
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // QMessageBox sizes itself from its layout as it shows, and then centres itself.
        makeRoomForTitle();
        // Placed first as a box of no window, in the middle of the screen; only then owned, or Qt
        // would centre it on its owner.
        QMessageBox::showEvent(event);
        if (owner_) {
            owner_->tie();
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (question_ && event->key() == Qt::Key_Escape) {
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (question_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    // The manager draws the title in its own font beside its buttons, and cuts it short where the box
    // is narrower: room for it in a bold font of at least 11 pt (GNOME's, the largest in common use),
    // four squares the title bar's height (a window menu or icon and up to three buttons) and the
    // frame's side edges, as far as the screen's width allows.
    void makeRoomForTitle()
    {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid) {
            return;
        }
        if (titleRoomIn_ != grid) {
            // Across every column: the whole width of the box.
            titleRoom_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            grid->addItem(titleRoom_, 0, 0, 1, grid->columnCount());
            titleRoomIn_ = grid;
        }
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        font.setBold(true);
        font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
        const QFontMetricsF metrics(font, this);
        const QMarginsF frame = windowFrame(this);
        // The title bar is what the frame's top has over its side edges (the bottom may hold a
        // resize handle); where no manager tells of one, a bar about twice as high as its text.
        const qreal drawnBar = frame.top() - frame.left();
        const qreal titleBar = drawnBar > 0 ? drawnBar : 2 * metrics.height();
        const qreal sides = frame.left() + frame.right();
        const qreal needed = metrics.horizontalAdvance(windowTitle()) + 4 * titleBar + sides;
        const qreal allowed = screen()->availableGeometry().width() - sides;
        const QMargins inside = contentsMargins() + grid->contentsMargins();
        const int room = static_cast<int>(std::ceil(std::min(needed, allowed))) - inside.left() - inside.right();
        titleRoom_->changeSize(std::max(room, 0), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        grid->invalidate();
    }

    bool question_;
    const ModalOwner* owner_ = nullptr;
    QPointer<QGridLayout> titleRoomIn_;
    QSpacerItem* titleRoom_ = nullptr;
};

}  // namespace

int QtMessageBox::show(const std::string& prompt, int style, const std::string& title)
{
    const QString caption = title.empty() ? QStringLiteral("Quillon") : QString::fromStdString(title);
    // No parent: a window that closes while the box is open must not take the box with it.
    ProgramBox box(style, caption, QString::fromStdString(prompt));
    if ((style & kButtonsMask) == kYesNoButtons) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        box.setDefaultButton(yes);
        box.execOwned();
        return box.clickedButton() == no ? platform::ANSWER_NO : platform::ANSWER_YES;
    }
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.setEscapeButton(QMessageBox::Ok);
    box.execOwned();
    return platform::ANSWER_OK;
}
