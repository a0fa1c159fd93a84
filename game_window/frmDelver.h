#pragma once
// The game window: owns the one game, is the display the game draws on, passes the mouse over its
// client area to the game and carries the Game and Help menus.

#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>

#include "common/qt/form.h"
#include "engine/clsDelver.h"
#include "engine/display.h"

class ClientArea;
class QAction;
class QLabel;
class QListWidget;
class QMainWindow;

class FrmDelver final : public Form, public DisplayWindow {
    Q_OBJECT
public:
    FrmDelver();
    ~FrmDelver() override;

    // The game in play, for checks from outside; nullptr after Exit.
    const clsDelver* game() const { return mobjGame.get(); }

    // Mouse over the client area.
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Form_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);

    // Game menu.
    void mnuNew_Click();
    void mnuBeginner_Click();
    void mnuIntermediate_Click();
    void mnuExpert_Click();
    void mnuCustom_Click();
    void mnuExit_Click();

    // Help menu.
    void mnuPlayingInstructions_Click();
    void mnuAboutDelver_Click();
    void mnushowsplash_Click();
    void mnuclosesplash_Click();
    void mnucmdWeb_Click();
    void mnuEmail_Click();
    void mnuCredits_Click();

    // DisplayWindow, on the client area.
    void Cls() override;
    void SetAutoRedraw() override;
    void PaintPicture(Picture picture, float x, float y) override;
    void PaintPicturePart(Picture picture, float x, float y, float sourceX, float sourceY,
                          float sourceWidth, float sourceHeight) override;
    void SetPrintPosition(float x, float y) override;
    void SetForeColor(Colour colour) override;
    void PrintNumber(std::uint8_t number) override;
    float Width() override;
    void SetWidth(float twips) override;
    float Height() override;
    void SetHeight(float twips) override;
    float ScaleWidth() override;
    float ScaleHeight() override;
    void SetScaleMode(ScaleMode mode) override;
    void SetPressedLeft(PressedImage image, float left) override;
    void SetPressedTop(PressedImage image, float top) override;
    bool PressedVisible(PressedImage image) override;
    void SetPressedVisible(PressedImage image, bool visible) override;
    void SetMinesLeftCaption(const std::string& text) override;
    void SetMinesLeftLeft(float left) override;
    void SetMinesLeftTop(float top) override;
    void SetMinesLeftWidth(float width) override;
    float MinesLeftHeight() override;
    void SortedAddItem(const std::string& item) override;
    int SortedListCount() override;
    std::string SortedList(int index) override;
    void SortedClear() override;

protected:
    QWidget* createWindow() override;
    void Form_Load() override;

private:
    struct Controls;

    void createControls(ClientArea* area);
    void createMenus(QMainWindow* window);
    void setSizeChecks(bool beginner, bool intermediate, bool expert, bool custom);
    void chooseLevel(std::int16_t rows, std::int16_t columns, std::uint8_t mines);

    // The loaded window's parts; touching one loads the window first.
    Controls& controls();
    QLabel* pressedImage(PressedImage image);
    // The client area as the window really is: the window's area under its menu bar, in pixels.
    QSize clientSize();
    // Gives the client area this size in pixels, and the window the size that holds it.
    void applyClientSize(QSize pixels);

    // Current scale unit in pixels: 1 in pixels, 1 / twips-per-pixel in twips.
    float toPixelsX(float value) const;
    float toPixelsY(float value) const;
    float fromPixelsX(float pixels) const;
    float fromPixelsY(float pixels) const;

    std::unique_ptr<clsDelver> mobjGame;
    std::unique_ptr<Controls> controls_;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    float printX_ = 0;  // pixels
    float printY_ = 0;
    Colour foreColour_;
};

FrmDelver& frmDelver();
