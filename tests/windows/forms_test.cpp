// The life of a window: loading on first use, showing, closing, modal showing, activation and
// key preview.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>

#include "common/qt/form.h"
#include "tests/windows/support/window_test_support.h"

using windows_test::WindowTestScope;

namespace {

// A window with a button and a text box that counts what happens to it.
class TestForm final : public Form {
public:
    // Tests the Form base class through TestForm, a subclass whose overridden hooks count loads,
    // activations and unloads and record previewed keys. A Form builds its window through
    // createWindow and runs Form_Load the first time the window or one of its properties is used.
    // Show, ShowModal, Hide, Unload and closing through the frame then move it between shown,
    // hidden and unloaded, while fields on the Form object outlive the window. The tests also
    // cover finding loaded windows by name, unloading them all, the rule that ends the program
    // when the last one unloads, geometry in twips and DoEvents. Every test but the last runs
    // inside a WindowTestScope.
    explicit TestForm(const QString& name = QStringLiteral("frmTest")) : Form(name) {}

    // Kept on the Form object, not the window, so it keeps its value after an unload.
    bool mblnEscape = false;  // a public field, like a dialog's result flag
    // Makes Form_Load call Show, to test showing a window while it is still loading.
    bool showInLoad = false;
    bool swallowKeys = false;
    int loads = 0;
    int unloads = 0;
    int activations = 0;
    // Whether the window was already visible when Form_Load ran.
    bool visibleDuringLoad = false;
    // Each character code Form_KeyPress received, in order.
    QList<int> keys;

    using Form::setKeyPreview;

protected:
    // Control names match those the tests look up; the timer's one-minute interval keeps it active
    // without firing during a test.
    QWidget* createWindow() override
    {
        auto* window = new QWidget;
        window->resize(200, 100);
        auto* button = new QPushButton(QStringLiteral("OK"), window);
        button->setObjectName(QStringLiteral("cmdOK"));
        auto* text = new QLineEdit(window);
        text->setObjectName(QStringLiteral("txtValue"));
        text->move(0, 40);
        auto* timer = new QTimer(window);
        timer->setObjectName(QStringLiteral("Timer1"));
        timer->start(60000);
        return window;
    }
    void Form_Load() override
    {
        ++loads;
        visibleDuringLoad = window()->isVisible();
        if (showInLoad) {
            Show();
        }
    }
    void Form_Activate() override { ++activations; }
    void Form_Unload() override { ++unloads; }
    // Setting the code to zero swallows the key, so the focused control never receives it.
    void Form_KeyPress(std::int16_t& keyAscii) override
    {
        keys.append(keyAscii);
        if (swallowKeys) {
            keyAscii = 0;
        }
    }
};

}  // namespace

class FormsTest : public QObject {
    Q_OBJECT
private slots:
    void firstPropertyUseLoadsOnceWithoutShowing();
    void showDuringOwnLoadDoesNotLoadAgain();
    void showWhileOpenDoesNotReloadOrMove_data();
    void showWhileOpenDoesNotReloadOrMove();
    void unloadThenShowLoadsAfresh();
    void publicFieldSurvivesUnload();
    void closingClosedWindowDoesNothing();
    void closingThroughFrameUnloads();
    void unloadStopsTheWindowsTimers();
    void modalShowReturnsWhenWindowGoes_data();
    void modalShowReturnsWhenWindowGoes();
    void modalShowOfOpenWindowReturnsAfterHide();
    void activationRunsEachTimeWindowBecomesActive();
    void keyPreview_data();
    void keyPreview();
    void swallowedKeyDoesNotReachControl();
    void mouseClickIsNoKeyPress();
    void findLoadedAndUnloadAll();
    void unloadingTheLastWindowEndsTheProgramWhenAsked();
    void geometryInTwips_data();
    void geometryInTwips();
    void badTwipsDoNotCrash();
    void doEventsRunsPendingEvents();
};

void FormsTest::firstPropertyUseLoadsOnceWithoutShowing()
{
    WindowTestScope scope;
    TestForm form;
    QVERIFY(!form.isLoaded());
    QCOMPARE(form.loads, 0);

    // Each of these counts as a use, but only the first loads the window; loading does not show
    // it.
    form.Width();
    form.Left();
    form.window();
    QCOMPARE(form.loads, 1);
    QVERIFY(form.isLoaded());
    QVERIFY(!form.window()->isVisible());
}

void FormsTest::showDuringOwnLoadDoesNotLoadAgain()
{
    WindowTestScope scope;
    TestForm form;
    form.showInLoad = true;
    form.Show();
    QCOMPARE(form.loads, 1);
    // The window was not yet visible when Form_Load began, and the Show called there did not run a
    // second load.
    QVERIFY(!form.visibleDuringLoad);
    QVERIFY(form.window()->isVisible());
}

void FormsTest::showWhileOpenDoesNotReloadOrMove_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::newRow("shown") << false;
    QTest::newRow("minimised") << true;
}

// An open window is brought back as it stood, from minimised too, with what the player typed.
void FormsTest::showWhileOpenDoesNotReloadOrMove()
{
    QFETCH(bool, minimised);
    WindowTestScope scope;
    TestForm form;
    form.Show();
    QWidget* window = form.window();
    window->move(123, 77);
    window->findChild<QLineEdit*>(QStringLiteral("txtValue"))->setText(QStringLiteral("typed"));
    if (minimised) {
        window->showMinimized();
        QVERIFY(window->isMinimized());
    }

    form.Show();
    QCOMPARE(form.loads, 1);
    QCOMPARE(form.window(), window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());
    // Show keeps the position the window was moved to, and the minimised case is restored rather
    // than rebuilt.
    QCOMPARE(window->pos(), QPoint(123, 77));
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("txtValue"))->text(), QStringLiteral("typed"));
}

void FormsTest::unloadThenShowLoadsAfresh()
{
    WindowTestScope scope;
    TestForm form;
    form.Show();
    QPointer<QWidget> first = form.window();

    form.Unload();
    QCOMPARE(form.unloads, 1);
    QVERIFY(!form.isLoaded());
    // Unload hides the window at once; it is deleted only when deferred deletions run, which the
    // QPointer going null confirms.
    QVERIFY(!first->isVisible());
    windows_test::flushDeletes();
    QVERIFY(first.isNull());

    form.Show();
    QCOMPARE(form.loads, 2);
    QVERIFY(form.window()->isVisible());
}

void FormsTest::publicFieldSurvivesUnload()
{
    WindowTestScope scope;
    TestForm form;
    form.Show();
    form.mblnEscape = true;
    form.Unload();
    windows_test::flushDeletes();
    QVERIFY(form.mblnEscape);
    // Reading a public field does not load the window, unlike reading a property.
    QVERIFY(!form.isLoaded());  // reading the field did not load the window
}

void FormsTest::closingClosedWindowDoesNothing()
{
    WindowTestScope scope;
    TestForm never;
    never.Unload();
    never.Hide();
    QVERIFY(!never.isLoaded());
    QCOMPARE(never.loads, 0);
    QCOMPARE(never.unloads, 0);

    TestForm twice;
    twice.Show();
    twice.Unload();
    // A second Unload runs no second Form_Unload.
    twice.Unload();
    QVERIFY(!twice.isLoaded());
    QCOMPARE(twice.loads, 1);
    QCOMPARE(twice.unloads, 1);
}

void FormsTest::closingThroughFrameUnloads()
{
    WindowTestScope scope;
    TestForm form;
    form.Show();
    QPointer<QWidget> window = form.window();
    // Closing through the frame unloads the Form just as Unload does.
    window->close();
    QVERIFY(!form.isLoaded());
    QCOMPARE(form.unloads, 1);
    windows_test::flushDeletes();
    QVERIFY(window.isNull());
}

void FormsTest::unloadStopsTheWindowsTimers()
{
    // The widgets are deleted only when control returns to the event loop; a timer of the closed
    // window must not fire in between (a nested event loop could otherwise run its handler).
    WindowTestScope scope;
    TestForm form;
    form.Show();
    QPointer<QTimer> timer = form.window()->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer && timer->isActive());
    form.Unload();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
}

void FormsTest::modalShowReturnsWhenWindowGoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("loadedAfter");
    QTest::newRow("hidden") << "hide" << true;
    QTest::newRow("unloaded") << "unload" << false;
    QTest::newRow("closed through the frame") << "close" << false;
}

void FormsTest::modalShowReturnsWhenWindowGoes()
{
    QFETCH(QString, how);
    QFETCH(bool, loadedAfter);
    WindowTestScope scope;
    TestForm other(QStringLiteral("frmOther"));
    other.Show();
    TestForm dialog;

    bool wasModal = false;
    windows_test::whenModalOpens([&](QWidget* modal) {
        // True only if the callback saw this dialog's own window, visible, as the modal one.
        wasModal = modal == dialog.window() && dialog.window()->isVisible();
        if (how == "hide") {
            dialog.Hide();
        } else if (how == "unload") {
            dialog.Unload();
        } else {
            modal->close();
        }
    });
    dialog.ShowModal();

    QVERIFY(wasModal);
    QCOMPARE(dialog.loads, 1);
    QCOMPARE(dialog.isLoaded(), loadedAfter);
    // Each way of leaving left no modal widget behind.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    if (loadedAfter) {
        // Shown again, the window is modeless.
        dialog.Show();
        // The modality used by ShowModal does not carry over to a later Show.
        QCOMPARE(dialog.window()->windowModality(), Qt::NonModal);
    }
}

void FormsTest::modalShowOfOpenWindowReturnsAfterHide()
{
    WindowTestScope scope;
    TestForm dialog;
    dialog.Show();
    windows_test::whenModalOpens([&](QWidget*) { dialog.Hide(); });
    dialog.ShowModal();
    QCOMPARE(dialog.loads, 1);
    QVERIFY(!dialog.window()->isVisible());
}

void FormsTest::activationRunsEachTimeWindowBecomesActive()
{
    WindowTestScope scope;
    TestForm first(QStringLiteral("frmFirst"));
    TestForm second(QStringLiteral("frmSecond"));

    first.Show();
    // QTRY_ waits, because activation arrives through the event loop after Show returns.
    QTRY_COMPARE(first.activations, 1);
    second.Show();
    QTRY_COMPARE(second.activations, 1);
    first.Show();
    QTRY_COMPARE(first.activations, 2);
    QCOMPARE(first.loads, 1);
}

void FormsTest::keyPreview_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");  // as the window system sends it; null: as Qt Test types it
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("expected");

    using Keys = QList<int>;
    // A null text makes the test type the key through Qt Test, which supplies the text itself.
    const QString typed;
    const int none = Qt::NoModifier;
    QTest::newRow("letter to the window") << false << "window" << int(Qt::Key_A) << typed << none << Keys{'a'};
    QTest::newRow("letter to a button, no preview") << false << "cmdOK" << int(Qt::Key_A) << typed << none << Keys{};
    QTest::newRow("letter to a button, preview") << true << "cmdOK" << int(Qt::Key_A) << typed << none << Keys{'a'};
    QTest::newRow("letter to a text box, preview")
        << true << "txtValue" << int(Qt::Key_Q) << typed << none << Keys{'q'};
    // Enter reaches the preview as 13 and Esc as 27, the ASCII codes of carriage return and
    // escape.
    QTest::newRow("Enter") << true << "cmdOK" << int(Qt::Key_Return) << typed << none << Keys{13};
    QTest::newRow("Esc") << true << "txtValue" << int(Qt::Key_Escape) << typed << none << Keys{27};
    QTest::newRow("F1 carries no character") << true << "window" << int(Qt::Key_F1) << typed << none << Keys{};
    QTest::newRow("arrow carries no character")
        << true << "txtValue" << int(Qt::Key_Left) << typed << none << Keys{};
    // X11 sends the DEL code with it.
    QTest::newRow("Delete carries no character") << true << "window" << int(Qt::Key_Delete) << QString(QChar(0x7f))
                                                 << none << Keys{};
    // With Ctrl a letter types a control character; with Alt it types none, it only reaches menus.
    QTest::newRow("Ctrl with a letter") << true << "window" << int(Qt::Key_A) << QString(QChar(1))
                                        << int(Qt::ControlModifier) << Keys{1};
    QTest::newRow("Alt with a letter") << true << "window" << int(Qt::Key_A) << QStringLiteral("a")
                                       << int(Qt::AltModifier) << Keys{};
    QTest::newRow("Alt with a letter to a text box") << true << "txtValue" << int(Qt::Key_A) << QStringLiteral("a")
                                                     << int(Qt::AltModifier) << Keys{};
}

void FormsTest::keyPreview()
{
    QFETCH(bool, preview);
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, expected);
    WindowTestScope scope;
    TestForm form;
    form.setKeyPreview(preview);
    form.Show();
    QWidget* receiver = target == "window" ? form.window() : form.window()->findChild<QWidget*>(target);
    QVERIFY(receiver);

    // Rows with text send exactly that text with the modifiers, as the window system would.
    if (text.isNull()) {
        QTest::keyClick(receiver, static_cast<Qt::Key>(key));
    } else {
        QTest::sendKeyEvent(QTest::Click, receiver, static_cast<Qt::Key>(key), text,
                            Qt::KeyboardModifiers(modifiers));
    }
    // Each key is previewed once, also when the control ignores it and Qt hands it to the window.
    QCOMPARE(form.keys, expected);
}

void FormsTest::swallowedKeyDoesNotReachControl()
{
    WindowTestScope scope;
    TestForm form;
    form.setKeyPreview(true);
    form.Show();
    auto* text = form.window()->findChild<QLineEdit*>(QStringLiteral("txtValue"));
    QTest::keyClicks(text, "ab");
    form.swallowKeys = true;
    QTest::keyClicks(text, "cd");
    // All four keys were previewed, but only the two sent before swallowing reached the box.
    QCOMPARE(form.keys, (QList<int>{'a', 'b', 'c', 'd'}));
    QCOMPARE(text->text(), QStringLiteral("ab"));
}

void FormsTest::mouseClickIsNoKeyPress()
{
    WindowTestScope scope;
    TestForm form;
    form.setKeyPreview(true);
    form.Show();
    QTest::mouseClick(form.window()->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    // A click on an empty spot of the window, away from both controls.
    QTest::mouseClick(form.window(), Qt::LeftButton, {}, QPoint(150, 80));
    QVERIFY(form.keys.isEmpty());
}

void FormsTest::findLoadedAndUnloadAll()
{
    WindowTestScope scope;
    TestForm first(QStringLiteral("frmFirst"));
    TestForm second(QStringLiteral("frmSecond"));
    first.Show();
    QCOMPARE(Form::findLoaded(QStringLiteral("frmFirst")), &first);
    // findLoaded does not find a Form whose window has not been loaded.
    QCOMPARE(Form::findLoaded(QStringLiteral("frmSecond")), nullptr);
    QCOMPARE(second.loads, 0);  // looking a window up does not load it

    // Using the window loads the second Form, so unloadAll has two windows to unload.
    second.window();
    Form::unloadAll();
    QVERIFY(!first.isLoaded());
    QVERIFY(!second.isLoaded());
    QCOMPARE(first.unloads + second.unloads, 2);
}

void FormsTest::unloadingTheLastWindowEndsTheProgramWhenAsked()
{
    WindowTestScope scope;
    // Setting and clearing the rule in a constructor and destructor clears it even when a QCOMPARE
    // returns early, so the later checks and other tests run without it.
    struct EndRule {
        EndRule() { Form::setEndWhenAllUnloaded(true); }
        ~EndRule() { Form::setEndWhenAllUnloaded(false); }
    };
    TestForm first(QStringLiteral("frmFirst"));
    TestForm second(QStringLiteral("frmSecond"));
    {
        EndRule rule;
        first.Show();
        second.Show();
        first.Unload();
        QCOMPARE(scope.platform.program.ends, 0);  // a window is still there
        second.window()->close();                  // the last one, through its frame
        QCOMPARE(scope.platform.program.ends, 1);
        // Unloading a window that is already closed ends the program no further time.
        second.Unload();                           // closing a closed window ends nothing more
        QCOMPARE(scope.platform.program.ends, 1);
    }
    first.Show();
    first.Unload();
    QCOMPARE(scope.platform.program.ends, 1);  // without the rule the program goes on
}

void FormsTest::geometryInTwips_data()
{
    QTest::addColumn<float>("twipsPerPixel");
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("pixelX");
    QTest::addColumn<float>("leftAfter");
    // 1500 twips at 15 twips a pixel is 100 pixels, and at 12 it is 125.
    QTest::newRow("96 dpi") << 15.0f << 1500.0f << 100 << 1500.0f;
    QTest::newRow("120 dpi") << 12.0f << 1500.0f << 125 << 1500.0f;
    // 5662.5 / 15 = 377.5 rounds to 378 pixels, which reads back as 378 × 15 = 5670 twips.
    QTest::newRow("half twip rounds to a pixel") << 15.0f << 5662.5f << 378 << 5670.0f;
    QTest::newRow("negative") << 15.0f << -750.0f << -50 << -750.0f;
}

void FormsTest::geometryInTwips()
{
    QFETCH(float, twipsPerPixel);
    QFETCH(float, left);
    QFETCH(int, pixelX);
    QFETCH(float, leftAfter);
    WindowTestScope scope;
    scope.platform.desktop.twipsPerPixel = twipsPerPixel;
    TestForm form;

    form.SetLeft(left);
    // Top takes the same value, so the expected x pixel serves for y too.
    form.SetTop(left);
    QCOMPARE(form.window()->x(), pixelX);
    QCOMPARE(form.window()->y(), pixelX);
    QCOMPARE(form.Left(), leftAfter);
    QCOMPARE(form.Top(), leftAfter);

    const QRect frame = form.window()->frameGeometry();
    // Width and Height are the frame's outer size in pixels times twipsPerPixel.
    QCOMPARE(form.Width(), frame.width() * twipsPerPixel);
    QCOMPARE(form.Height(), frame.height() * twipsPerPixel);
    // Adding ten pixels' worth of twips widens the frame by exactly ten pixels.
    form.SetWidth(form.Width() + 10 * twipsPerPixel);
    QCOMPARE(form.window()->frameGeometry().width(), frame.width() + 10);
}

void FormsTest::badTwipsDoNotCrash()
{
    WindowTestScope scope;
    TestForm form;
    // A NaN left position puts the window at pixel 0.
    form.SetLeft(std::numeric_limits<float>::quiet_NaN());
    QCOMPARE(form.window()->x(), 0);
    form.SetTop(std::numeric_limits<float>::infinity());
    form.SetWidth(-std::numeric_limits<float>::infinity());
    form.SetHeight(1e30f);
    // Infinite and huge values only need to leave a finite Top and a width of zero or more.
    QVERIFY(std::isfinite(form.Top()));
    QVERIFY(form.window()->width() >= 0);
}

void FormsTest::doEventsRunsPendingEvents()
{
    bool ran = false;
    // A zero-interval single shot runs only when pending events are processed, so DoEvents must
    // process them before returning.
    QTimer::singleShot(0, [&] { ran = true; });
    DoEvents();
    QVERIFY(ran);
}

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
