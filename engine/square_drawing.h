#pragma once
// The drawing steps that several rules share: a tile on a square, a count on a square, the status line.

#include <cstdint>

#include "engine/display.h"

// The palette entry a count is printed in (1 dark blue ... 8 dark grey).
Colour countColour(std::uint8_t count);

// Paints the whole 16 x 16 tile with its top left corner on square (row, column).
void paintTileOnSquare(DisplayWindow& window, Picture tile, int row, int column);

// Prints count (1 to 8) over the open square at (row, column), in the count's colour.
void printCountOnSquare(DisplayWindow& window, std::uint8_t count, int row, int column);

// "Mines Left : " followed by the number.
void writeStatusLine(DisplayWindow& window, int minesLeft);
