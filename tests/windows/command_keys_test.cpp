// Enter presses the command button that has the focus, in every window that has command buttons;
// elsewhere in a window without a default button it presses nothing.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "common/qt/form.h"
#include "info/frmCredits.h"
#include "info/links.h"
#include "tests/windows/support/window_test_support.h"

using windows_test::formNamed;
using windows_test::WindowTestScope;

namespace {

// Shows the window and puts the focus on the named control once the window is active.
QWidget* focusOn(Form& form, const QString& control)
{
    // Focus is set only after activation; nullptr comes back if the window never becomes active or
    // has no control of that name, and the caller's QVERIFY then fails.
    form.Show();
    if (!QTest::qWaitForWindowActive(form.window())) {
        return nullptr;
    }
    auto* widget = form.window()->findChild<QWidget*>(control);
    if (widget) {
        widget->setFocus();
    }
    return widget;
}

}  // namespace

class CommandKeysTest : public QObject {
    Q_OBJECT
private slots:
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<QString>("link");  // handed to the launcher; empty: none

        const int enter = Qt::Key_Return;
        // A default-constructed QString is empty, which marks rows where no launcher request is
        // expected.
        const QString none;
        const QString web = QString::fromStdString(links::kWebPage);
        QTest::newRow("help: CLOSE") << "frmHelp" << "cmdOK" << enter << false << none;
        // Keypad Enter is a separate key; it is sent with KeypadModifier below.
        QTest::newRow("help: CLOSE, keypad Enter") << "frmHelp" << "cmdOK" << int(Qt::Key_Enter) << false << none;
        // With the text focused, Enter must press nothing and the window stays open.
        QTest::newRow("help: the text has the focus") << "frmHelp" << "txtHelp" << enter << true << none;
        QTest::newRow("about: OK") << "frmDialog" << "cmdOK" << enter << false << none;
        QTest::newRow("about: the text has the focus") << "frmDialog" << "txtHelp" << enter << true << none;
        QTest::newRow("credits: CLOSE") << "frmCredits" << "Command1" << enter << false << none;
        // Link buttons keep the credits window open, while the splash web button closes the
        // splash.
        QTest::newRow("credits: web") << "frmCredits" << "Command2" << enter << true << web;
        // Credits and splash expect different mail links: kMailLinkNoBlank here and kMailLink for
        // the splash.
        QTest::newRow("credits: mail")
            << "frmCredits" << "Command3" << enter << true << QString::fromStdString(links::kMailLinkNoBlank);
        QTest::newRow("splash: web, which closes the splash") << "frmSplash" << "cmdweb" << enter << false << web;
        QTest::newRow("splash: mail") << "frmSplash" << "cmdemail" << enter << true
                                      << QString::fromStdString(links::kMailLink);
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(bool, staysOpen);
        QFETCH(QString, link);
        WindowTestScope scope;
        Form& form = formNamed(window);
        QWidget* focused = focusOn(form, control);
        QVERIFY(focused);
        QVERIFY(focused->hasFocus());

        // Only Key_Enter gets the keypad modifier; Key_Return is sent plain.
        QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        // isLoaded must match staysOpen: false for closing buttons, true for links and for focused
        // text.
        QCOMPARE(form.isLoaded(), staysOpen);
        const auto& requests = scope.platform.launcher.requests;
        // Exactly one request is expected when a link is given, and none otherwise.
        QCOMPARE(requests.size(), link.isEmpty() ? 0u : 1u);
        if (!link.isEmpty()) {
            QCOMPARE(QString::fromStdString(requests.front().link), link);
        }
    }

    // A link button must not start a launcher for every repeat of a held key.
    void heldEnterPressesOnce()
    {
        WindowTestScope scope;
        QWidget* button = focusOn(frmCredits(), "Command2");
        QVERIFY(button);
        QTest::keyPress(button, Qt::Key_Return);
        for (int repeat = 0; repeat < 3; ++repeat) {
            // The last argument marks the event as an autorepeat, as a held key produces.
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(button, &again);
        }
        QTest::keyRelease(button, Qt::Key_Return);
        // One press, three repeats and one release must add up to a single request.
        QCOMPARE(scope.platform.launcher.requests.size(), 1u);
    }
};

// Runs every private slot of the class in order as one test program.
QTEST_MAIN(CommandKeysTest)
#include "command_keys_test.moc"
