// Field size: bringing a request into range, sizing the window to the field, filling the dialog.

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"
#include "tests/support/test_names.h"

namespace {

// One size request and its outcome: the size and mine count the game holds afterwards, and the
// mine count written back into the caller's request, which can differ from the game's.
struct SizeCase {
    const char* name;
    std::int16_t rows, columns;
    std::uint8_t mines;
    bool custom;
    std::int16_t rowsAfter, columnsAfter;
    std::uint8_t minesAfter;
    // The plain cases leave the caller's value as given (Expert keeps 100 while the game holds
    // 99); custom cases outside the band get the band's bound written back.
    std::uint8_t callersMinesAfter;
};

class FieldSize : public fakes::GameTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FieldSize, IsBroughtIntoRange)
{
    const SizeCase& c = GetParam();
    // The returned request shows what the engine wrote back; rows and columns return unchanged
    // even when the game clamps them, as in RowsAboveTwentyFour, where 25 stays 25.
    const fakes::SizeRequest written = setSize(c.rows, c.columns, c.mines, c.custom);

    EXPECT_EQ(game->rowCount(), c.rowsAfter);
    EXPECT_EQ(game->colCount(), c.columnsAfter);
    EXPECT_EQ(game->mineCount(), c.minesAfter);
    EXPECT_EQ(written.mines, c.callersMinesAfter);
    // Only the mine count may be rewritten in the caller's request; these checks hold the other
    // fields to their requested values.
    EXPECT_EQ(written.rows, c.rows);
    EXPECT_EQ(written.columns, c.columns);
    EXPECT_EQ(written.custom, c.custom);
    // The caption always shows the game's own count, never the caller's: 99 for Expert, not 100.
    EXPECT_EQ(display.minesLeftCaption, "Mines Left : " + std::to_string(c.minesAfter));
}

// Rows are kept to 8..24 and columns to 8..36; a zero, negative or too-small value becomes 8, and
// a too-large value becomes the limit. Plain mines stay within 10..99 and within the square count.
// Custom mines are held to a band that grows with the field: 12..16 on 8 by 8, from 51 on 16 by
// 16, from 96 on 16 by 30, and 172..229 on 24 by 36, where the game then still caps at 99.
INSTANTIATE_TEST_SUITE_P(
    Requests, FieldSize,
    ::testing::Values(
        SizeCase{"Beginner", 8, 8, 10, false, 8, 8, 10, 10},
        SizeCase{"Intermediate", 16, 16, 40, false, 16, 16, 40, 40},
        SizeCase{"Expert", 16, 30, 100, false, 16, 30, 99, 100},
        SizeCase{"RowsBelowEight", 7, 8, 10, false, 8, 8, 10, 10},
        SizeCase{"RowsAboveTwentyFour", 25, 8, 10, false, 24, 8, 10, 10},
        SizeCase{"ColumnsAboveThirtySix", 8, 37, 10, false, 8, 36, 10, 10},
        SizeCase{"ColumnsZero", 8, 0, 10, false, 8, 8, 10, 10},
        SizeCase{"ColumnsNegative", 8, -3, 10, false, 8, 8, 10, 10},
        SizeCase{"RowsMostNegative", -32768, 8, 10, false, 8, 8, 10, 10},
        SizeCase{"PlainFewMines", 8, 8, 5, false, 8, 8, 10, 5},
        SizeCase{"CustomBelowBand", 8, 8, 10, true, 8, 8, 12, 12},
        SizeCase{"CustomAboveBand", 8, 8, 20, true, 8, 8, 16, 16},
        SizeCase{"CustomInsideBand", 8, 8, 14, true, 8, 8, 14, 14},
        SizeCase{"CustomIntermediateBelowBand", 16, 16, 40, true, 16, 16, 51, 51},
        SizeCase{"CustomExpertBelowBand", 16, 30, 50, true, 16, 30, 96, 96},
        SizeCase{"CustomExpertAtNinetyNine", 16, 30, 99, true, 16, 30, 99, 99},
        SizeCase{"CustomLargeBandEndsAtNinetyNine", 15, 25, 100, true, 15, 25, 99, 100},
        SizeCase{"CustomLargestBelowBand", 24, 36, 10, true, 24, 36, 99, 172},
        SizeCase{"CustomLargestAboveBand", 24, 36, 240, true, 24, 36, 99, 229},
        SizeCase{"CustomLargestInsideBand", 24, 36, 200, true, 24, 36, 99, 200},
        SizeCase{"CustomLimitsOnLimitedSize", 30, 40, 10, true, 24, 36, 99, 172},
        // More mines than squares could never all be laid: the count comes down to the squares.
        SizeCase{"PlainMoreMinesThanSquares", 8, 8, 99, false, 8, 8, 64, 99},
        SizeCase{"PlainMostMines", 8, 8, 255, false, 8, 8, 64, 255}),
    fakes::CaseName());

// A size change alone, with no new game started after it.
class FieldSizeChange : public fakes::GameTest {};

TEST_F(FieldSizeChange, ClearsTheWindowAndKeepsThePlayUntilTheNextNewGame)
{
    ASSERT_NO_FATAL_FAILURE(lay({
        "**......",
        "**......",
        "*.......",
        "........",
        "........",
        "*.......",
        "**......",
        "***.....",
    }));
    // The setup leaves every kind of play state in place: a flag on a mine, a wrong flag, an
    // opened count, and a left press still held at row 3, column 1.
    click(RIGHT, 0, 0);
    click(RIGHT, 7, 7);   // a wrong flag
    click(LEFT, 2, 1);    // a count opened
    // This pending press is why pressedX is 16 (column 1 × 16) and pressedY is 48 (row 3 × 16)
    // afterwards.
    pressSquare(LEFT, 3, 1);
    const auto field = game->field();
    const auto marks = game->marks();

    display.log.clear();
    setSize(16, 16, 40);

    EXPECT_EQ(display.log.front(), "Cls");
    // The window is redrawn all covered at the new 16 by 16 size, even though the field arrays
    // still hold the old 8 by 8 play.
    EXPECT_EQ(display.drawnPicture(16, 16), fakes::FieldRows(16, std::string(16, '#')));
    EXPECT_EQ(display.minesLeftCaption, "Mines Left : 40");
    // The field, marks, flag counts and press survive the size change; they are replaced only when
    // a new game is laid.
    EXPECT_EQ(game->field(), field);
    EXPECT_EQ(game->marks(), marks);
    EXPECT_EQ(game->flagsSet(), 2);
    EXPECT_EQ(game->minesFlagged(), 1);
    EXPECT_EQ(game->wrongFlags().size(), 1u);
    EXPECT_EQ(game->pressedX(), 16);
    EXPECT_EQ(game->pressedY(), 48);
    EXPECT_TRUE(game->buttonDown());
    // The size change does not set mblnNewGame, so the new size takes effect only at a later
    // NewGame.
    EXPECT_FALSE(game->mblnNewGame);
}

// The desktop density and the window geometry expected for a field size, with the label measured
// in twips.
struct SizingCase {
    const char* name;
    std::int16_t rows, columns;
    float twipsPerPixel;
    float clientWidthPixels, clientHeightPixels;
    float labelTopTwips, labelWidthTwips;
};

class WindowSizing : public fakes::GameTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(WindowSizing, FitsTheClientAreaToTheFieldWithTheLabelBelow)
{
    const SizingCase& c = GetParam();
    platform.desktop.twipsPerPixel = c.twipsPerPixel;
    setSize(c.rows, c.columns, 10);

    EXPECT_EQ(display.clientWidthTwips() / c.twipsPerPixel, c.clientWidthPixels);
    // The client height is the field's pixel height in twips plus the label: 8 × 16 × 15 = 1920,
    // plus 345, gives 2265, which is 151 pixels.
    EXPECT_EQ(display.clientHeightTwips(), c.rows * 16 * c.twipsPerPixel + fakes::FakeDisplay::LABEL_HEIGHT_TWIPS);
    // On a denser screen the label does not scale by whole pixels: 8 × 16 × 12 = 1536, plus 345,
    // gives 1881 twips, and 1881 / 12 = 156.75.
    EXPECT_EQ(display.clientHeightTwips() / c.twipsPerPixel, c.clientHeightPixels);
    EXPECT_EQ(display.minesLeftLeftTwips, 0.0f);
    // The label sits directly under the field: its top is rows × 16 × twips per pixel, and its
    // width is columns × 16 × twips per pixel (36 × 16 × 15 = 8640).
    EXPECT_EQ(display.minesLeftTopTwips, c.labelTopTwips);
    EXPECT_EQ(display.minesLeftWidthTwips, c.labelWidthTwips);
    EXPECT_EQ(display.scale, ScaleMode::Pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WindowSizing,
    ::testing::Values(SizingCase{"Beginner", 8, 8, 15.0f, 128.0f, 151.0f, 1920.0f, 1920.0f},
                      SizingCase{"Largest", 24, 36, 15.0f, 576.0f, 407.0f, 5760.0f, 8640.0f},
                      SizingCase{"Expert", 16, 30, 15.0f, 480.0f, 279.0f, 3840.0f, 7200.0f},
                      SizingCase{"DenserScreen", 8, 8, 12.0f, 128.0f, 156.75f, 1536.0f, 1536.0f}),
    fakes::CaseName());

// Attaching the display is enough to size the window, with no NewGame call.
TEST(AttachingTheDisplay, TurnsPersistentDrawingOnAndSizesInTwipsThenSwitchesToPixels)
{
    fakes::FakePlatform platform;
    fakes::FakeDisplay display;
    clsDelver game;
    game.frmDisplay(display);

    // The frame is measured as the outer size minus the client size (8805 − 8685 = 120 wide, 6930
    // − 6165 = 765 high) and added to the wanted client size: 1920 + 120 = 2040, and 2265 + 765 =
    // 3030. All of this happens in twips before the switch to pixels at the end.
    const std::vector<std::string> expected = {
        "SetAutoRedraw",
        "SetScaleMode Twips",
        "Width -> 8805",
        "ScaleWidth -> 8685",
        "SetWidth 2040",
        "Height -> 6930",
        "ScaleHeight -> 6165",
        "MinesLeftHeight -> 345",
        "SetHeight 3030",
        "SetMinesLeftLeft 0",
        "ScaleHeight -> 2265",
        "MinesLeftHeight -> 345",
        "SetMinesLeftTop 1920",
        "ScaleWidth -> 1920",
        "SetMinesLeftWidth 1920",
        "SetMinesLeftCaption Mines Left : 10",
        "SetScaleMode Pixels",
    };
    // The exact sequence matters: each size is read after the previous one has been set, so a
    // reordering would change the values read back.
    EXPECT_EQ(display.log, expected);
    EXPECT_TRUE(display.autoRedraw);
    EXPECT_EQ(display.ScaleWidth(), 128.0f);
    EXPECT_EQ(display.ScaleHeight(), 151.0f);
}

// A size request and the text expected in the rows, columns and mines boxes afterwards.
struct DialogCase {
    const char* name;
    std::int16_t rows, columns;
    std::uint8_t mines;
    bool custom;
    const char* rowsText;
    const char* columnsText;
    const char* minesText;
};

class FillingTheDialog : public fakes::GameTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(FillingTheDialog, WritesTheSizeInEffectAndSelectsAllOfEachBox)
{
    const DialogCase& c = GetParam();
    setSize(c.rows, c.columns, c.mines, c.custom);
    fakes::FakeFieldSizeDialog dialog;
    // The dialog receives the size in effect, not the one requested: Limited asks for 3 by 50 with
    // 5 mines and shows 8, 36 and 10; CustomLargest shows the game's 99, not the caller's 229.
    game->GetMineFieldDimensions(dialog);

    EXPECT_EQ(dialog.boxes[0].text, c.rowsText);
    EXPECT_EQ(dialog.boxes[1].text, c.columnsText);
    EXPECT_EQ(dialog.boxes[2].text, c.minesText);
    // Each box has its whole text selected, so typing replaces the value.
    for (const DialogBox box : {DialogBox::txtRows, DialogBox::txtColumns, DialogBox::txtMines}) {
        EXPECT_EQ(dialog.selectedText(box), dialog.boxes[static_cast<int>(box)].text);
    }
}

// The three cases cover a plain request, a capped custom request, and a clamped size.
INSTANTIATE_TEST_SUITE_P(Sizes, FillingTheDialog,
                         ::testing::Values(DialogCase{"Beginner", 8, 8, 10, false, "8", "8", "10"},
                                           DialogCase{"CustomLargest", 24, 36, 240, true, "24", "36", "99"},
                                           DialogCase{"Limited", 3, 50, 5, false, "8", "36", "10"}),
                         fakes::CaseName());

}  // namespace
