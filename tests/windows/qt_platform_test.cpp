// The Qt services behind the platform interfaces: message boxes, desktop facts, the launcher,
// closing windows by name and ending the program.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <sys/wait.h>
#include <unistd.h>

#include "common/qt/desktop_services.h"
#include "common/qt/form.h"
#include "common/qt/message_box.h"
#include "tests/windows/support/window_test_support.h"

using windows_test::WindowTestScope;

namespace {

// A form named "frmPlain" whose window is a bare widget and whose load step only counts calls, so
// closeWindowByName can tell whether closing by name loaded it.
class PlainForm final : public Form {
public:
    PlainForm() : Form(QStringLiteral("frmPlain")) {}
    // Incremented once per Form_Load call; it stays 0 while the form has never been loaded.
    int loads = 0;

protected:
    // Each call hands back a new empty widget with no parent.
    QWidget* createWindow() override { return new QWidget; }
    void Form_Load() override { ++loads; }
};

// Puts a stand-in xdg-open first on the search path for the test's lifetime.
class LauncherOnPath {
public:
    // PATH is saved before anything changes it, so the destructor can put it back. A shell script
    // named xdg-open is written into the temporary folder, made owner-executable, and the folder
    // is put first on PATH. If the file cannot be opened, PATH is still changed and the folder
    // then holds no launcher.
    explicit LauncherOnPath(const QString& script) : oldPath_(qgetenv("PATH"))
    {
        const QString launcher = dir_.filePath("xdg-open");
        QFile file(launcher);
        if (file.open(QIODevice::WriteOnly)) {
            // The script is used as given, after a sh shebang and before a newline; inside it $0
            // is the script's own path, which is where its output files are named from.
            file.write(("#!/bin/sh\n" + script + "\n").toUtf8());
            file.close();
            // Permissions are set after the file is closed so the executable it becomes is already
            // complete; without ExeOwner no launcher could run it.
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Prepending puts this folder ahead of every other: with PATH "/usr/bin" the result is
        // "<temporary folder>:/usr/bin".
        qputenv("PATH", dir_.path().toUtf8() + ":" + oldPath_);
    }
    // Only PATH is restored here; the folder itself goes when dir_ is destroyed after this body,
    // QTemporaryDir removing it by default.
    ~LauncherOnPath() { qputenv("PATH", oldPath_); }
    // Names a file beside the script, where "$0.out" from the script lands.
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    // Declared before oldPath_, so the folder exists before the constructor body writes into it.
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

}  // namespace

class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxStyles_data();
    void messageBoxStyles();
    void messageBoxWidth_data();
    void messageBoxWidth();
    void desktopFacts();
    void launcherHandsLinkAndFolderToXdgOpen();
    void launcherWithoutXdgOpenFails();
    void closeWindowByName();
    void endStopsTheProgramAtOnce();
};

// One row per case: style number, title passed (empty or not), title the box must show, expected
// QMessageBox icon, button labels, whether the frame's close hint is set, the presses in order and
// the number show() returns. In these rows OK answers 1, Yes 6 and No 7.
void QtPlatformTest::messageBoxStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("closable");  // the frame offers to close it
    QTest::addColumn<QStringList>("presses");  // in turn, while the box is open: Esc, Close or a button
    QTest::addColumn<int>("answer");

    const QStringList ok{"OK"};
    const QStringList yesNo{"Yes", "No"};
    // An empty title is shown as the program's own title, the same in every row that passes "".
    QTest::newRow("0: OK alone, program title")
        << 0 << "" << "Quillon" << int(QMessageBox::NoIcon) << ok << true << QStringList{"OK"} << 1;
    QTest::newRow("16: stop") << 16 << "" << "Quillon" << int(QMessageBox::Critical) << ok << true << QStringList{"OK"} << 1;
    QTest::newRow("64: information") << 64 << "Congratulations" << "Congratulations" << int(QMessageBox::Information)
                                     << ok << true << QStringList{"OK"} << 1;
    // Style 36 rows expect Yes and No only and no close hint in the frame, unlike the OK rows.
    QTest::newRow("36: question, Yes")
        << 36 << "" << "Quillon" << int(QMessageBox::Question) << yesNo << false << QStringList{"Yes"} << 6;
    QTest::newRow("36: question, No")
        << 36 << "" << "Quillon" << int(QMessageBox::Question) << yesNo << false << QStringList{"No"} << 7;
    QTest::newRow("0: Esc answers OK")
        << 0 << "" << "Quillon" << int(QMessageBox::NoIcon) << ok << true << QStringList{"Esc"} << 1;
    QTest::newRow("0: closing answers OK")
        << 0 << "" << "Quillon" << int(QMessageBox::NoIcon) << ok << true << QStringList{"Close"} << 1;
    // A question has no cancel: only Yes or No answers it.
    QTest::newRow("36: Esc, then Yes") << 36 << "" << "Quillon" << int(QMessageBox::Question) << yesNo << false
                                       << QStringList{"Esc", "Yes"} << 6;
    QTest::newRow("36: closing, then Yes") << 36 << "" << "Quillon" << int(QMessageBox::Question) << yesNo << false
                                           << QStringList{"Close", "Yes"} << 6;
}

// The callback is registered before show(), because show() blocks until answered; it records what
// the box shows and plays the presses, then the comparisons run on what it recorded.
void QtPlatformTest::messageBoxStyles()
{
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(QString, expectedTitle);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    QFETCH(bool, closable);
    QFETCH(QStringList, presses);
    QFETCH(int, answer);

    QString shownTitle;
    QString shownText;
    int shownIcon = -1;
    bool shownClosable = false;
    QStringList shownButtons;
    // Runs while show() is still blocking, so it is the only place to read and answer the box; any
    // other modal window is closed so the test cannot hang.
    windows_test::whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        shownTitle = box->windowTitle();
        shownText = box->text();
        shownIcon = box->icon();
        shownClosable = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        for (QAbstractButton* button : box->buttons()) {
            // Mnemonic ampersands are removed so "&Yes" compares as "Yes".
            shownButtons.append(button->text().remove('&'));
        }
        for (const QString& press : presses) {
            // An answered box is hidden, so later presses are skipped; on a Yes/No box Esc or
            // Close leaves it visible and the next press still runs.
            if (!box->isVisible()) {
                return;  // answered already
            }
            if (press == "Esc") {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (press == "Close") {
                box->close();
            }
            // Runs for every press, but no button carries the label "Esc" or "Close", so only
            // button names click.
            for (QAbstractButton* button : box->buttons()) {
                if (button->text().remove('&') == press) {
                    button->click();
                }
            }
        }
    });
    QtMessageBox messageBox;
    // Takes text, style and title as std::string and returns the answer number.
    const int result = messageBox.show("Play again?", style, title.toStdString());

    QCOMPARE(result, answer);
    QCOMPARE(shownTitle, expectedTitle);
    QCOMPARE(shownText, QStringLiteral("Play again?"));
    QCOMPARE(shownIcon, icon);
    QCOMPARE(shownClosable, closable);
    // Sorting both lists makes the check ignore button order, which the platform's layout decides.
    shownButtons.sort();
    buttons.sort();
    QCOMPARE(shownButtons, buttons);
}

// textWider is true only where the text alone already needs far more width than the title.
void QtPlatformTest::messageBoxWidth_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("textWider");  // the text and buttons alone need more than the title

    QTest::newRow("title longer than the text")
        << 64 << "Ashgrove's Orvane" << "Congratulations!\r\nYou have won.\r\n" << false;
    QTest::newRow("Yes/No, title longer than the text") << 36 << "Ashgrove's Quillon For Windows!" << "Again?" << false;
    // Wider in the manager's font than the screen, though not in Qt's own.
    QTest::newRow("title wider than the screen") << 16 << QString("Ashgrove's Orvane ").repeated(5) << "Stop." << false;
    QTest::newRow("text longer than the title")
        << 0 << "Quillon" << "Quillon Has Encountered an Error, Please Retry later!" << true;
}

// The manager draws the title in its own font, bold and 11 pt on GNOME, with its buttons beside it;
// the box leaves room for that whatever Qt's own fonts are.
void QtPlatformTest::messageBoxWidth()
{
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, textWider);

    // shown is the client area, outer adds the window frame, plain is the size Qt alone gives the
    // same box; all three are filled in the callback.
    QRect shown;
    QRect outer;
    QSize plain;
    windows_test::whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        shown = box->geometry();
        outer = box->frameGeometry();
        // The same box as Qt alone sizes it.
        QMessageBox reference(box->icon(), box->windowTitle(), box->text(), box->standardButtons());
        reference.show();
        plain = reference.size();
        reference.hide();
        // Clicking the first button answers any style of box, so show() returns.
        box->buttons().constFirst()->click();
    });
    QtMessageBox().show(text.toStdString(), style, title.toStdString());
    // Stays invalid if the callback never saw a QMessageBox.
    QVERIFY(shown.isValid());

    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    // Never below 11 pt: a 9 pt title font becomes 11, a 12 pt one stays 12.
    titleFont.setPointSizeF(std::max(titleFont.pointSizeF(), 11.0));
    const QFontMetricsF metrics(titleFont);
    // Three buttons at least as tall as the title's line.
    const qreal titleNeeds = metrics.horizontalAdvance(title) + 3 * metrics.height();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    if (textWider) {
        // With titleNeeds 210, Qt's plain width must be at least 420 for the row to test what it
        // claims.
        QVERIFY(plain.width() >= 2 * titleNeeds);  // the case at hand: far wider
        QCOMPARE(shown.width(), plain.width());
    } else {
        // As wide as the title needs, or as the screen allows with the frame.
        const int frameSides = outer.width() - shown.width();
        QVERIFY2(shown.width() >= std::min(titleNeeds, qreal(screen.width() - frameSides)),
                 qPrintable(QString("%1 wide, the title needs %2").arg(shown.width()).arg(titleNeeds)));
    }
    QVERIFY2(outer.width() <= screen.width(), qPrintable(QString("%1 wide with its frame").arg(outer.width())));
    // Only the width may grow; the height stays Qt's.
    QCOMPARE(shown.height(), plain.height());
    // Centred within 1 px: the frame's left plus right edge must match the screen's, e.g. screen
    // 0..1919 and frame 660..1259 both sum to 1919.
    QVERIFY2(std::abs(outer.left() + outer.right() - screen.left() - screen.right()) <= 1,
             qPrintable(QString("at %1 to %2 of %3").arg(outer.left()).arg(outer.right()).arg(screen.width())));
}

void QtPlatformTest::desktopFacts()
{
    QtDesktop desktop;
    QScreen* screen = QGuiApplication::primaryScreen();
    // 1440 twips an inch over the logical DPI: 96 DPI gives 15 twips a pixel.
    const float twipsPerPixel = 1440.0f / static_cast<float>(screen->logicalDotsPerInchX());
    QCOMPARE(desktop.twipsPerPixelX(), twipsPerPixel);
    QCOMPARE(desktop.screenWidthTwips(), screen->geometry().width() * twipsPerPixel);
    // The height is checked against the desktop's own Y factor, not the X value computed here.
    QCOMPARE(desktop.screenHeightTwips(), screen->geometry().height() * desktop.twipsPerPixelY());
    QCOMPARE(QString::fromStdString(desktop.programFolder()), QCoreApplication::applicationDirPath());
    // The folder must come without a trailing slash.
    QVERIFY(!QString::fromStdString(desktop.programFolder()).endsWith('/'));
}

void QtPlatformTest::launcherHandsLinkAndFolderToXdgOpen()
{
    // The stand-in writes its working folder and its one argument where the test can read them.
    QTemporaryDir workingFolder;
    // The script writes its working folder, then its argument count and first argument, to
    // "$0.out.tmp" and renames that to "$0.out", so the file only appears complete and the poll
    // below never reads half of it.
    LauncherOnPath onPath(QStringLiteral("pwd > \"$0.out.tmp\"; printf '%s\\n' \"$#\" \"$1\" >> \"$0.out.tmp\"; "
                                         "mv \"$0.out.tmp\" \"$0.out\""));
    QtLauncher launcher;
    // The link holds a space, so a count of 1 shows it reached the launcher as one argument.
    const std::string link = "mailto: ashgrove@example.org";

    // The script runs on its own after open() returns, so its output is polled for.
    QVERIFY(launcher.open(link, workingFolder.path().toStdString()));
    QFile out(onPath.path("xdg-open.out"));
    QTRY_VERIFY(out.exists());
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(out.readAll()).split('\n');
    // Compared in canonical form so a symbolic link in the temporary folder's path does not
    // matter.
    QCOMPARE(lines.value(0), QFileInfo(workingFolder.path()).canonicalFilePath());
    QCOMPARE(lines.value(1), QStringLiteral("1"));
    QCOMPARE(lines.value(2), QString::fromStdString(link));
}

void QtPlatformTest::launcherWithoutXdgOpenFails()
{
    QTemporaryDir emptyFolder;
    const QByteArray oldPath = qgetenv("PATH");
    // PATH holds only an empty folder, so no xdg-open can be found.
    qputenv("PATH", emptyFolder.path().toUtf8());
    QtLauncher launcher;
    const bool opened = launcher.open("https://example.org/", emptyFolder.path().toStdString());
    // Restored before the check, since a failing QVERIFY returns at once and would leave PATH
    // changed.
    qputenv("PATH", oldPath);
    QVERIFY(!opened);
}

void QtPlatformTest::closeWindowByName()
{
    WindowTestScope scope;
    PlainForm form;
    QtProgram program;
    // Closing a form that is not loaded must not load it just to close it, so loads stays 0.
    program.closeWindow("frmPlain");  // closed already: stays closed, is not loaded
    QCOMPARE(form.loads, 0);
    QVERIFY(!form.isLoaded());

    form.Show();
    // A name that is not this form's leaves it loaded.
    program.closeWindow("frmOther");
    QVERIFY(form.isLoaded());
    program.closeWindow("frmPlain");
    QVERIFY(!form.isLoaded());
}

void QtPlatformTest::endStopsTheProgramAtOnce()
{
    // In a child process: nothing after end() may run, and the process ends with status 0.
    int pipeEnds[2];
    // The child writes into the pipe; the parent reads until end of file, which comes once the
    // child's write end closes at exit.
    QCOMPARE(pipe(pipeEnds), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        close(pipeEnds[0]);
        (void)!write(pipeEnds[1], "before ", 7);
        // If end() returned, "after" would be written and _exit(3) would give status 3; both
        // checks below catch that.
        QtProgram().end();
        (void)!write(pipeEnds[1], "after", 5);
        _exit(3);
    }
    // The parent's own write end must be closed, or read would never see end of file and the loop
    // would block.
    close(pipeEnds[1]);
    QByteArray written;
    char buffer[64];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        written.append(buffer, n);
    }
    close(pipeEnds[0]);
    int status = 0;
    // Reaps the child so its exit status can be checked.
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(written, QByteArray("before "));
}

QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
