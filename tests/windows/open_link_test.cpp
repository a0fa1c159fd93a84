// The link step and the web and e-mail actions of the splash and credits windows.

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/qt/form.h"
#include "info/frmCredits.h"
#include "info/links.h"
#include "info/open_link.h"
#include "startup/frmSplash.h"
#include "tests/windows/support/window_test_support.h"

using fakes::LaunchRequest;
using fakes::ShownBox;
using windows_test::WindowTestScope;

namespace {

// A form that is never shown. OpenLink takes it as its owner, and
// requestCarriesLinkAndProgramFolder checks that it is still not loaded afterwards.
class OwnerForm final : public Form {
public:
    OwnerForm() : Form(QStringLiteral("frmOwner")) {}

protected:
    QWidget* createWindow() override { return new QWidget; }
};

// Maps a window name from the data table to its form. Any name other than frmSplash gives the
// credits form, so the table must use only these two names.
Form& windowNamed(const QString& name)
{
    if (name == "frmSplash") {
        return frmSplash();
    }
    return frmCredits();
}

}  // namespace

class OpenLinkTest : public QObject {
    Q_OBJECT
private slots:
    void mailLinksDifferByOneBlank();
    void requestCarriesLinkAndProgramFolder();
    void noLauncherShowsTheFailureText_data();
    void noLauncherShowsTheFailureText();
    void actionsHandTheirLinkToTheLauncher_data();
    void actionsHandTheirLinkToTheLauncher();
    void twoPressesIssueTwoRequests();
};

void OpenLinkTest::mailLinksDifferByOneBlank()
{
    // The two mail links differ only in the blank after the colon, and the two failure texts only
    // in the capitals of the program name. The splash mail button uses the link with the blank,
    // the credits mail button the one without.
    QCOMPARE(links::kMailLink, std::string("mailto: ashgrove@example.org"));
    QCOMPARE(links::kMailLinkNoBlank, std::string("mailto:ashgrove@example.org"));
    QCOMPARE(links::kFailureText, std::string("Quillon Has Encountered an Error, Please Retry later!"));
    QCOMPARE(links::kFailureTextCapitals, std::string("QUILLON Has Encountered an Error, Please Retry later!"));
}

void OpenLinkTest::requestCarriesLinkAndProgramFolder()
{
    WindowTestScope scope;
    // The program folder comes from the fake desktop, and the current folder is moved to a
    // temporary one. A request built from the current folder would then fail the comparison.
    scope.platform.desktop.folder = "/usr/games/quillon";
    QTemporaryDir elsewhere;
    const QString current = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());  // the program's folder, whatever the current folder is
    OwnerForm owner;

    // The link holds a blank, a query and an ampersand. It must reach the launcher unchanged,
    // neither encoded nor split.
    OpenLink(owner, "https://example.org/a b?c=d&e", links::kFailureText);
    // The current folder is restored before any comparison, so a failing QCOMPARE cannot leave
    // later tests running in the temporary folder.
    QDir::setCurrent(current);
    QCOMPARE(scope.platform.launcher.requests,
             (std::vector<LaunchRequest>{{"https://example.org/a b?c=d&e", "/usr/games/quillon"}}));
    QVERIFY(scope.platform.messageBox.shown.empty());
    QVERIFY(!owner.isLoaded());
}

void OpenLinkTest::noLauncherShowsTheFailureText_data()
{
    QTest::addColumn<QString>("failureText");
    QTest::newRow("as written") << QString::fromStdString(links::kFailureText);
    QTest::newRow("capitals") << QString::fromStdString(links::kFailureTextCapitals);
}

void OpenLinkTest::noLauncherShowsTheFailureText()
{
    QFETCH(QString, failureText);
    WindowTestScope scope;
    // With canLaunch false the fake launcher still records the request, and OpenLink then shows
    // the failure box.
    scope.platform.launcher.canLaunch = false;
    OwnerForm owner;

    // The failure text is passed in by the caller, so each spelling must come out in the box
    // exactly as given.
    OpenLink(owner, links::kWebPage, failureText.toStdString());
    QCOMPARE(scope.platform.launcher.requests.size(), 1u);
    // OK alone, no icon, and no title of its own: the box shows the program's title.
    QCOMPARE(scope.platform.messageBox.shown, (std::vector<ShownBox>{{failureText.toStdString(), 0, ""}}));
}

void OpenLinkTest::actionsHandTheirLinkToTheLauncher_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("canLaunch");
    QTest::addColumn<bool>("staysOpen");

    const QString web = QString::fromStdString(links::kWebPage);
    const QString mail = QString::fromStdString(links::kMailLink);
    const QString mailNoBlank = QString::fromStdString(links::kMailLinkNoBlank);
    // Each of the four buttons is checked with and without a launcher, giving eight rows. After
    // the click, only the splash web button leaves its form unloaded.
    for (bool canLaunch : {true, false}) {
        const char* how = canLaunch ? "" : ", no launcher";
        QTest::addRow("splash web%s", how) << "frmSplash" << "cmdweb" << web << canLaunch << false;
        QTest::addRow("splash mail%s", how) << "frmSplash" << "cmdemail" << mail << canLaunch << true;
        QTest::addRow("credits web%s", how) << "frmCredits" << "Command2" << web << canLaunch << true;
        QTest::addRow("credits mail%s", how) << "frmCredits" << "Command3" << mailNoBlank << canLaunch << true;
    }
}

void OpenLinkTest::actionsHandTheirLinkToTheLauncher()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, link);
    QFETCH(bool, canLaunch);
    QFETCH(bool, staysOpen);
    WindowTestScope scope;
    scope.platform.launcher.canLaunch = canLaunch;
    Form& form = windowNamed(window);
    auto* control = form.window()->findChild<QAbstractButton*>(button);
    QVERIFY(control);

    // One click must give exactly one request, carrying the row's link and the fake desktop's
    // folder.
    control->click();
    QCOMPARE(scope.platform.launcher.requests,
             (std::vector<LaunchRequest>{{link.toStdString(), scope.platform.desktop.folder}}));
    std::vector<ShownBox> expectedBoxes;
    // A box is expected only when the launcher cannot launch. Then every button shows the plain
    // kFailureText with OK alone and no title, whichever window the button is in.
    if (!canLaunch) {
        expectedBoxes.push_back({links::kFailureText, 0, ""});
    }
    QCOMPARE(scope.platform.messageBox.shown, expectedBoxes);
    QCOMPARE(form.isLoaded(), staysOpen);
}

void OpenLinkTest::twoPressesIssueTwoRequests()
{
    WindowTestScope scope;
    // The splash stays loaded after a mail click, so the second click reaches the same button.
    // Both clicks must give identical requests.
    auto* mail = frmSplash().window()->findChild<QAbstractButton*>(QStringLiteral("cmdemail"));
    mail->click();
    mail->click();
    const LaunchRequest request{links::kMailLink, scope.platform.desktop.folder};
    QCOMPARE(scope.platform.launcher.requests, (std::vector<LaunchRequest>{request, request}));
}

QTEST_MAIN(OpenLinkTest)
#include "open_link_test.moc"
