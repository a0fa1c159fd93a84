#include "game_window/frmCustomDlg.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>

#include "common/qt/design_fonts.h"
#include "common/qt/twips.h"

namespace {

// Where the client area's top left corner stands, and its size, in twips.
constexpr float kLeft = 4305;
constexpr float kTop = 2640;
constexpr float kClientWidth = 2685;
constexpr float kClientHeight = 2925;

QLineEdit* sizeBox(QWidget* parent, const char* name, float top)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twipsRect(1440, top, 855, 420));
    box->setMaxLength(2);
    box->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    return box;
}

// Where the text's last letter ends, its pen starting at 0; the font's rounded metrics would add
// up to a pixel more.
qreal lettersEnd(const QFont& font, const QString& text)
{
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    return letters.boundingRect().right();
}

QLabel* boxLabel(QWidget* parent, const char* name, const QString& caption, float top, float width)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twipsRect(240, top, width, 375));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A face standing in for the dialog's font can be wider than the captions were laid out for; a
    // caption that would be cut off gets a smaller size instead. Its letters must fit: the blank
    // that follows the last one may reach past the label.
    QFont font = label->font();
    const QString shown = QString(caption).remove(QLatin1Char('&'));
    while (font.pointSizeF() > 6.0 && lettersEnd(font, shown) > label->contentsRect().width())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    pushButton->setGeometry(geometry);
    pushButton->setFocusPolicy(Qt::ClickFocus);  // out of the tab order
    pushButton->setAutoDefault(false);
    return pushButton;
}

}  // namespace

FrmCustomDlg::FrmCustomDlg() : Form(QStringLiteral("frmCustomDlg")) {}

FrmCustomDlg& frmCustomDlg()
{
    static FrmCustomDlg form;
    return form;
}

QWidget* FrmCustomDlg::createWindow()
{
    // A fixed dialog border with a caption only: no control box, no minimize or maximize, no icon.
    auto* window = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("frmCustomDlg"));
    window->setWindowTitle(QStringLiteral("Custom MineField"));
    // The labels and buttons take the font the toolkit gave controls when the dialog was laid out.
    window->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    const QRect client = twipsRect(kLeft, kTop, kClientWidth, kClientHeight);
    window->setFixedSize(client.size());
    window->setGeometry(client);

    // Created bottom first, so that each lies above those created before it: the escape button
    // beneath OK, where it is never seen and answers only the Esc key.
    QLabel* lblRows = boxLabel(window, "lblRows", QStringLiteral("&ROWS:"), 480, 855);
    QLabel* lblColumn = boxLabel(window, "lblColumn", QStringLiteral("&COLUMNS:"), 1080, 855);
    QLabel* lblMine = boxLabel(window, "lblMine", QStringLiteral("&MINES:"), 1680, 735);
    cmdEscape = button(window, "cmdEscape", QStringLiteral("ESC"), twipsRect(720, 2280, 495, 255));
    txtRows = sizeBox(window, "txtRows", 360);
    txtColumns = sizeBox(window, "txtColumns", 960);
    txtMines = sizeBox(window, "txtMines", 1560);
    cmdOK = button(window, "cmdOK", QStringLiteral("OK"), twipsRect(720, 2160, 1215, 495));
    cmdOK->setDefault(true);
    // A label's access key puts the focus into the box after it in the tab order.
    lblRows->setBuddy(txtRows);
    lblColumn->setBuddy(txtColumns);
    lblMine->setBuddy(txtMines);

    QWidget::setTabOrder(txtRows, txtColumns);
    QWidget::setTabOrder(txtColumns, txtMines);
    txtRows->setFocus();

    for (QLineEdit* box : {txtRows.data(), txtColumns.data(), txtMines.data()})
        box->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &FrmCustomDlg::cmdOK_Click);
    connect(cmdEscape, &QPushButton::clicked, this, &FrmCustomDlg::cmdEscape_Click);

    // Enter presses the default button and Esc the cancel button, wherever the focus is.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), window);
        connect(enter, &QShortcut::activated, cmdOK, &QPushButton::click);
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(escape, &QShortcut::activated, cmdEscape, &QPushButton::click);
    return window;
}

void FrmCustomDlg::Form_Load() { mblnEscape = false; }

void FrmCustomDlg::Form_Unload() { mblnEscape = true; }

void FrmCustomDlg::cmdOK_Click() { Hide(); }

void FrmCustomDlg::cmdEscape_Click()
{
    mblnEscape = true;
    Unload();
}

bool FrmCustomDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtRows)
            txtRows_GotFocus();
        else if (watched == txtColumns)
            txtColumns_GotFocus();
        else if (watched == txtMines)
            txtMines_GotFocus();
    }
    return Form::eventFilter(watched, event);
}

void FrmCustomDlg::txtRows_GotFocus() { selectWholeText(txtRows); }
void FrmCustomDlg::txtColumns_GotFocus() { selectWholeText(txtColumns); }
void FrmCustomDlg::txtMines_GotFocus() { selectWholeText(txtMines); }

void FrmCustomDlg::selectWholeText(QLineEdit* box) { box->setSelection(0, static_cast<int>(box->text().size())); }

QLineEdit* FrmCustomDlg::box(DialogBox which)
{
    if (!isLoaded())
        window();
    switch (which) {
    case DialogBox::txtRows:
        return txtRows;
    case DialogBox::txtColumns:
        return txtColumns;
    case DialogBox::txtMines:
        break;
    }
    return txtMines;
}

void FrmCustomDlg::SetText(DialogBox which, const std::string& text)
{
    QLineEdit* edit = box(which);
    edit->setText(QString::fromStdString(text));
    edit->setCursorPosition(0);  // a new text leaves the selection starting at its beginning
}

std::string FrmCustomDlg::Text(DialogBox which) { return box(which)->text().toStdString(); }

void FrmCustomDlg::SetSelLength(DialogBox which, int length)
{
    QLineEdit* edit = box(which);
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    edit->setSelection(start, std::max(0, length));
}
