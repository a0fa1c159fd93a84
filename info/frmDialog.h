#pragma once
// The about window: the program's name, its author and its legal notice. Shown modeless.

#include <QPointer>
#include <QString>

#include "common/qt/form.h"

class QPlainTextEdit;

class FrmDialog final : public Form {
    Q_OBJECT
public:
    FrmDialog();

    // The about text as the text box receives it: paragraphs separated by CR LF CR LF.
    static QString aboutText();

protected:
    QWidget* createWindow() override;
    void Form_Load() override;

private:
    void cmdOK_Click();

    QPointer<QPlainTextEdit> txtHelp;
};

FrmDialog& frmDialog();
