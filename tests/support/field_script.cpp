/*
 * Turns a text field into what the engine tests need: scripted random draws that steer the
 * engine's mine laying onto the '*' squares, the square codes the laid field should hold, and an
 * unmarked marks grid. layField ties these together: it sets the size, queues the draws from
 * scriptMines, starts a new game, then asserts that every draw was used and that the field equals
 * codesOf. minesOf fixes reading order, and that order decides the order of the draws.
 */
#include "tests/support/field_script.h"

#include <gtest/gtest.h>

namespace fakes {

void scriptMines(ScriptedRandom& random, const FieldRows& rows)
{
    const auto rowCount = static_cast<float>(rows.size());
    // An empty field gives 0 columns, but then there are no mines, so the loop never divides by
    // it.
    const auto columnCount = static_cast<float>(rows.empty() ? 0 : rows.front().size());
    for (const auto& mine : minesOf(rows)) {
        // Each draw is the middle of its index's band, away from both band edges: column 2 of 8
        // gives 2.5 / 8 = 0.3125.
        random.draws.push_back((static_cast<float>(mine[1]) + 0.5f) / columnCount);
        random.draws.push_back((static_cast<float>(mine[0]) + 0.5f) / rowCount);
    }
}

void layField(clsDelver& game, ScriptedRandom& random, const FieldRows& rows)
{
    const std::size_t mines = minesOf(rows).size();
    // ASSERT only returns from this function, so callers wrap layField in ASSERT_NO_FATAL_FAILURE
    // to stop the test.
    ASSERT_GE(mines, 10u) << "the engine lays at least 10 mines";
    ASSERT_LE(mines, 99u) << "the engine lays at most 99 mines";
    std::int16_t rowCount = static_cast<std::int16_t>(rows.size());
    // rows.front() cannot be missing here, because passing the mine check means there is at least
    // one row.
    std::int16_t columnCount = static_cast<std::int16_t>(rows.front().size());
    std::uint8_t mineCount = static_cast<std::uint8_t>(mines);
    bool custom = false;
    game.SetMineFieldDimension(rowCount, columnCount, mineCount, custom);
    // The draws are queued after the size is set and before NewGame, which is the call that uses
    // them.
    scriptMines(random, rows);
    game.NewGame();
    // Leftover draws mean the laying took fewer draws than the field has mines.
    ASSERT_TRUE(random.draws.empty()) << "the laying did not use every scripted draw";
    ASSERT_EQ(game.field(), codesOf(rows));
}

std::vector<std::array<std::uint8_t, 2>> minesOf(const FieldRows& rows)
{
    std::vector<std::array<std::uint8_t, 2>> mines;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] == '*') {
                mines.push_back({static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)});
            }
        }
    }
    return mines;
}

Codes codesOf(const FieldRows& rows)
{
    const int rowCount = static_cast<int>(rows.size());
    Codes codes(rows.size());
    for (int row = 0; row < rowCount; ++row) {
        const int columnCount = static_cast<int>(rows[row].size());
        codes[row].assign(rows[row].size(), 0);
        for (int column = 0; column < columnCount; ++column) {
            if (rows[row][column] == '*') {
                codes[row][column] = MINE_CODE;
                continue;
            }
            // The square is not a mine, so counting the whole 3x3 block counts only its
            // neighbours. In SMALL_FIELD, (1, 1) finds (0, 0) and (2, 2) and gets 2.
            int around = 0;
            for (int r = row - 1; r <= row + 1; ++r) {
                for (int c = column - 1; c <= column + 1; ++c) {
                    // Bounds are checked against each row's own length, so ragged rows are never
                    // read past their end.
                    if (r >= 0 && r < rowCount && c >= 0 && c < static_cast<int>(rows[r].size()) &&
                        rows[r][c] == '*') {
                        ++around;
                    }
                }
            }
            codes[row][column] = static_cast<std::uint8_t>(around);
        }
    }
    return codes;
}

Codes noMarks(int rows, int columns)
{
    return Codes(static_cast<std::size_t>(rows), std::vector<std::uint8_t>(static_cast<std::size_t>(columns), MARK_NONE));
}

}  // namespace fakes
