#pragma once
// The help window: the playing instructions beside a picture of the game in play. Shown modally.

#include <QString>

#include "info/info_window.h"

class FrmHelp final : public InfoWindow {
    Q_OBJECT
public:
    FrmHelp();

    // The instructions as the text box receives them, lines separated by CR LF.
    static QString helpText();

protected:
    void decorate(const infowindow::Controls& controls) override;
};

FrmHelp& frmHelp();
