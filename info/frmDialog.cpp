/*
 * Supplies the about window's design, text and decorations to InfoWindow. InfoWindow builds the
 * shared layout from the design, calls decorate to add this window's icon and pictures, and fills
 * the text box from aboutText at each load. Its kind, Qt::Window, makes it stand beside the game
 * rather than belong to the window it opened over.
 */
#include "info/frmDialog.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "assets/pictures.h"
#include "info/links.h"

// aboutText goes in as a plain function pointer, so the text is built anew each time the form
// loads.
FrmDialog::FrmDialog()
    : InfoWindow("frmDialog",
                 {
                     .kind = Qt::Window,
                     .caption = "About Orvane For Windows & AppleMac (Win32 Systems)",
                     .client = QSize(7290, 4125),
                     .okCaption = "OK",
                     .okPlace = QRect(840, 3360, 1095, 375),
                     .makerPlace = QRect(240, 720, 2655, 495),
                     .makerText = "A Corvale Software Production",
                 },
                 &FrmDialog::aboutText)
{
}

// Paragraphs are joined with CR LF CR LF, which leaves a blank line between each two.
QString FrmDialog::aboutText()
{
    return QStringList{
        "Ashgrove's Orvane",
        "Copyright (C) Ashgrove (Corvale). All Rights Reserved.",
        QString("Written by Ashgrove (%1)").arg(QString::fromStdString(links::kAuthorAddress)),
        "This Game was Written, Developed, and Programmed by: Ashgrove",
        "Orvane is free to play. You may copy it and pass it on to others, as long as every one of its "
        "files goes along unchanged and nothing is charged for it.",
        "The game comes as it is, without warranty of any kind. The author is not liable for any loss "
        "or damage that comes from using it.",
        "Orvane and Quillon are names of this game by Ashgrove. Every other name belongs to its owner.",
    }.join("\r\n\r\n");
}

void FrmDialog::decorate(const infowindow::Controls& controls)
{
    using namespace infowindow;
    // No icon of its own: a clear one, so that the program's icon does not stand in for it.
    QPixmap clear(32, 32);
    // A new QPixmap holds undefined contents until it is filled, so the fill is what makes the
    // icon clear.
    clear.fill(Qt::transparent);
    controls.window->setWindowIcon(QIcon(clear));

    // A plus sign of glows around the centre one.
    QLabel* image1 = addPicture(controls.Frame1, "Image1", kGlow, QRect(1080, 1320, 510, 435));
    QLabel* image2 = addPicture(controls.Frame1, "Image2", kGlow, QRect(1080, 1800, 510, 435));
    QLabel* image3 = addPicture(controls.Frame1, "Image3", kGlow, QRect(480, 1800, 510, 435));
    QLabel* image4 = addPicture(controls.Frame1, "Image4", kGlow, QRect(1680, 1800, 510, 435));
    QLabel* image5 = addPicture(controls.Frame1, "Image5", kGlow, QRect(1080, 2280, 510, 435));
    // From the top down: the button and the text box lie over everything, and the title label is
    // at the bottom of the stack.
    stackTopmostFirst({controls.cmdOK, controls.txtHelp, controls.lblMaker, image1, image2, image3, image4,
                       image5, controls.lblTitle});
}

FrmDialog& frmDialog()
{
    static FrmDialog form;
    return form;
}
