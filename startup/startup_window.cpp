#include "startup/startup_window.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "common/platform.h"
#include "common/qt/twips.h"


StartupWindow::StartupWindow(const QString& name, Design design)
    : Form(name), design_(std::move(design)), Timer1(new QTimer(this))
{
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(2000);
    // Coarse timers may fire up to 5% early or late; the windows follow each other to the millisecond.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &StartupWindow::Timer1_Timer);
    setKeyPreview(true);
}

QWidget* StartupWindow::createWindow()
{
    auto* window = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    const QRect client = twipsRect(design_.client);
    window->setFixedSize(client.size());
    // Placed by its client area: a manager that frames it anyway draws the frame around that.
    window->setGeometry(client);

    auto* picture = new QLabel(window);
    picture->setObjectName("picture");
    picture->setPixmap(QPixmap(design_.picture));
    picture->move(0, 0);
    picture->resize(picture->pixmap().size());

    auto* label1 = new QLabel(design_.label1Text, window);
    label1->setObjectName("Label1");
    label1->setGeometry(twipsRect(design_.label1));
    label1->setFont(design_.label1Font);
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (design_.label1Colour.isValid()) {
        QPalette palette = label1->palette();
        palette.setColor(QPalette::WindowText, design_.label1Colour);
        label1->setPalette(palette);
    }
    label1->setAutoFillBackground(false);
    label1->raise();
    return window;
}

void StartupWindow::Form_Load()
{
    platform::playSound(design_.sound, platform::SOUND_RETURN_AT_ONCE);
    handingOver_ = false;
    Timer1->start();
}

void StartupWindow::Form_Unload()
{
    Timer1->stop();
}

void StartupWindow::Form_KeyPress(std::int16_t& keyAscii)
{
    (void)keyAscii;  // any character hands over
    handOver();
}

void StartupWindow::Timer1_Timer()
{
    handOver();
}

void StartupWindow::handOver()
{
    Timer1->stop();
    // A second request (a key typed while the next window pumps events, or a late tick) finds the
    // first one under way or the window gone: the first hand-over does the whole job.
    if (handingOver_ || !isLoaded())
        return;
    handingOver_ = true;
    showNext();
    Unload();
}
