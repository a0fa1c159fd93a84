#pragma once
// The minefield engine: one object holds one game and draws it on the display it is given.

#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "engine/clsCoords.h"
#include "engine/display.h"

// Square codes in mbytField.
inline constexpr std::uint8_t MINE_CODE = 243;
inline constexpr std::uint8_t OPEN_OFFSET = 244;  // an opened count is OPEN_OFFSET + count

// Marks in mbytMarks.
inline constexpr std::uint8_t MARK_NONE = 0;
inline constexpr std::uint8_t MARK_QUESTION = 1;
inline constexpr std::uint8_t MARK_FLAG = 2;         // a flag on a mine
inline constexpr std::uint8_t MARK_WRONG_FLAG = 3;   // and up: mark - 2 is the position in mcolWrongFlags

class clsDelver {
public:
    clsDelver();   // Class_Initialize
    ~clsDelver();  // Class_Terminate
    clsDelver(const clsDelver&) = delete;
    clsDelver& operator=(const clsDelver&) = delete;

    bool mblnNewGame = false;

    // Mouse protocol; positions in pixels, rewritten to the square's column and row.
    void BeginHitTest(std::int16_t& intButton, float& intX, float& intY);
    void EndHitTest(std::int16_t& intButton, float& intX, float& intY);
    void TrackHitTest(std::int16_t& intButton, float& intX, float& intY);

    void frmDisplay(DisplayWindow& window);
    void GetMineFieldDimensions(FieldSizeDialog& frmDialog);
    void NewGame();
    void SetMineFieldDimension(std::int16_t& intRows, std::int16_t& intCols, std::uint8_t& bytMines,
                               bool& blnLevelCustom);

    // Read-only views for the window's tests and for checks of the engine's state.
    std::uint8_t mineCount() const { return mbytMineCount; }
    std::uint8_t minesFlagged() const { return mbytMinesFlagged; }
    std::uint8_t flagsSet() const { return mbytFlagsSet; }
    std::int16_t rowCount() const { return mintRowCount; }
    std::int16_t colCount() const { return mintColCount; }
    std::int16_t pressedX() const { return mintPressedX; }
    std::int16_t pressedY() const { return mintPressedY; }
    bool buttonDown() const { return mblnButtonDown; }
    const std::vector<std::vector<std::uint8_t>>& field() const { return mbytField; }
    const std::vector<std::vector<std::uint8_t>>& marks() const { return mbytMarks; }
    const std::vector<std::array<std::uint8_t, 2>>& mineList() const { return mbytMineList; }
    const std::list<clsCoords>& wrongFlags() const { return mcolWrongFlags; }

private:
    void LayMines();
    void OpenEmptyArea(float x, float y);
    void SizeToField();

    // Steps of the mouse protocol.
    bool isOnLaidField(float column, float row) const;
    void showPressedLook(std::int16_t row, std::int16_t column);
    void hidePressedLooks();
    void markSquare(std::int16_t row, std::int16_t column);
    void openCountSquare(std::int16_t row, std::int16_t column);
    void loseGame();

    std::uint8_t mbytMineCount = 10;
    std::uint8_t mbytMinesFlagged = 0;
    std::uint8_t mbytFlagsSet = 0;
    std::int16_t mintRowCount = 8;
    std::int16_t mintColCount = 8;
    std::int16_t mintPressedY = -1;
    std::int16_t mintPressedX = -1;
    bool mblnButtonDown = false;
    DisplayWindow* mfrmDisplay = nullptr;
    std::vector<std::vector<std::uint8_t>> mbytField;   // [row][column]
    std::vector<std::vector<std::uint8_t>> mbytMarks;   // [row][column]
    std::vector<std::array<std::uint8_t, 2>> mbytMineList;  // [mine]{row, column}
    std::list<clsCoords> mcolWrongFlags;                 // position 1 is the front
};
