/*
 * Paints an area's runs row by row: each row's edge columns pass through the window's sorted list
 * as one-character items, come back in ascending pairs, and each pair is painted as one open
 * strip, then finished square by square from the field and mark grids. The list is emptied after
 * each row.
 */
#include "engine/area_fill.h"

#include <algorithm>

#include "engine/clsDelver.h"
#include "engine/square_drawing.h"

namespace {

// Squares are this many pixels a side: row 2, column 3 sits at (48, 32).
constexpr float SQUARE_PIXELS = 16.0f;

// One square of a run, after the strip has painted it open.
void finishSquare(DisplayWindow& window, std::uint8_t& code, std::uint8_t mark, int row, int column)
{
    if (mark != MARK_NONE) {
        paintTileOnSquare(window, mark == MARK_QUESTION ? Picture::imgQuestion : Picture::imgFlag, row, column);
        return;
    }
    if (code == 0) {
        return;  // the strip's open look is all an empty square needs
    }
    // Codes from OPEN_OFFSET up are already open and print their count less the offset; a covered
    // count is printed and then stored as open.
    if (code >= OPEN_OFFSET) {
        printCountOnSquare(window, static_cast<std::uint8_t>(code - OPEN_OFFSET), row, column);
    } else if (code == MINE_CODE) {
        window.SetPrintPosition(static_cast<float>(column) * SQUARE_PIXELS, static_cast<float>(row) * SQUARE_PIXELS);
        paintTileOnSquare(window, Picture::imgButton, row, column);  // a mine inside a run shows covered
    } else {
        printCountOnSquare(window, code, row, column);
        code = static_cast<std::uint8_t>(code + OPEN_OFFSET);
    }
}

void fillRun(DisplayWindow& window, SquareGrid& field, const SquareGrid& marks, int row, int first, int last)
{
    // Both ends are inclusive: first 2, last 5 gives a strip 4 squares, 64 pixels, wide, starting
    // at x 32.
    const int width = last - first + 1;
    window.PaintPicturePart(Picture::imgOpenBlocks, static_cast<float>(first) * SQUARE_PIXELS,
                            static_cast<float>(row) * SQUARE_PIXELS, 0.0f, 0.0f,
                            static_cast<float>(width) * SQUARE_PIXELS, SQUARE_PIXELS);
    for (int column = first; column <= last; ++column) {
        finishSquare(window, field[row][column], marks[row][column], row, column);
    }
}

}  // namespace

std::string columnItem(int column)
{
    // Digits come before capitals in character order, so sorting these single characters sorts the
    // columns by number: 9 stays below 10, which becomes "A".
    return std::string(1, static_cast<char>(column < 10 ? column + 48 : column + 55));
}

int columnOfItem(const std::string& item)
{
    if (item.size() != 1) {
        return -1;
    }
    const int code = static_cast<unsigned char>(item[0]);
    if (code >= 48 && code <= 57) {
        return code - 48;
    }
    if (code >= 65 && code <= 90) {
        return code - 55;
    }
    return -1;
}

void fillArea(DisplayWindow& window, const RowEdges& edges, SquareGrid& field, const SquareGrid& marks)
{
    const std::size_t rows = std::min({edges.size(), field.size(), marks.size()});
    for (std::size_t row = 0; row < rows; ++row) {
        if (edges[row].empty()) {
            continue;
        }
        // Edges outside this row's shorter array are dropped, so a stray edge never reaches the
        // painting.
        const int columns = static_cast<int>(std::min(field[row].size(), marks[row].size()));
        for (const std::int16_t column : edges[row]) {
            if (column >= 0 && column < columns) {
                window.SortedAddItem(columnItem(column));
            }
        }
        // Only whole pairs are runs: a lone last item has no partner to read.
        const int count = window.SortedListCount();
        for (int i = 0; i + 1 < count; i += 2) {
            const int first = columnOfItem(window.SortedList(i));
            const int last = columnOfItem(window.SortedList(i + 1));
            if (first >= 0 && first <= last && last < columns) {
                fillRun(window, field, marks, static_cast<int>(row), first, last);
            }
        }
        window.SortedClear();
    }
}
