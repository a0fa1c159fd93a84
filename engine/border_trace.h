#pragma once
// Walking the border of an empty area: the first half of opening it.

#include <cstdint>
#include <vector>

// Per row, the columns at which the area's border crosses that row, in the order recorded.
using RowEdges = std::vector<std::vector<std::int16_t>>;

// field[row][column] holds square codes (0 is empty); its shape is the field's. The square at
// (row, column) is empty. Sorted and read in pairs, each row's columns give the runs that cover the
// area, its rim and whatever the area encloses, and nothing beyond its outer border.
RowEdges TraceAreaBorder(const std::vector<std::vector<std::uint8_t>>& field, std::int16_t column,
                         std::int16_t row);
