// A game's state: the new object, laying mines from the random source, and starting a new game.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/game_fixture.h"

namespace {

using fakes::FieldRows;

// The field as text, from the engine's own mine list.
FieldRows rowsOfMines(const clsDelver& game)
{
    // Mine list entries are row then column; at() throws if a listed mine lies outside rowCount by
    // colCount.
    const auto columns = static_cast<std::size_t>(game.colCount());
    FieldRows rows(static_cast<std::size_t>(game.rowCount()), std::string(columns, '.'));
    for (const auto& mine : game.mineList()) {
        // Only mines are marked here; codesOf then works out the counts from this text.
        rows.at(mine[0]).at(mine[1]) = '*';
    }
    return rows;
}

// Constructing the game lays a beginner field straight away, using the platform's random source.
TEST(NewObject, HoldsBeginnerFieldWithTenDistinctMinesAndNothingElse)
{
    fakes::FakePlatform platform;
    clsDelver game;

    EXPECT_EQ(game.rowCount(), 8);
    EXPECT_EQ(game.colCount(), 8);
    EXPECT_EQ(game.mineCount(), 10);
    ASSERT_EQ(game.mineList().size(), 10u);
    // Putting the entries in a set removes duplicates, so a set size of 10 proves that no square
    // was drawn twice.
    std::set<std::array<std::uint8_t, 2>> distinct(game.mineList().begin(), game.mineList().end());
    EXPECT_EQ(distinct.size(), 10u);
    EXPECT_EQ(game.field(), fakes::codesOf(rowsOfMines(game)));  // mines where listed, counts around them
    for (const auto& row : game.marks()) {
        for (const auto mark : row) {
            EXPECT_EQ(mark, MARK_NONE);
        }
    }
    EXPECT_EQ(game.flagsSet(), 0);
    EXPECT_EQ(game.minesFlagged(), 0);
    EXPECT_TRUE(game.wrongFlags().empty());
    EXPECT_EQ(game.pressedX(), -1);
    EXPECT_EQ(game.pressedY(), -1);
    EXPECT_FALSE(game.mblnNewGame);
    EXPECT_FALSE(game.buttonDown());
    // The constructor's single laying accounts for the single seeding.
    EXPECT_EQ(platform.random.seeds, 1);
    EXPECT_TRUE(platform.sound.played.empty());
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

TEST(NewObject, AttachingTheDisplayDrawsNoSquare)
{
    fakes::FakePlatform platform;
    fakes::FakeDisplay display;
    clsDelver game;
    game.frmDisplay(display);
    // Attaching sizes the window, but it neither clears it nor paints or prints any square.
    EXPECT_EQ(display.count("Cls"), 0);
    EXPECT_EQ(display.count("Paint"), 0);
    EXPECT_EQ(display.count("Print"), 0);
    // An untouched picture reads all covered, so nothing was drawn over it.
    EXPECT_EQ(display.picture(8, 8), FieldRows(8, "########"));
}

class Laying : public fakes::GameTest {};

TEST_F(Laying, ScriptedDrawsGiveTheExactCodes)
{
    // The layout puts a corner, an edge and an inner square each fully surrounded by mines, plus
    // ordinary counts.
    const FieldRows rows = {
        ".*..*.*.",
        "**..***.",
        "........",
        "........",
        "...***..",
        "...*.*..",
        "...***..",
        "........",
    };
    ASSERT_NO_FATAL_FAILURE(lay(rows));
    const auto& field = game->field();
    // The corner (0,0) has only three neighbours, (0,1), (1,0) and (1,1), and all three are mines.
    EXPECT_EQ(field[0][0], 3);  // a corner beside three mines
    // The edge square (0,5) has five neighbours, (0,4), (0,6) and (1,4) to (1,6), and every one is
    // a mine.
    EXPECT_EQ(field[0][5], 5);  // an edge square with every neighbour a mine
    EXPECT_EQ(field[5][4], 8);  // an inner square with every neighbour a mine
    EXPECT_EQ(field[0][1], MINE_CODE);
    EXPECT_EQ(field[7][0], 0);
    // Only row 4, columns 3 to 5, hold mines next to (3,4), so it counts 3.
    EXPECT_EQ(field[3][4], 3);
    // Of the neighbours of (2,7), only (1,6) is a mine.
    EXPECT_EQ(field[2][7], 1);
}

TEST_F(Laying, AMineAddsOneToEveryNeighbourInsideTheField)
{
    // Mines in a corner, on an edge and inside, far from each other, plus seven elsewhere.
    const FieldRows rows = {
        "*.......*....*..",
        "................",
        "................",
        "......*.........",
        "................",
        "................",
        "................",
        "*..............*",
        "................",
        "................",
        "......*.......*.",
        "................",
        "................",
        "................",
        "................",
        "*......*........",
    };
    ASSERT_NO_FATAL_FAILURE(lay(rows));
    const auto& field = game->field();
    // Counting the 1s around each lone mine shows how many in-field neighbours it touched: three
    // at a corner, five on an edge, eight inside. The mine's own square holds the mine code, not
    // 1, so it drops out of the sums.
    int aroundCorner = 0, aroundEdge = 0, aroundInside = 0;
    for (int r = 0; r <= 1; ++r)
        for (int c = 0; c <= 1; ++c) aroundCorner += field[r][c] == 1;
    for (int r = 0; r <= 1; ++r)
        for (int c = 7; c <= 9; ++c) aroundEdge += field[r][c] == 1;
    for (int r = 2; r <= 4; ++r)
        for (int c = 5; c <= 7; ++c) aroundInside += field[r][c] == 1;
    EXPECT_EQ(aroundCorner, 3);
    EXPECT_EQ(aroundEdge, 5);
    EXPECT_EQ(aroundInside, 8);
}

TEST_F(Laying, AClashDrawsColumnAndRowAgainColumnFirst)
{
    // draw(i) gives the middle of the i-th eighth of the range, so scaling by 8 and rounding down
    // lands on index i; for example draw(2) = 2.5 / 8 = 0.3125.
    auto draw = [](int index) { return (static_cast<float>(index) + 0.5f) / 8.0f; };
    // Mine 0 at column 2, row 3; mine 1 first hits the same square, then draws column 4, row 6.
    platform.random.draws = {draw(2), draw(3), draw(2), draw(3), draw(4), draw(6)};
    const int others[8][2] = {{0, 0}, {0, 7}, {7, 0}, {7, 7}, {1, 1}, {1, 6}, {6, 1}, {5, 5}};
    for (const auto& square : others) {
        // The column is pushed before the row for each square, matching the column-first draw
        // order.
        platform.random.draws.push_back(draw(square[1]));
        platform.random.draws.push_back(draw(square[0]));
    }
    startGame();

    ASSERT_EQ(game->mineList().size(), 10u);
    // The list stores row then column, so column 2, row 3 becomes {3, 2}.
    EXPECT_EQ(game->mineList()[0], (std::array<std::uint8_t, 2>{3, 2}));
    EXPECT_EQ(game->mineList()[1], (std::array<std::uint8_t, 2>{6, 4}));
    // All draws are consumed, so the clash cost exactly one extra pair and nothing more.
    EXPECT_TRUE(platform.random.draws.empty());
    EXPECT_EQ(game->field()[6][4], MINE_CODE);
    // A mine at [6][4] and none at [4][6] shows that the redrawn row and column were not swapped.
    EXPECT_NE(game->field()[4][6], MINE_CODE);
}

TEST_F(Laying, EveryLayingSeedsFromTheClock)
{
    // The fixture's laying has already seeded once.
    EXPECT_EQ(platform.random.seeds, 1);
    game->NewGame();
    EXPECT_EQ(platform.random.seeds, 2);
    setSize(16, 16, 40);
    EXPECT_EQ(platform.random.seeds, 2);  // a size change lays nothing
}

TEST_F(Laying, AFieldOfMinesOnlyIsLaidToTheEnd)
{
    // The densest fields allowed: the custom maximum, and a plain request for more mines than squares.
    struct Case { std::uint8_t requested; bool custom; std::uint8_t laid; };
    // The custom maximum of 16 on 8 by 8, and a plain 99 cut down to all 64 squares; in the second
    // case the last mine has exactly one free square left.
    for (const Case& c : {Case{16, true, 16}, Case{99, false, 64}}) {
        setSize(8, 8, c.requested, c.custom);
        game->NewGame();
        ASSERT_EQ(game->mineList().size(), c.laid);
        std::set<std::array<std::uint8_t, 2>> distinct(game->mineList().begin(), game->mineList().end());
        EXPECT_EQ(distinct.size(), c.laid);
        EXPECT_EQ(game->field(), fakes::codesOf(rowsOfMines(*game)));
    }
}

class StartingANewGame : public fakes::GameTest {};

TEST_F(StartingANewGame, ResetsThePlayAndLaysAFreshFieldOfTheSameSize)
{
    // Eleven mines on a 16 by 16 field, which sets the mine count that the new game keeps.
    const FieldRows first = {
        "*.......*.......",
        "........*.......",
        "................",
        "......*.........",
        "...........*....",
        "................",
        "................",
        "*..............*",
        "................",
        "................",
        "......*.......*.",
        "................",
        "................",
        "................",
        "................",
        "*......*........",
    };
    ASSERT_NO_FATAL_FAILURE(lay(first));
    click(RIGHT, 0, 0);     // flag on a mine
    click(RIGHT, 5, 5);     // wrong flag
    click(RIGHT, 5, 9);     // wrong flag
    click(RIGHT, 12, 12);   // flag ...
    click(RIGHT, 12, 12);   // ... turned into a question mark
    click(LEFT, 1, 7);      // a count opened
    pressSquare(LEFT, 2, 2);  // a press under way
    ASSERT_EQ(game->flagsSet(), 3);
    ASSERT_EQ(game->wrongFlags().size(), 2u);
    // The flag is set by hand so the test can show that NewGame clears it.
    game->mblnNewGame = true;

    FieldRows second = first;
    // Reversing the rows gives a different layout, so the new field can be told apart from the old
    // one.
    std::reverse(second.begin(), second.end());
    fakes::scriptMines(platform.random, second);
    display.log.clear();
    game->NewGame();

    EXPECT_EQ(display.log.front(), "Cls");
    EXPECT_EQ(display.log.back(), "SetMinesLeftCaption Mines Left : 11");
    // NewGame performs exactly two display operations, clearing and recaptioning; it paints no
    // individual square.
    EXPECT_EQ(display.log.size(), 2u);
    EXPECT_EQ(display.drawnPicture(16, 16), FieldRows(16, std::string(16, '#')));
    EXPECT_EQ(game->flagsSet(), 0);
    EXPECT_EQ(game->minesFlagged(), 0);
    EXPECT_TRUE(game->wrongFlags().empty());
    EXPECT_EQ(game->marks(), fakes::noMarks(16, 16));
    EXPECT_EQ(game->pressedX(), -1);
    EXPECT_EQ(game->pressedY(), -1);
    EXPECT_FALSE(game->mblnNewGame);
    EXPECT_FALSE(game->buttonDown());
    EXPECT_EQ(game->rowCount(), 16);
    EXPECT_EQ(game->colCount(), 16);
    EXPECT_EQ(game->mineCount(), 11);
    // The field now matches the freshly scripted layout, not the one that was played on.
    EXPECT_EQ(game->field(), fakes::codesOf(second));
}

TEST_F(StartingANewGame, ArraysKeepThePreviousShapeUntilTheNextPressAfterASizeChange)
{
    // The request of 100 mines is capped at 99, while the arrays keep their 8 by 8 shape.
    setSize(16, 30, 100);
    game->mblnNewGame = true;

    EXPECT_EQ(game->rowCount(), 16);
    EXPECT_EQ(game->colCount(), 30);
    EXPECT_EQ(display.minesLeftCaption, "Mines Left : 99");
    // Until the next new game, the arrays and mine list keep the previous field's shape and mines.
    EXPECT_EQ(game->field().size(), 8u);
    EXPECT_EQ(game->field()[0].size(), 8u);
    EXPECT_EQ(game->mineList().size(), 10u);

    // With mblnNewGame set, this press first starts a new game, which lays the field at the size
    // now in effect.
    pressSquare(LEFT, 0, 0);
    EXPECT_EQ(game->field().size(), 16u);
    EXPECT_EQ(game->field()[0].size(), 30u);
    EXPECT_EQ(game->mineList().size(), 99u);
}

}  // namespace
