// Long random runs of every public operation, with wild positions, odd buttons and size changes
// in the middle of presses: after every operation the game's state must still be whole.
// QUILLON_ROBUSTNESS_OPS sets the number of operations, QUILLON_ROBUSTNESS_SEED the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "tests/support/engine_invariants.h"
#include "tests/support/game_fixture.h"

namespace {

// An unset or empty variable gives the fallback. Text that does not start with a number gives 0,
// as strtol returns.
long fromEnvironment(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// Runs on its own generator, seeded per run, so a failing seed replays the same operations.
class RandomPlay : public fakes::GameTest {
protected:
    // Uniform over 0 to count - 1, so count must be at least 1.
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    // Mostly on the field; otherwise just left of or above it, far off, past its end, or not a number.
    float position(int squares)
    {
        static const float wild[] = {std::numeric_limits<float>::quiet_NaN(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     FLT_MAX,
                                     -FLT_MAX,
                                     1e10f,
                                     -1e10f,
                                     524288.0f,
                                     -524304.0f,
                                     -0.0f,
                                     -16.0f,
                                     -FLT_MIN};
        // Cases 0 to 3 each have a one-in-ten chance. Seven in ten stay on the field, three of
        // those in the 48-pixel corner.
        switch (below(10)) {
        case 0: return between(-16.0f, 0.0f);
        case 1: return between(-3000.0f, 3000.0f);
        case 2: return wild[below(static_cast<int>(std::size(wild)))];
        // Up to five squares past the end, at 16 pixels each.
        case 3: return between(static_cast<float>(squares * 16), static_cast<float>(squares * 16 + 80));
        case 4:
        case 5:
        case 6: return between(0.0f, 48.0f);  // a corner of three by three squares, marked and pressed over and over
        default: return between(0.0f, static_cast<float>(squares * 16));
        }
    }

    // A right click on every mine without a mark, one per step: now and then a game is won.
    void planFlaggingEveryMine()
    {
        // Row and column are captured by value because the mine list changes when a game is laid
        // again.
        for (const auto& mine : game->mineList()) {
            const int row = mine[0];
            const int column = mine[1];
            planned_.push_back([this, row, column] {
                click(RIGHT, row, column);
                return "click(2, row " + std::to_string(row) + ", column " + std::to_string(column) + ")";
            });
        }
    }

    // One random operation; returns what it did, for the failure message.
    std::string step()
    {
        // Queued clicks run first, one per step, so nothing else comes between them.
        if (!planned_.empty()) {
            const auto next = planned_.front();
            planned_.pop_front();
            return next();
        }
        std::ostringstream did;
        // The bands are: 99 plans flags on every mine; 0 to 59 are raw hit tests (25 begin, 20
        // track, 15 end); 60 to 71 are clicks on the laid field; 72 to 79 change the size; 80 to
        // 85 start a new game; 86 to 91 set mblnNewGame; the rest open the size dialog.
        const int kind = below(100);
        if (kind == 99) {
            planFlaggingEveryMine();
            return "planned flags on every mine";
        }
        if (kind < 60) {
            // Buttons 0 to 7 include values that are neither left nor right.
            std::int16_t button = static_cast<std::int16_t>(below(8));
            float x = position(game->colCount());
            float y = position(game->rowCount());
            did << (kind < 25 ? "BeginHitTest" : kind < 45 ? "TrackHitTest" : "EndHitTest") << "(" << button << ", "
                << x << ", " << y << ")";
            if (kind < 25) game->BeginHitTest(button, x, y);
            else if (kind < 45) game->TrackHitTest(button, x, y);
            else game->EndHitTest(button, x, y);
        } else if (kind < 72) {
            // Flag a mine, or click a square, of the laid field: games get won and lost.
            const auto& mines = game->mineList();
            const auto& mine = mines[static_cast<std::size_t>(below(static_cast<int>(mines.size())))];
            // Kinds 60 to 65 right-click a mine. Kinds 66 to 71 left-click a square in the first
            // four rows, or in fewer when the field is smaller.
            const int row = kind < 66 ? mine[0] : below(std::min(4, static_cast<int>(game->field().size())));
            const int column = kind < 66 ? mine[1] : below(static_cast<int>(game->field()[0].size()));
            const std::int16_t button = kind < 66 ? RIGHT : LEFT;
            did << "click(" << button << ", row " << row << ", column " << column << ")";
            click(button, row, column);
        } else if (kind < 80) {
            // Rows range from -5 to 34, columns from -5 to 44 and mines from 0 to 255, so the
            // sizes include zero and negative ones.
            std::int16_t rows = static_cast<std::int16_t>(below(40) - 5);
            std::int16_t columns = static_cast<std::int16_t>(below(50) - 5);
            std::uint8_t mines = static_cast<std::uint8_t>(below(256));
            bool custom = below(2) == 0;
            const bool thenNewGame = below(5) != 0;
            did << "SetMineFieldDimension(" << rows << ", " << columns << ", " << int{mines} << ", " << custom << ")"
                << (thenNewGame ? " and mblnNewGame" : "");
            game->SetMineFieldDimension(rows, columns, mines, custom);
            invariants_->noteSizeChange();
            // Four times in five, the size change is followed by the new-game flag.
            if (thenNewGame) game->mblnNewGame = true;
        } else if (kind < 86) {
            did << "NewGame()";
            game->NewGame();
        } else if (kind < 92) {
            game->mblnNewGame = below(2) == 0;
            did << "mblnNewGame = " << game->mblnNewGame;
        } else {
            did << "GetMineFieldDimensions";
            fakes::FakeFieldSizeDialog dialog;
            game->GetMineFieldDimensions(dialog);
        }
        return did.str();
    }

    std::mt19937 random_;
    std::deque<std::function<std::string()>> planned_;
    std::unique_ptr<fakes::EngineInvariants> invariants_;
};

TEST_F(RandomPlay, KeepsTheGameWholeAfterEveryOperation)
{
    const long operations = fromEnvironment("QUILLON_ROBUSTNESS_OPS", 20000);
    const auto seed = static_cast<unsigned>(fromEnvironment("QUILLON_ROBUSTNESS_SEED", 20240601));
    random_.seed(seed);
    display.recording = false;
    invariants_ = std::make_unique<fakes::EngineInvariants>(*game, platform.random, display);

    std::vector<std::string> recent;
    int wins = 0, losses = 0;
    for (long n = 0; n < operations; ++n) {
        // Only the boxes shown during this step are counted as wins or losses.
        const std::size_t boxes = platform.messageBox.shown.size();
        recent.push_back(step());
        if (recent.size() > 8) recent.erase(recent.begin());
        for (std::size_t i = boxes; i < platform.messageBox.shown.size(); ++i) {
            wins += platform.messageBox.shown[i].style == platform::BOX_OK_INFORMATION;
            losses += platform.messageBox.shown[i].style == platform::BOX_YES_NO_QUESTION;
        }
        // The shown boxes are already counted, so clearing them only bounds memory. The start
        // index is read again on each pass.
        if (platform.messageBox.shown.size() > 1000) platform.messageBox.shown.clear();
        const ::testing::AssertionResult whole = invariants_->check();
        if (!whole) {
            std::string trail;
            for (const auto& line : recent) trail += "\n  " + line;
            // The seed and the last eight operations are printed so that QUILLON_ROBUSTNESS_SEED
            // can replay the failure.
            FAIL() << whole.message() << "\nafter operation " << n << " of seed " << seed << ":" << trail;
        }
    }
    std::printf("[ info     ] %ld operations, %d wins, %d losses\n", operations, wins, losses);
    // Both endings must have been reached, or the run did not exercise the win and loss paths.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

}  // namespace
