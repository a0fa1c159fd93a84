#pragma once
// A game on the fakes: the platform fakes installed, a recording display attached, and the mouse
// protocol driven by square or by pixel.

#include <gtest/gtest.h>

#include <memory>

#include "engine/clsDelver.h"
#include "tests/support/fake_display.h"
#include "tests/support/fake_platform.h"
#include "tests/support/field_script.h"

namespace fakes {

// Where a call left its by-reference position.
struct Written {
    float x;
    float y;
};

class GameTest : public ::testing::Test {
protected:
    // Creates the game (laying from whatever draws are queued), attaches the display, clears the log.
    void startGame()
    {
        game = std::make_unique<clsDelver>();
        game->frmDisplay(display);
        display.log.clear();
    }
    void SetUp() override { startGame(); }

    // Lays exactly this field (10 to 99 mines) and clears the log.
    void lay(const FieldRows& rows)
    {
        layField(*game, platform.random, rows);
        display.log.clear();
    }

    Written press(std::int16_t button, float x, float y)
    {
        game->BeginHitTest(button, x, y);
        return {x, y};
    }
    Written track(std::int16_t button, float x, float y)
    {
        game->TrackHitTest(button, x, y);
        return {x, y};
    }
    Written release(std::int16_t button, float x, float y)
    {
        game->EndHitTest(button, x, y);
        return {x, y};
    }
    // The same, at the middle of square (row, column).
    Written pressSquare(std::int16_t button, int row, int column) { return press(button, centre(column), centre(row)); }
    Written trackSquare(std::int16_t button, int row, int column) { return track(button, centre(column), centre(row)); }
    Written releaseSquare(std::int16_t button, int row, int column)
    {
        return release(button, centre(column), centre(row));
    }
    // A whole click: press and release on one square.
    void click(std::int16_t button, int row, int column)
    {
        pressSquare(button, row, column);
        releaseSquare(button, row, column);
    }

    static float centre(int index) { return static_cast<float>(index * 16 + 8); }

    std::vector<std::string> picture() const { return display.picture(game->rowCount(), game->colCount()); }

    static constexpr std::int16_t LEFT = 1;
    static constexpr std::int16_t RIGHT = 2;
    static constexpr std::int16_t MIDDLE = 4;

    FakePlatform platform;
    FakeDisplay display;
    std::unique_ptr<clsDelver> game;
};

}  // namespace fakes
