#pragma once
// What the game window tests share: the window's parts by name, fields laid from text, what the
// client area shows, and a scope that drops the game after each test so the next one starts anew.

#include <QApplication>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <string>

#include "assets/tiles.h"
#include "common/platform.h"
#include "game_window/client_area.h"
#include "game_window/frmDelver.h"
#include "startup/frmSplash.h"
#include "tests/support/field_script.h"
#include "tests/windows/support/window_test_support.h"

namespace gamechecks {

inline constexpr QRgb kLightGrey = qRgb(192, 192, 192);
inline const std::string kFolder = "/opt/quillon";

// The fakes for one test; the game window's game is dropped (Exit) before every window closes.
class GameWindowScope : public windows_test::WindowTestScope {
public:
    ~GameWindowScope()
    {
        if (frmDelver().game())
            frmDelver().mnuExit_Click();
    }
};

// A Beginner field with ten mines: (0,2) counts 2, (2,2) counts 1, (3,3) lies in one big empty area.
inline const fakes::FieldRows kTenMineField = {
    "**......",
    "**......",
    "........",
    "........",
    "........",
    "........",
    "......**",
    "....****",
};
// Its mines as (row, column).
inline const QList<QPoint> kTenMines = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {6, 6},
                                        {6, 7}, {7, 4}, {7, 5}, {7, 6}, {7, 7}};

inline QMainWindow* gameWindow() { return qobject_cast<QMainWindow*>(frmDelver().window()); }
inline ClientArea* clientArea() { return gameWindow()->findChild<ClientArea*>("clientArea"); }
inline QLabel* control(const char* name) { return gameWindow()->findChild<QLabel*>(name); }
inline QAction* menuEntry(const char* name) { return gameWindow()->findChild<QAction*>(name); }
// The size entries that carry a check mark, in menu order.
inline QStringList checkedSizeEntries()
{
    QStringList checked;
    for (const char* name : {"mnuBeginner", "mnuIntermediate", "mnuExpert", "mnuCustom"})
        if (menuEntry(name)->isChecked())
            checked << name;
    return checked;
}

inline QString status() { return control("lblMinesLeft")->text(); }

// The game window opened as the start-up hands over: the splash window first, then this one.
inline void openGameWindow()
{
    frmSplash().Show();
    frmDelver().Show();
}

// The next new game (menu New) lays exactly this field.
inline void layWithNew(fakes::FakePlatform& platform, const fakes::FieldRows& rows)
{
    fakes::scriptMines(platform.random, rows);
    frmDelver().mnuNew_Click();
}

inline QPoint centre(int row, int column) { return QPoint(column * 16 + 8, row * 16 + 8); }

// The client area as the player sees it, controls above the drawing included.
inline QImage shown() { return clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline QImage squareOf(const QImage& image, int row, int column) { return image.copy(column * 16, row * 16, 16, 16); }

inline QImage tile(Picture picture) { return tileImage(picture).convertToFormat(QImage::Format_RGB32); }

// The top left rows x columns squares: as shown now, and as the covered field shows them.
inline QImage shownSquares(int rows, int columns) { return shown().copy(0, 0, columns * 16, rows * 16); }
inline QImage coveredSquares(int rows, int columns)
{
    return coveredFieldImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, columns * 16, rows * 16);
}

inline QImage coveredSquare(int row, int column)
{
    return squareOf(coveredFieldImage().convertToFormat(QImage::Format_RGB32), row, column);
}

// An open square: light grey with a dark line along its top and left, whatever is printed on it.
inline bool looksOpen(const QImage& image, int row, int column)
{
    const QImage square = squareOf(image, row, column);
    return square.pixel(0, 8) == qRgb(128, 128, 128) && square.pixel(8, 0) == qRgb(128, 128, 128) &&
           square.pixel(15, 15) == kLightGrey && square.pixel(15, 1) == kLightGrey;
}

// Pixels of the square in this colour.
inline int pixelsOfColour(const QImage& square, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < square.height(); ++y)
        for (int x = 0; x < square.width(); ++x)
            count += square.pixel(x, y) == colour ? 1 : 0;
    return count;
}

inline int timesPlayed(const fakes::FakeSound& sound, const std::string& relativeName, unsigned flags)
{
    int count = 0;
    for (const auto& played : sound.played)
        count += played == fakes::PlayedSound{kFolder + relativeName, flags} ? 1 : 0;
    return count;
}

}  // namespace gamechecks
