// Marking with any button but the left: flags, question marks, the marking limit and the win.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/game_fixture.h"
#include "tests/support/test_names.h"

namespace {

using fakes::FieldRows;
using fakes::SMALL_FIELD;
using Lines = std::vector<std::string>;

// The mines of SMALL_FIELD.
const int MINES[10][2] = {{0, 0}, {2, 2}, {4, 4}, {6, 0}, {6, 6}, {6, 7}, {7, 0}, {7, 2}, {7, 6}, {7, 7}};

// The message shown when a flag is refused because the count has reached the mines while some flag
// is wrong.
const std::string LIMIT_TEXT =
    "Can't Mark Any More Mines!\r\nOne or more Mines have been wrongly marked.\r\n"
    "UnMark one or more mines with the right mouse button.";
const std::string WIN_TEXT = "Congratulations!\r\nYou have won.\r\n";

// Fixture helpers on the small field, giving each test a view of the marks and of the wrong-flag
// list.
class Marking : public fakes::SmallFieldTest {
protected:
    // One marking press and its release; the display operations the press performed.
    Lines mark(int row, int column, std::int16_t button = RIGHT)
    {
        // Only the press's log is returned, because marking happens on the press; the release
        // still runs so that the press state ends before the next call.
        display.log.clear();
        pressSquare(button, row, column);
        // The log is copied before the release, so anything the release does stays out of the
        // result.
        Lines pressLog = display.log;
        releaseSquare(button, row, column);
        return pressLog;
    }
    // Marks read as MARK_NONE, MARK_FLAG or MARK_QUESTION, or, for a flag on a square without a
    // mine, as a number starting at 3 that follows its place in the wrong-flag list.
    std::uint8_t markOn(int row, int column) const { return game->marks()[row][column]; }
    std::vector<std::pair<int, int>> wrongFlags() const
    {
        std::vector<std::pair<int, int>> squares;
        // Each entry is turned from mintY and mintX into a (row, column) pair, keeping the list's
        // order.
        for (const clsCoords& item : game->wrongFlags()) squares.emplace_back(item.mintY, item.mintX);
        return squares;
    }
};

// The parameter is the button value, and it never has the 1 bit set.
class MarkCycle : public Marking, public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(MarkCycle, OnAMineGoesFlagQuestionPlain)
{
    // Squares are painted at column × 16 and row × 16 pixels, so (2,2) paints at 32 32. The flag
    // lowers the caption from 10 to 9.
    EXPECT_EQ(mark(2, 2, GetParam()), (Lines{"PaintPicture imgFlag 32 32", "SetMinesLeftCaption Mines Left : 9"}));
    EXPECT_EQ(markOn(2, 2), MARK_FLAG);
    EXPECT_EQ(game->flagsSet(), 1);
    EXPECT_EQ(game->minesFlagged(), 1);
    EXPECT_TRUE(wrongFlags().empty());

    EXPECT_EQ(mark(2, 2, GetParam()),
              (Lines{"PaintPicture imgQuestion 32 32", "SetMinesLeftCaption Mines Left : 10"}));
    EXPECT_EQ(markOn(2, 2), MARK_QUESTION);
    EXPECT_EQ(game->flagsSet(), 0);
    EXPECT_EQ(game->minesFlagged(), 0);

    // Going back to plain paints the button image, and no caption update follows, because a
    // question mark was not counted.
    EXPECT_EQ(mark(2, 2, GetParam()), (Lines{"PaintPicture imgButton 32 32"}));
    EXPECT_EQ(markOn(2, 2), MARK_NONE);
    EXPECT_EQ(display.minesLeftCaption, "Mines Left : 10");
    EXPECT_EQ(game->field(), fakes::codesOf(SMALL_FIELD));
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

TEST_P(MarkCycle, OnASquareWithoutAMineGoesWrongFlagQuestionPlain)
{
    EXPECT_EQ(mark(3, 5, GetParam()), (Lines{"PaintPicture imgFlag 80 48", "SetMinesLeftCaption Mines Left : 9"}));
    // A wrong flag gets mark 3 as the first entry of the wrong-flag list, instead of MARK_FLAG.
    EXPECT_EQ(markOn(3, 5), 3);
    EXPECT_EQ(game->flagsSet(), 1);
    EXPECT_EQ(game->minesFlagged(), 0);
    EXPECT_EQ(wrongFlags(), (std::vector<std::pair<int, int>>{{3, 5}}));

    EXPECT_EQ(mark(3, 5, GetParam()),
              (Lines{"PaintPicture imgQuestion 80 48", "SetMinesLeftCaption Mines Left : 10"}));
    EXPECT_EQ(markOn(3, 5), MARK_QUESTION);
    EXPECT_EQ(game->flagsSet(), 0);
    EXPECT_TRUE(wrongFlags().empty());

    EXPECT_EQ(mark(3, 5, GetParam()), (Lines{"PaintPicture imgButton 80 48"}));
    EXPECT_EQ(markOn(3, 5), MARK_NONE);
    // The square repainted as plain reads 'b', while squares never touched still read '#'.
    EXPECT_EQ(picture()[3], "#####b##");
}

INSTANTIATE_TEST_SUITE_P(ButtonsWithoutTheLeft, MarkCycle, ::testing::Values<std::int16_t>(2, 4, 6),
                         fakes::ButtonsName());

// Three wrong flags are numbered 3, 4 and 5 in the order they were set.
TEST_F(Marking, WrongFlagsAreRenumberedWhenAnEarlierOneIsRemoved)
{
    mark(1, 1);  // P
    mark(1, 3);  // Q
    mark(1, 5);  // R
    EXPECT_EQ(markOn(1, 1), 3);
    EXPECT_EQ(markOn(1, 3), 4);
    EXPECT_EQ(markOn(1, 5), 5);

    // Removing Q from the list moves R down from 5 to 4, while P, which came before it, keeps 3.
    mark(1, 3);  // Q becomes a question mark
    EXPECT_EQ(markOn(1, 3), MARK_QUESTION);
    EXPECT_EQ(markOn(1, 5), 4);
    EXPECT_EQ(markOn(1, 1), 3);
    EXPECT_EQ(wrongFlags(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 5}}));

    mark(1, 5);  // R, now the last
    EXPECT_EQ(markOn(1, 5), MARK_QUESTION);
    EXPECT_EQ(markOn(1, 1), 3);
    EXPECT_EQ(wrongFlags(), (std::vector<std::pair<int, int>>{{1, 1}}));
}

// The flag on the mine at (0,0) is set and then cycled to a question mark, and the wrong flags
// keep their numbers 3 and 4 throughout.
TEST_F(Marking, FlagsOnMinesLeaveWrongFlagMarksAlone)
{
    mark(1, 1);
    mark(0, 0);
    mark(1, 3);
    // After this second press (0,0) holds a question mark, so only the two wrong flags still count
    // as flags.
    mark(0, 0);
    EXPECT_EQ(markOn(1, 1), 3);
    EXPECT_EQ(markOn(1, 3), 4);
    EXPECT_EQ(game->minesFlagged(), 0);
    EXPECT_EQ(game->flagsSet(), 2);
}

// Nine mines are flagged and the tenth flag lies on no mine, so the flag count equals the mine
// count without a win.
TEST_F(Marking, TheLimitRefusesAFlagAndChangesNothing)
{
    for (int i = 0; i < 9; ++i) mark(MINES[i][0], MINES[i][1]);
    mark(3, 5);  // the tenth flag lies on no mine
    ASSERT_EQ(game->flagsSet(), 10);
    ASSERT_TRUE(platform.messageBox.shown.empty());
    const auto marks = game->marks();

    // A square with a mine and one without are both refused; each refusal shows the error box
    // (style 16) and performs no display operation.
    for (const auto& square : {std::pair{7, 7}, std::pair{1, 1}}) {
        EXPECT_TRUE(mark(square.first, square.second).empty());
        ASSERT_FALSE(platform.messageBox.shown.empty());
        EXPECT_EQ(platform.messageBox.shown.back(), (fakes::ShownBox{LIMIT_TEXT, 16, "Orvane: Error!"}));
    }
    EXPECT_EQ(platform.messageBox.shown.size(), 2u);
    EXPECT_EQ(game->marks(), marks);
    EXPECT_EQ(game->flagsSet(), 10);
    EXPECT_EQ(game->minesFlagged(), 9);
    EXPECT_EQ(display.minesLeftCaption, "Mines Left : 0");

    // A flag still moves on in the cycle; then the last mine can be flagged, and that wins.
    mark(3, 5);
    // Cycling the wrong flag to a question mark brings the flag count down to 9, which frees one
    // flag for the last mine.
    EXPECT_EQ(markOn(3, 5), MARK_QUESTION);
    mark(7, 7);
    EXPECT_EQ(platform.messageBox.shown.back(), (fakes::ShownBox{WIN_TEXT, 64, "Ashgrove's Orvane"}));
    EXPECT_TRUE(game->mblnNewGame);
}

// Only flags move the caption; turning the flag into a question mark and then plain restores and
// then keeps 10.
TEST_F(Marking, TheStatusLineCountsFlagsOnly)
{
    mark(2, 3);
    EXPECT_EQ(display.minesLeftCaption, "Mines Left : 9");
    mark(2, 3);
    EXPECT_EQ(display.minesLeftCaption, "Mines Left : 10");
    mark(2, 3);
    // The step from question mark to plain leaves the caption where it was.
    EXPECT_EQ(display.minesLeftCaption, "Mines Left : 10");
}

TEST_F(Marking, TenFlagsOnTenMinesWinAtTheTenth)
{
    for (int i = 0; i < 9; ++i) {
        mark(MINES[i][0], MINES[i][1]);
        ASSERT_FALSE(game->mblnNewGame);
    }
    EXPECT_TRUE(platform.messageBox.shown.empty());
    bool newGameWhileShown = true;
    // The callback runs while the box is showing, so it records mblnNewGame before the game's code
    // continues past the box.
    platform.messageBox.whileShown = [&] { newGameWhileShown = game->mblnNewGame; };
    mark(MINES[9][0], MINES[9][1]);
    EXPECT_FALSE(newGameWhileShown);  // set once the player has closed the message

    EXPECT_EQ(platform.messageBox.shown, (std::vector<fakes::ShownBox>{{WIN_TEXT, 64, "Ashgrove's Orvane"}}));
    EXPECT_TRUE(game->mblnNewGame);
    EXPECT_EQ(display.minesLeftCaption, "Mines Left : 0");
    EXPECT_EQ(game->minesFlagged(), 10);
    const FieldRows flagged = {
        "F#######",
        "########",
        "##F#####",
        "########",
        "####F###",
        "########",
        "F#####FF",
        "F#F###FF",
    };
    // The win leaves the flags drawn on the old field until the next press.
    EXPECT_EQ(picture(), flagged);

    // The next press, of any button, starts a new game first and then marks the new field.
    FieldRows next = SMALL_FIELD;
    // Reversed rows make the next field distinct, so the checks below can tell which field the
    // mark landed on.
    std::reverse(next.begin(), next.end());
    fakes::scriptMines(platform.random, next);
    display.log.clear();
    pressSquare(RIGHT, 3, 3);
    EXPECT_EQ(display.log.front(), "Cls");
    EXPECT_FALSE(game->mblnNewGame);
    EXPECT_EQ(game->field(), fakes::codesOf(next));
    EXPECT_EQ(game->flagsSet(), 1);
    EXPECT_EQ(picture()[3], "###F####");
    EXPECT_EQ(picture()[0], "########");
}

TEST_F(Marking, AfterAWinALeftPressStartsANewGameAndShowsThePressedLook)
{
    for (const auto& mine : MINES) mark(mine[0], mine[1]);
    ASSERT_TRUE(game->mblnNewGame);
    pressSquare(LEFT, 3, 3);
    EXPECT_FALSE(game->mblnNewGame);
    // The press that follows a win lays a new field, and that laying seeds again.
    EXPECT_EQ(platform.random.seeds, 3);
    EXPECT_EQ(picture()[3], "###p####");
    EXPECT_EQ(picture()[0], "########");
}

TEST_F(Marking, AnOpenedEmptySquareTakesAWrongFlagAndLooksCoveredWhenMadePlain)
{
    click(LEFT, 0, 4);
    ASSERT_EQ(picture()[0][4], '.');
    // The opened empty square can still take a flag, and it joins the wrong-flag list as mark 3.
    mark(0, 4);
    EXPECT_EQ(markOn(0, 4), 3);
    EXPECT_EQ(game->minesFlagged(), 0);
    mark(0, 4);
    mark(0, 4);
    // Back to plain, it is painted with the covered button image although it had been opened; its
    // field code stays 0 throughout.
    EXPECT_EQ(picture()[0][4], 'b');
    EXPECT_EQ(game->field()[0][4], 0);
}

TEST_F(Marking, TheReleaseOfAMarkingButtonChangesNothing)
{
    pressSquare(RIGHT, 5, 5);
    const auto marks = game->marks();
    display.log.clear();
    track(RIGHT, 200.0f, 8.0f);
    // The release comes over a different square after the pointer moved, and for a marking button
    // it does no drawing and changes no mark.
    releaseSquare(RIGHT, 5, 2);
    EXPECT_TRUE(display.log.empty());
    EXPECT_EQ(game->marks(), marks);
    EXPECT_EQ(game->field(), fakes::codesOf(SMALL_FIELD));
    EXPECT_FALSE(game->buttonDown());
}

}  // namespace
