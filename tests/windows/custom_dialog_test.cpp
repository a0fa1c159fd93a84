// The custom field dialog and the Custom entry that shows it: the dialog as designed, its keys,
// and what each way of leaving it does to the field.

#include "tests/windows/game_window_checks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "game_window/frmCustomDlg.h"

using namespace gamechecks;

namespace {

// Tests the custom field dialog, both shown directly and through the game window's Custom menu
// entry. It covers the dialog's layout, each control's place and text, Tab order and access keys,
// and selection on focus. It also checks what leaving by Esc, by closing or by Enter does to the
// field, the size entries and the game under way. The helpers find controls by object name on the
// dialog's window. `custom` clicks the menu entry and hands the modal dialog to a callback that
// must leave it. Every test starts inside a GameWindowScope.
QWidget* dialogWindow() { return frmCustomDlg().window(); }
QLineEdit* box(const char* name) { return dialogWindow()->findChild<QLineEdit*>(name); }
QPushButton* button(const char* name) { return dialogWindow()->findChild<QPushButton*>(name); }

// Runs the Custom entry; `inDialog` acts on the open dialog, which must be left inside it. A dialog
// still open two seconds later fails the test instead of hanging it.
void custom(std::function<void(QWidget* dialog)> inDialog)
{
    // `opened` is set only by the modal callback, so it proves the dialog really opened modally;
    // `leftOpen` is set only if the guard fires.
    bool opened = false;
    bool leftOpen = false;
    QTimer guard;
    guard.setSingleShot(true);
    // Unloading from the timer ends the modal dialog, so mnuCustom_Click returns and the failure
    // is reported instead of the test waiting forever.
    QObject::connect(&guard, &QTimer::timeout, [&leftOpen] {
        leftOpen = true;
        frmCustomDlg().Unload();
    });
    windows_test::whenModalOpens([&](QWidget* modal) {
        opened = true;
        inDialog(modal);
        // The guard starts only after the callback has acted, so the two seconds measure how long
        // the dialog stays open afterwards; being local, the timer is destroyed, and so stopped,
        // when `custom` returns.
        guard.start(2000);
    });
    // Returns only once the dialog has gone, since the callback runs while it is open and the
    // checks below read what it recorded.
    frmDelver().mnuCustom_Click();
    // A failing QVERIFY2 here returns from `custom` only; the calling test keeps running its own
    // checks, though the failure is already recorded.
    QVERIFY2(opened, "the dialog did not open modally");
    QVERIFY2(!leftOpen, "the dialog was not left");
}

// Selecting all first makes the typed text replace the box's content; an empty entry is made by
// deleting the selection, because typing an empty string would leave the old text.
void type(QWidget* dialog, const char* name, const QString& text)
{
    QLineEdit* edit = dialog->findChild<QLineEdit*>(name);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void pressKey(QWidget* dialog, Qt::Key key)
{
    // Sends the key to the focused control where there is one, so it travels as a player's key
    // would and reaches the default or escape handling from there; otherwise it goes to the dialog
    // itself.
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
}

}  // namespace

// Slots ending in _data supply the rows for the slot of the same name; each row runs that slot
// once.
class CustomDialogTest : public QObject {
    Q_OBJECT
private slots:
    void dialogIsLaidOutAsDesigned();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void tabMovesBetweenTheBoxesAndAccessKeysReachThem();
    void boxesSelectTheirWholeTextOnFocus();
    void escapeKeepsTheFieldAndTheGame_data();
    void escapeKeepsTheFieldAndTheGame();
    void enterTakesTheEntriesAsACustomSize_data();
    void enterTakesTheEntriesAsACustomSize();
    void reopeningShowsTheSizeInEffect();
    void gameWindowTakesNoInputWhileTheDialogIsOpen();
};

void CustomDialogTest::dialogIsLaidOutAsDesigned()
{
    GameWindowScope scope;
    frmCustomDlg().Show();
    QWidget* dialog = dialogWindow();
    QCOMPARE(dialog->windowTitle(), QString("Custom MineField"));
    // The size is in pixels; equal minimum and maximum sizes fix it, so the player cannot resize
    // the dialog.
    QCOMPARE(dialog->size(), QSize(179, 195));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->mapToGlobal(QPoint(0, 0)), QPoint(287, 176));
    const Qt::WindowFlags flags = dialog->windowFlags();
    // The frame offers no system menu, close button or minimise and maximise buttons.
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    // A freshly shown dialog starts with the escape flag cleared; leaving by Esc or by closing
    // sets it, as the escape test checks.
    QVERIFY(!frmCustomDlg().mblnEscape);
    // The escape button lies beneath OK and out of sight.
    QCOMPARE(dialog->childAt(button("cmdEscape")->geometry().center()), button("cmdOK"));
    // As the default button, OK takes Enter pressed in any of the boxes.
    QVERIFY(button("cmdOK")->isDefault());
    // Neither button takes Tab focus, so Tab cycles through the three boxes alone.
    for (const char* name : {"cmdOK", "cmdEscape"})
        QVERIFY2(!(button(name)->focusPolicy() & Qt::TabFocus), name);
}

// Geometries are relative to the dialog; the boxes' expected text is empty because a newly loaded
// dialog shows no entries.
void CustomDialogTest::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("cmdOK") << "cmdOK" << QRect(48, 144, 81, 33) << "OK";
    QTest::newRow("cmdEscape") << "cmdEscape" << QRect(48, 152, 33, 17) << "ESC";
    QTest::newRow("txtMines") << "txtMines" << QRect(96, 104, 57, 28) << "";
    QTest::newRow("txtColumns") << "txtColumns" << QRect(96, 64, 57, 28) << "";
    QTest::newRow("txtRows") << "txtRows" << QRect(96, 24, 57, 28) << "";
    QTest::newRow("lblMine") << "lblMine" << QRect(16, 112, 49, 25) << "&MINES:";
    QTest::newRow("lblColumn") << "lblColumn" << QRect(16, 72, 57, 25) << "&COLUMNS:";
    QTest::newRow("lblRows") << "lblRows" << QRect(16, 32, 57, 25) << "&ROWS:";
}

void CustomDialogTest::controlsSitWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    GameWindowScope scope;
    QWidget* control = dialogWindow()->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(edit->text(), text);
        // Two characters at most, so 99 is the largest number a box can hold.
        QCOMPARE(edit->maxLength(), 2);
        QCOMPARE(edit->font().pointSize(), 12);
        QVERIFY(edit->font().bold());
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        // The whole caption shows, whichever font stands in: its letters end inside the label.
        QPainterPath letters;
        // The ampersand only marks the access key and is not drawn, so it is removed before the
        // caption is measured.
        letters.addText(0, 0, label->font(), QString(text).remove('&'));
        QVERIFY(letters.boundingRect().right() <= label->contentsRect().width());
    } else {
        // Any control that is neither a box nor a label must be a push button; the cast would give
        // null otherwise.
        QCOMPARE(qobject_cast<QPushButton*>(control)->text(), text);
    }
}

void CustomDialogTest::tabMovesBetweenTheBoxesAndAccessKeysReachThem()
{
    GameWindowScope scope;
    frmCustomDlg().Show();
    QVERIFY(QTest::qWaitForWindowActive(dialogWindow()));
    // The rows box takes focus when the dialog appears.
    QCOMPARE(dialogWindow()->focusWidget(), box("txtRows"));

    // From Rows, Tab goes to Columns, then Mines, then wraps to Rows and on to Columns, so the
    // wrap is tested both ways.
    const QList<const char*> order = {"txtColumns", "txtMines", "txtRows", "txtColumns"};
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(next));
    }
    // Alt with the letter marked by & in each label's caption moves focus to the box beside it, in
    // any order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), box("txtMines"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), box("txtRows"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), box("txtColumns"));
}

void CustomDialogTest::boxesSelectTheirWholeTextOnFocus()
{
    GameWindowScope scope;
    frmCustomDlg().SetText(DialogBox::txtColumns, "16");
    frmCustomDlg().SetText(DialogBox::txtMines, "40");
    frmCustomDlg().Show();
    QVERIFY(QTest::qWaitForWindowActive(dialogWindow()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(box("txtColumns")->selectedText(), QString("16"));
    // The cursor is put inside the text so that a focus change without selection would leave
    // nothing selected; the whole of "40" selected from position 0 shows that the box selected it
    // itself.
    box("txtMines")->setCursorPosition(1);
    box("txtMines")->setFocus(Qt::OtherFocusReason);
    QCOMPARE(box("txtMines")->selectedText(), QString("40"));
    QCOMPARE(box("txtMines")->selectionStart(), 0);
}

void CustomDialogTest::escapeKeepsTheFieldAndTheGame_data()
{
    // Two ways of leaving without OK: the Esc key, and closing the window directly.
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Esc key") << true;
    QTest::newRow("closed") << false;
}

void CustomDialogTest::escapeKeepsTheFieldAndTheGame()
{
    QFETCH(bool, byKey);
    GameWindowScope scope;
    openGameWindow();
    menuEntry("mnuIntermediate")->trigger();
    // A right click flags square 2,2, so a game is under way when the dialog opens.
    QTest::mouseClick(clientArea(), Qt::RightButton, {}, centre(2, 2));  // a game under way
    // The field is copied before the dialog opens, so the comparison below can show it was left
    // untouched.
    const auto field = frmDelver().game()->field();

    custom([byKey](QWidget* dialog) {
        type(dialog, "txtRows", "9");
        if (byKey)
            pressKey(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });

    QVERIFY(frmCustomDlg().mblnEscape);
    QVERIFY(!frmCustomDlg().isLoaded());
    QVERIFY(menuEntry("mnuCustom")->isChecked());
    QVERIFY(!menuEntry("mnuIntermediate")->isChecked());
    // 256 by 279 is the Intermediate field: 16 columns of 16 pixels, and 16 rows of 16 pixels plus
    // 23, by the formula the Enter test uses.
    QCOMPARE(clientArea()->size(), QSize(256, 279));
    // 39 mines left reflects the single flag placed before the dialog opened.
    QCOMPARE(status(), QString("Mines Left : 39"));
    QCOMPARE(frmDelver().game()->field(), field);
    // The game started before the dialog continues instead of a new one starting.
    QVERIFY(!frmDelver().game()->mblnNewGame);
    QCOMPARE(squareOf(shown(), 2, 2), tile(Picture::imgFlag));
}

void CustomDialogTest::enterTakesTheEntriesAsACustomSize_data()
{
    QTest::addColumn<QString>("level");  // in play before
    // An empty list types nothing, so Enter takes the boxes as the dialog filled them for the
    // level in play.
    QTest::addColumn<QStringList>("entries");  // rows, columns, mines; empty: left as filled
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("mines");
    QTest::newRow("a size of one's own") << "mnuBeginner" << QStringList({"12", "20", "50"}) << 12 << 20 << 50;
    QTest::newRow("empty boxes: a fifth of 8 x 8") << "mnuBeginner" << QStringList({"", "", ""}) << 8 << 8 << 12;
    QTest::newRow("too many mines for the area") << "mnuBeginner" << QStringList({"8", "8", "99"}) << 8 << 8 << 16;
    QTest::newRow("beyond the largest field") << "mnuBeginner" << QStringList({"99", "99", "50"}) << 24 << 36 << 99;
    QTest::newRow("halves to even") << "mnuBeginner" << QStringList({"9.", "1x", ".5"}) << 9 << 8 << 14;
    // None is taken as a fifth of the area with the fraction dropped: 16 × 16 = 256, and 256 / 5 =
    // 51.2 gives 51.
    QTest::newRow("negative mines read as none") << "mnuIntermediate" << QStringList({"16", "16", "-5"}) << 16 << 16 << 51;
    QTest::newRow("unchanged after Beginner") << "mnuBeginner" << QStringList() << 8 << 8 << 12;
    QTest::newRow("unchanged after Intermediate") << "mnuIntermediate" << QStringList() << 16 << 16 << 51;
    QTest::newRow("unchanged after Expert") << "mnuExpert" << QStringList() << 16 << 30 << 99;
}

void CustomDialogTest::enterTakesTheEntriesAsACustomSize()
{
    QFETCH(QString, level);
    QFETCH(QStringList, entries);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, mines);
    GameWindowScope scope;
    openGameWindow();
    menuEntry(qPrintable(level))->trigger();

    custom([&entries](QWidget* dialog) {
        const char* names[] = {"txtRows", "txtColumns", "txtMines"};
        for (int i = 0; i < entries.size(); ++i)
            type(dialog, names[i], entries[i]);
        // Return in a box is taken by OK, the default button.
        pressKey(dialog, Qt::Key_Return);
    });

    QVERIFY(!frmCustomDlg().isLoaded());
    QCOMPARE(checkedSizeEntries(), QStringList({"mnuCustom"}));
    // Each square is 16 pixels; the height has 23 pixels more than the rows alone.
    QCOMPARE(clientArea()->size(), QSize(columns * 16, rows * 16 + 23));
    QCOMPARE(status(), QString("Mines Left : %1").arg(mines));
    // Enter starts a new game at the new size instead of keeping the old one.
    QVERIFY(frmDelver().game()->mblnNewGame);
    // The field and mine list are measured after a right click on square 0,0 of the new field.
    QTest::mouseClick(clientArea(), Qt::RightButton, {}, centre(0, 0));
    QCOMPARE(int(frmDelver().game()->field().size()), rows);
    QCOMPARE(int(frmDelver().game()->mineList().size()), mines);
}

void CustomDialogTest::reopeningShowsTheSizeInEffect()
{
    GameWindowScope scope;
    openGameWindow();
    // Rows 99 is more than the largest field allows; the second dialog shows what took effect
    // rather than what was typed.
    custom([](QWidget* dialog) {
        type(dialog, "txtRows", "99");
        type(dialog, "txtMines", "5");
        // The keypad Enter key, unlike the Return used elsewhere, also accepts the dialog.
        pressKey(dialog, Qt::Key_Enter);
    });

    QStringList seen;
    QString selected;
    custom([&](QWidget* dialog) {
        for (const char* name : {"txtRows", "txtColumns", "txtMines"})
            seen << dialog->findChild<QLineEdit*>(name)->text();
        // On reopening, the rows box takes focus with its whole text selected.
        selected = dialog->findChild<QLineEdit*>("txtRows")->selectedText();
        pressKey(dialog, Qt::Key_Escape);
    });

    QCOMPARE(seen, QStringList({"24", "8", "38"}));
    QCOMPARE(selected, QString("24"));
}

void CustomDialogTest::gameWindowTakesNoInputWhileTheDialogIsOpen()
{
    GameWindowScope scope;
    openGameWindow();
    // Input goes to the native window rather than to the widget, so it passes through the window
    // system, where modality blocks it, as a player's click would.
    QWindow* gameWindowHandle = gameWindow()->windowHandle();
    const QPoint square = clientArea()->mapTo(gameWindow(), centre(3, 3));
    bool modal = false;

    custom([&](QWidget* dialog) {
        // The open dialog must be the application's active modal widget, which is what keeps the
        // game window from receiving input.
        modal = QApplication::activeModalWidget() == dialog;
        // A press through the window system, as the player would make it, and the New key.
        QTest::mouseClick(gameWindowHandle, Qt::RightButton, {}, square);
        QTest::keyClick(gameWindowHandle, Qt::Key_F2);
        pressKey(dialog, Qt::Key_Escape);
    });

    QVERIFY(modal);
    // While the dialog was open, the click sound did not play and square 3,3 stayed covered.
    QCOMPARE(timesPlayed(scope.platform.sound, "/Sounds/Click.wav", 1), 0);
    QCOMPARE(squareOf(shown(), 3, 3), coveredSquare(3, 3));

    // The same press once the dialog has gone reaches the game.
    QTest::mouseClick(gameWindowHandle, Qt::RightButton, {}, square);
    // After the dialog, the same click plays the sound once and flags the square.
    QCOMPARE(timesPlayed(scope.platform.sound, "/Sounds/Click.wav", 1), 1);
    QCOMPARE(squareOf(shown(), 3, 3), tile(Picture::imgFlag));
}

QTEST_MAIN(CustomDialogTest)
#include "custom_dialog_test.moc"
