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

// A size request as the caller's variables hold it after SetMineFieldDimension.
struct SizeRequest {
    std::int16_t rows;
    std::int16_t columns;
    std::uint8_t mines;
    bool custom;
};

// The Beginner field most play tests run on: (1, 1) counts 2, (1, 2) counts 1, (3, 3) is a count,
// (0, 4) and (5, 0) are empty, (0, 0) is a mine.
inline const FieldRows SMALL_FIELD = {
    "*.......",
    "........",
    "..*.....",
    "........",
    "....*...",
    "........",
    "*.....**",
    "*.*...**",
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

    SizeRequest setSize(std::int16_t rows, std::int16_t columns, std::uint8_t mines, bool custom = false)
    {
        SizeRequest request{rows, columns, mines, custom};
        game->SetMineFieldDimension(request.rows, request.columns, request.mines, request.custom);
        return request;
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
    const PressedImageState& pressedImage() const
    {
        return display.pressedImages[static_cast<int>(PressedImage::imgPressed)];
    }
    const PressedImageState& questionImage() const
    {
        return display.pressedImages[static_cast<int>(PressedImage::imgQsPressed)];
    }

    static constexpr std::int16_t LEFT = 1;
    static constexpr std::int16_t RIGHT = 2;
    static constexpr std::int16_t MIDDLE = 4;

    FakePlatform platform;
    FakeDisplay display;
    std::unique_ptr<clsDelver> game;
};

// A game already laid on SMALL_FIELD.
class SmallFieldTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(lay(SMALL_FIELD));
    }
};

}  // namespace fakes
