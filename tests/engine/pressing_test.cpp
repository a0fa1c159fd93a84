// Pressing and tracking: the square under the pointer, the pressed look and where it follows.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/support/game_fixture.h"
#include "tests/support/test_names.h"

namespace {

using fakes::FieldRows;

// Press, track and release checks on the small 8 by 8 field.
class Pressing : public fakes::SmallFieldTest {};

// ---- From a pixel position to a square: the same rule in press, tracking and release.

constexpr float INF = std::numeric_limits<float>::infinity();
// A quiet NaN is used to check that the pixel-to-square rule passes NaN through unchanged.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// A pixel x, the value written back into the caller's x, and whether it falls on a column of the
// 8-column field.
struct PositionCase {
    const char* name;
    float x;
    // The written value is x / 16 rounded down, kept as a float, so it can be negative, huge or
    // infinite.
    float column;  // written back; NaN for NaN
    bool inside;
};

class PixelToSquare : public Pressing, public ::testing::WithParamInterface<PositionCase> {
protected:
    // NaN never compares equal to itself, so an expected NaN is checked with isnan instead of
    // EXPECT_EQ.
    void expectWritten(float written) const
    {
        const PositionCase& c = GetParam();
        if (std::isnan(c.column)) {
            EXPECT_TRUE(std::isnan(written));
        } else {
            EXPECT_EQ(written, c.column);
        }
    }
};

TEST_P(PixelToSquare, PressRecordsOnlySquaresInsideTheField)
{
    const PositionCase& c = GetParam();
    // The caller's coordinates are overwritten with square indexes: y 24 / 16 = 1.5, rounded down
    // to 1.
    const fakes::Written written = press(LEFT, c.x, 24.0f);
    expectWritten(written.x);
    // The button counts as down even when the press falls outside the field.
    EXPECT_EQ(written.y, 1.0f);
    EXPECT_TRUE(game->buttonDown());
    if (c.inside) {
        // The pressed position is stored in pixels as column × 16, not as the pointer's x.
        EXPECT_EQ(game->pressedX(), static_cast<int>(c.column) * 16);
        EXPECT_EQ(game->pressedY(), 16);
        EXPECT_TRUE(pressedImage().visible);
    } else {
        EXPECT_EQ(game->pressedX(), -1);
        EXPECT_EQ(game->pressedY(), -1);
        // A press outside the field performs no display operation and leaves the pressed square at
        // -1.
        EXPECT_TRUE(display.log.empty());
    }
}

TEST_P(PixelToSquare, TrackingHidesTheLookOutsideTheField)
{
    const PositionCase& c = GetParam();
    pressSquare(LEFT, 1, 3);
    const fakes::Written written = track(LEFT, c.x, 24.0f);
    expectWritten(written.x);
    if (c.inside) {
        EXPECT_EQ(game->pressedX(), static_cast<int>(c.column) * 16);
        EXPECT_TRUE(pressedImage().visible);
    } else {
        // The pressed square stays at column 3 (3 × 16 = 48), the last one inside, while the look
        // is hidden.
        EXPECT_EQ(game->pressedX(), 48);  // stays on the last square inside
        EXPECT_FALSE(pressedImage().visible);
        EXPECT_FALSE(questionImage().visible);
    }
}

TEST_P(PixelToSquare, ReleaseOutsideTheFieldOpensNothing)
{
    const PositionCase& c = GetParam();
    pressSquare(LEFT, 1, 1);
    const fakes::Written written = release(LEFT, c.x, 24.0f);
    EXPECT_FALSE(game->buttonDown());
    if (c.inside) {
        // A release inside always acts on the pressed square (1,1), which opens to count 2 plus
        // OPEN_OFFSET.
        EXPECT_EQ(written.x, 1.0f);  // the pressed square, whatever square the release was over
        EXPECT_EQ(game->field()[1][1], OPEN_OFFSET + 2);
    } else {
        expectWritten(written.x);
        EXPECT_EQ(game->field()[1][1], 2);
        // Outside, nothing opens and the press state ends, but the pressed look is left showing.
        EXPECT_TRUE(pressedImage().visible);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PixelToSquare,
    ::testing::Values(PositionCase{"FirstPixel", 0.0f, 0.0f, true},
                      PositionCase{"LastPixelOfColumnZero", 15.0f, 0.0f, true},
                      PositionCase{"FirstPixelOfColumnOne", 16.0f, 1.0f, true},
                      PositionCase{"LastPixelOfField", 127.0f, 7.0f, true},
                      PositionCase{"FractionBeforeTheEdge", 127.99f, 7.0f, true},
                      PositionCase{"FirstPixelPastTheField", 128.0f, 8.0f, false},
                      PositionCase{"JustLeftOfTheField", -0.5f, -1.0f, false},
                      PositionCase{"AlmostOneSquareLeft", -15.99f, -1.0f, false},
                      PositionCase{"OneSquareLeft", -16.0f, -1.0f, false},
                      PositionCase{"MoreThanOneSquareLeft", -16.01f, -2.0f, false},
                      PositionCase{"FarRight", 1e6f, 62500.0f, false},
                      PositionCase{"Huge", 1e30f, 1e30f / 16.0f, false},
                      PositionCase{"HugeNegative", -1e30f, -1e30f / 16.0f, false},
                      PositionCase{"Largest", FLT_MAX, FLT_MAX / 16.0f, false},
                      PositionCase{"Infinite", INF, INF, false},
                      PositionCase{"NegativeInfinite", -INF, -INF, false},
                      PositionCase{"NotANumber", NOT_A_NUMBER, NOT_A_NUMBER, false}),
    fakes::CaseName());

TEST_F(Pressing, RowsFollowTheSameRuleAsColumns)
{
    // Rows use the same rounding down: y -3 gives -1, and the press records no square.
    EXPECT_EQ(press(LEFT, 8.0f, -3.0f).y, -1.0f);
    EXPECT_EQ(game->pressedY(), -1);
    EXPECT_TRUE(std::isnan(press(LEFT, 8.0f, NOT_A_NUMBER).y));
    EXPECT_EQ(press(LEFT, 8.0f, 127.0f).y, 7.0f);
    EXPECT_EQ(game->pressedY(), 112);
    // y 128 gives row 8, past the field, so the press is refused and pressedY keeps 112 (7 × 16)
    // from the previous press.
    EXPECT_EQ(press(LEFT, 8.0f, 128.0f).y, 8.0f);
    EXPECT_EQ(game->pressedY(), 112);
}

// ---- The pressed look on a left press.

TEST_F(Pressing, OnAPlainSquareShowsImgPressedThere)
{
    // The log shows both images hidden first, then imgPressed moved to the square's pixel corner,
    // 48 48, and shown.
    pressSquare(LEFT, 3, 3);
    EXPECT_EQ(picture()[3], "###p####");
    EXPECT_EQ(pressedImage().left, 48.0f);
    EXPECT_EQ(pressedImage().top, 48.0f);
    EXPECT_FALSE(questionImage().visible);
    // The question-mark image is hidden even though it was not showing, so whichever look was
    // shown before is cleared.
    EXPECT_EQ(display.log, (std::vector<std::string>{
                               "SetPressedVisible imgQsPressed false",
                               "SetPressedVisible imgPressed false",
                               "SetPressedLeft imgPressed 48",
                               "SetPressedTop imgPressed 48",
                               "SetPressedVisible imgPressed true",
                           }));
}

TEST_F(Pressing, OnAQuestionMarkShowsImgQsPressed)
{
    // Two right clicks turn (3,3) into a question mark, so the left press shows the question-mark
    // pressed image in its place.
    click(RIGHT, 3, 3);
    click(RIGHT, 3, 3);
    pressSquare(LEFT, 3, 3);
    EXPECT_EQ(picture()[3], "###Q####");
    EXPECT_FALSE(pressedImage().visible);
}

TEST_F(Pressing, OnAFlagShowsNothingAndLeavesTheImagesAlone)
{
    // Releasing with the right button ends the left press without opening anything, and leaves
    // imgPressed showing on (1,1).
    pressSquare(LEFT, 1, 1);
    releaseSquare(RIGHT, 1, 1);  // ends the press; the look stays where it was
    click(RIGHT, 3, 3);
    display.log.clear();
    pressSquare(LEFT, 3, 3);
    EXPECT_TRUE(display.log.empty());
    // The press on the flag records its square, but it neither hides nor moves the image still
    // showing from before.
    EXPECT_TRUE(pressedImage().visible);
    EXPECT_EQ(game->pressedX(), 48);
    EXPECT_EQ(game->pressedY(), 48);
}

TEST_F(Pressing, OnAnOpenedEmptySquareShowsImgPressed)
{
    click(LEFT, 0, 4);
    ASSERT_EQ(display.drawn(0, 4).look, fakes::Look::Open);
    // seen() includes the overlay, so the opened square under imgPressed reads as pressed-open.
    pressSquare(LEFT, 0, 4);
    EXPECT_EQ(display.seen(0, 4).look, fakes::Look::PressedOpen);
}

class PressingAnOpenedCount : public Pressing, public ::testing::WithParamInterface<std::int16_t> {};

// On an opened count, every button value from 1 to 7 only records the press; nothing is drawn and
// no mark or flag changes.
TEST_P(PressingAnOpenedCount, ChangesOnlyThePressStateAndThePressedSquare)
{
    click(LEFT, 1, 1);
    display.log.clear();
    const auto marks = game->marks();
    pressSquare(GetParam(), 1, 1);
    EXPECT_TRUE(display.log.empty());
    EXPECT_TRUE(game->buttonDown());
    EXPECT_EQ(game->pressedX(), 16);
    EXPECT_EQ(game->pressedY(), 16);
    EXPECT_EQ(game->marks(), marks);
    EXPECT_EQ(game->flagsSet(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryButton, PressingAnOpenedCount, ::testing::Values<std::int16_t>(1, 2, 3, 4, 5, 6, 7),
                         fakes::ButtonsName());

TEST_F(Pressing, ARightPressRecordsItsSquareAndEntersThePressingState)
{
    // Row 5, column 6 gives x 6 × 16 = 96 and y 5 × 16 = 80; a right press shows no pressed look.
    pressSquare(RIGHT, 5, 6);
    EXPECT_TRUE(game->buttonDown());
    EXPECT_EQ(game->pressedX(), 96);
    EXPECT_EQ(game->pressedY(), 80);
    EXPECT_FALSE(pressedImage().visible);
}

TEST_F(Pressing, OutsideTheFieldStartsADueNewGameAndEnds)
{
    pressSquare(LEFT, 2, 3);
    releaseSquare(RIGHT, 2, 3);
    game->mblnNewGame = true;
    display.log.clear();
    // With a new game due, even a press outside the field first clears the window and lays a fresh
    // field (the seeding count reaches 3), and only then is the press refused.
    const fakes::Written written = press(MIDDLE, -40.0f, 500.0f);
    EXPECT_EQ(display.log.front(), "Cls");
    EXPECT_EQ(platform.random.seeds, 3);
    EXPECT_FALSE(game->mblnNewGame);
    EXPECT_TRUE(game->buttonDown());
    EXPECT_EQ(game->pressedX(), -1);
    EXPECT_EQ(game->pressedY(), -1);
    // The written values are rounded down: -40 / 16 = -2.5 gives -3, and 500 / 16 = 31.25 gives
    // 31.
    EXPECT_EQ(written.x, -3.0f);
    EXPECT_EQ(written.y, 31.0f);
}

// ---- Tracking with the left button held.

TEST_F(Pressing, TheLookFollowsThePointerFromSquareToSquare)
{
    pressSquare(LEFT, 1, 1);
    trackSquare(LEFT, 1, 2);
    EXPECT_EQ(picture()[1], "##p#####");
    EXPECT_EQ(game->pressedX(), 32);
    trackSquare(LEFT, 1, 1);
    EXPECT_EQ(picture()[1], "#p######");
    EXPECT_EQ(game->pressedX(), 16);
}

TEST_F(Pressing, StayingOnTheShownSquareOnlyReadsTheTwoImages)
{
    pressSquare(LEFT, 1, 1);
    display.log.clear();
    // Pixel (30, 17) falls on square (1,1), which is already showing, so tracking only reads the
    // two visibility flags and draws nothing.
    const fakes::Written written = track(LEFT, 30.0f, 17.0f);
    EXPECT_EQ(display.log, (std::vector<std::string>{"PressedVisible imgPressed -> true",
                                                     "PressedVisible imgQsPressed -> false"}));
    EXPECT_EQ(written.x, 1.0f);
    EXPECT_EQ(written.y, 1.0f);
}

TEST_F(Pressing, LeavingTheFieldHidesTheLookAndComingBackShowsItAgain)
{
    pressSquare(LEFT, 1, 1);
    // y -30 is above the field, so both looks are hidden while the pressed square stays at (1,1).
    track(LEFT, 20.0f, -30.0f);
    EXPECT_FALSE(pressedImage().visible);
    EXPECT_FALSE(questionImage().visible);
    EXPECT_EQ(game->pressedX(), 16);
    EXPECT_EQ(game->pressedY(), 16);
    trackSquare(LEFT, 1, 1);
    EXPECT_EQ(picture()[1], "#p######");
}

TEST_F(Pressing, AFlagUnderThePointerHidesTheLookAndKeepsTheLastSquare)
{
    // A flag under the pointer hides the look and is not recorded, so pressedX stays 16.
    click(RIGHT, 1, 2);
    pressSquare(LEFT, 1, 1);
    trackSquare(LEFT, 1, 2);
    EXPECT_FALSE(pressedImage().visible);
    EXPECT_EQ(game->pressedX(), 16);
    trackSquare(LEFT, 1, 3);
    // Moving on from the flag to (1,3) shows the look there, with the flag still drawn at column
    // 2.
    EXPECT_EQ(picture()[1], "##Fp####");
}

TEST_F(Pressing, AnOpenedCountUnderThePointerHidesTheLookAndBecomesThePressedSquare)
{
    click(LEFT, 1, 1);
    pressSquare(LEFT, 1, 2);
    // An opened count becomes the pressed square (pressedX 16) but shows no look, and releasing on
    // it opens nothing, including the square the press began on.
    trackSquare(LEFT, 1, 1);
    EXPECT_FALSE(pressedImage().visible);
    EXPECT_EQ(game->pressedX(), 16);
    releaseSquare(LEFT, 1, 1);
    EXPECT_EQ(game->field()[1][2], 1);  // still covered: the release opened nothing
}

TEST_F(Pressing, TrackingAQuestionMarkShowsImgQsPressedAlone)
{
    // Two right clicks make (1,2) a question mark, so tracking onto it shows only the
    // question-mark pressed image.
    click(RIGHT, 1, 2);
    click(RIGHT, 1, 2);
    pressSquare(LEFT, 1, 1);
    trackSquare(LEFT, 1, 2);
    EXPECT_EQ(picture()[1], "##Q#####");
    EXPECT_FALSE(pressedImage().visible);
    trackSquare(LEFT, 1, 3);
    // Leaving the square restores its drawn '?' and hides the question-mark image.
    EXPECT_EQ(picture()[1], "##?p####");
    EXPECT_FALSE(questionImage().visible);
}

TEST_F(Pressing, AMoveWithoutTheLeftButtonOrWithoutAPressChangesNothing)
{
    // A move with only the right button held, or after the press has ended, converts nothing, so
    // the caller's coordinates come back unchanged as 40 40.
    pressSquare(RIGHT, 1, 1);
    display.log.clear();
    fakes::Written written = track(RIGHT, 40.0f, 40.0f);
    EXPECT_EQ(written.x, 40.0f);
    EXPECT_EQ(written.y, 40.0f);
    releaseSquare(RIGHT, 1, 1);
    written = track(LEFT, 40.0f, 40.0f);
    EXPECT_EQ(written.x, 40.0f);
    EXPECT_TRUE(display.log.empty());
    // The last pressed square is kept after the release.
    EXPECT_EQ(game->pressedX(), 16);
}

TEST_F(Pressing, AMoveWithLeftAndRightHeldTracks)
{
    pressSquare(LEFT, 1, 1);
    // Tracking tests the left bit alone, so LEFT | RIGHT still counts as holding the left button.
    trackSquare(LEFT | RIGHT, 2, 1);
    EXPECT_EQ(picture()[2], "#p######");
}

// ---- A press left pending across a change of the field's size.

TEST_F(Pressing, ASquareBeyondTheLaidFieldCountsAsOutside)
{
    // The size grows to 24 by 36, but the arrays stay 8 by 8 until a new game, so square (20,30)
    // lies outside what is laid.
    pressSquare(LEFT, 1, 1);
    setSize(24, 36, 99);
    // Tracking onto a square beyond the laid field hides the look and keeps the last square
    // inside, as leaving the field does.
    trackSquare(LEFT, 20, 30);
    EXPECT_FALSE(pressedImage().visible);
    EXPECT_EQ(game->pressedX(), 16);
    releaseSquare(LEFT, 20, 30);
    EXPECT_FALSE(game->buttonDown());
    EXPECT_EQ(game->field()[1][1], 2);
}

TEST_F(Pressing, APressedSquareBeyondTheNewSizeIsNotOpened)
{
    // A 16 by 16 field with 11 mines; the square pressed at (12,12) lies outside the 8 by 8 size
    // set next.
    FieldRows large(16, std::string(16, '.'));
    large[0] = "**********......";
    large[12][13] = '*';  // (12, 12) counts 1
    ASSERT_NO_FATAL_FAILURE(lay(large));
    pressSquare(LEFT, 12, 12);
    // The shrink to 8 by 8 keeps the 16 by 16 arrays, so the pending press still points at
    // (12,12).
    setSize(8, 8, 10);
    const auto field = game->field();
    // The release acts on the pressed square, which now lies outside the field size in effect, so
    // no square opens and no message is shown.
    releaseSquare(LEFT, 0, 0);
    EXPECT_EQ(game->field(), field);
    EXPECT_TRUE(platform.messageBox.shown.empty());
    EXPECT_FALSE(pressedImage().visible);  // the press is over: no look left to show on a later, larger field
}

}  // namespace
