#include "game_window/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

double roundHalfToEven(double value)
{
    double whole = std::floor(value);
    double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return whole;
}

// A number beyond a double's range is too small for it when it has no whole part, else too large.
bool tooSmallToHold(std::string_view number)
{
    const std::string_view whole = number.substr(0, number.find('.'));
    return whole.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

double readNumber(std::string_view text)
{
    std::string number;  // digits and at most one point, blanks dropped
    bool negative = false;
    bool signAllowed = true;
    bool pointSeen = false;
    for (char c : text) {
        if (isIgnored(c))
            continue;
        if (signAllowed && (c == '+' || c == '-')) {
            negative = c == '-';
            signAllowed = false;
        } else if (isDigit(c)) {
            number += c;
            signAllowed = false;
        } else if (c == '.' && !pointSeen) {
            number += c;
            pointSeen = true;
            signAllowed = false;
        } else {
            break;
        }
    }
    if (number.empty() || number == ".")
        return 0.0;
    // from_chars keeps the decimal point a point whatever the locale says.
    double value = 0.0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = tooSmallToHold(number) ? 0.0 : std::numeric_limits<double>::infinity();
    else if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

std::int16_t roundToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    double whole = roundHalfToEven(value);
    if (whole < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (whole > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(whole);
}

std::uint8_t roundToMineCount(double value)
{
    if (std::isnan(value))
        return 0;
    double whole = roundHalfToEven(value);
    // A typed "-5" cannot be a count: it asks for the fewest mines the field allows.
    if (whole < 0.0)
        return 0;
    if (whole > 255.0)
        return 255;
    return static_cast<std::uint8_t>(whole);
}
