#pragma once
// What the engine does on the window it draws on: one operation per thing it uses there.
// The game window implements it on its client area; tests implement it with a recording fake.

#include <cstdint>
#include <string>

// The tile pictures that the engine paints, named after the window's image controls.
enum class Picture { imgButton, imgPressed, imgQsPressed, imgFlag, imgQuestion, imgMine, imgBlown, imgWrongMine, imgOpenBlocks };

// The two images that give a square its pressed look; they lie above the drawing.
enum class PressedImage { imgPressed, imgQsPressed };

enum class ScaleMode { Twips, Pixels };

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

class DisplayWindow {
public:
    virtual ~DisplayWindow() = default;

    // The window itself. Positions and client sizes are in the current scale unit.
    virtual void Cls() = 0;                                          // back to the covered field
    virtual void SetAutoRedraw() = 0;                                // persistent drawing on
    virtual void PaintPicture(Picture picture, float x, float y) = 0;
    virtual void PaintPicturePart(Picture picture, float x, float y, float sourceX, float sourceY,
                                  float sourceWidth, float sourceHeight) = 0;
    virtual void SetPrintPosition(float x, float y) = 0;
    virtual void SetForeColor(Colour colour) = 0;
    virtual void PrintNumber(std::uint8_t number) = 0;               // a blank in the sign place
    virtual float Width() = 0;                                       // outer size, twips
    virtual void SetWidth(float twips) = 0;
    virtual float Height() = 0;
    virtual void SetHeight(float twips) = 0;
    virtual float ScaleWidth() = 0;                                  // client size
    virtual float ScaleHeight() = 0;
    virtual void SetScaleMode(ScaleMode mode) = 0;

    // The pressed-look images.
    virtual void SetPressedLeft(PressedImage image, float left) = 0;
    virtual void SetPressedTop(PressedImage image, float top) = 0;
    virtual bool PressedVisible(PressedImage image) = 0;
    virtual void SetPressedVisible(PressedImage image, bool visible) = 0;

    // The status line lblMinesLeft.
    virtual void SetMinesLeftCaption(const std::string& text) = 0;
    virtual void SetMinesLeftLeft(float left) = 0;
    virtual void SetMinesLeftTop(float top) = 0;
    virtual void SetMinesLeftWidth(float width) = 0;
    virtual float MinesLeftHeight() = 0;

    // The sorted list lstSortedX: ascending by text, equal items kept.
    virtual void SortedAddItem(const std::string& item) = 0;
    virtual int SortedListCount() = 0;
    virtual std::string SortedList(int index) = 0;                   // 0-based
    virtual void SortedClear() = 0;
};

// The custom field dialog's three boxes, as the engine fills them.
enum class DialogBox { txtRows, txtColumns, txtMines };

class FieldSizeDialog {
public:
    virtual ~FieldSizeDialog() = default;
    virtual void SetText(DialogBox box, const std::string& text) = 0;
    virtual std::string Text(DialogBox box) = 0;
    virtual void SetSelLength(DialogBox box, int length) = 0;
};
