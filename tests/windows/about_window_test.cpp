// The about window: the program's name, author and legal notice, shown beside the game.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "info/frmDialog.h"
#include "info/links.h"
#include "tests/windows/support/window_test_support.h"
#include "tests/windows/info_window_checks.h"

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensCentredAtEveryOpeningAlsoAfterBeingMoved()
    {
        windows_test::WindowTestScope scope;
        // The checks shared by the info windows are called with this window.
        infochecks::verifyCentredAtEveryOpening(frmDialog());
    }

    void showsSevenParagraphsSeparatedByEmptyLines()
    {
        windows_test::WindowTestScope scope;
        const QString text = FrmDialog::aboutText();
        // A trailing CRLF would leave an empty last part after the split below.
        QVERIFY(!text.endsWith("\r\n"));
        const QStringList paragraphs = text.split("\r\n\r\n");
        QCOMPARE(paragraphs.size(), 7);
        for (const QString& paragraph : paragraphs) {
            QVERIFY(!paragraph.isEmpty());
            // A single line break inside a paragraph fails here and prints that paragraph.
            QVERIFY2(!paragraph.contains('\r') && !paragraph.contains('\n'), qPrintable(paragraph));
        }
        QCOMPARE(paragraphs[0], "Ashgrove's Orvane");
        QVERIFY(paragraphs[2].contains("Ashgrove"));
        // The author address must appear in parentheses inside the third paragraph.
        QVERIFY(paragraphs[2].contains("(" + QString::fromStdString(links::kAuthorAddress) + ")"));
        QCOMPARE(paragraphs[3], "This Game was Written, Developed, and Programmed by: Ashgrove");

        frmDialog().Show();
        // The box must equal the paragraphs rejoined with "\n\n", so each CRLF pair has to reach
        // the box as a bare line break.
        QCOMPARE(infochecks::textBox(frmDialog())->toPlainText(), paragraphs.join("\n\n"));
    }

    void showsTheTextFromItsTopAtEveryOpening()
    {
        windows_test::WindowTestScope scope;
        infochecks::verifyTextFromTopAtEveryOpening(frmDialog());
    }

    void typingIntoTheTextChangesNothing()
    {
        windows_test::WindowTestScope scope;
        infochecks::verifyTypingChangesNothing(frmDialog());
    }

    void escapeDoesNotClose()
    {
        windows_test::WindowTestScope scope;
        infochecks::verifyEscapeDoesNotClose(frmDialog());
    }

    // Shown modeless: Show returns with the window open and nothing modal.
    void isModelessAndOkCloses()
    {
        windows_test::WindowTestScope scope;
        frmDialog().Show();
        QVERIFY(frmDialog().window()->isVisible());
        // No modal widget is active after Show, so Show returned without blocking.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(frmDialog().window()->windowModality() == Qt::NonModal);

        QPushButton* ok = infochecks::okButton(frmDialog());
        QCOMPARE(ok->text(), "OK");
        QTest::mouseClick(ok, Qt::LeftButton);
        // Clicking OK unloads the form.
        QVERIFY(!frmDialog().isLoaded());
    }

    // A second F3 only brings the open window forward: same window, same place, same scroll position.
    void showingItAgainWhileOpenKeepsPlaceAndScrollPosition()
    {
        windows_test::WindowTestScope scope;
        frmDialog().Show();
        QWidget* first = frmDialog().window();
        QScrollBar* bar = infochecks::textBox(frmDialog())->verticalScrollBar();
        // The range must go past 2 so that setting the value to 2 shows a real scroll position.
        QVERIFY(bar->maximum() > 2);
        bar->setValue(2);
        // The window is moved away from its opening place, so a second centring would show up as a
        // changed position.
        first->move(11, 13);
        const QPoint moved = first->pos();

        frmDialog().Show();
        QCOMPARE(frmDialog().window(), first);
        QCOMPARE(first->pos(), moved);
        QCOMPARE(infochecks::textBox(frmDialog())->verticalScrollBar()->value(), 2);
        int aboutWindows = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            aboutWindows += widget->isVisible() && widget->windowTitle() == first->windowTitle();
        QCOMPARE(aboutWindows, 1);
    }

    void hasAFixedFrameWithTheCaptionAlone()
    {
        windows_test::WindowTestScope scope;
        // Both the caption text and the fixed outer size are checked.
        infochecks::verifyFixedFrameWithCaptionAlone(frmDialog(), "About Orvane For Windows & AppleMac (Win32 Systems)",
                                                      QSize(486, 275));
    }

    // Five glows in a plus sign around the centre one, none touching another, all visible.
    void glowsFormAPlusSign()
    {
        windows_test::WindowTestScope scope;
        frmDialog().Show();
        auto* frame = frmDialog().window()->findChild<QGroupBox*>("Frame1");
        QList<QRect> places;
        for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5"}) {
            auto* glow = frame->findChild<QLabel*>(name);
            QVERIFY2(glow, name);
            QCOMPARE(glow->pixmap().size(), QSize(34, 29));
            places << glow->geometry();
        }
        // The names are read in order Image1 to Image5: index 1 is the centre, 0 above, 2 left, 3
        // right and 4 below.
        const QRect centre = places[1];
        QCOMPARE(centre.topLeft(), QPoint(72, 120));
        QCOMPARE(places[0].center().x(), centre.center().x());  // above
        // bottom() is the last pixel row, so bottom() + 1 < top() leaves at least one free pixel
        // row between the two glows.
        QVERIFY(places[0].bottom() + 1 < centre.top());
        QCOMPARE(places[4].center().x(), centre.center().x());  // below
        QVERIFY(places[4].top() > centre.bottom() + 1);
        QCOMPARE(places[2].center().y(), centre.center().y());  // left
        QVERIFY(places[2].right() + 1 < centre.left());
        QCOMPARE(places[3].center().y(), centre.center().y());  // right
        QVERIFY(places[3].left() > centre.right() + 1);
    }
};

// Runs every private slot of the class in order as one test program.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
