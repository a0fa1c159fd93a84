/*
 * Turns a square's row and column into its top left pixel, 16 pixels per square, and draws there
 * on the window: a tile, a count in its colour, or the status caption. countColour uses the count
 * as the table index, so 0 gets the first entry and a count above 8 gets a default Colour.
 */
#include "engine/square_drawing.h"

#include <array>
#include <string>

namespace {

// Kept equal to the engine's own square size, so that tiles land on the squares that the mouse
// tests hit.
constexpr float SQUARE_PIXELS = 16.0f;

// Entries 1 to 8 of the standard 16-colour palette.
constexpr std::array<Colour, 9> COUNT_COLOURS = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
}};

}  // namespace

Colour countColour(std::uint8_t count)
{
    return count < COUNT_COLOURS.size() ? COUNT_COLOURS[count] : Colour{};
}

void paintTileOnSquare(DisplayWindow& window, Picture tile, int row, int column)
{
    window.PaintPicture(tile, static_cast<float>(column) * SQUARE_PIXELS, static_cast<float>(row) * SQUARE_PIXELS);
}

void printCountOnSquare(DisplayWindow& window, std::uint8_t count, int row, int column)
{
    window.SetPrintPosition(static_cast<float>(column) * SQUARE_PIXELS, static_cast<float>(row) * SQUARE_PIXELS);
    window.SetForeColor(countColour(count));
    window.PrintNumber(count);
}

void writeStatusLine(DisplayWindow& window, int minesLeft)
{
    window.SetMinesLeftCaption("Mines Left : " + std::to_string(minesLeft));
}
