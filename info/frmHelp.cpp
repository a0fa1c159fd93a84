/*
 * Supplies the help window's design, instructions and decorations to InfoWindow in the same way as
 * the about window, with Qt::Dialog as its kind. Its decorate uses a help icon and adds a
 * screenshot over four of the glow pictures.
 */
#include "info/frmHelp.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "assets/pictures.h"
#include "info/links.h"

// The 4920-twip client is taller than the 4050-twip Frame1 that build always makes, so a strip of
// bare window lies below the frame.
FrmHelp::FrmHelp()
    : InfoWindow("frmHelp",
                 {
                     .kind = Qt::Dialog,
                     .caption = "Help and Playing Instructions For Orvane (Win32)",
                     .client = QSize(7290, 4920),
                     .okCaption = "CLOSE",
                     .okPlace = QRect(2160, 3240, 855, 375),
                     .makerPlace = QRect(240, 600, 2655, 495),
                     .makerText = "A Corvale Software Production",
                 },
                 &FrmHelp::helpText)
{
}

// Lines are joined with one CR LF each, so each empty string gives a blank line.
QString FrmHelp::helpText()
{
    return QStringList{
        "Game Objective:",
        "To Mark all Fields that contain Mines. ",
        "",
        "Method:",
        "",
        "Right Click on a Field The first Right Click will Reveal a Flag, The Second Right Click will "
        "Reveal a ?. Left Click on a Field to Reveal it! When you left or right click you will here a "
        "sound through your speakers. Press (F2) To Start a New Game.",
        "",
        QString("Questions, ideas or a square that misbehaved? Ashgrove reads every message: write to %1 "
                "and tell him how your games went.")
            .arg(QString::fromStdString(links::kAuthorAddress)),
    }.join("\r\n");
}

void FrmHelp::decorate(const infowindow::Controls& controls)
{
    using namespace infowindow;
    controls.window->setWindowIcon(QIcon(kHelpIcon));

    // The glow decorations lie beneath the screenshot, which hides them.
    QLabel* image6 = addPicture(controls.Frame1, "Image6", kGameInPlay, QRect(120, 1080, 2010, 2895));
    QLabel* image1 = addPicture(controls.Frame1, "Image1", kGlow, QRect(1080, 1320, 510, 435));
    QLabel* image2 = addPicture(controls.Frame1, "Image2", kGlow, QRect(1080, 1800, 510, 435));
    QLabel* image3 = addPicture(controls.Frame1, "Image3", kGlow, QRect(480, 1800, 510, 435));
    QLabel* image5 = addPicture(controls.Frame1, "Image5", kGlow, QRect(1080, 2280, 510, 435));
    // The screenshot sits above the maker label and the glows, which is what hides the glows; only
    // the button and the text box lie over it.
    stackTopmostFirst({controls.cmdOK, controls.txtHelp, image6, controls.lblMaker, image1, image2, image3,
                       image5, controls.lblTitle});
}

FrmHelp& frmHelp()
{
    static FrmHelp form;
    return form;
}
