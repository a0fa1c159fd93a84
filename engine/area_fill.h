#pragma once
// Opening an empty area, second half: the runs that the border trace found, painted row by row.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/border_trace.h"
#include "engine/display.h"

using SquareGrid = std::vector<std::vector<std::uint8_t>>;  // [row][column]

// A column as one list character: "0" to "9", then "A" to "Z" for columns 10 to 35.
std::string columnItem(int column);
// The column an item of the sorted list stands for; -1 for an item that names none.
int columnOfItem(const std::string& item);

// Sorts each row's edges in the window's sorted list and opens every pair as one run: one strip
// paint, then marks, mines and counts square by square. Covered counts in a run become open.
// Only squares inside the arrays' own shape are read, painted or changed.
void fillArea(DisplayWindow& window, const RowEdges& edges, SquareGrid& field, const SquareGrid& marks);
