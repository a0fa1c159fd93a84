// Centring a window on the screen: the edge arithmetic, and its use on a window's outer size.

#include <QTest>

#include "common/qt/centring.h"
#include "common/qt/form.h"
#include "tests/windows/support/window_test_support.h"

using windows_test::WindowTestScope;

namespace {

// The window is fixed at 200 by 100, so its frame size does not change during a test.
class PlainForm final : public Form {
public:
    PlainForm() : Form(QStringLiteral("frmPlain")) {}

protected:
    QWidget* createWindow() override
    {
        auto* window = new QWidget;
        window->setFixedSize(200, 100);
        return window;
    }
};

// Records each position the window is moved to.
class MoveRecorder final : public QObject {
public:
    QList<QPoint> moves;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move) {
            moves.append(static_cast<QWidget*>(watched)->pos());
        }
        // Returning false lets each move still reach the window; only its position after the move
        // is recorded.
        return false;
    }
};

}  // namespace

class CentringTest : public QObject {
    Q_OBJECT
private slots:
    void centredEdge_data();
    void centredEdge();
    void windowIsCentredByItsOuterSize_data();
    void windowIsCentredByItsOuterSize();
    void leftIsSetBeforeTop();
};

void CentringTest::centredEdge_data()
{
    QTest::addColumn<float>("screen");
    QTest::addColumn<float>("outer");
    QTest::addColumn<float>("edge");
    // The rows follow (screen - outer) / 2: (15360 - 4060) / 2 = 5650.
    QTest::newRow("smaller than the screen") << 15360.0f << 4060.0f << 5650.0f;
    QTest::newRow("as large as the screen") << 15360.0f << 15360.0f << 0.0f;
    QTest::newRow("larger than the screen") << 9600.0f << 12000.0f << -1200.0f;
    // (15360 - 4035) / 2 = 5662.5: the half is kept, not rounded.
    QTest::newRow("odd difference keeps the half twip") << 15360.0f << 4035.0f << 5662.5f;
    // (100 - 301) / 2 = -100.5: a window larger than the screen gets a negative edge.
    QTest::newRow("odd excess keeps the half twip") << 100.0f << 301.0f << -100.5f;
}

void CentringTest::centredEdge()
{
    QFETCH(float, screen);
    QFETCH(float, outer);
    QFETCH(float, edge);
    QCOMPARE(::centredEdge(screen, outer), edge);
}

void CentringTest::windowIsCentredByItsOuterSize_data()
{
    // Screen sizes in pixels beyond the window's outer size (frame included).
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("extraHeight");
    QTest::newRow("smaller than the screen") << 400 << 300;
    QTest::newRow("as large as the screen") << 0 << 0;
    QTest::newRow("larger than the screen") << -60 << -40;
}

void CentringTest::windowIsCentredByItsOuterSize()
{
    QFETCH(int, extraWidth);
    QFETCH(int, extraHeight);
    WindowTestScope scope;
    PlainForm form;
    const QSize outer = form.window()->frameGeometry().size();
    // The screen is given in twips at 15 per pixel, so it is exactly extraWidth by extraHeight
    // pixels larger than the window's frame.
    scope.platform.desktop.screenWidth = static_cast<float>(outer.width() + extraWidth) * 15.0f;
    scope.platform.desktop.screenHeight = static_cast<float>(outer.height() + extraHeight) * 15.0f;

    centreOnScreen(form);
    // Integer halves: 400 by 300 spare gives (200, 150), and -60 by -40 gives (-30, -20).
    QCOMPARE(form.window()->pos(), QPoint(extraWidth / 2, extraHeight / 2));
    // Left and Top report twips: 200 pixels give 3000.
    QCOMPARE(form.Left(), extraWidth / 2 * 15.0f);
    QCOMPARE(form.Top(), extraHeight / 2 * 15.0f);
}

void CentringTest::leftIsSetBeforeTop()
{
    WindowTestScope scope;
    PlainForm form;
    form.Show();
    // Starting from (0, 0) makes the left move and the top move show up as two separate positions.
    form.window()->move(0, 0);
    const QSize outer = form.window()->frameGeometry().size();
    scope.platform.desktop.screenWidth = static_cast<float>(outer.width() + 100) * 15.0f;
    scope.platform.desktop.screenHeight = static_cast<float>(outer.height() + 60) * 15.0f;
    MoveRecorder recorder;
    form.window()->installEventFilter(&recorder);

    centreOnScreen(form);
    // The spare space is 100 by 60 pixels. Left goes to 50 while top is still 0, and only then
    // does top go to 30.
    QCOMPARE(recorder.moves, (QList<QPoint>{QPoint(50, 0), QPoint(50, 30)}));
}

QTEST_MAIN(CentringTest)
#include "centring_test.moc"
