#pragma once
// The start-up window: the logo, a sound, then the title window.

#include "startup/startup_window.h"

class FrmDirectX final : public StartupWindow {
    Q_OBJECT
public:
    FrmDirectX();

protected:
    void showNext() override;
};

FrmDirectX& frmDirectX();
