// The splash window: its design, its captions, its place on the screen and its life.

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include "assets/pictures.h"
#include "common/qt/centring.h"
#include "common/qt/line_control.h"
#include "info/links.h"
#include "startup/frmSplash.h"
#include "tests/windows/support/window_test_support.h"

using fakes::LaunchRequest;
using windows_test::WindowTestScope;

namespace {

// Every show of the splash window, including one after an Unload, is expected to appear with this
// caption first; activation then replaces it with kActiveCaption.
const QString kInitialCaption = QStringLiteral("Quillon For Windows 95 & Later");
const QString kActiveCaption = QStringLiteral("Quillon - Written By Corvale");

// Notes the caption the splash window carries at the moment it appears.
class ShowRecorder final : public QObject {
public:
    // One entry is added for each Show event on an object named frmSplash, in the order the shows
    // happen, so two loads give two entries.
    QStringList captionsWhenShown;

protected:
    // Returning false passes each event on to its target, so recording never changes how the
    // window behaves. Matching by object name rather than by pointer also catches a window loaded
    // afresh.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == "frmSplash") {
            captionsWhenShown.append(static_cast<QWidget*>(watched)->windowTitle());
        }
        return false;
    }
};

// Launcher and message box that note whether the splash window was still open when they were called.
class WhileOpenProbe final : public platform::Launcher, public platform::MessageBox {
public:
    // canLaunch decides what open reports; false makes the click handler show its failure message,
    // which show() records.
    explicit WhileOpenProbe(bool canLaunch) : canLaunch_(canLaunch) {}
    bool open(const std::string& link, const std::string& workingFolder) override
    {
        requests.push_back({link, workingFolder});
        // This stays true only if the splash form was loaded at this call and at every earlier
        // one; a single call after Unload clears it for good.
        openAtEveryCall = openAtEveryCall && frmSplash().isLoaded();
        return canLaunch_;
    }
    int show(const std::string& prompt, int, const std::string&) override
    {
        boxes.append(QString::fromStdString(prompt));
        openAtEveryCall = openAtEveryCall && frmSplash().isLoaded();
        // The box answers OK at once, so the click handler carries on past the message to close
        // the window.
        return platform::ANSWER_OK;
    }
    std::vector<LaunchRequest> requests;
    QStringList boxes;
    // It starts true, so a probe that is never called would pass; the test checks requests
    // separately to rule that out.
    bool openAtEveryCall = true;

private:
    bool canLaunch_;
};

// The search is by object name among all descendants of the splash window, and it returns null
// when nothing has that name.
QWidget* control(const QString& name) { return frmSplash().window()->findChild<QWidget*>(name); }

QColor colourAt(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void picturesLoad_data();
    void picturesLoad();
    void windowFrameAndClientArea();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void controlsStackTopmostFirst();
    void drawnAsDesigned();
    void fontsAsDesigned();
    void webButtonTakesTheFocusFirst();
    void centredOnFirstShowAndNotMovedWhenShownAgain();
    void initialCaptionThenActivationCaption();
    void loadHandlerLetsEventsRunBeforeAndAfterShowing();
    void webButtonClosesItAfterTheRequest_data();
    void webButtonClosesItAfterTheRequest();
    void closedFromOutsideAndShownAgainLoadsAfresh();
    void closingTwiceDoesNothing();
};

void SplashTest::picturesLoad_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("space scene") << QString(kSpaceScene) << QSize(120, 90);
    QTest::newRow("portrait") << QString(kPortrait) << QSize(32, 32);
    QTest::newRow("cherries") << QString(kCherries) << QSize(32, 32);
}

void SplashTest::picturesLoad()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    // Resources are registered before the pixmap is built; a missing one gives a null pixmap, and
    // its path becomes the failure message.
    initPictures();
    const QPixmap picture(resource);
    QVERIFY2(!picture.isNull(), qPrintable(resource));
    QCOMPARE(picture.size(), size);
}

void SplashTest::windowFrameAndClientArea()
{
    WindowTestScope scope;
    QWidget* window = frmSplash().window();
    QCOMPARE(window->size(), QSize(269, 131));
    // Equal minimum and maximum sizes make the window fixed, so the player can't resize it.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    // A title bar is kept for the caption, but it has no buttons and no system menu.
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0, 0, 0));
}

void SplashTest::controlsAsDesigned_data()
{
    // Pixels at 15 twips a pixel; labels sized to their text keep their top left corner only.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("sizedToText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<QColor>("back");

    const QColor blue(0, 0, 255);
    // An invalid colour marks rows whose palette is not checked; controlsAsDesigned skips them
    // through fore.isValid().
    const QColor none;
    // cmdemail ends at x 273 (152 + 121), four pixels past the 269-pixel window width.
    QTest::newRow("cmdemail") << "cmdemail" << QRect(152, 104, 121, 25) << false << "E-Mail Ashgrove" << none << none;
    QTest::newRow("cmdweb") << "cmdweb" << QRect(0, 104, 153, 25) << false << "Visit The Site!" << none << none;
    // Label5 ends at x 369 (40 + 329), well past the 269-pixel window, which drawnAsDesigned
    // checks as clipping.
    QTest::newRow("Label5") << "Label5" << QRect(40, 8, 329, 25) << false << "Quillon For Windows!"
                            << QColor(255, 255, 0) << blue;
    QTest::newRow("Image1") << "Image1" << QRect(0, 0, 32, 64) << false << QString() << none << none;
    QTest::newRow("Label2") << "Label2" << QRect(0, 72, 273, 33) << false << "*" << QColor(192, 192, 255)
                            << QColor(0, 0, 0);
    QTest::newRow("Label3") << "Label3" << QRect(40, 40, 0, 0) << true << "      Programmed By: Ashgrove"
                            << QColor(0, 255, 0) << blue;
    QTest::newRow("Label4") << "Label4" << QRect(8, 56, 0, 0) << true << "*" << QColor(0, 255, 255) << blue;
}

void SplashTest::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, sizedToText);
    QFETCH(QString, text);
    QFETCH(QColor, fore);
    QFETCH(QColor, back);
    WindowTestScope scope;
    QWidget* widget = control(name);
    QVERIFY(widget);

    // Comparing with the widget's own sizeHint keeps the check independent of font metrics.
    if (sizedToText) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    // Buttons always have their text compared. Labels are compared only when the expected text
    // isn't "*", which marks text the row leaves unchecked. A widget that is neither gets no text
    // check.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QCOMPARE(button->text(), text);
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && text != "*") {
        QCOMPARE(label->text(), text);
    }
    if (fore.isValid()) {
        QCOMPARE(widget->palette().color(QPalette::WindowText), fore);
        QCOMPARE(widget->palette().color(QPalette::Window), back);
        QVERIFY(widget->autoFillBackground());  // labels are opaque
    }
}

void SplashTest::controlsStackTopmostFirst()
{
    WindowTestScope scope;
    QStringList bottomUp;
    // children() keeps widgets in stacking order, bottom first, so prepending gives topmost first.
    // Picture and any child that isn't a widget are left out.
    for (QObject* child : frmSplash().window()->children()) {
        if (child->isWidgetType() && child->objectName() != "Picture") {
            bottomUp.prepend(child->objectName());
        }
    }
    QCOMPARE(bottomUp, (QStringList{"cmdemail", "cmdweb", "Label5", "Image1", "Line3", "Line2", "Label2",
                                    "Label3", "Label4", "Line4", "Line5"}));
}

void SplashTest::drawnAsDesigned()
{
    WindowTestScope scope;
    initPictures();
    // grab renders the window into a pixmap, so single pixels can be compared with the source
    // pictures.
    const QImage shot = frmSplash().window()->grab().toImage();
    const QImage scene = QImage(QString(kSpaceScene));
    const QImage portrait = QImage(QString(kPortrait));
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);

    QCOMPARE(colourAt(shot, 110, 85), scene.pixelColor(110, 85));  // the scene at the top left ...
    QCOMPARE(colourAt(shot, 200, 85), black);                       // ... on black
    QCOMPARE(colourAt(shot, 5, 5), portrait.pixelColor(5, 5));
    // The etched rule: grey, with white one pixel below and one further left, lying on Label2.
    QCOMPARE(colourAt(shot, 9, 71), grey);
    QCOMPARE(colourAt(shot, 260, 71), grey);
    QCOMPARE(colourAt(shot, 8, 71), scene.pixelColor(8, 71));
    QCOMPARE(colourAt(shot, 8, 72), white);
    QCOMPARE(colourAt(shot, 259, 72), white);
    // At x 260 the white line has stopped one pixel short of the grey, and Label2's black shows
    // through.
    QCOMPARE(colourAt(shot, 260, 72), black);
    // The short white Line5 lies beneath the opaque Label2.
    QCOMPARE(colourAt(shot, 261, 72), black);
    // Label5 reaches past the right edge and is cut off there, on blue.
    QCOMPARE(colourAt(shot, 268, 31), QColor(0, 0, 255));
}

void SplashTest::fontsAsDesigned()
{
    WindowTestScope scope;
    QWidget* window = frmSplash().window();
    QCOMPARE(window->font().family(), QStringLiteral("MS Sans Serif"));
    // pointSizeF keeps the fraction that pointSize would round away; 8.25, 9.75 and 13.5 are exact
    // in binary, so equality holds.
    QCOMPARE(window->font().pointSizeF(), 8.25);
    QVERIFY(window->font().bold());
    const QFont web = control("cmdweb")->font();
    QCOMPARE(web.pointSizeF(), 9.75);
    QVERIFY(web.bold() && web.italic());
    QCOMPARE(control("Label5")->font().pointSizeF(), 13.5);
    // The controls without a font of their own take the window's.
    for (const char* name : {"cmdemail", "Label2", "Label3", "Label4"}) {
        QCOMPARE(control(name)->font(), window->font());
    }
}

void SplashTest::webButtonTakesTheFocusFirst()
{
    WindowTestScope scope;
    // Focus is given only once the window is shown, and QTRY_COMPARE keeps running the event loop
    // until it arrives or times out.
    frmSplash().Show();
    QWidget* web = control("cmdweb");
    QTRY_COMPARE(QApplication::focusWidget(), web);
    QCOMPARE(web->nextInFocusChain(), control("cmdemail"));
}

void SplashTest::centredOnFirstShowAndNotMovedWhenShownAgain()
{
    WindowTestScope scope;
    frmSplash().Show();
    QWidget* window = frmSplash().window();
    const QSize outer = window->frameGeometry().size();
    // centredEdge gets the screen and the frame in the same units, so the pixel frame is scaled by
    // 15; for example, a 275-pixel frame becomes 4125. The result is divided back and rounded to
    // pixels.
    const float left = centredEdge(scope.platform.desktop.screenWidth, outer.width() * 15.0f);
    const float top = centredEdge(scope.platform.desktop.screenHeight, outer.height() * 15.0f);
    QCOMPARE(window->pos(), QPoint(qRound(left / 15.0f), qRound(top / 15.0f)));

    window->move(40, 30);  // the player moves it
    // A second Show on a loaded form leaves the player's position alone and keeps the same window
    // object; centring happens only when the form loads.
    frmSplash().Show();
    QCOMPARE(window->pos(), QPoint(40, 30));
    QCOMPARE(frmSplash().window(), window);
}

void SplashTest::initialCaptionThenActivationCaption()
{
    WindowTestScope scope;
    ShowRecorder recorder;
    // The filter is installed on the whole application, so it sees the Show event of any window
    // created, including the one loaded after Unload.
    qApp->installEventFilter(&recorder);
    frmSplash().Show();
    QTRY_COMPARE(frmSplash().Caption(), kActiveCaption);

    // Unload followed by Show loads the form again, so the initial caption must appear again
    // instead of the active one carrying over.
    frmSplash().Unload();
    frmSplash().Show();
    QTRY_COMPARE(frmSplash().Caption(), kActiveCaption);
    qApp->removeEventFilter(&recorder);
    QCOMPARE(recorder.captionsWhenShown, (QStringList{kInitialCaption, kInitialCaption}));
}

void SplashTest::loadHandlerLetsEventsRunBeforeAndAfterShowing()
{
    WindowTestScope scope;
    // It starts true, so the test fails if the first callback never runs.
    bool visibleInFirst = true;
    bool secondRan = false;
    // This is queued before Show and can run only if Show spins the event loop. It must see the
    // window still hidden, and the callback it queues must also run before Show returns.
    QTimer::singleShot(0, [&] {
        visibleInFirst = frmSplash().window()->isVisible();
        QTimer::singleShot(0, [&] { secondRan = true; });
    });
    frmSplash().Show();
    QVERIFY(!visibleInFirst);
    QVERIFY(secondRan);
}

void SplashTest::webButtonClosesItAfterTheRequest_data()
{
    QTest::addColumn<bool>("canLaunch");
    QTest::newRow("request made") << true;
    QTest::newRow("after the failure message") << false;
}

void SplashTest::webButtonClosesItAfterTheRequest()
{
    QFETCH(bool, canLaunch);
    WhileOpenProbe probe(canLaunch);  // outlives the scope, which puts the defaults back
    WindowTestScope scope;
    // The casts pick the install overload for each role the probe plays.
    platform::install(static_cast<platform::Launcher*>(&probe));
    platform::install(static_cast<platform::MessageBox*>(&probe));
    frmSplash().Show();

    // The click runs its handler before mouseClick returns, so the request, any failure box and
    // the unload are all complete by the next line.
    QTest::mouseClick(static_cast<QAbstractButton*>(control("cmdweb")), Qt::LeftButton);
    QCOMPARE(probe.requests, (std::vector<LaunchRequest>{{links::kWebPage, scope.platform.desktop.folder}}));
    QCOMPARE(probe.boxes, canLaunch ? QStringList{} : QStringList{QString::fromStdString(links::kFailureText)});
    // This shows that both the request and any message came before the window was unloaded.
    QVERIFY(probe.openAtEveryCall);
    QVERIFY(!frmSplash().isLoaded());
}

void SplashTest::closedFromOutsideAndShownAgainLoadsAfresh()
{
    WindowTestScope scope;
    frmSplash().Show();
    // QPointer turns null if the window is deleted, so later comparisons never touch freed memory.
    QPointer<QWidget> first = frmSplash().window();
    first->move(10, 10);
    // The form is unloaded through the registry of loaded forms rather than through frmSplash().
    Form::findLoaded(QStringLiteral("frmSplash"))->Unload();
    QVERIFY(!first->isVisible());

    frmSplash().Show();
    QVERIFY(frmSplash().window() != first.data());
    // The new window is centred at load, so it leaves 10,10 unless the centred spot happens to be
    // there.
    QVERIFY(frmSplash().window()->pos() != QPoint(10, 10));  // centred again
}

void SplashTest::closingTwiceDoesNothing()
{
    WindowTestScope scope;
    // Unload on a form that was never shown must change nothing.
    frmSplash().Unload();  // never opened
    QVERIFY(!frmSplash().isLoaded());

    frmSplash().Show();
    frmSplash().Unload();
    frmSplash().Unload();
    QVERIFY(!frmSplash().isLoaded());
    // Once unloaded, the form is gone from the registry as well, not just hidden.
    QVERIFY(Form::findLoaded(QStringLiteral("frmSplash")) == nullptr);
}

// QTEST_MAIN supplies main, creates the application and runs each private slot, feeding the rows
// of each _data slot to its namesake.
QTEST_MAIN(SplashTest)
#include "splash_test.moc"
