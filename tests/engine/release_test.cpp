// Releasing: the pressed square opened, and the loss.

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace {

using fakes::FieldRows;
using Lines = std::vector<std::string>;

const std::string LOSS_QUESTION = "Ashgrove Says You LOOSE! Would You Like To PLAY Again?";
const std::string LOSS_TITLE = "Ashgrove's Quillon For Windows!";

class Releasing : public fakes::SmallFieldTest {};

// The pressed square is drawn at pixel 16, 16 for row 1, column 1, so the release at (1, 2) shows
// that the pressed square is the one opened. The log is the press look hidden, the pressed image
// painted there, then the count 2 printed in its colour.
TEST_F(Releasing, OpensThePressedSquareNotTheReleaseSquare)
{
    pressSquare(LEFT, 1, 1);
    display.log.clear();
    const fakes::Written written = releaseSquare(LEFT, 1, 2);
    EXPECT_EQ(display.log, (Lines{
                               "SetPressedVisible imgPressed false",
                               "PaintPicture imgPressed 16 16",
                               "SetPrintPosition 16 16",
                               "SetForeColor 0 128 0",
                               "PrintNumber 2",
                           }));
    EXPECT_EQ(written.x, 1.0f);
    EXPECT_EQ(written.y, 1.0f);
    // An opened count is stored as OPEN_OFFSET plus its count, while the release square (1, 2)
    // keeps its closed code 1.
    EXPECT_EQ(game->field()[1][1], OPEN_OFFSET + 2);
    EXPECT_EQ(game->field()[1][2], 1);
    EXPECT_EQ(picture()[1], "#2######");
    EXPECT_FALSE(game->buttonDown());
    // A release clears only the button-down state: the pressed position stays at 16.
    EXPECT_EQ(game->pressedX(), 16);
}

TEST_F(Releasing, WithoutAPressUnderWayDoesNothing)
{
    pressSquare(LEFT, 1, 2);
    releaseSquare(RIGHT, 1, 2);  // the first release ends the press
    display.log.clear();
    releaseSquare(LEFT, 1, 2);
    EXPECT_TRUE(display.log.empty());
    EXPECT_TRUE(pressedImage().visible);  // the look stays where it is
    EXPECT_EQ(game->field()[1][2], 1);

    // A new game started between the press and the release also drops the pending press, so the
    // later release draws nothing.
    pressSquare(LEFT, 1, 1);
    game->NewGame();  // a new game between press and release
    display.log.clear();
    releaseSquare(LEFT, 1, 1);
    EXPECT_TRUE(display.log.empty());
}

// The three positions are left of the field, below the last row (y 200 is past 8 rows of 16
// pixels), and square (3, 3), which the right click has flagged. Each ends the press with nothing
// drawn and the press look still shown.
TEST_F(Releasing, OutsideTheFieldOrOverAFlagOpensNothingAndLeavesTheLook)
{
    click(RIGHT, 3, 3);
    for (const auto& position : {std::pair{-20.0f, 8.0f}, std::pair{8.0f, 200.0f}, std::pair{56.0f, 56.0f}}) {
        pressSquare(LEFT, 1, 1);
        display.log.clear();
        release(LEFT, position.first, position.second);
        EXPECT_TRUE(display.log.empty());
        EXPECT_TRUE(pressedImage().visible);
        EXPECT_FALSE(game->buttonDown());
    }
    // Square (1, 1) keeps its closed code 2 after all three releases.
    EXPECT_EQ(game->field()[1][1], 2);
}

// Square (1, 1) is opened first, then a press at (1, 2) is dragged onto it. Releasing over an
// opened count only hides the look, with no paint or print.
TEST_F(Releasing, OverAnOpenedCountOnlyHidesTheLook)
{
    click(LEFT, 1, 1);
    pressSquare(LEFT, 1, 2);
    trackSquare(LEFT, 1, 1);
    display.log.clear();
    releaseSquare(LEFT, 1, 1);
    EXPECT_EQ(display.log, (Lines{"SetPressedVisible imgPressed false"}));
}

TEST_F(Releasing, AQuestionMarkedCountOpensAndKeepsItsMark)
{
    // Two right clicks leave a question mark, so the press uses the imgQsPressed look. Opening
    // hides that look exactly once and leaves the mark in marks().
    click(RIGHT, 1, 1);
    click(RIGHT, 1, 1);
    pressSquare(LEFT, 1, 1);
    display.log.clear();
    releaseSquare(LEFT, 1, 1);
    EXPECT_EQ(display.log.front(), "SetPressedVisible imgQsPressed false");
    EXPECT_EQ(display.count("SetPressedVisible"), 1);
    EXPECT_EQ(game->marks()[1][1], MARK_QUESTION);
    EXPECT_EQ(picture()[1], "#2######");
}

// The right release ends the press, so the left release that follows finds none and (1, 2) stays
// closed.
TEST_F(Releasing, ARightReleaseFirstEndsThePressForBothButtons)
{
    pressSquare(LEFT, 1, 2);
    releaseSquare(RIGHT, 1, 2);
    EXPECT_FALSE(game->buttonDown());
    releaseSquare(LEFT, 1, 2);
    EXPECT_EQ(game->field()[1][2], 1);
}

TEST_F(Releasing, APressThatNeverReachedTheFieldOpensNoSquare)
{
    // No square pressed since the new game: nothing to open, though (0, 0) holds a mine.
    press(LEFT, -20.0f, 8.0f);
    // The press began off the field and set no pressed square, so releasing over the mine at (0,
    // 0) shows no box and changes no field code.
    releaseSquare(LEFT, 0, 0);
    EXPECT_FALSE(game->buttonDown());
    EXPECT_TRUE(platform.messageBox.shown.empty());
    EXPECT_EQ(game->field(), fakes::codesOf(fakes::SMALL_FIELD));
}

TEST_F(Releasing, AnEmptySquareOpensItsArea)
{
    // Clicking the empty square (0, 4) opens its connected empty area and the counts bordering it.
    // In the picture '.' is an open empty square, a digit is an open count and '#' is closed.
    click(LEFT, 0, 4);
    const FieldRows opened = {
        "#1......",
        "#211....",
        "###1....",
        "###211..",
        "#####1..",
        "#####222",
        "########",
        "########",
    };
    EXPECT_EQ(picture(), opened);
    EXPECT_EQ(game->field()[5][5], OPEN_OFFSET + 2);
    EXPECT_EQ(game->field()[0][4], 0);  // an open empty square keeps code 0
}

// ---- Counts are printed in their palette colour.

struct CountCase {
    // A count of neighbouring mines and the colour its digit must be printed in.
    int count;
    Colour colour;
};

class OpeningACount : public Releasing, public ::testing::WithParamInterface<CountCase> {};

TEST_P(OpeningACount, PrintsTheDigitInItsColour)
{
    // The eight neighbour offsets. The first `count` of them get mines around (5, 5) on a 16 by 16
    // field.
    const int offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    FieldRows rows(16, std::string(16, '.'));
    const int count = GetParam().count;
    for (int i = 0; i < count; ++i) rows[5 + offsets[i][0]][5 + offsets[i][1]] = '*';
    // The remaining mines fill row 15 from column `count` to 9, far from (5, 5), so every field
    // has ten mines. For example, count 3 puts mines at (4, 4), (4, 5), (4, 6) and (15, 3) to (15,
    // 9).
    for (int i = count; i < 10; ++i) rows[15][i] = '*';
    ASSERT_NO_FATAL_FAILURE(lay(rows));

    pressSquare(LEFT, 5, 5);
    display.log.clear();
    releaseSquare(LEFT, 5, 5);
    const Colour colour = GetParam().colour;
    // Entries 3 and 4 follow the hide, the paint and the print position, as in the first release
    // test.
    EXPECT_EQ(display.log.at(3), "SetForeColor " + std::to_string(colour.red) + " " + std::to_string(colour.green) +
                                     " " + std::to_string(colour.blue));
    EXPECT_EQ(display.log.at(4), "PrintNumber " + std::to_string(count));
    EXPECT_EQ(display.seen(5, 5), (fakes::SquareView{fakes::Look::Open, {}, static_cast<std::uint8_t>(count), colour}));
    EXPECT_EQ(game->field()[5][5], OPEN_OFFSET + count);
}

// Counts 1 to 8 each get their own colour. Count 2 matches the green printed in the first release
// test.
INSTANTIATE_TEST_SUITE_P(Palette, OpeningACount,
                         ::testing::Values(CountCase{1, {0, 0, 128}}, CountCase{2, {0, 128, 0}},
                                           CountCase{3, {0, 128, 128}}, CountCase{4, {128, 0, 0}},
                                           CountCase{5, {128, 0, 128}}, CountCase{6, {128, 128, 0}},
                                           CountCase{7, {192, 192, 192}}, CountCase{8, {128, 128, 128}}));

// ---- The loss.

// SMALL_FIELD's mines in the order they are laid: not reading order, so that the loss shows
// them by the mine list and not by a sweep over the field.
const int LAYING_ORDER[10][2] = {{7, 7}, {0, 0}, {6, 6}, {2, 2}, {7, 0}, {4, 4}, {6, 7}, {7, 2}, {6, 0}, {7, 6}};

// Lays SMALL_FIELD through scripted draws rather than through lay(), so that the mine list keeps
// LAYING_ORDER.
class Losing : public fakes::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (const auto& mine : LAYING_ORDER) {
            // Each mine pushes its column's draw before its row's, and each draw is the middle of
            // that square's eighth of the range. Mine (2, 2), for example, gives 2.5 / 8 = 0.3125
            // twice.
            platform.random.draws.push_back((static_cast<float>(mine[1]) + 0.5f) / 8.0f);
            platform.random.draws.push_back((static_cast<float>(mine[0]) + 0.5f) / 8.0f);
        }
        game->NewGame();
        // Checks that the scripted draws laid exactly SMALL_FIELD before any test relies on it.
        ASSERT_EQ(game->field(), fakes::codesOf(fakes::SMALL_FIELD));
        display.log.clear();
    }

    // A flag on the mine (6, 6), a question mark on the mine (4, 4), wrong flags on (3, 5) then
    // (1, 1), a count opened at (1, 2); then the mine (2, 2) is opened.
    void loseWithMarks()
    {
        click(RIGHT, 6, 6);
        click(RIGHT, 4, 4);
        click(RIGHT, 4, 4);
        click(RIGHT, 3, 5);
        click(RIGHT, 1, 1);
        click(LEFT, 1, 2);
        pressSquare(LEFT, 2, 2);
        display.log.clear();
        platform.journal.clear();
        // Captures the picture and mblnNewGame while the loss box is up, before a Yes answer
        // clears the field.
        platform.messageBox.whileShown = [this] {
            shownWhileAsked = picture();
            newGameWhileAsked = game->mblnNewGame;
        };
        releaseSquare(LEFT, 2, 2);
    }
    FieldRows shownWhileAsked;
    bool newGameWhileAsked = false;
};

TEST_F(Losing, ShowsTheMinesTheHitAndTheWrongFlagsInThatOrder)
{
    loseWithMarks();
    // These are the first thirteen entries. First the look is hidden, then nine mines are painted
    // in laying order: the flagged (6, 6) is skipped, while the question-marked (4, 4) and the hit
    // (2, 2) are included. Next comes the blown image over (2, 2), then the wrong flags in the
    // order they were set. Paints take x = column * 16 and then y = row * 16, so (6, 7) appears as
    // 112 96.
    const Lines painted(display.log.begin(), display.log.begin() + 13);
    EXPECT_EQ(painted, (Lines{
                           "SetPressedVisible imgPressed false",
                           "PaintPicture imgMine 112 112",
                           "PaintPicture imgMine 0 0",
                           "PaintPicture imgMine 32 32",
                           "PaintPicture imgMine 0 112",
                           "PaintPicture imgMine 64 64",
                           "PaintPicture imgMine 112 96",
                           "PaintPicture imgMine 32 112",
                           "PaintPicture imgMine 0 96",
                           "PaintPicture imgMine 96 112",
                           "PaintPicture imgBlown 32 32",
                           "PaintPicture imgWrongMine 80 48",
                           "PaintPicture imgWrongMine 16 16",
                       }));
    // '*' is a shown mine, 'X' the blown one, 'W' a wrong flag and 'F' the flag kept on a mine;
    // the 1 is the count opened at (1, 2).
    const FieldRows shown = {
        "*#######",
        "#W1#####",
        "##X#####",
        "#####W##",
        "####*###",
        "########",
        "*#####F*",
        "*#*###**",
    };
    EXPECT_EQ(shownWhileAsked, shown);
    EXPECT_TRUE(newGameWhileAsked);
}

TEST_F(Losing, PlaysTheSoundsAndAsksAndYesStartsAFreshGame)
{
    loseWithMarks();
    EXPECT_EQ(platform.journal, (Lines{
                                    "play /opt/quillon/Sounds/Bomb.wav 0",
                                    "messageBox " + LOSS_TITLE,
                                    "play /opt/quillon/Sounds/Thanks.wav 0",
                                }));
    EXPECT_EQ(platform.messageBox.shown.back(), (fakes::ShownBox{LOSS_QUESTION, 36, LOSS_TITLE}));

    // After the default answer a fresh game is drawn: the counter is back at 10, all 64 squares
    // are closed, the press is cleared to -1 and no flags remain.
    EXPECT_EQ(display.log.back(), "SetMinesLeftCaption Mines Left : 10");
    EXPECT_EQ(display.drawnPicture(8, 8), FieldRows(8, "########"));
    EXPECT_FALSE(game->mblnNewGame);
    EXPECT_FALSE(game->buttonDown());
    EXPECT_EQ(game->pressedX(), -1);
    EXPECT_EQ(game->pressedY(), -1);
    EXPECT_EQ(game->flagsSet(), 0);
    EXPECT_TRUE(game->wrongFlags().empty());
    EXPECT_EQ(platform.random.seeds, 3);

    // Nothing is pending: a release does nothing, and the next press starts no further game.
    display.log.clear();
    releaseSquare(LEFT, 2, 2);
    EXPECT_TRUE(display.log.empty());
    pressSquare(LEFT, 3, 3);
    // The seed count stays where it was, so the press after the fresh game started no further
    // game.
    EXPECT_EQ(platform.random.seeds, 3);
}

TEST_F(Losing, NoClosesBothWindowsAndEnds)
{
    // With No, the loss ends the program after closing both windows. The field is never cleared,
    // the blown square stays drawn and mblnNewGame stays true.
    platform.messageBox.answers = {platform::ANSWER_NO};
    loseWithMarks();
    EXPECT_EQ(platform.journal, (Lines{
                                    "play /opt/quillon/Sounds/Bomb.wav 0",
                                    "messageBox " + LOSS_TITLE,
                                    "play /opt/quillon/Sounds/Thanks.wav 0",
                                    "closeWindow frmDelver",
                                    "closeWindow frmSplash",
                                    "end",
                                }));
    EXPECT_EQ(display.count("Cls"), 0);
    EXPECT_EQ(display.drawn(2, 2).look, fakes::Look::Blown);
    EXPECT_TRUE(game->mblnNewGame);
}

TEST_F(Losing, TheFirstPressOfAGameCanHitAMine)
{
    // A first press of a game is not kept off mines, and the loss box appears once.
    click(LEFT, 0, 0);
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].style, 36);
}

}  // namespace
