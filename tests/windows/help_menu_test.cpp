// The Help menu as the player meets it, through the window system: the help and credits windows
// take every input until they close, while play goes on beside the about window. (Each entry's own
// action, captions, shortcuts and the link entries are checked with the game window's menus.)

#include "tests/windows/game_window_checks.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "info/frmCredits.h"
#include "info/frmDialog.h"
#include "info/frmHelp.h"

using namespace gamechecks;

namespace {

// Window-system input reaches a window only when no modal window blocks it.
void rightClickSquare(int row, int column)
{
    const QPoint inWindow = clientArea()->mapTo(gameWindow(), centre(row, column));
    QTest::mouseClick(gameWindow()->windowHandle(), Qt::RightButton, {}, inWindow);
}

void typeOnGameWindow(Qt::Key key)
{
    QTest::keyClick(gameWindow()->windowHandle(), key);
}

void makeGameWindowActive()
{
    gameWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gameWindow()));
}

int clicksHeard(const fakes::FakeSound& sound) { return timesPlayed(sound, "/Sounds/Click.wav", 1); }

}  // namespace

class HelpMenuTest : public QObject {
    Q_OBJECT

private slots:
    void helpAndCreditsTakeEveryInputUntilClosed_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("closeButton");
        QTest::newRow("Playing Instructions (F1)") << "F1" << "frmHelp" << "cmdOK";
        QTest::newRow("GAME CREDITS") << "mnuCredits" << "frmCredits" << "Command1";
    }

    void helpAndCreditsTakeEveryInputUntilClosed()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(QString, closeButton);
        GameWindowScope scope;
        openGameWindow();
        makeGameWindowActive();

        QString modalName;
        int clicksWhileOpen = -1;
        bool aboutOpenedMeanwhile = true;
        // Runs inside the window's modal showing.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            modalName = modal ? modal->objectName() : QString();
            const int before = clicksHeard(scope.platform.sound);
            rightClickSquare(4, 4);
            typeOnGameWindow(Qt::Key_F3);
            clicksWhileOpen = clicksHeard(scope.platform.sound) - before;
            aboutOpenedMeanwhile = frmDialog().isLoaded();
            if (Form* shown = Form::findLoaded(window))
                QTest::mouseClick(shown->window()->findChild<QPushButton*>(closeButton), Qt::LeftButton);
            if (Form* stillOpen = Form::findLoaded(window))
                stillOpen->Unload();  // never hang here
        });
        if (entry == "F1")
            typeOnGameWindow(Qt::Key_F1);  // returns once the window has closed
        else
            menuEntry(qPrintable(entry))->trigger();

        QCOMPARE(modalName, window);
        QCOMPARE(clicksWhileOpen, 0);
        QCOMPARE(squareOf(shown(), 4, 4), coveredSquare(4, 4));
        QVERIFY(!aboutOpenedMeanwhile);
        QVERIFY(!Form::findLoaded(window));

        // Closed, the game window answers the same click again.
        frmDialog().Unload();
        const int before = clicksHeard(scope.platform.sound);
        rightClickSquare(4, 4);
        QCOMPARE(clicksHeard(scope.platform.sound), before + 1);
        QCOMPARE(squareOf(shown(), 4, 4), tile(Picture::imgFlag));
    }

    void creditsEntryStartsTheMusicAtEveryOpening()
    {
        GameWindowScope scope;
        openGameWindow();
        for (int opening = 1; opening <= 2; ++opening) {
            windows_test::whenModalOpens([](QWidget* modal) {
                QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            });
            menuEntry("mnuCredits")->trigger();
            QCOMPARE(timesPlayed(scope.platform.sound, "\\Sounds\\Music.wav", 1), opening);
        }
    }

    // The about window leaves the game playable, and F3 again only brings it forward as it was.
    void playGoesOnBesideTheAboutWindow()
    {
        GameWindowScope scope;
        openGameWindow();
        makeGameWindowActive();
        typeOnGameWindow(Qt::Key_F3);
        QVERIFY(frmDialog().isLoaded() && frmDialog().window()->isVisible());
        QPointer<QWidget> about = frmDialog().window();
        QScrollBar* bar = about->findChild<QPlainTextEdit*>("txtHelp")->verticalScrollBar();
        bar->setValue(bar->maximum());
        const int scrolled = bar->value();
        QVERIFY(scrolled > 0);
        about->move(about->pos() + QPoint(40, 30));
        const QPoint moved = about->pos();

        rightClickSquare(4, 4);
        QCOMPARE(clicksHeard(scope.platform.sound), 1);
        QCOMPARE(squareOf(shown(), 4, 4), tile(Picture::imgFlag));

        makeGameWindowActive();
        typeOnGameWindow(Qt::Key_F3);
        QCOMPARE(frmDialog().window(), about.data());
        QCOMPARE(about->pos(), moved);
        QCOMPARE(bar->value(), scrolled);
    }
};

QTEST_MAIN(HelpMenuTest)
#include "help_menu_test.moc"
