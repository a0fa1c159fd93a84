// A modal window belongs to the window that was active when it opened, and once it has closed that
// window is the active one again, even while another window of the program is open beside it.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "common/qt/form.h"
#include "common/qt/message_box.h"
#include "tests/windows/support/window_test_support.h"

using windows_test::WindowTestScope;

namespace {

// A bare Form whose window is an empty 160 by 90 widget. The tests can then check ownership and
// activation with no game content, and the name given becomes the form's name.
class PlainForm final : public Form {
public:
    explicit PlainForm(const QString& name) : Form(name) {}

protected:
    QWidget* createWindow() override
    {
        auto* window = new QWidget;
        window->resize(160, 90);
        return window;
    }
};

}  // namespace

class ModalOwnerTest : public QObject {
    Q_OBJECT
private slots:
    void modalWindowBelongsToTheActiveWindow_data()
    {
        QTest::addColumn<QString>("modal");
        QTest::newRow("window hidden") << "hide";
        QTest::newRow("window unloaded") << "unload";
        QTest::newRow("window closed through its frame") << "close";
        QTest::newRow("OK box") << "OK";
        QTest::newRow("Yes/No box answered No") << "No";
    }

    void modalWindowBelongsToTheActiveWindow()
    {
        QFETCH(QString, modal);
        WindowTestScope scope;
        PlainForm game(QStringLiteral("frmGame"));
        PlainForm about(QStringLiteral("frmAbout"));
        PlainForm dialog(QStringLiteral("frmModal"));
        // about is shown first and game last, so game is the active window when the modal opens
        // while another program window stays open beside it.
        about.Show();
        game.Show();
        QTRY_COMPARE(QApplication::activeWindow(), game.window());

        QWindow* owner = nullptr;
        windows_test::whenModalOpens([&](QWidget* shown) {
            // transientParent is the window the window system treats as the modal's owner. It is
            // read inside the callback, while the modal is still showing.
            owner = shown->windowHandle()->transientParent();
            if (auto* box = qobject_cast<QMessageBox*>(shown)) {
                box->buttons().constLast()->click();  // OK, or No
            } else if (modal == "hide") {
                dialog.Hide();
            } else if (modal == "unload") {
                dialog.Unload();
            } else {
                shown->close();
            }
        });
        if (modal == "OK" || modal == "No") {
            // 0 asks for OK alone, and 36 is the usual message box style value for Yes/No buttons
            // (4) plus a question icon (32).
            QtMessageBox().show("Play again?", modal == "OK" ? 0 : 36, "");
        } else {
            dialog.ShowModal();
        }

        QCOMPARE(owner, game.window()->windowHandle());
        // QTRY_COMPARE polls because activation returns through the window system only after the
        // modal has closed.
        QTRY_COMPARE(QApplication::activeWindow(), game.window());
    }

    // A manager that minimises the modal window alone would leave its owner dead on the screen.
    void minimisedAndShownAgainTogether()
    {
        WindowTestScope scope;
        PlainForm game(QStringLiteral("frmGame"));
        PlainForm dialog(QStringLiteral("frmModal"));
        game.Show();
        QTRY_COMPARE(QApplication::activeWindow(), game.window());

        bool ownerMinimised = false;
        bool shownAgain = false;
        windows_test::whenModalOpens([&](QWidget* shown) {
            // Minimising only the modal must take its owner down too. The wait allows up to a
            // second because minimising goes through the window manager.
            shown->showMinimized();
            QTRY_VERIFY_WITH_TIMEOUT(game.window()->isMinimized(), 1000);
            ownerMinimised = true;
            // Restoring the owner must bring the modal back with it.
            game.window()->showNormal();
            QTRY_VERIFY_WITH_TIMEOUT(!shown->isMinimized(), 1000);
            shownAgain = true;
            // Unloading ends the modal showing so that ShowModal below returns. A failing QTRY
            // returns from this callback early, which the two flags then reveal.
            dialog.Unload();
        });
        dialog.ShowModal();

        QVERIFY(ownerMinimised);
        QVERIFY(shownAgain);
    }
};

QTEST_MAIN(ModalOwnerTest)
#include "modal_owner_test.moc"
