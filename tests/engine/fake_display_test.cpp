// The fake display behaves like the game window in what the engine's tests rely on.

#include <gtest/gtest.h>

#include "tests/support/fake_display.h"
#include "tests/support/fake_platform.h"

namespace {

using fakes::Look;

// The platform fake is declared before the display fake, so C++ member order constructs it first
// and destroys it last in every test of this fixture.
class FakeDisplayWindow : public ::testing::Test {
protected:
    fakes::FakePlatform platform;
    fakes::FakeDisplay display;
};

TEST_F(FakeDisplayWindow, SortedListKeepsAscendingOrderWithEqualItems)
{
    // The items arrive out of order and "1" appears twice; the expected order is plain character
    // order, where digits sort before capital letters.
    for (const char* item : {"3", "1", "A", "1"}) display.SortedAddItem(item);
    EXPECT_EQ(display.SortedListCount(), 4);
    EXPECT_EQ(display.SortedList(0), "1");
    EXPECT_EQ(display.SortedList(1), "1");
    EXPECT_EQ(display.SortedList(2), "3");
    EXPECT_EQ(display.SortedList(3), "A");
    // Asking for index 4 of a four-item list gives an empty string rather than failing.
    EXPECT_EQ(display.SortedList(4), "");
    display.SortedClear();
    EXPECT_EQ(display.SortedListCount(), 0);
}

TEST_F(FakeDisplayWindow, ClearShowsEveryRowCoveredInItsFaceColourAgain)
{
    // Positions are pixels at 16 per square, so the flag drawn at x 32, y 16 lands on row 1,
    // column 2.
    display.PaintPicture(Picture::imgFlag, 32, 16);
    display.PaintPicturePart(Picture::imgOpenBlocks, 32, 64, 0, 0, 48, 16);
    EXPECT_EQ(display.drawn(1, 2).look, Look::Flag);
    // The part painted at x 32, y 64 with a source width of 48 covers three squares: columns 2 to
    // 4 of row 4.
    EXPECT_EQ(display.drawnPicture(5, 6)[4], "##...#");
    // Cls resets the whole PICTURE_ROWS by PICTURE_COLUMNS area, including squares that were never
    // painted.
    display.Cls();
    for (int row = 0; row < fakes::FakeDisplay::PICTURE_ROWS; ++row) {
        for (int column = 0; column < fakes::FakeDisplay::PICTURE_COLUMNS; ++column) {
            ASSERT_EQ(display.drawn(row, column).look, Look::Covered);
        }
    }
    // After Cls each square is covered again, but its face colour still depends on its position:
    // columns 34 and 35 of row 6 differ.
    EXPECT_EQ(display.drawn(0, 0).face, (Colour{0, 255, 0}));
    EXPECT_EQ(display.drawn(10, 3).face, (Colour{0, 128, 128}));
    EXPECT_EQ(display.drawn(6, 34).face, (Colour{0, 255, 0}));
    EXPECT_EQ(display.drawn(6, 35).face, (Colour{255, 255, 0}));
}

TEST_F(FakeDisplayWindow, APressedImageCoversOnlyWhileVisible)
{
    // drawn() reports only what was painted; seen() also includes any visible pressed image lying
    // over the square.
    display.PaintPicture(Picture::imgPressed, 16, 16);
    display.SetPrintPosition(16, 16);
    display.SetForeColor({0, 0, 128});
    display.PrintNumber(1);
    display.SetPressedLeft(PressedImage::imgQsPressed, 16);
    display.SetPressedTop(PressedImage::imgQsPressed, 16);
    display.SetPressedVisible(PressedImage::imgQsPressed, true);
    EXPECT_EQ(display.seen(1, 1).look, Look::PressedQuestion);
    display.SetPressedVisible(PressedImage::imgQsPressed, false);
    // With the overlay hidden, the square under it shows again: the opened look with the number 1
    // printed in the chosen colour.
    EXPECT_EQ(display.seen(1, 1), (fakes::SquareView{Look::Open, {}, 1, {0, 0, 128}}));
    EXPECT_EQ(display.picture(2, 2)[1], "#1");
}

TEST_F(FakeDisplayWindow, ClientSizeFollowsTheOuterSizeInTheCurrentScale)
{
    // The outer size is the wanted client size plus the frame, so in twips the client width comes
    // out as exactly 1920.
    display.SetWidth(1920 + fakes::FakeDisplay::FRAME_WIDTH_TWIPS);
    display.SetHeight(2265 + fakes::FakeDisplay::FRAME_HEIGHT_TWIPS);
    EXPECT_EQ(display.ScaleWidth(), 1920.0f);
    display.SetScaleMode(ScaleMode::Pixels);
    // Switching to pixels divides by 15 twips per pixel: 1920 / 15 = 128 and 2265 / 15 = 151.
    EXPECT_EQ(display.ScaleWidth(), 128.0f);
    EXPECT_EQ(display.ScaleHeight(), 151.0f);
    // The label height follows the current scale too: 345 twips / 15 = 23 pixels.
    EXPECT_EQ(display.MinesLeftHeight(), 23.0f);
    display.SetMinesLeftTop(128);
    // A label position given in pixels is stored in twips: 128 × 15 = 1920.
    EXPECT_EQ(display.minesLeftTopTwips, 1920.0f);
}

TEST(FakeDialog, SettingTextPutsTheSelectionAtTheStart)
{
    // Setting the text leaves an empty selection at the start, so nothing is selected yet.
    fakes::FakeFieldSizeDialog dialog;
    dialog.SetText(DialogBox::txtMines, "99");
    EXPECT_EQ(dialog.selectedText(DialogBox::txtMines), "");
    // A selection length of 5 runs past the two characters, and the selection covers the whole
    // text.
    dialog.SetSelLength(DialogBox::txtMines, 5);
    EXPECT_EQ(dialog.selectedText(DialogBox::txtMines), "99");
}

}  // namespace
