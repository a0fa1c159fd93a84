// The clock-seeded random source the program lays its mines with (every other test scripts it).

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/clsDelver.h"
#include "tests/support/fake_display.h"
#include "tests/support/fake_platform.h"

namespace {

TEST(RandomSource, DrawsStayBelowOneAndSpreadEvenlyOverTheRange)
{
    platform::Random& random = platform::random();
    random.seedFromClock();
    constexpr int kDraws = 1'000'000;
    std::array<int, 10> tenths{};
    for (int i = 0; i < kDraws; ++i) {
        const float draw = random.next();
        ASSERT_GE(draw, 0.0f);
        ASSERT_LT(draw, 1.0f);
        ++tenths[static_cast<std::size_t>(draw * 10.0f)];
    }
    for (int count : tenths) {
        EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
    }
}

TEST(RandomSource, TwoLayingsInARowDiffer)
{
    fakes::FakePlatform fakes;
    platform::install(static_cast<platform::Random*>(nullptr));  // the program's own source again
    fakes::FakeDisplay display;
    clsDelver game;
    game.frmDisplay(display);

    // The squares laid, whatever the order of laying.
    std::set<std::set<std::array<std::uint8_t, 2>>> layings;
    for (int i = 0; i < 2; ++i) {
        game.NewGame();
        const auto& mines = game.mineList();
        ASSERT_EQ(mines.size(), 10u);
        layings.insert({mines.begin(), mines.end()});
    }
    EXPECT_EQ(layings.size(), 2u);
}

}  // namespace
