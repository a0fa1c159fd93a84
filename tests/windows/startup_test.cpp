// The start-up sequence: the logo window, then the title window, then the splash and game windows,
// each step on its window's timer or at once on a character key, and never twice.

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "startup/frmDirectX.h"
#include "startup/frmSplash.h"
#include "startup/frmSplash1.h"
#include "tests/windows/support/window_test_support.h"

namespace {

const std::string kFolder = "/opt/quillon";

QTimer* timer1(Form& form)
{
    return form.findChild<QTimer*>("Timer1");
}

// What the event loop does when the interval has passed.
void tick(Form& form)
{
    windows_test::fireTimer(timer1(form));
}

int timesPlayed(const fakes::FakeSound& sound, const std::string& relativeName)
{
    return static_cast<int>(std::count(sound.played.begin(), sound.played.end(),
                                       fakes::PlayedSound{kFolder + relativeName, 1}));
}

bool loaded(const char* name)
{
    return Form::findLoaded(name) != nullptr;
}

// Which of the two start-up windows a row acts on; the title window is reached by the logo's timer.
Form& openStartupWindow(const QString& which)
{
    frmDirectX().Show();
    if (which == "title") {
        tick(frmDirectX());
        return frmSplash1();
    }
    return frmDirectX();
}

void verifyHandedOverFrom(const QString& which)
{
    QVERIFY(!loaded("frmDirectX"));
    if (which == "title") {
        QVERIFY(!loaded("frmSplash1"));
        QVERIFY(loaded("frmSplash") && frmSplash().window()->isVisible());
        QVERIFY(loaded("frmDelver") && Form::findLoaded("frmDelver")->window()->isVisible());
    } else {
        QVERIFY(loaded("frmSplash1") && frmSplash1().window()->isVisible());
        QVERIFY(!loaded("frmSplash"));
        QVERIFY(!loaded("frmDelver"));
    }
}

// Notes whether a key reached the title window while the splash window was loading, that is inside
// the title window's hand-over: the splash window loaded, the game window not yet. It watches the
// whole program, ahead of the windows' own key handling.
class KeyWitness : public QObject {
public:
    explicit KeyWitness(QWidget* title) : title_(title) { qApp->installEventFilter(this); }
    bool sawKeyDuringHandOver = false;
    QPointer<QWidget> splashWindow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == title_ && event->type() == QEvent::KeyPress && loaded("frmSplash") &&
            !loaded("frmDelver")) {
            sawKeyDuringHandOver = true;
            splashWindow = frmSplash().window();
        }
        return false;
    }

private:
    QWidget* title_;
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void picturesWindowsOpenAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("sound");
        QTest::newRow("start-up") << "start-up" << QRect(201, 116, 201, 190) << ":/images/logo.png"
                                  << "\\Sounds\\Corvale.wav";
        QTest::newRow("title") << "title" << QRect(145, 95, 348, 248) << ":/images/title.png"
                               << "/Sounds/Splash.wav";
    }

    // Frameless, fixed, not centred; the picture unscaled from the top left and cut off at the edge,
    // nothing drawn over it; the load sound once with flags 1 and the timer running.
    void picturesWindowsOpenAtTheirPlaces()
    {
        QFETCH(QString, which);
        QFETCH(QRect, place);
        QFETCH(QString, picture);
        QFETCH(QString, sound);
        windows_test::WindowTestScope scope;
        fakes::FakePlatform& fake = scope.platform;
        Form& form = openStartupWindow(which);
        QWidget* window = form.window();
        QVERIFY(window->isVisible());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->geometry(), place);
        QCOMPARE(window->minimumSize(), window->maximumSize());

        const QImage seen = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage art = QImage(picture).convertToFormat(QImage::Format_RGB32);
        QVERIFY(art.width() > place.width() && art.height() > place.height());
        QCOMPARE(seen, art.copy(QRect(QPoint(0, 0), place.size())));

        QCOMPARE(timesPlayed(fake.sound, sound.toStdString()), 1);
        QVERIFY(timer1(form)->isActive());
        QCOMPARE(timer1(form)->interval(), 2000);
    }

    void eachTimerHandsOverInTurn()
    {
        windows_test::WindowTestScope scope;
        fakes::FakePlatform& fake = scope.platform;
        frmDirectX().Show();
        QVERIFY(!loaded("frmSplash1"));

        tick(frmDirectX());
        verifyHandedOverFrom("start-up");

        tick(frmSplash1());
        verifyHandedOverFrom("title");
        QCOMPARE(timesPlayed(fake.sound, "/Sounds/Sound.wav"), 1);
    }

    void aCharacterKeyHandsOverAtOnce_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("key");
        for (const char* which : {"start-up", "title"}) {
            const QByteArray prefix = QByteArray(which) + ", ";
            QTest::newRow(prefix + "Enter") << which << int(Qt::Key_Return);
            QTest::newRow(prefix + "Esc") << which << int(Qt::Key_Escape);
            QTest::newRow(prefix + "space") << which << int(Qt::Key_Space);
            QTest::newRow(prefix + "letter") << which << int(Qt::Key_Q);
            QTest::newRow(prefix + "digit") << which << int(Qt::Key_7);
        }
    }

    void aCharacterKeyHandsOverAtOnce()
    {
        QFETCH(QString, which);
        QFETCH(int, key);
        windows_test::WindowTestScope scope;
        Form& form = openStartupWindow(which);
        QTest::keyClick(form.window(), Qt::Key(key));
        verifyHandedOverFrom(which);
    }

    void keysWithoutACharacterAndClicksDoNothing_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("key");  // 0: a click of each mouse button
        for (const char* which : {"start-up", "title"}) {
            const QByteArray prefix = QByteArray(which) + ", ";
            QTest::newRow(prefix + "arrow") << which << int(Qt::Key_Left);
            QTest::newRow(prefix + "function key") << which << int(Qt::Key_F5);
            QTest::newRow(prefix + "Shift alone") << which << int(Qt::Key_Shift);
            QTest::newRow(prefix + "clicks") << which << 0;
        }
    }

    void keysWithoutACharacterAndClicksDoNothing()
    {
        QFETCH(QString, which);
        QFETCH(int, key);
        windows_test::WindowTestScope scope;
        Form& form = openStartupWindow(which);
        QWidget* window = form.window();
        if (key != 0) {
            QTest::keyClick(window, Qt::Key(key));
        } else {
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
                QTest::mouseClick(window, button, {}, QPoint(20, 20));
                QTest::mouseDClick(window, button, {}, QPoint(20, 20));
            }
        }
        QVERIFY(form.isLoaded());
        QCOMPARE(form.window(), window);
        QVERIFY(window->isVisible());
        QVERIFY(timer1(form)->isActive());
        QVERIFY(!loaded(which == "title" ? "frmSplash" : "frmSplash1"));
    }

    // A key and the timer together, or a tick that was already due: one title window, one title sound.
    void aTickAfterAKeyOpensNothingMore()
    {
        windows_test::WindowTestScope scope;
        fakes::FakePlatform& fake = scope.platform;
        frmDirectX().Show();
        QTest::keyClick(frmDirectX().window(), Qt::Key_A);
        QWidget* title = frmSplash1().window();
        QVERIFY(!timer1(frmDirectX())->isActive());

        tick(frmDirectX());
        QCoreApplication::processEvents();
        QCOMPARE(frmSplash1().window(), title);
        QCOMPARE(timesPlayed(fake.sound, "/Sounds/Splash.wav"), 1);
        QVERIFY(!loaded("frmDirectX"));

        QTest::keyClick(title, Qt::Key_B);
        tick(frmSplash1());
        tick(frmDirectX());
        QCoreApplication::processEvents();
        verifyHandedOverFrom("title");
        QCOMPARE(timesPlayed(fake.sound, "/Sounds/Splash.wav"), 1);
        QCOMPARE(timesPlayed(fake.sound, "/Sounds/Sound.wav"), 1);
    }

    // The splash window's load lets pending events run; a key waiting for the title window runs
    // there, inside the hand-over. The outcome is still that of one hand-over.
    void aKeyWhileTheSplashWindowPumpsEventsLeavesOneOfEach()
    {
        windows_test::WindowTestScope scope;
        fakes::FakePlatform& fake = scope.platform;
        frmDirectX().Show();
        tick(frmDirectX());
        QWidget* title = frmSplash1().window();
        KeyWitness witness(title);
        QCoreApplication::postEvent(title, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        QCoreApplication::postEvent(title, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"));

        tick(frmSplash1());
        QCoreApplication::processEvents();
        QVERIFY2(witness.sawKeyDuringHandOver, "the key should arrive while the splash window loads");

        verifyHandedOverFrom("title");
        QCOMPARE(timesPlayed(fake.sound, "/Sounds/Sound.wav"), 1);
        QVERIFY(witness.splashWindow);  // the splash window that loaded first is still the one open
        QCOMPARE(frmSplash().window(), witness.splashWindow.data());
        int openWindows = 0;  // the splash window and the game window, nothing else
        for (QWidget* widget : QApplication::topLevelWidgets())
            openWindows += widget->isVisible();
        QCOMPARE(openWindows, 2);
        QVERIFY(!timer1(frmSplash1())->isActive());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
