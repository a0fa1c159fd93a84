/*
 * Builds the credits window by hand: a picture at its own pixel size, three buttons placed in
 * twips, and handlers that unload the form or hand the web page or the mail link to OpenLink.
 * createWindow only makes the widgets and connects each button to its handler on this form, while
 * Form_Load starts the music. frmCredits hands out a single instance built on its first call.
 */
#include "info/frmCredits.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "assets/pictures.h"
#include "common/platform.h"
#include "common/qt/design_fonts.h"
#include "common/qt/twips.h"
#include "info/info_window_layout.h"
#include "info/links.h"
#include "info/open_link.h"

namespace {

// Each button gets its object name, its twips place converted by twipsRect and the design font at
// the given point size; auto-default is turned off, so taking focus does not make a button the
// default one.
QPushButton* addButton(QWidget* window, const QString& name, const QString& caption, const QRect& place,
                       qreal points)
{
    auto* button = new QPushButton(caption, window);
    button->setObjectName(name);
    button->setGeometry(twipsRect(place));
    button->setFont(designFont("MS Sans Serif", points, true));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

FrmCredits::FrmCredits() : Form("frmCredits") {}

QWidget* FrmCredits::createWindow()
{
    // Resizable, with minimise and close boxes but no maximise box.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                            Qt::WindowCloseButtonHint);
    window->setWindowTitle("Quillon - Written & Programmed By: Ashgrove (Corvale) - Credit's Section");
    window->setWindowIcon(QIcon(kPortrait));
    window->setGeometry(twipsRect(QRect(15, 240, 9525, 6555)));

    // Unscaled from the top left; a larger window shows its own background beyond the picture.
    auto* picture = new QLabel(window);
    picture->setObjectName("picture");
    picture->setPixmap(QPixmap(kCredits));
    // Sized from the loaded pixmap rather than from a twips rectangle, so the picture is never
    // scaled.
    picture->setGeometry(QRect(QPoint(0, 0), picture->pixmap().size()));

    QPushButton* command3 = addButton(window, "Command3", "Email Ashgrove", QRect(3600, 840, 1815, 375), 8.25);
    QPushButton* command2 =
        addButton(window, "Command2", "Visit The Web Site", QRect(5400, 840, 2175, 375), 9.75);
    QPushButton* command1 = addButton(window, "Command1", "CLOSE", QRect(4800, 1200, 1815, 375), 12);
    command3->raise();  // it lies over the first pixel column of Command2

    // Tab runs CLOSE, then the web button, then the mail button, unlike the creation order; CLOSE
    // starts with focus.
    QWidget::setTabOrder(command1, command2);
    QWidget::setTabOrder(command2, command3);
    command1->setFocus();

    connect(command1, &QPushButton::clicked, this, &FrmCredits::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &FrmCredits::Command2_Click);
    connect(command3, &QPushButton::clicked, this, &FrmCredits::Command3_Click);
    return window;
}

void FrmCredits::Form_Load()
{
    // The music plays on after the window closes.
    platform::playSound("\\Sounds\\Music.wav", platform::SOUND_RETURN_AT_ONCE);
}

void FrmCredits::Command1_Click()
{
    Unload();
}

void FrmCredits::Command2_Click()
{
    OpenLink(*this, links::kWebPage, links::kFailureText);
}

void FrmCredits::Command3_Click()
{
    // The mail link without a blank after the scheme.
    OpenLink(*this, links::kMailLinkNoBlank, links::kFailureText);
}

FrmCredits& frmCredits()
{
    static FrmCredits form;
    return form;
}
