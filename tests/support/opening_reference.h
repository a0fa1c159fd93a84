#pragma once
// What a release on an empty square must open, worked out by flooding instead of tracing, and the
// random fields the tracing is checked on.

#include <random>
#include <string>
#include <vector>

#include "tests/support/field_script.h"

namespace fakes {

using Squares = std::vector<std::vector<bool>>;  // [row][column], true where a square is included

// The area of an empty square: the empty squares reached through any of the eight neighbours.
Squares areaAround(const Codes& field, int row, int column);

// The area, its rim, and every square the area encloses, that is every square that cannot reach
// the field's edge by steps up, down, left or right without entering the area. Counts that touch
// the area and reach the edge that way (with the mines behind them) are not enclosed.
Squares expectedOpening(const Codes& field, const Squares& area);

// Uniformly random mines; drawn from the raw generator so that every standard library lays the
// same fields from one seed.
FieldRows randomMines(std::mt19937& random, int rows, int columns, int mines);

// "release on row r, column c:" and the field, for a failure message.
std::string describeRelease(const FieldRows& text, int row, int column);

}  // namespace fakes
