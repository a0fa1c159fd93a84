#pragma once
// The about window: the program's name, its author and its legal notice. Shown modeless.

#include <QString>

#include "info/info_window.h"

class FrmDialog final : public InfoWindow {
    Q_OBJECT
public:
    FrmDialog();

    // The about text as the text box receives it: paragraphs separated by CR LF CR LF.
    static QString aboutText();

protected:
    void decorate(const infowindow::Controls& controls) override;
};

FrmDialog& frmDialog();
