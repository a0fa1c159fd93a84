#pragma once
// The credits window: the credits picture, music, and buttons for the web page, a mail to the
// author and closing. Shown modally.

#include "common/qt/form.h"

class FrmCredits final : public Form {
    Q_OBJECT
public:
    FrmCredits();

protected:
    QWidget* createWindow() override;
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

FrmCredits& frmCredits();
