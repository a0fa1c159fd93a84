#pragma once
// A bare picture window of the start-up sequence: its picture from the top left corner, a sound at
// load, and a 2000 ms timer or a character key, whichever comes first, handing over to the windows
// that follow. The hand-over runs once, even when a key arrives while the next window pumps events.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

#include "common/qt/form.h"

class QTimer;

class StartupWindow : public Form {
    Q_OBJECT
public:
    // Rectangles in twips: left, top, width, height.
    struct Design {
        QRect client;        // the client area on the screen; the window has no frame
        const char* picture; // drawn unscaled, cut off at the client area's edge
        std::string sound;   // relative to the program's folder, played at load with flags 1
        QRect label1;        // Label1 never shows anything: blank text on a transparent ground
        QString label1Text;
        QFont label1Font;
        QColor label1Colour;
    };

protected:
    StartupWindow(const QString& name, Design design);

    // Opens the windows that follow; this window closes itself afterwards.
    virtual void showNext() = 0;

    QWidget* createWindow() override;
    void Form_Load() override;
    void Form_Unload() override;
    void Form_KeyPress(std::int16_t& keyAscii) override;

private:
    void Timer1_Timer();
    void handOver();

    Design design_;
    QTimer* Timer1;  // owned by the form, so that a window closing inside its own tick stays safe
    bool handingOver_ = false;
};
