/*
 * Gives StartupWindow the design of the first start-up window: its place, logo, sound and one bold
 * red label holding ten blanks. showNext then shows the title window.
 */
#include "startup/frmDirectX.h"

#include "assets/pictures.h"
#include "startup/frmSplash1.h"

namespace {

StartupWindow::Design design()
{
    QFont font("Arial");
    font.setPointSizeF(12);
    font.setBold(true);
    return {
        .client = QRect(3015, 1740, 3015, 2850),
        .picture = kLogo,
        .sound = "\\Sounds\\Corvale.wav",
        .label1 = QRect(1080, 1800, 5895, 2175),
        .label1Text = QString(10, QChar(' ')),
        .label1Font = font,
        .label1Colour = QColor(255, 0, 0),
    };
}

}  // namespace

FrmDirectX::FrmDirectX() : StartupWindow("frmDirectX", design()) {}

void FrmDirectX::showNext()
{
    frmSplash1().Show();
}

FrmDirectX& frmDirectX()
{
    static FrmDirectX form;
    return form;
}
