#pragma once
// A display that records every operation the engine performs and keeps what a player would see on
// each square; and a custom field dialog that records what the engine fills in.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display.h"

namespace fakes {

// What a square shows.
enum class Look {
    Covered,         // the background picture: raised, with its row's face colour
    Button,          // imgButton: raised with a plain grey face
    Open,            // imgPressed or a square of the imgOpenBlocks strip
    Flag,            // imgFlag
    Question,        // imgQuestion
    Mine,            // imgMine
    Blown,           // imgBlown
    WrongMine,       // imgWrongMine
    OpenQuestion,    // imgQsPressed painted as a tile (the engine never does)
    PressedOpen,     // the imgPressed image lying visible over the square
    PressedQuestion, // the imgQsPressed image lying visible over the square
};

struct SquareView {
    Look look = Look::Covered;
    Colour face;                 // Covered only: the row's face colour
    std::uint8_t digit = 0;      // the last count printed on the square since it was painted, 0 for none
    Colour digitColour;
    friend bool operator==(const SquareView&, const SquareView&) = default;
};

// One of the two pressed-look images; left and top as the engine set them (pixels).
struct PressedImageState {
    float left = 0.0f;
    float top = 0.0f;
    bool visible = false;
};

class FakeDisplay final : public DisplayWindow {
public:
    static constexpr int PICTURE_ROWS = 24;     // the covered-field background picture
    static constexpr int PICTURE_COLUMNS = 36;
    static constexpr float FRAME_WIDTH_TWIPS = 120.0f;   // left and right borders together
    static constexpr float FRAME_HEIGHT_TWIPS = 765.0f;  // caption, menu bar and borders together
    static constexpr float LABEL_HEIGHT_TWIPS = 345.0f;  // lblMinesLeft

    FakeDisplay();

    // DisplayWindow
    void Cls() override;
    void SetAutoRedraw() override;
    void PaintPicture(Picture picture, float x, float y) override;
    void PaintPicturePart(Picture picture, float x, float y, float sourceX, float sourceY, float sourceWidth,
                          float sourceHeight) override;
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

    // What the player sees: the drawing, under any visible pressed-look image.
    SquareView seen(int row, int column) const;
    // What is drawn, pressed-look images left aside.
    SquareView drawn(int row, int column) const { return squares_.at(row).at(column); }
    // The top left rows x columns as text, one character a square: '#' covered, 'b' button,
    // '.' open, '1'-'8' open with that digit, 'F' flag, '?' question, '*' mine, 'X' blown,
    // 'W' wrong mine, 'q' open question, 'p' pressed look, 'Q' question pressed look, '!' a digit
    // printed on anything but an open square.
    std::vector<std::string> picture(int rows, int columns) const;
    // The same without the pressed-look images: only what is drawn.
    std::vector<std::string> drawnPicture(int rows, int columns) const;
    // The covered face colour of a background row.
    static Colour rowFace(int row, int column);

    // Client area and status label in pixels or twips, whatever the scale.
    float clientWidthTwips() const { return outerWidthTwips - FRAME_WIDTH_TWIPS; }
    float clientHeightTwips() const { return outerHeightTwips - FRAME_HEIGHT_TWIPS; }
    float twipsPerPixelX() const;
    float twipsPerPixelY() const;

    // Number of log lines that start with prefix.
    int count(const std::string& prefix) const;

    bool recording = true;              // false keeps the log empty (long runs, benchmarks)
    std::vector<std::string> log;       // every operation in order, e.g. "PaintPicture imgFlag 32 48"
    bool autoRedraw = false;
    ScaleMode scale = ScaleMode::Twips;
    float outerWidthTwips;
    float outerHeightTwips;
    std::string minesLeftCaption = "Mines Left : 0";
    float minesLeftLeftTwips = 0.0f;
    float minesLeftTopTwips = 5790.0f;
    float minesLeftWidthTwips = 8655.0f;
    std::array<PressedImageState, 2> pressedImages;  // indexed by PressedImage
    std::vector<std::string> sortedItems;            // lstSortedX, ascending, equal items kept
    float printX = 0.0f;
    float printY = 0.0f;
    Colour foreColour;

private:
    void record(const std::string& line);
    float toTwipsX(float value) const;
    float toTwipsY(float value) const;
    void paintSquare(int row, int column, Look look);

    std::array<std::array<SquareView, PICTURE_COLUMNS>, PICTURE_ROWS> squares_;
};

// The custom field dialog's three boxes.
class FakeFieldSizeDialog final : public FieldSizeDialog {
public:
    struct Box {
        std::string text;
        int selStart = 0;
        int selLength = 0;
    };

    void SetText(DialogBox box, const std::string& text) override;  // also puts the selection at the start
    std::string Text(DialogBox box) override;
    void SetSelLength(DialogBox box, int length) override;

    std::string selectedText(DialogBox box) const;
    std::array<Box, 3> boxes;       // indexed by DialogBox
    std::vector<std::string> log;   // e.g. "SetText txtRows 8", "SetSelLength txtRows 1"
};

// A display operation's argument as the log writes it: whole numbers without a fraction.
std::string logNumber(float value);

}  // namespace fakes
