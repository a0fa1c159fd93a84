// Releases on every empty square of random fields, through the whole game: each opens exactly its
// area, the area's rim and whatever the area encloses, and nothing else.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "tests/support/game_fixture.h"

namespace {

using fakes::Codes;
using fakes::FieldRows;
using Squares = std::vector<std::vector<bool>>;

FieldRows randomField(std::mt19937& random, int rows, int columns, int mines)
{
    FieldRows text(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), '.'));
    std::uniform_int_distribution<int> square(0, rows * columns - 1);
    for (int laid = 0; laid < mines;) {
        const int at = square(random);
        char& spot = text[at / columns][at % columns];
        if (spot != '*') {
            spot = '*';
            ++laid;
        }
    }
    return text;
}

// The reference, by flooding: the area (empty squares joined through any of their eight
// neighbours), its rim (squares touching it), and every square that cannot reach the field's
// edge by steps up, down, left or right over squares outside the area.
Squares referenceOpening(const FieldRows& text, int row, int column)
{
    const int rows = static_cast<int>(text.size());
    const int columns = static_cast<int>(text[0].size());
    const Codes codes = fakes::codesOf(text);
    auto inside = [&](int r, int c) { return r >= 0 && r < rows && c >= 0 && c < columns; };

    Squares area(rows, std::vector<bool>(columns, false));
    std::vector<std::pair<int, int>> pending = {{row, column}};
    area[row][column] = true;
    while (!pending.empty()) {
        const auto [r, c] = pending.back();
        pending.pop_back();
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if (inside(r + dr, c + dc) && codes[r + dr][c + dc] == 0 && !area[r + dr][c + dc]) {
                    area[r + dr][c + dc] = true;
                    pending.push_back({r + dr, c + dc});
                }
            }
        }
    }

    Squares reachesEdge(rows, std::vector<bool>(columns, false));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const bool onEdge = r == 0 || c == 0 || r == rows - 1 || c == columns - 1;
            if (onEdge && !area[r][c]) {
                reachesEdge[r][c] = true;
                pending.push_back({r, c});
            }
        }
    }
    while (!pending.empty()) {
        const auto [r, c] = pending.back();
        pending.pop_back();
        for (const auto& [dr, dc] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            if (inside(r + dr, c + dc) && !area[r + dr][c + dc] && !reachesEdge[r + dr][c + dc]) {
                reachesEdge[r + dr][c + dc] = true;
                pending.push_back({r + dr, c + dc});
            }
        }
    }

    Squares opening(rows, std::vector<bool>(columns, false));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            bool touchesArea = false;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    touchesArea = touchesArea || (inside(r + dr, c + dc) && area[r + dr][c + dc]);
            opening[r][c] = touchesArea || !reachesEdge[r][c];
        }
    }
    return opening;
}

// How the opened squares look: counts with their digit, mines covered again, empty squares open.
FieldRows lookOf(const FieldRows& text, const Squares& opening)
{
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

std::string describe(const FieldRows& text, int row, int column)
{
    std::string out = "release on row " + std::to_string(row) + ", column " + std::to_string(column) + " of";
    for (const auto& line : text) out += "\n  " + line;
    return out;
}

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
        const FieldRows text = randomField(random, level.rows, level.columns, level.mines);
        ASSERT_NO_FATAL_FAILURE(lay(text));
        const Codes codes = fakes::codesOf(text);
        Squares openedSoFar(level.rows, std::vector<bool>(level.columns, false));
        for (int r = 0; r < level.rows; ++r) {
            for (int c = 0; c < level.columns; ++c) {
                if (codes[r][c] != 0) continue;
                ++releases;
                display.Cls();  // a fresh picture, so that this release's painting stands alone
                display.log.clear();
                click(LEFT, r, c);

                const Squares opening = referenceOpening(text, r, c);
                bool right = picture() == lookOf(text, opening);
                for (int rr = 0; rr < level.rows; ++rr) {
                    for (int cc = 0; cc < level.columns; ++cc) {
                        if (opening[rr][cc]) openedSoFar[rr][cc] = true;
                        const std::uint8_t code = codes[rr][cc];
                        const bool count = code >= 1 && code <= 8;
                        const std::uint8_t expected = count && openedSoFar[rr][cc] ? code + OPEN_OFFSET : code;
                        right = right && game->field()[rr][cc] == expected;
                    }
                }
                for (const std::string& line : display.log) {
                    if (line.rfind("SortedListCount -> ", 0) == 0) unpairedRows += std::stoi(line.substr(19)) % 2;
                }
                if (!right && ++wrong <= 3) ADD_FAILURE() << describe(text, r, c);
            }
        }
    }
    std::printf("[ info     ] %s: %d fields, %ld releases, %ld wrong openings, %ld unpaired rows\n", level.name,
                level.fields, releases, wrong, unpairedRows);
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
                         [](const ::testing::TestParamInfo<Level>& info) { return std::string(info.param.name); });

}  // namespace
