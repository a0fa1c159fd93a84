#pragma once
// The splash window: a small window beside the game window with the product's title, a credit line,
// two notices, and buttons that hand the web page or a mail link to the author to the desktop.
// It keeps no state of its own; others only show it modelessly and close it.

#include "common/qt/form.h"

class FrmSplash final : public Form {
    Q_OBJECT
public:
    FrmSplash();

protected:
    QWidget* createWindow() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void cmdweb_Click();
    void cmdemail_Click();
};

FrmSplash& frmSplash();
