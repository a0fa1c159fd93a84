#pragma once
// Names of parameterised cases, so that every test's name reads as words.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace fakes {

// For case tables whose rows carry a name.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};

// A mouse button code (1 left, 2 right, 4 middle) as the buttons it holds: "RightAndMiddle".
struct ButtonsName {
    std::string operator()(const ::testing::TestParamInfo<std::int16_t>& info) const
    {
        std::string name;
        for (const auto& [code, button] : {std::pair{1, "Left"}, {2, "Right"}, {4, "Middle"}}) {
            if (info.param & code)
                name += (name.empty() ? "" : "And") + std::string(button);
        }
        return name.empty() ? "None" : name;
    }
};

}  // namespace fakes
