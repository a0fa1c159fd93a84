// Releases on every empty square of random fields, through the whole game: each opens exactly its
// area, the area's rim and whatever the area encloses, and nothing else.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "tests/support/game_fixture.h"
#include "tests/support/opening_reference.h"
#include "tests/support/test_names.h"

namespace {

using fakes::Codes;
using fakes::FieldRows;
using fakes::Squares;

// How the opened squares look: counts with their digit, mines covered again, empty squares open.
FieldRows lookOf(const FieldRows& text, const Squares& opening)
{
    // codesOf gives raw counts, so a digit needs no offset taken off. Mines show as 'b' because
    // the game paints the button back over them.
    const Codes codes = fakes::codesOf(text);
    FieldRows look(text.size(), std::string(text[0].size(), '#'));
    for (std::size_t r = 0; r < text.size(); ++r) {
        for (std::size_t c = 0; c < text[0].size(); ++c) {
            if (!opening[r][c]) continue;
            const std::uint8_t code = codes[r][c];
            look[r][c] = code == MINE_CODE ? 'b' : code == 0 ? '.' : static_cast<char>('0' + code);
        }
    }
    return look;
}

// Fields is how many random fields are laid. The seed keeps those fields the same on every run.
struct Level {
    const char* name;
    int rows, columns, mines, fields;
    unsigned seed;
};

class AreaOpening : public fakes::GameTest, public ::testing::WithParamInterface<Level> {};

TEST_P(AreaOpening, EveryEmptySquareOpensItsAreaRimAndEnclosedSquaresExactly)
{
    const Level& level = GetParam();
    std::mt19937 random(level.seed);
    long releases = 0, wrong = 0, unpairedRows = 0;
    for (int n = 0; n < level.fields; ++n) {
        const FieldRows text = fakes::randomMines(random, level.rows, level.columns, level.mines);
        ASSERT_NO_FATAL_FAILURE(lay(text));
        const Codes codes = fakes::codesOf(text);
        // Counts stay open after their release, so the expected field code must remember every
        // square opened earlier in the same field.
        Squares openedSoFar(level.rows, std::vector<bool>(level.columns, false));
        for (int r = 0; r < level.rows; ++r) {
            for (int c = 0; c < level.columns; ++c) {
                // Only empty squares are released, since only they open an area.
                if (codes[r][c] != 0) continue;
                ++releases;
                display.Cls();  // a fresh picture, so that this release's painting stands alone
                display.log.clear();
                click(LEFT, r, c);

                // The reference opening is the empty area around the square, plus its rim of
                // counts and whatever it encloses.
                const Squares opening = fakes::expectedOpening(codes, fakes::areaAround(codes, r, c));
                bool right = picture() == lookOf(text, opening);
                for (int rr = 0; rr < level.rows; ++rr) {
                    for (int cc = 0; cc < level.columns; ++cc) {
                        if (opening[rr][cc]) openedSoFar[rr][cc] = true;
                        const std::uint8_t code = codes[rr][cc];
                        const bool count = code >= 1 && code <= 8;
                        // Mines and empty squares never change code. A count carries OPEN_OFFSET
                        // once this or any earlier release has opened it.
                        const std::uint8_t expected = count && openedSoFar[rr][cc] ? code + OPEN_OFFSET : code;
                        right = right && game->field()[rr][cc] == expected;
                    }
                }
                for (const std::string& line : display.log) {
                    // An odd item count in a row means an edge without a partner.
                    if (line.rfind("SortedListCount -> ", 0) == 0) unpairedRows += std::stoi(line.substr(19)) % 2;
                }
                // Only the first three wrong releases are described, to keep a bad run's output
                // readable.
                if (!right && ++wrong <= 3) ADD_FAILURE() << fakes::describeRelease(text, r, c);
            }
        }
    }
    std::printf("[ info     ] %s: %d fields, %ld releases, %ld wrong openings, %ld unpaired rows\n", level.name,
                level.fields, releases, wrong, unpairedRows);
    // Each field must average more than one release, so the levels really exercise areas.
    EXPECT_GT(releases, level.fields);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(unpairedRows, 0);
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, AreaOpening,
                         ::testing::Values(Level{"Beginner", 8, 8, 10, 150, 11},
                                           Level{"Intermediate", 16, 16, 40, 60, 12},
                                           Level{"Expert", 16, 30, 99, 40, 13},
                                           Level{"Largest", 24, 36, 99, 25, 14}),
                         fakes::CaseName());

}  // namespace
