#pragma once
#include <cstdint>

// The position of one square.
class clsCoords {
public:
    std::int16_t mintX = 0;  // column
    std::int16_t mintY = 0;  // row
};
