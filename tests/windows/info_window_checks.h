#pragma once
// Checks that the help and the about window share: both have a fixed frame with the caption alone,
// centre themselves at every load, show a read-only text from its top, close only through their
// button and have no cancel button. The modal check serves the credits window too.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/platform.h"
#include "common/qt/form.h"

namespace infochecks {

inline QPlainTextEdit* textBox(Form& form)
{
    return form.window()->findChild<QPlainTextEdit*>("txtHelp");
}

inline QPushButton* okButton(Form& form, const char* name = "cmdOK")
{
    return form.window()->findChild<QPushButton*>(name);
}

// Not resizable, and the title bar carries the caption alone: no control menu, no boxes.
inline void verifyFixedFrameWithCaptionAlone(Form& form, const QString& caption, const QSize& size)
{
    QWidget* window = form.window();
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    for (Qt::WindowType box : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                               Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY2(!(flags & box), qPrintable(QString("window flag 0x%1").arg(int(box), 0, 16)));
}

// Centred on the desktop's screen: half the spare room on each side, within the pixel the window
// lands on.
inline void verifyCentred(Form& form)
{
    const float tolerance = platform::desktop().twipsPerPixelX();
    const float left = (platform::desktop().screenWidthTwips() - form.Width()) / 2;
    const float top = (platform::desktop().screenHeightTwips() - form.Height()) / 2;
    QVERIFY2(qAbs(form.Left() - left) <= tolerance, qPrintable(QString("left %1, wanted %2").arg(form.Left()).arg(left)));
    QVERIFY2(qAbs(form.Top() - top) <= tolerance, qPrintable(QString("top %1, wanted %2").arg(form.Top()).arg(top)));
}

inline void verifyCentredAtEveryOpening(Form& form)
{
    form.Show();
    verifyCentred(form);
    if (QTest::currentTestFailed())
        return;

    form.window()->move(5, 7);
    form.Unload();
    form.Show();
    verifyCentred(form);
}

// Scrolled down, closed and opened again: the text starts at its top.
inline void verifyTextFromTopAtEveryOpening(Form& form)
{
    form.Show();
    QScrollBar* bar = textBox(form)->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QVERIFY2(bar->maximum() > 0, "the text should be longer than its box");

    bar->setValue(bar->maximum());
    form.Unload();
    form.Show();
    QCOMPARE(textBox(form)->verticalScrollBar()->value(), 0);
    QCOMPARE(textBox(form)->textCursor().position(), 0);
}

inline void verifyTypingChangesNothing(Form& form)
{
    form.Show();
    QPlainTextEdit* box = textBox(form);
    const QString before = box->toPlainText();
    box->setFocus();
    QTest::keyClicks(box, "xyz 123");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), before);
    // Selecting still works: the player may copy from the text.
    QVERIFY(box->textCursor().hasSelection());
}

// No cancel button: Esc leaves the window open wherever the focus is.
inline void verifyEscapeDoesNotClose(Form& form)
{
    form.Show();
    QWidget* window = form.window();
    for (QWidget* target : {window, static_cast<QWidget*>(okButton(form)), static_cast<QWidget*>(textBox(form))}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(form.isLoaded());
        QVERIFY(window->isVisible());
    }
}

// Opened modally: while open it is the program's modal window; its button ends the modal showing
// and unloads it.
inline void verifyModalUntilButtonCloses(Form& form, const char* buttonName = "cmdOK")
{
    QWidget* modal = nullptr;
    QWidget* shown = nullptr;
    bool closedByButton = false;
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        shown = form.isLoaded() ? form.window() : nullptr;
        if (shown) {
            QTest::mouseClick(okButton(form, buttonName), Qt::LeftButton);
            closedByButton = !form.isLoaded();
        }
        if (form.isLoaded())
            form.Unload();  // never leave the test hanging in the modal showing
    });
    form.ShowModal();
    QVERIFY(shown != nullptr);
    QCOMPARE(modal, shown);
    QVERIFY(closedByButton);
}

}  // namespace infochecks
