// The help window: the playing instructions, centred at every opening, closed by its button only.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "info/frmHelp.h"
#include "info/links.h"
#include "tests/windows/support/window_test_support.h"
#include "tests/windows/info_window_checks.h"

// Each slot builds its own WindowTestScope before touching frmHelp(), so the fake platform it sets
// up frames every window that slot opens. Most slots hand the form to a shared check in infochecks
// and add only what is particular to the help window.
class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensCentredAtEveryOpeningAlsoAfterBeingMoved()
    {
        windows_test::WindowTestScope scope;
        infochecks::verifyCentredAtEveryOpening(frmHelp());
    }

    void opensCentredOnAnOddSizedScreen()
    {
        windows_test::WindowTestScope scope;
        fakes::FakePlatform& fake = scope.platform;
        // The width and height are odd pixel counts times 15 plus a remainder, so the spare room
        // cannot split into whole halves and the centred position lands between whole values.
        // verifyCentred accepts an error of up to one twipsPerPixelX.
        fake.desktop.screenWidth = 801 * 15.0f + 7;
        fake.desktop.screenHeight = 599 * 15.0f + 1;
        infochecks::verifyCentredAtEveryOpening(frmHelp());
    }

    void showsTheInstructionsLineByLine()
    {
        windows_test::WindowTestScope scope;
        // The stored text breaks its lines with CR LF, so splitting on that pair gives exactly the
        // 8 lines checked one by one below.
        const QStringList lines = FrmHelp::helpText().split("\r\n");
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], "Game Objective:");
        QCOMPARE(lines[1], "To Mark all Fields that contain Mines. ");
        QCOMPARE(lines[2], "");
        QCOMPARE(lines[3], "Method:");
        QCOMPARE(lines[4], "");
        QCOMPARE(lines[5], "Right Click on a Field The first Right Click will Reveal a Flag, The Second Right "
                           "Click will Reveal a ?. Left Click on a Field to Reveal it! When you left or right "
                           "click you will here a sound through your speakers. Press (F2) To Start a New Game.");
        QCOMPARE(lines[6], "");
        // Only containment is checked here: the last line must carry the kAuthorAddress constant
        // from links, whatever words surround it, and hold no stray CR or LF of its own.
        QVERIFY(lines[7].contains(QString::fromStdString(links::kAuthorAddress)));
        QVERIFY(!lines[7].contains('\r') && !lines[7].contains('\n'));

        frmHelp().Show();
        // The box's text is compared with the lines joined by LF alone, so the stored CR LF breaks
        // must reach the box as plain line breaks and not as extra characters.
        QCOMPARE(infochecks::textBox(frmHelp())->toPlainText(), lines.join("\n"));
    }

    void showsTheTextFromItsTopAtEveryOpening()
    {
        windows_test::WindowTestScope scope;
        infochecks::verifyTextFromTopAtEveryOpening(frmHelp());
    }

    void typingIntoTheTextChangesNothing()
    {
        windows_test::WindowTestScope scope;
        infochecks::verifyTypingChangesNothing(frmHelp());
    }

    void escapeDoesNotClose()
    {
        windows_test::WindowTestScope scope;
        infochecks::verifyEscapeDoesNotClose(frmHelp());
    }

    void isModalUntilCloseIsClicked()
    {
        windows_test::WindowTestScope scope;
        infochecks::verifyModalUntilButtonCloses(frmHelp());
        // Beyond the shared modal check, the button named cmdOK must read CLOSE.
        QCOMPARE(infochecks::okButton(frmHelp())->text(), "CLOSE");
    }

    void hasAFixedFrameWithTheCaptionAlone()
    {
        windows_test::WindowTestScope scope;
        // The caption is compared in full, and the size must be exactly 486 by 328.
        infochecks::verifyFixedFrameWithCaptionAlone(frmHelp(), "Help and Playing Instructions For Orvane (Win32)",
                                                      QSize(486, 328));
        // A null icon would give a null pixmap of size 0 by 0, so getting 32 by 32 back shows that
        // the window carries an icon.
        QCOMPARE(frmHelp().window()->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }

    // The glows lie beneath the screenshot: what the player sees there is the screenshot, whole.
    void screenshotShowsWholeAndHidesTheGlows()
    {
        windows_test::WindowTestScope scope;
        frmHelp().Show();
        // Image6 and the four glows are children of the Frame1 group box, so their geometry is in
        // the frame's coordinates.
        auto* frame = frmHelp().window()->findChild<QGroupBox*>("Frame1");
        auto* screenshot = frame->findChild<QLabel*>("Image6");
        QCOMPARE(screenshot->pixmap().size(), QSize(134, 193));
        // The screenshot is shown at its own 134 by 193 size at (8, 72), not scaled or clipped.
        QCOMPARE(screenshot->geometry(), QRect(8, 72, 134, 193));
        for (const char* name : {"Image1", "Image2", "Image3", "Image5"}) {
            auto* glow = frame->findChild<QLabel*>(name);
            QCOMPARE(glow->pixmap().size(), QSize(34, 29));
            // Every glow rectangle must lie inside the screenshot's rectangle; otherwise part of a
            // glow would show beside it.
            QVERIFY(screenshot->geometry().contains(glow->geometry()));
        }
        // Grabbing the frame over that rectangle renders what is really drawn there, glows
        // included if any came out on top. Converting both images to RGB32 leaves only the colour
        // of each pixel to compare.
        const QImage seen = frame->grab(screenshot->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(seen, screenshot->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots in declaration
// order.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
