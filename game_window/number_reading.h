#pragma once
// How the custom field dialog turns a box's text into a field size: the number the text begins
// with, rounded to a whole number (a half to the even neighbour) and fitted to the engine's types.

#include <cstdint>
#include <string_view>

// Blanks, tabs and line feeds are ignored; then an optional sign and digits with at most one
// decimal point, up to the first character that cannot continue the number. No number reads as 0.
double readNumber(std::string_view text);

// Rounds half to even; values beyond the 16-bit range stop at its ends.
std::int16_t roundToInt16(double value);

// Rounds half to even; a negative count becomes 0 and one above 255 stops at 255.
std::uint8_t roundToMineCount(double value);
