/*
 * Answers the desktop, launcher and program services through Qt. Screen measures come from the
 * primary screen only when a QGuiApplication exists; otherwise they fall back to 15 twips per
 * pixel and a 1024 by 768 screen. Closing goes through the list of loaded forms, and ending stops
 * the process without unwinding.
 */
#include "common/qt/desktop_services.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "common/qt/form.h"

namespace {

constexpr float kTwipsPerInch = 1440.0f;
constexpr float kFallbackTwipsPerPixel = 15.0f;

float twipsPerPixel(qreal dotsPerInch)
{
    // A non-positive dpi falls back to 15: 96 dpi gives 15, 144 gives 10.
    return dotsPerInch > 0 ? kTwipsPerInch / static_cast<float>(dotsPerInch) : kFallbackTwipsPerPixel;
}

// A plain QCoreApplication or no application at all has no screens to ask, so null is returned.
QScreen* screen() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr; }

}  // namespace

std::string QtDesktop::programFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

float QtDesktop::twipsPerPixelX()
{
    QScreen* s = screen();
    return s ? twipsPerPixel(s->logicalDotsPerInchX()) : kFallbackTwipsPerPixel;
}

float QtDesktop::twipsPerPixelY()
{
    QScreen* s = screen();
    return s ? twipsPerPixel(s->logicalDotsPerInchY()) : kFallbackTwipsPerPixel;
}

float QtDesktop::screenWidthTwips()
{
    QScreen* s = screen();
    // Pixel width times twips per pixel: 1920 pixels at 96 dpi gives 28800 twips.
    return static_cast<float>(s ? s->geometry().width() : 1024) * twipsPerPixelX();
}

float QtDesktop::screenHeightTwips()
{
    QScreen* s = screen();
    return static_cast<float>(s ? s->geometry().height() : 768) * twipsPerPixelY();
}

bool QtLauncher::open(const std::string& link, const std::string& workingFolder)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromStdString(link)},
                                   QString::fromStdString(workingFolder));
}

void QtProgram::closeWindow(const std::string& name)
{
    // An unknown or unloaded name does nothing.
    if (Form* form = Form::findLoaded(QString::fromStdString(name))) {
        form->Unload();
    }
}

void QtProgram::end()
{
    // Ending returns to no caller and runs no unload handler, so the process stops here; only what
    // was written to the standard streams is flushed first.
    std::fflush(nullptr);
    // _Exit skips atexit handlers and static destructors; fflush(nullptr) has already emptied
    // every C output stream.
    std::_Exit(0);
}
