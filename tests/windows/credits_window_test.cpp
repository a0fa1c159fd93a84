// The credits window: its music at every opening, its two link buttons, and a picture that a larger
// window shows more of.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "info/frmCredits.h"
#include "info/links.h"
#include "tests/windows/support/window_test_support.h"
#include "tests/windows/info_window_checks.h"

namespace {

QPushButton* button(const char* name)
{
    return frmCredits().window()->findChild<QPushButton*>(name);
}

const fakes::PlayedSound music{"/opt/quillon\\Sounds\\Music.wav", 1};

}  // namespace

class CreditsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Closing starts nothing else and stops nothing: the music plays on; the next opening starts it again.
    void playsTheMusicAtEveryOpeningAndLetsItPlayOnAfterClosing()
    {
        windows_test::WindowTestScope scope;
        fakes::FakePlatform& fake = scope.platform;
        frmCredits().Show();
        QCOMPARE(fake.sound.played, std::vector<fakes::PlayedSound>{music});

        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QVERIFY(!frmCredits().isLoaded());
        QCOMPARE(fake.sound.played.size(), 1u);

        frmCredits().Show();
        QCOMPARE(fake.sound.played, (std::vector<fakes::PlayedSound>{music, music}));
    }

    void linkButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("link");
        QTest::newRow("web page") << "Command2" << "Visit The Web Site" << QString::fromStdString(links::kWebPage);
        QTest::newRow("mail, no blank after the scheme")
            << "Command3" << "Email Ashgrove" << "mailto:" + QString::fromStdString(links::kAuthorAddress);
    }

    // Each press is a request of its own with the program's folder; the window stays open.
    void linkButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, link);
        windows_test::WindowTestScope scope;
        fakes::FakePlatform& fake = scope.platform;
        frmCredits().Show();
        QPushButton* linkButton = button(qPrintable(name));
        QCOMPARE(linkButton->text(), caption);

        QTest::mouseClick(linkButton, Qt::LeftButton);
        QTest::mouseClick(linkButton, Qt::LeftButton);
        const fakes::LaunchRequest request{link.toStdString(), "/opt/quillon"};
        QCOMPARE(fake.launcher.requests, (std::vector<fakes::LaunchRequest>{request, request}));
        QVERIFY(fake.messageBox.shown.empty());
        QVERIFY(frmCredits().window()->isVisible());
    }

    void aLinkThatCannotBeHandedOnShowsTheFailureText_data() { linkButtons_data(); }

    void aLinkThatCannotBeHandedOnShowsTheFailureText()
    {
        QFETCH(QString, name);
        windows_test::WindowTestScope scope;
        fakes::FakePlatform& fake = scope.platform;
        fake.launcher.canLaunch = false;
        frmCredits().Show();
        QTest::mouseClick(button(qPrintable(name)), Qt::LeftButton);
        QCOMPARE(fake.messageBox.shown.size(), 1u);
        QCOMPARE(fake.messageBox.shown[0].prompt, "Quillon Has Encountered an Error, Please Retry later!");
        QVERIFY(frmCredits().isLoaded());
    }

    void opensAtItsPlaceWithCloseFocusedFirst()
    {
        windows_test::WindowTestScope scope;
        frmCredits().Show();
        QWidget* window = frmCredits().window();
        QCOMPARE(window->windowTitle(), "Quillon - Written & Programmed By: Ashgrove (Corvale) - Credit's Section");
        QCOMPARE(window->geometry(), QRect(1, 16, 635, 437));
        QCOMPARE(window->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        QTRY_COMPARE(window->focusWidget(), button("Command1"));
        for (const char* next : {"Command2", "Command3", "Command1"}) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            QCOMPARE(window->focusWidget(), button(next));
        }
        // Where the two link buttons overlap by one pixel column, the mail button lies on top.
        QCOMPARE(window->childAt(button("Command2")->geometry().topLeft() + QPoint(0, 5)), button("Command3"));
    }

    void hasMinimiseAndCloseButNoMaximise()
    {
        windows_test::WindowTestScope scope;
        const Qt::WindowFlags flags = frmCredits().window()->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void escapeDoesNotClose()
    {
        windows_test::WindowTestScope scope;
        frmCredits().Show();
        QTest::keyClick(frmCredits().window(), Qt::Key_Escape);
        QTest::keyClick(button("Command1"), Qt::Key_Escape);
        QVERIFY(frmCredits().window()->isVisible());
    }

    // At the design size the picture is cut off; a larger window shows the rest and its own
    // background beyond, with the buttons where they were.
    void enlargingShowsMoreOfThePicture()
    {
        windows_test::WindowTestScope scope;
        frmCredits().Show();
        QWidget* window = frmCredits().window();
        const QImage picture = QImage(":/images/credits.png").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(640, 480));
        const QRect closePlace = button("Command1")->geometry();

        window->resize(700, 520);
        QCOMPARE(window->size(), QSize(700, 520));
        const QImage seen = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage background = seen.copy(640, 480, 60, 40);
        const QColor ground = window->palette().color(QPalette::Window);
        for (QPoint inside : {QPoint(639, 479), QPoint(636, 10), QPoint(10, 440), QPoint(600, 470)})
            QCOMPARE(seen.pixel(inside), picture.pixel(inside));
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x)
                QCOMPARE(QColor(background.pixel(x, y)), ground);
        QCOMPARE(button("Command1")->geometry(), closePlace);
    }

    void isModalUntilCloseIsClicked()
    {
        windows_test::WindowTestScope scope;
        infochecks::verifyModalUntilButtonCloses(frmCredits(), "Command1");
    }

    // Its minimise box hides the window for a while; the modal showing goes on until it closes.
    void minimisingKeepsItModal()
    {
        windows_test::WindowTestScope scope;
        bool modalAfterMinimising = false;
        windows_test::whenModalOpens([&](QWidget* modal) {
            modal->setWindowState(Qt::WindowMinimized);
            // Runs inside the modal showing only if minimising did not end it.
            QTimer::singleShot(0, modal, [&] {
                modalAfterMinimising = QApplication::activeModalWidget() == frmCredits().window();
                frmCredits().window()->setWindowState(Qt::WindowNoState);
                QTest::mouseClick(button("Command1"), Qt::LeftButton);
            });
        });
        frmCredits().ShowModal();
        QVERIFY(modalAfterMinimising);
        QVERIFY(!frmCredits().isLoaded());
    }
};

QTEST_MAIN(CreditsWindowTest)
#include "credits_window_test.moc"
