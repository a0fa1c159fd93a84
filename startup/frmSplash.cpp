/*
 * Builds the title window by hand: a fixed-size black window with a picture, lines, coloured
 * labels and two buttons, created bottom first so that creation order sets the stacking. Form_Load
 * centres and shows the window, and Form_Activate sets the caption it shows while active. The web
 * button hands on the page and closes the window. The mail button hands on the mail link and
 * leaves the window open.
 */
#include "startup/frmSplash.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "assets/pictures.h"
#include "common/qt/centring.h"
#include "common/qt/design_fonts.h"
#include "common/qt/line_control.h"
#include "common/qt/twips.h"
#include "info/links.h"
#include "info/open_link.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);

QFont sansSerif(double points, bool italic = false)
{
    return designFont(QStringLiteral("MS Sans Serif"), points, true, italic);
}

// Labels paint their own background, as the window's labels are opaque.
QLabel* label(QWidget* window, const QString& name, const QString& text, const QColor& fore,
              const QColor& back, const QRect& twips)
{
    auto* label = new QLabel(window);
    label->setObjectName(name);
    // Plain text format, so the text is never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(twipsRect(twips));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::Window, back);
    label->setPalette(palette);
    // Fills the label with its back colour, which makes it opaque.
    label->setAutoFillBackground(true);
    return label;
}

// A label sized to its text keeps its top left corner.
void sizeToText(QLabel* label)
{
    // Wrapping is turned off first so that the size hint measures the text on one line; the label
    // then becomes exactly as wide as its text, not as wide as its twips rectangle.
    label->setWordWrap(false);
    label->resize(label->sizeHint());
}

QPushButton* button(QWidget* window, const QString& name, const QString& text, const QRect& twips)
{
    auto* button = new QPushButton(text, window);
    button->setObjectName(name);
    button->setGeometry(twipsRect(twips));
    // StrongFocus: the button takes focus both by tab and by click.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace

FrmSplash::FrmSplash() : Form(QStringLiteral("frmSplash")) {}

QWidget* FrmSplash::createWindow()
{
    // Called before any pixmap below is made from the picture resources.
    initPictures();
    // A title bar with the caption only: no control box, so no close, minimise or maximise button.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowTitle(QStringLiteral("Quillon For Windows 95 & Later"));
    window->setWindowIcon(QIcon(QString::fromLatin1(kCherries)));
    window->setFixedSize(twipsToPixelsX(4035), twipsToPixelsY(1965));
    window->setFont(sansSerif(8.25));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kBlack);
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    // The window's picture, at the client area's top left corner, under every control.
    auto* picture = new QLabel(window);
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setPixmap(QPixmap(QString::fromLatin1(kSpaceScene)));
    // Placed in pixels, not twips, and unscaled, so only the top left 120 by 90 pixels of the
    // picture show.
    picture->setGeometry(0, 0, 120, 90);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The controls from the bottom of the stack up: each one created lies above the ones before.
    new LineControl(window, QStringLiteral("Line5"), 3915, 1080, 3915, 1095, kWhite);
    new LineControl(window, QStringLiteral("Line4"), 120, 1080, 105, 1080, kGrey);

    QLabel* label4 = label(window, QStringLiteral("Label4"), QStringLiteral("Flag every mine to win!"),
                           QColor(0, 255, 255), kBlue, QRect(120, 840, 3975, 195));
    // After sizeToText only the top left corner of the given rectangle remains.
    sizeToText(label4);
    QLabel* label3 = label(window, QStringLiteral("Label3"), QStringLiteral("      Programmed By: Ashgrove"),
                           QColor(0, 255, 0), kBlue, QRect(600, 600, 3495, 195));
    sizeToText(label3);
    QLabel* label2 = label(window, QStringLiteral("Label2"),
                           QStringLiteral("Thank you for playing! Have fun, and good luck."),
                           QColor(192, 192, 255), kBlack, QRect(0, 1080, 4095, 495));
    // This is the one wrapped label, centred within its 4095 by 495 twips box.
    label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label2->setWordWrap(true);

    // These lines are made after Label2, so they lie above it.
    new LineControl(window, QStringLiteral("Line2"), 135, 1065, 3915, 1065, kGrey);
    new LineControl(window, QStringLiteral("Line3"), 120, 1080, 3900, 1080, kWhite);

    auto* image1 = new QLabel(window);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(QPixmap(QString::fromLatin1(kPortrait)));
    image1->setGeometry(twipsRect(0, 0, 480, 960));
    image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel* label5 = label(window, QStringLiteral("Label5"), QStringLiteral("Quillon For Windows!"),
                           QColor(255, 255, 0), kBlue, QRect(600, 120, 4935, 375));
    // Larger than the window's 8.25-point font, which the other labels keep.
    label5->setFont(sansSerif(13.5));

    QPushButton* cmdweb = button(window, QStringLiteral("cmdweb"), QStringLiteral("Visit The Site!"),
                                 QRect(0, 1560, 2295, 375));
    // Only the web button is italic.
    cmdweb->setFont(sansSerif(9.75, true));
    QPushButton* cmdemail = button(window, QStringLiteral("cmdemail"), QStringLiteral("E-Mail Ashgrove"),
                                   QRect(2280, 1560, 1815, 375));
    QWidget::setTabOrder(cmdweb, cmdemail);

    connect(cmdweb, &QPushButton::clicked, this, &FrmSplash::cmdweb_Click);
    connect(cmdemail, &QPushButton::clicked, this, &FrmSplash::cmdemail_Click);
    return window;
}

void FrmSplash::Form_Load()
{
    // Centred before Show, so the window appears already in place.
    centreOnScreen(*this);
    DoEvents();
    Show();
    DoEvents();
}

// Runs at every activation and replaces the caption set when the window was built.
void FrmSplash::Form_Activate() { SetCaption(QStringLiteral("Quillon - Written By Corvale")); }

void FrmSplash::cmdweb_Click()
{
    OpenLink(*this, links::kWebPage, links::kFailureText);
    // The window closes whether or not the launcher accepted the link.
    Unload();
}

// Sends the mail link with a blank after the scheme and leaves the window open.
void FrmSplash::cmdemail_Click() { OpenLink(*this, links::kMailLink, links::kFailureText); }

FrmSplash& frmSplash()
{
    static FrmSplash form;
    return form;
}
