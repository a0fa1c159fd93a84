#pragma once
// The title window: the title picture, a sound, then the splash window and the game window.

#include "startup/startup_window.h"

class FrmSplash1 final : public StartupWindow {
    Q_OBJECT
public:
    FrmSplash1();

protected:
    void showNext() override;
};

FrmSplash1& frmSplash1();
