#pragma once
// The custom field dialog: three boxes for rows, columns and mines, filled by the game with the
// size in effect and read by the game window's Custom entry after the dialog has been left.

#include <QPointer>
#include <string>

#include "common/qt/form.h"
#include "engine/display.h"

class QLabel;
class QLineEdit;
class QPushButton;

class FrmCustomDlg final : public Form, public FieldSizeDialog {
    Q_OBJECT
public:
    FrmCustomDlg();

    // False from every load; True once the dialog has been escaped or closed.
    bool mblnEscape = false;

    // The boxes, as the game fills them and the Custom entry reads them; touching one loads the dialog.
    void SetText(DialogBox box, const std::string& text) override;
    std::string Text(DialogBox box) override;
    void SetSelLength(DialogBox box, int length) override;

    void cmdOK_Click();
    void cmdEscape_Click();

protected:
    QWidget* createWindow() override;
    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box(DialogBox which);
    void txtRows_GotFocus();
    void txtColumns_GotFocus();
    void txtMines_GotFocus();
    static void selectWholeText(QLineEdit* box);

    QPointer<QLineEdit> txtRows;
    QPointer<QLineEdit> txtColumns;
    QPointer<QLineEdit> txtMines;
    QPointer<QPushButton> cmdOK;
    QPointer<QPushButton> cmdEscape;
};

FrmCustomDlg& frmCustomDlg();
