#pragma once
// Checks that a game's state is whole: the rules' invariants, the square codes and marks from
// their tables, and at most one pressed-look image showing.

#include <gtest/gtest.h>

#include "engine/clsDelver.h"
#include "tests/support/fake_display.h"
#include "tests/support/fake_platform.h"

namespace fakes {

// Follows one game through a run of operations; a laying is noticed by the random source's seeding.
class EngineInvariants {
public:
    // The game must have no size change pending.
    EngineInvariants(const clsDelver& game, const ScriptedRandom& random, const FakeDisplay& display);

    // Tell after every SetMineFieldDimension: until the next laying the arrays keep their shape.
    void noteSizeChange() { sizeChangedSinceLaying_ = true; }

    // Call after every operation.
    ::testing::AssertionResult check();

private:
    const clsDelver& game_;
    const ScriptedRandom& random_;
    const FakeDisplay& display_;
    int seedsSeen_;
    int laidRows_;
    int laidColumns_;
    int laidMines_;
    bool sizeChangedSinceLaying_ = false;
};

}  // namespace fakes
