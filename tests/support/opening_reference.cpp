/*
 * Works out, by flooding, what a release on an empty square should open, as a reference to check
 * the engine's tracing against. areaAround grows the region of zero-count squares joined through
 * any of the eight neighbours. expectedOpening adds the squares around that region and everything
 * the region walls off from the edge. randomMines and describeRelease supply the test fields and
 * the failure text. Both floods keep an explicit stack of pending squares instead of recursing.
 */
#include "tests/support/opening_reference.h"

#include <utility>

namespace fakes {

namespace {

bool inside(const Codes& field, int row, int column)
{
    // The width is taken from field[0], so the field must be non-empty and every row as long as
    // the first.
    return row >= 0 && row < static_cast<int>(field.size()) && column >= 0 &&
           column < static_cast<int>(field[0].size());
}

}  // namespace

Squares areaAround(const Codes& field, int row, int column)
{
    Squares area(field.size(), std::vector<bool>(field[0].size(), false));
    std::vector<std::pair<int, int>> pending{{row, column}};
    // The start square is included whatever its code; only the squares reached from it must be 0.
    area[row][column] = true;
    while (!pending.empty()) {
        const auto [r, c] = pending.back();
        pending.pop_back();
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                // A square is marked before it is pushed, so each square enters the stack at most
                // once.
                if (inside(field, r + dr, c + dc) && field[r + dr][c + dc] == 0 && !area[r + dr][c + dc]) {
                    area[r + dr][c + dc] = true;
                    pending.push_back({r + dr, c + dc});
                }
            }
        }
    }
    return area;
}

Squares expectedOpening(const Codes& field, const Squares& area)
{
    const int rows = static_cast<int>(field.size());
    const int columns = static_cast<int>(field[0].size());
    std::vector<std::pair<int, int>> pending;
    Squares outside(rows, std::vector<bool>(columns, false));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The outside flood starts from every edge square that is not in the area.
            if ((r == 0 || c == 0 || r == rows - 1 || c == columns - 1) && !area[r][c]) {
                outside[r][c] = true;
                pending.push_back({r, c});
            }
        }
    }
    // Outside moves only in four directions while the area joins diagonally, so a diagonal chain
    // of area squares still blocks it.
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!pending.empty()) {
        const auto [r, c] = pending.back();
        pending.pop_back();
        for (const auto& step : steps) {
            const int nr = r + step[0];
            const int nc = c + step[1];
            if (inside(field, nr, nc) && !area[nr][nc] && !outside[nr][nc]) {
                outside[nr][nc] = true;
                pending.push_back({nr, nc});
            }
        }
    }

    Squares expected(rows, std::vector<bool>(columns, false));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            bool touchesArea = false;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    touchesArea = touchesArea || (inside(field, r + dr, c + dc) && area[r + dr][c + dc]);
            // The block includes the square itself, so area squares count as touching. Enclosed
            // squares are kept even when they touch nothing, mines included.
            expected[r][c] = touchesArea || !outside[r][c];
        }
    }
    return expected;
}

FieldRows randomMines(std::mt19937& random, int rows, int columns, int mines)
{
    FieldRows text(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), '.'));
    for (int laid = 0; laid < mines;) {
        // Squares that already hold a mine are drawn again, so mines must not exceed rows *
        // columns or the loop never ends. The index splits as row = square / columns, column =
        // square % columns.
        const auto square = random() % static_cast<unsigned>(rows * columns);
        char& spot = text[square / columns][square % columns];
        if (spot != '*') {
            spot = '*';
            ++laid;
        }
    }
    return text;
}

std::string describeRelease(const FieldRows& text, int row, int column)
{
    std::string out = "release on row " + std::to_string(row) + ", column " + std::to_string(column) + ":";
    for (const auto& line : text) out += "\n  " + line;
    return out;
}

}  // namespace fakes
