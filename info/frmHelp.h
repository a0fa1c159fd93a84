#pragma once
// The help window: the playing instructions beside a picture of the game in play. Shown modally.

#include <QPointer>
#include <QString>

#include "common/qt/form.h"

class QPlainTextEdit;

class FrmHelp final : public Form {
    Q_OBJECT
public:
    FrmHelp();

    // The instructions as the text box receives them, lines separated by CR LF.
    static QString helpText();

protected:
    QWidget* createWindow() override;
    void Form_Load() override;

private:
    void cmdOK_Click();

    QPointer<QPlainTextEdit> txtHelp;
};

FrmHelp& frmHelp();
