#pragma once
// Fields written as text, one string per row: '*' is a mine, any other character a square without one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/clsDelver.h"
#include "tests/support/fake_platform.h"

namespace fakes {

using FieldRows = std::vector<std::string>;
using Codes = std::vector<std::vector<std::uint8_t>>;  // [row][column]

// Queues the draws (column, then row, each (index + 0.5) / size) that make the next laying put
// its mines on the '*' squares, in reading order.
void scriptMines(ScriptedRandom& random, const FieldRows& rows);

// Sets game to the field's size and mine count (10 to 99 mines, no custom band) and starts a new
// game on exactly that field. The game needs its display attached.
void layField(clsDelver& game, ScriptedRandom& random, const FieldRows& rows);

// The square codes the field should hold: MINE_CODE on mines, the neighbour count elsewhere.
Codes codesOf(const FieldRows& rows);

// Marks for a field of this size with none set.
Codes noMarks(int rows, int columns);

// The mines of a field, as {row, column} in reading order.
std::vector<std::array<std::uint8_t, 2>> minesOf(const FieldRows& rows);

}  // namespace fakes
