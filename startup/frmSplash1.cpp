/*
 * Builds the title window from a fixed design (the title picture, a start-up sound, an empty label
 * in bold italic 36-point Arial) and, on hand-over, shows the splash window and then the game
 * window; frmSplash1() keeps the one instance.
 */
#include "startup/frmSplash1.h"

#include "assets/pictures.h"
#include "game_window/frmDelver.h"
#include "startup/frmSplash.h"

namespace {

StartupWindow::Design design()
{
    QFont font("Arial");
    font.setPointSizeF(36);
    font.setBold(true);
    font.setItalic(true);
    // A default QColor is invalid, so Label1 keeps its palette.
    return {
        .client = QRect(2175, 1425, 5220, 3720),
        .picture = kTitle,
        .sound = "/Sounds/Splash.wav",
        .label1 = QRect(720, 600, 5895, 2175),
        .label1Text = QString(),
        .label1Font = font,
        .label1Colour = QColor(),
    };
}

}  // namespace

FrmSplash1::FrmSplash1() : StartupWindow("frmSplash1", design()) {}

void FrmSplash1::showNext()
{
    // The splash window first: the game window's load brings it forward again.
    frmSplash().Show();
    frmDelver().Show();
}

FrmSplash1& frmSplash1()
{
    // Built on the first call and kept until the program ends, so every caller gets the same form.
    static FrmSplash1 form;
    return form;
}
